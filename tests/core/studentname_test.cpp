// When two names are one student's, and when a title names the student.

#include "core/studentname.h"

#include <gtest/gtest.h>

namespace {

// Checks which spellings count as one student's name and whether a title holds a name. Each row of
// the table gives two spellings and the expected verdict, and runs as a test of its own under the
// row's name. A separate test then looks for names, whole, partial and empty, in whole titles.
struct Pair {
    const char *name;
    const char *one;
    const char *other;
    bool same;
};

class NamesCompared : public ::testing::TestWithParam<Pair> {};

TEST_P(NamesCompared, AreOneStudentOnlyWhereTheyDifferInCaseYoAndBlanks)
{
    const Pair &p = GetParam();
    EXPECT_EQ(StudentName::same(p.one, p.other), p.same);
    // The verdict must not depend on which name comes first, so a comparison that evens out only
    // one side fails here.
    EXPECT_EQ(StudentName::same(p.other, p.one), p.same);
}

INSTANTIATE_TEST_SUITE_P(
    Names, NamesCompared,
    ::testing::Values(Pair{"YoAsYe", "Иванов Пётр", "Иванов Петр", true},
                      Pair{"CyrillicCase", "ЛЕБЕДЕВ ФЁДОР", "лебедев фёдор", true},
                      Pair{"Blanks", "  Лебедев \t  Федор ", "Лебедев Федор", true},
                      Pair{"LatinCase", "Smith JOHN", "smith john", true},
                      // Ukrainian Ї and Є stand below А in Unicode.
                      Pair{"CyrillicBeyondRussian", "ЇЖАКЄВ", "їжакєв", true},
                      Pair{"OtherLetters", "Иванов Пётр", "Иванова Пётра", false},
                      Pair{"BlankInside", "Иванов Пётр", "ИвановПётр", false},
                      Pair{"YeIsNotE", "Лебедев", "Лэбэдэв", false}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(StudentName, IsHeldInATitleThatSpellsItOtherwise)
{
    EXPECT_TRUE(StudentName::heldIn("Вариант 05 — Лебедев Фёдор", "лебедев  федор"));
    EXPECT_TRUE(StudentName::heldIn("Вариант 05 — Лебедев Фёдор", "Лебедев"));
    // An empty name counts as held, even where the title has no student in it.
    EXPECT_TRUE(StudentName::heldIn("Вариант 05", ""));
    // Лебедев is in the title, but the sought name is one letter longer, and all of it must be
    // found.
    EXPECT_FALSE(StudentName::heldIn("Вариант 05 — Лебедев Фёдор", "Лебедева"));
    EXPECT_FALSE(StudentName::heldIn("Вариант 05", "Лебедев Фёдор"));
}

} // namespace

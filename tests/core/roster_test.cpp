// A roster as spreadsheets save it: what is read, and what is refused with
// its line.

#include "core/roster.h"

#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

namespace {

// Runs Roster::parse over two tables of texts and compares its answer, a list of students or a
// TaskFileRefusal, with the row's own. Each test first asserts which of the two the variant holds,
// since std::get of the other would throw. The third argument of parse is the most students it
// accepts: 99 for the good rosters, well out of their way, and 3 for the bad ones, where one row
// goes over it.
struct GoodCase {
    // Becomes the gtest name of the case through the lambda below, so it takes letters, digits and
    // underscores only, and no two cases may share one.
    const char *name;
    std::string text;
    // The number in each student is the line of the file he stands on, counted from 1 with the
    // header included: the first student under a header has 2.
    std::vector<Student> students;
};

class GoodRoster : public ::testing::TestWithParam<GoodCase> {};

TEST_P(GoodRoster, IsReadAsTheSpreadsheetMeantIt)
{
    const GoodCase &c = GetParam();
    const auto read = Roster::parse(c.text, "r.csv", 99);
    // The streamed message is evaluated only when the assertion fails, that is, when the variant
    // does hold the refusal std::get asks for.
    ASSERT_TRUE(std::holds_alternative<std::vector<Student>>(read))
        << std::get<TaskFileRefusal>(read).message().russian();
    EXPECT_EQ(std::get<std::vector<Student>>(read), c.students);
}

INSTANTIATE_TEST_SUITE_P(
    Files, GoodRoster,
    ::testing::Values(
        GoodCase{"CommasNoHeader", "Иванов Пётр,ИКБО-01-25\nПетрова Анна,ИКБО-01-25\n",
                 {{"Иванов Пётр", "ИКБО-01-25", 1}, {"Петрова Анна", "ИКБО-01-25", 2}}},
        // LibreOffice and Excel of a Russian locale: semicolons, a header,
        // a byte-order mark, Windows line ends, empty rows at the end.
        GoodCase{"RussianExcel", "\xEF\xBB\xBF\xD0\xA4\xD0\x98\xD0\x9E;Группа\r\nИванов Пётр;ИКБО-01\r\n;\r\n;\r\n",
                 {{"Иванов Пётр", "ИКБО-01", 2}}},
        GoodCase{"HeaderOfTwoWords", "Фамилия Имя,Гр.\nСидоров Иван,\n", {{"Сидоров Иван", "", 2}}},
        GoodCase{"HeaderOfTheGroupAlone", "Студенты,Группа\nА,Б\n", {{"А", "Б", 2}}},
        GoodCase{"EnglishHeader", "NAME;GROUP\nSmith John;CS-1\n", {{"Smith John", "CS-1", 2}}},
        // Quoted fields with the separator, a doubled quote, blanks.
        GoodCase{"Quoted", "\"Иванов, Пётр\",\"ИКБО \"\"01\"\"\"\n  \"Петрова Анна\"  , x;y\n",
                 {{"Иванов, Пётр", "ИКБО \"01\"", 1}, {"Петрова Анна", "x;y", 2}}},
        GoodCase{"NamesAloneOldMacLineEnds", "Иванов  Пётр\rПетрова\tАнна\r", {{"Иванов Пётр", "", 1},
                                                                                {"Петрова Анна", "", 2}}},
        GoodCase{"EmptyColumnsAfter", "Иванов Пётр;ИКБО;;\n", {{"Иванов Пётр", "ИКБО", 1}}},
        GoodCase{"NamesakesOfTwoGroups", "Иванов Пётр,ИКБО-01\nИванов Пётр,ИКБО-02\n",
                 {{"Иванов Пётр", "ИКБО-01", 1}, {"Иванов Пётр", "ИКБО-02", 2}}},
        // Alike, but not the same name.
        GoodCase{"NamesAlike", "Иванов Пётр,ИКБО\nИванова Петра,ИКБО\n",
                 {{"Иванов Пётр", "ИКБО", 1}, {"Иванова Петра", "ИКБО", 2}}},
        // A student named like no heading on the first row.
        GoodCase{"NotAHeader", "Имяров Олег,ИКБО\n", {{"Имяров Олег", "ИКБО", 1}}}),
    [](const auto &info) { return std::string(info.param.name); });

struct BadCase {
    const char *name;
    std::string text;
    // Counted from 1, blank lines included; 0 where the refusal is of the file as a whole, such as
    // an empty or an oversized one.
    int line;
    const char *reason;
};

class BadRoster : public ::testing::TestWithParam<BadCase> {};

TEST_P(BadRoster, IsRefusedAtItsLine)
{
    const BadCase &c = GetParam();
    const auto read = Roster::parse(c.text, "r.csv", 3);
    ASSERT_TRUE(std::holds_alternative<TaskFileRefusal>(read));
    const TaskFileRefusal &refusal = std::get<TaskFileRefusal>(read);
    EXPECT_EQ(refusal.file, "r.csv");
    EXPECT_EQ(refusal.line, c.line);
    EXPECT_EQ(refusal.reason.russian(), c.reason);
}

INSTANTIATE_TEST_SUITE_P(
    Files, BadRoster,
    ::testing::Values(
        BadCase{"Empty", "", 0, "в списке нет ни одного студента"},
        BadCase{"HeaderAlone", "ФИО;Группа\r\n;;\r\n", 0, "в списке нет ни одного студента"},
        BadCase{"Windows1251", "Иванов,ИКБО\n\xCF\xE5\xF2\xF0\xEE\xE2,ИКБО\n", 2,
                "текст не в кодировке UTF-8: сохраните таблицу как CSV в UTF-8"},
        BadCase{"Spreadsheet", "PK\x03\x04" + std::string(1, '\0'), 1,
                "нулевой байт: это двоичный файл, а не список студентов"},
        BadCase{"Oversized", std::string(Roster::kMaxSize + 1, 'a'), 0, "файл больше 256 КиБ: это не список студентов"},
        BadCase{"ThirdColumn", "№;ФИО;Группа\n1;Иванов;ИКБО\n", 1,
                "лишний столбец «Группа»: ожидаются только имя студента и группа"},
        BadCase{"NoName", "Иванов,ИКБО\n\n ,ИКБО\n", 3, "нет имени студента: первый столбец пуст"},
        BadCase{"Twice", "Иванов Пётр,ИКБО\nПетрова,ИКБО\nИванов  Пётр , ИКБО\n", 3, "«Иванов Пётр» уже есть в строке 1"},
        // The grader would take each pair for one student.
        BadCase{"TwiceWithYoAsYe", "Иванов Пётр,ИКБО\nИванов Петр,ИКБО\n", 2,
                "«Иванов Петр» — тот же студент, что «Иванов Пётр» в строке 1: имена различаются только регистром "
                "букв или «ё» и «е»"},
        BadCase{"TwiceInOtherCase", "Иванов Пётр;ИКБО-01\n\n  иванов   ПЁТР ; икбо-01\n", 3,
                "«иванов ПЁТР» — тот же студент, что «Иванов Пётр» в строке 1: имена различаются только регистром "
                "букв или «ё» и «е»"},
        BadCase{"TwiceInAGroupOfOtherCase", "Иванов Пётр,ИКБО-01\nИванов Пётр,икбо-01\n", 2,
                "«Иванов Пётр» уже есть в строке 1"},
        BadCase{"QuoteNotClosed", "Иванов,ИКБО\n\"Петрова,ИКБО\nСидоров,ИКБО\n", 2,
                "кавычка открыта, но не закрыта в этой строке"},
        BadCase{"AfterTheQuote", "\"Иванов\" Пётр;ИКБО\n", 1, "после закрывающей кавычки ожидается «;» или конец строки"},
        BadCase{"MoreThanTheMost", "А\nБ\nВ\n\nГ\n", 5, "студентов больше 3: столько вариантов программа не составляет"}),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace

// What a message quotes of a text the user gave: one short line, whatever
// the text holds and however long it is.

#include "core/message.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Checks visiblePart() from a table in which each row gives a text, a length limit and the exact
// string expected back. The rows run from texts that pass unchanged, through control characters
// and malformed bytes that come out as escapes, to long texts whose middle gives way to an
// ellipsis.
struct QuotedCase {
    const char *name;
    // A std::string and not a C string, because a text may hold a zero byte in its middle.
    std::string text;
    // Counted in characters as shown, the ellipsis included, not in bytes: under a limit of 10,
    // fifty x and six Cyrillic letters become 4 + 1 + 5.
    std::size_t most;
    std::string shown;
};

class Quoted : public ::testing::TestWithParam<QuotedCase> {};

TEST_P(Quoted, ShowsOneShortLine)
{
    const QuotedCase &c = GetParam();
    EXPECT_EQ(visiblePart(c.text, c.most), c.shown);
}

const std::string kForty = "0123456789abcdefghijABCDEFGHIJ0123456789";

// Some literals are split after a hex escape, since a following b or f would be read as another
// hex digit. An escape is not cut in two: with a limit of 10, \x01 fills 4 places on each side, so
// 9 characters are shown.
INSTANTIATE_TEST_SUITE_P(
    Texts, Quoted,
    ::testing::Values(
        QuotedCase{"Short", "x^2 + y", kQuotedLength, "x^2 + y"},
        QuotedCase{"Empty", "", kQuotedLength, ""},
        QuotedCase{"Cyrillic", "х^2 + у", kQuotedLength, "х^2 + у"},
        QuotedCase{"LineEnds", "a\r\nb\tc", kQuotedLength, "a\\r\\nb\\tc"},
        QuotedCase{"Escape", "\x1B[2Jy", kQuotedLength, "\\x1B[2Jy"},
        QuotedCase{"Delete", "y\x7F", kQuotedLength, "y\\x7F"},
        QuotedCase{"ZeroByte", std::string("a\0b", 3), kQuotedLength, "a\\x00b"},
        QuotedCase{"NextLineOfLatin1", "a\xC2\x85" "b", kQuotedLength, "a\\u0085b"},
        QuotedCase{"LineSeparator", "a\xE2\x80\xA8" "b", kQuotedLength, "a\\u2028b"},
        QuotedCase{"RightToLeftOverride", "\xE2\x80\xAE" "fdp.exe", kQuotedLength, "\\u202Efdp.exe"},
        QuotedCase{"NotUtf8", "\xC2\xE0\xF0", kQuotedLength, "\\xC2\\xE0\\xF0"},
        QuotedCase{"CutShort", "y\xD0", kQuotedLength, "y\\xD0"},
        QuotedCase{"JustFits", kForty, 40, kForty},
        // 19 characters, the ellipsis and the last 20.
        QuotedCase{"OneTooMany", kForty + "!", 40, "0123456789abcdefghi…BCDEFGHIJ0123456789!"},
        QuotedCase{"SixtyThousand", "x^2 + " + std::string(60000, 'y'), 40,
                   "x^2 + yyyyyyyyyyyyy…" + std::string(20, 'y')},
        QuotedCase{"CyrillicCountsLetters", std::string(50, 'x') + "ячейка", 10, "xxxx…чейка"},
        // Four characters to an escape: what is written out counts as shown.
        QuotedCase{"EscapesCountAsShown", std::string(20, '\x01'), 10, "\\x01…\\x01"},
        QuotedCase{"Path", "/home/student/" + std::string(200, 'd') + "/t.lsc", kQuotedPathLength,
                   "/home/student/" + std::string(35, 'd') + "…" + std::string(44, 'd') + "/t.lsc"}),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace

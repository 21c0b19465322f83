// The texts a user types for g(x), a(x) and the initial contents, as the
// entry windows, the trace and the task files read them.

#include "core/entrytext.h"
#include "core/sharedstate.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The Russian of a refusal, or "" for none.
std::string russian(const std::optional<Message> &message)
{
    // An accepted text comes back as "", so one comparison covers both outcomes: a table row with
    // an empty message demands acceptance, one with a message demands that exact wording.
    return message ? message->russian() : "";
}

// The coefficients 0..degree as a bit string, highest first, as a reader
// checks them at a glance.
std::string bitsOf(const EnteredPolynomial &p)
{
    // Builds one digit per exponent from the degree down to 0, so the length is always degree + 1
    // and a zero leading coefficient stays visible. x^3 + x + 1 at degree 3 gives "1011". A
    // nonzero coefficient other than 1 would also show as '1'.
    std::string bits;
    for (int e = p.degree; e >= 0; --e)
        bits += p.coefficients[e] != 0 ? '1' : '0';
    return bits;
}

// The length of bits fixes the expected degree as well as the coefficients, so a leading zero in
// it is significant.
struct AcceptedCase {
    const char *name;
    const char *text;
    const char *bits; // the coefficients read, highest first
};

// Holds no state. It gives this table its own parameter type and suite name.
class Accepted : public ::testing::TestWithParam<AcceptedCase> {};

TEST_P(Accepted, ReadsTheDegreeAndTheCoefficients)
{
    const AcceptedCase &c = GetParam();
    const PolynomialParse parse = parsePolynomial(c.text);
    // An ASSERT, because the polynomial is worth looking at only once the text has been accepted.
    ASSERT_EQ(parse.error, std::nullopt);
    // The degree is the digit count less one, not the highest exponent with a 1: "0110" must read
    // as degree 3 although its highest term is x^2.
    EXPECT_EQ(parse.polynomial.degree, static_cast<int>(std::string(c.bits).size()) - 1);
    EXPECT_EQ(bitsOf(parse.polynomial), c.bits);
    // Nothing is set above the degree.
    for (int e = parse.polynomial.degree + 1; e <= SharedState::kMaxDegree; ++e)
        EXPECT_EQ(parse.polynomial.coefficients[e], 0) << "x^" << e;
}

// The literal in CyrillicX is split before the 3 because a hex escape takes in every hex digit
// that follows; joined, the 3 would become part of the escape. An exponent may have leading zeros,
// as x^010 shows, and blanks may stand even between its digits.
INSTANTIATE_TEST_SUITE_P(
    Polynomials, Accepted,
    ::testing::Values(
        AcceptedCase{"Caret", "x^3 + x + 1", "1011"},
        AcceptedCase{"CaretWithoutBlanks", "x^3+x+1", "1011"},
        AcceptedCase{"ExponentWithoutCaret", "x3 + x + 1", "1011"},
        AcceptedCase{"Mixed", "x10+x^9+1", "11000000001"},
        AcceptedCase{"AnyOrder", "1 + x + x^4", "10011"},
        AcceptedCase{"CapitalX", "X^2 + X", "110"},
        AcceptedCase{"CyrillicX", "\xD1\x85" "3 + \xD1\x85 + 1", "1011"},
        AcceptedCase{"CapitalCyrillicX", "\xD0\xA5^2+1", "101"},
        AcceptedCase{"BlanksAnywhere", " x ^ 1 0 +\t1 ", "10000000001"},
        AcceptedCase{"XToTheZero", "x^0", "1"},
        AcceptedCase{"LeadingZeroDigits", "x^010", "10000000000"},
        AcceptedCase{"One", "1", "1"},
        AcceptedCase{"Bits", "1011", "1011"},
        AcceptedCase{"BitsWithLeadingZero", "0110", "0110"},
        AcceptedCase{"ElevenBits", "10000000001", "10000000001"},
        AcceptedCase{"SpacedBits", "1 0 1 1", "1011"}),
    [](const auto &info) { return std::string(info.param.name); });

// The message is compared whole, so a change to the wording or the quotation marks of a refusal
// has to be made here too.
struct RefusedCase {
    const char *name;
    const char *text;
    const char *message;
};

class Refused : public ::testing::TestWithParam<RefusedCase> {};

TEST_P(Refused, SaysWhatIsWrong)
{
    const RefusedCase &c = GetParam();
    // If a text of the table were accepted, the left side would be "", which matches no row, so a
    // missing refusal fails here as well.
    EXPECT_EQ(russian(parsePolynomial(c.text).error), c.message);
}

// The rows also fix what is quoted: the term as typed, hence «x2» when x^2 came first, and «» for
// the nothing after a trailing plus. Long quotations keep 19 characters, an ellipsis and the last
// 20, which makes 40; the 41 characters of LongTerm are already cut. Three exponent digits are
// read, but the four of x^0003 are refused.
INSTANTIATE_TEST_SUITE_P(
    Polynomials, Refused,
    ::testing::Values(
        RefusedCase{"Empty", "", "многочлен не задан"},
        RefusedCase{"Blank", "  \t", "многочлен не задан"},
        RefusedCase{"OtherLetter", "x^2 + y", "«y» — не член многочлена вида 1, x или x^3"},
        RefusedCase{"TrailingPlus", "x^2+", "«» — не член многочлена вида 1, x или x^3"},
        RefusedCase{"CaretWithoutExponent", "x^+1", "«x^» — не член многочлена вида 1, x или x^3"},
        RefusedCase{"FourDigits", "x^0003", "«x^0003» — не член многочлена вида 1, x или x^3"},
        RefusedCase{"Coefficient", "2x + 1", "«2x» — не член многочлена вида 1, x или x^3"},
        RefusedCase{"Zero", "x + 0", "«0» — не член многочлена вида 1, x или x^3"},
        RefusedCase{"Product", "x*x", "«x*x» — не член многочлена вида 1, x или x^3"},
        RefusedCase{"OtherCyrillicLetter", "\xD1\x83^2", "«\xD1\x83^2» — не член многочлена вида 1, x или x^3"},
        RefusedCase{"DegreeAbove10", "x^11 + 1", "степень 11 больше 10"},
        RefusedCase{"DegreeAbove10WithoutCaret", "x12", "степень 12 больше 10"},
        RefusedCase{"TwelveBits", "100000000000", "степень 11 больше 10"},
        RefusedCase{"TermTwice", "x^2 + x + x^2", "член «x^2» встречается дважды"},
        RefusedCase{"TermTwiceSpeltTwoWays", "x^2 + x2", "член «x2» встречается дважды"},
        RefusedCase{"OneTwice", "1 + x^0", "член «x^0» встречается дважды"},
        RefusedCase{"DigitAboveOne", "1021", "в строке битов «1021» есть цифра 2, а коэффициенты — только 0 и 1"},
        RefusedCase{"NoCoefficientOne", "000", "ни один коэффициент не равен 1"},
        // What is quoted is one short line, whatever was typed or pasted.
        RefusedCase{"ControlCharacter", "x^2 + y\x1B[2J", "«y\\x1B[2J» — не член многочлена вида 1, x или x^3"},
        RefusedCase{"LongTerm", "x^2 + y0123456789012345678901234567890123456789",
                    "«y012345678901234567…01234567890123456789» — не член многочлена вида 1, x или x^3"},
        RefusedCase{"LongBits", "12" "0123456789012345678901234567890123456789",
                    "в строке битов «1201234567890123456…01234567890123456789» есть цифра 2, а коэффициенты — только "
                    "0 и 1"}),
    [](const auto &info) { return std::string(info.param.name); });

// Every polynomial the entry windows can hold, with at least one
// coefficient 1, reads back from its text as it was, its degree too.
TEST(PolynomialText, ReadsBackAsItWas)
{
    for (int degree = 0; degree <= SharedState::kMaxDegree; ++degree) {
        // The bound 2u << degree is 2^(degree + 1), so the mask runs over every choice of
        // coefficients 0..degree; for degree 2 that is 1 to 7. It starts at 1 because a text
        // without a coefficient 1 is refused. Masks without the top bit are included on purpose,
        // as their degree is the harder one to keep.
        for (unsigned mask = 1; mask < 2u << degree; ++mask) {
            // Starts from zeros, so the comparison of the whole array below also demands that the
            // parser sets nothing above the degree.
            SharedState::Coefficients coefficients{};
            for (int e = 0; e <= degree; ++e)
                coefficients[e] = (mask >> e) & 1;
            const std::string text = polynomialText(degree, coefficients);
            const PolynomialParse parse = parsePolynomial(text);
            ASSERT_EQ(parse.error, std::nullopt) << text;
            EXPECT_EQ(parse.polynomial.degree, degree) << text;
            EXPECT_EQ(parse.polynomial.coefficients, coefficients) << text;
        }
    }
}

// The algebraic form shows no more than its highest term, so it would lose a degree whose
// coefficient is 0. The bit string keeps it through its length: "01011" is degree 4.
TEST(PolynomialText, AlgebraicUnlessTheLeadingCoefficientIsZero)
{
    // The index is the exponent, so this reads lowest first: 1, x, no x^2, x^3.
    const SharedState::Coefficients g = {1, 1, 0, 1};
    EXPECT_EQ(polynomialText(3, g), "x^3 + x + 1");
    EXPECT_EQ(polynomialText(4, g), "01011");
    // Coefficients above the given degree are left out of the text: x^3 is still set in g but does
    // not appear.
    EXPECT_EQ(polynomialText(1, g), "x + 1");
    EXPECT_EQ(polynomialText(0, g), "1");
    // The exponents may come in any order; the text puts the highest first. An empty list is the
    // zero polynomial.
    EXPECT_EQ(formatPolynomial({0, 4, 1}), "x^4 + x + 1");
    EXPECT_EQ(formatPolynomial({}), "0");
}

// A result as a student types it: zero is a polynomial, and a product
// reaches degree 20.
struct ResultCase {
    const char *name;
    const char *text;
    std::vector<int> terms; // highest first
    const char *message;    // "" where read
};

// Holds no state; it ties the suite name to ResultCase.
class Results : public ::testing::TestWithParam<ResultCase> {};

TEST_P(Results, ReadUpToDegreeTwenty)
{
    const ResultCase &c = GetParam();
    const ResultParse parse = parseResult(c.text);
    EXPECT_EQ(russian(parse.error), c.message);
    // Checked for refused texts too, so a refusal must leave the list of terms empty. That list
    // alone cannot tell zero from a refusal; the error can.
    EXPECT_EQ(parse.terms, c.terms);
}

// "0" and "000" are read here as an empty list, while parsePolynomial refuses "000". Zero has to
// stand alone, though: as a term of a sum, in "x + 0", it is still refused.
INSTANTIATE_TEST_SUITE_P(
    ResultText, Results,
    ::testing::Values(
        ResultCase{"Zero", "0", {}, ""},
        ResultCase{"ZeroBits", "000", {}, ""},
        ResultCase{"Algebraic", "1 + x^2", {2, 0}, ""},
        ResultCase{"DegreeTwenty", "x^20 + x^11", {20, 11}, ""},
        ResultCase{"TwentyOneBits", "100000000000000000001", {20, 0}, ""},
        ResultCase{"DegreeAbove20", "x^21", {}, "степень 21 больше 20"},
        ResultCase{"TwentyTwoBits", "1000000000000000000000", {}, "степень 21 больше 20"},
        ResultCase{"Empty", " ", {}, "многочлен не задан"},
        ResultCase{"ZeroTerm", "x + 0", {}, "«0» — не член многочлена вида 1, x или x^3"}),
    [](const auto &info) { return std::string(info.param.name); });

// The text and the message are std::string because the ThousandBits row builds them at run time.
struct CellsCase {
    const char *name;
    int k;
    std::string text;
    const char *cells;   // cells 1..k read, or "" where refused
    std::string message; // "" where read
};

// Holds no state; each row gets a fresh SharedState inside the test.
class InitialCells : public ::testing::TestWithParam<CellsCase> {};

TEST_P(InitialCells, ReadCellOneFirst)
{
    const CellsCase &c = GetParam();
    SharedState state;
    // Has to be set before parsing, since the number of bits expected is taken from k.
    state.k = c.k;
    const std::optional<Message> refusal = parseInitialCells(c.text, state);
    EXPECT_EQ(russian(refusal), c.message);
    if (!refusal) {
        EXPECT_EQ(initialCellsText(state), c.cells);
        // Index i is cell i + 1, so the cells beyond k start at index k. They must stay 0 even
        // after "ones", which fills cells 1..k and no more.
        for (int i = c.k; i < SharedState::kMaxDegree; ++i)
            EXPECT_EQ(state.initialCells[i], 0) << "cell " << i + 1;
    } else {
        // A refused text must not leave some of its bits behind: "1x0" starts with a valid 1 that
        // must not end up in cell 1.
        EXPECT_EQ(state.initialCells, SharedState::Coefficients{});
    }
}

// The counts 1, 3 and 5 each need a different Russian form or number, which the messages must get
// right. A thousand ones are quoted shortened, 19 characters before the ellipsis and 20 after it.
INSTANTIATE_TEST_SUITE_P(
    Cells, InitialCells,
    ::testing::Values(
        CellsCase{"Bits", 3, "101", "101", ""},
        CellsCase{"CellOneFirst", 4, "1000", "1000", ""},
        CellsCase{"Ones", 3, "ones", "111", ""},
        CellsCase{"TenCells", 10, "0000000001", "0000000001", ""},
        CellsCase{"TooShort", 3, "10", "", "ожидается 3 бита, по одному на ячейку, или ones, а не «10»"},
        CellsCase{"TooLong", 5, "101010", "", "ожидается 5 бит, по одному на ячейку, или ones, а не «101010»"},
        CellsCase{"OneCell", 1, "", "", "ожидается 1 бит, по одному на ячейку, или ones, а не «»"},
        CellsCase{"NotBits", 3, "1x0", "",
                  "содержимое ячеек задаётся только битами 0 и 1 или словом ones, а не «1x0»"},
        CellsCase{"ControlCharacter", 3, "1\r0", "",
                  "содержимое ячеек задаётся только битами 0 и 1 или словом ones, а не «1\\r0»"},
        CellsCase{"ThousandBits", 3, std::string(1000, '1'), "",
                  "ожидается 3 бита, по одному на ячейку, или ones, а не «" + std::string(19, '1') + "…"
                      + std::string(20, '1') + "»"}),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace

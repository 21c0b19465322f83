/*
 * Turns typed text into polynomials and cell contents, and writes them back as text.
 * parsePolynomial() and parseResult() share readPolynomial(), which drops blanks, picks the
 * bit-string or algebraic reader, and hands back coefficients indexed by exponent or a refusal.
 * The two callers differ in the degree limit and in whether a polynomial of zeros is accepted. The
 * functions keep no state between calls; parseInitialCells() alone writes into the caller's
 * SharedState.
 */
#include "core/entrytext.h"

#include <algorithm>
#include <cctype>
#include <functional>

namespace {

constexpr int kMaxDegree = SharedState::kMaxDegree;

// The same name is the first argument of each LSC_TR_NOOP below, so a message carries the context
// its text was marked with.
constexpr const char *kContext = "EntryText";

// Coefficients 0..degree as read, or the message that refuses the text.
struct Coefficients {
    // Entry i is the coefficient of x^i, so the size is the degree plus one. It is empty when
    // error is set.
    std::vector<int> bits;
    std::optional<Message> error;
};

// The values stand for %1, %2 in order; the source text itself is passed on unfilled.
Message refusal(const char *source, std::vector<std::string> values = {})
{
    return {.context = kContext, .source = source, .values = std::move(values), .inner = {}};
}

Coefficients failed(const char *source, std::vector<std::string> values = {})
{
    return {{}, refusal(source, std::move(values))};
}

Coefficients tooHigh(int degree, int maxDegree)
{
    return failed(LSC_TR_NOOP("EntryText", "степень %1 больше %2"),
                  {std::to_string(degree), std::to_string(maxDegree)});
}

Coefficients readBits(std::string_view bits, int maxDegree)
{
    const int degree = static_cast<int>(bits.size()) - 1;
    if (degree > maxDegree)
        return tooHigh(degree, maxDegree);
    Coefficients read;
    // The last character belongs to x^0, so reading from the end puts it at index 0. "0110"
    // becomes {0, 1, 1, 0}: the leading 0 stays as entry 3 and keeps the degree at 3.
    for (int i = degree; i >= 0; --i)
        read.bits.push_back(bits[i] - '0');
    return read;
}

// The length in bytes of the letter x that starts a term: the Latin x or X,
// or the Cyrillic х or Х in UTF-8; 0 for any other start.
std::size_t variableLength(std::string_view term)
{
    if (term.starts_with('x') || term.starts_with('X'))
        return 1;
    if (term.starts_with("\xD1\x85") || term.starts_with("\xD0\xA5"))
        return 2;
    return 0;
}

// One term: "1", "x", "x^N" or "xN", N of at most three digits.
bool parseTerm(std::string_view term, int &exponent)
{
    if (term == "1") {
        exponent = 0;
        return true;
    }
    const std::size_t variable = variableLength(term);
    if (variable == 0)
        return false;
    std::string_view digits = term.substr(variable);
    if (digits.empty()) {
        exponent = 1;
        return true;
    }
    if (digits.starts_with('^'))
        digits.remove_prefix(1);
    // A bare "x^" is refused here. Three digits keep the exponent at 999 or less, so the sum below
    // cannot overflow an int; the caller then reports "x^999" as too high a degree, while "x^1000"
    // is not a term at all.
    if (digits.empty() || digits.size() > 3)
        return false;
    exponent = 0;
    for (char c : digits) {
        if (!std::isdigit(static_cast<unsigned char>(c)))
            return false;
        exponent = exponent * 10 + (c - '0');
    }
    return true;
}

Coefficients readAlgebraic(std::string_view text, int maxDegree)
{
    Coefficients read;
    std::size_t start = 0;
    // The bound is <= so that a trailing plus is noticed: in "x+" the second round starts at 2,
    // the size, and gets an empty term, which parseTerm() refuses. After a last term without a
    // plus, start becomes size + 1 and the loop ends.
    while (start <= text.size()) {
        const std::size_t plus = std::min(text.find('+', start), text.size());
        const std::string_view term = text.substr(start, plus - start);
        int exponent = 0;
        if (!parseTerm(term, exponent))
            return failed(LSC_TR_NOOP("EntryText", "«%1» — не член многочлена вида 1, x или x^3"), {visiblePart(term)});
        if (exponent > maxDegree)
            return tooHigh(exponent, maxDegree);
        // Terms may come in any order, so the vector only grows, new entries being 0. "1+x^3"
        // resizes it to 1 and then to 4, and its last entry belongs to the highest term.
        if (exponent >= static_cast<int>(read.bits.size()))
            read.bits.resize(exponent + 1);
        // A repeated term is refused, not cancelled as addition modulo 2 would do: "x+x" is an
        // error.
        if (read.bits[exponent] != 0)
            return failed(LSC_TR_NOOP("EntryText", "член «%1» встречается дважды"), {visiblePart(term)});
        read.bits[exponent] = 1;
        start = plus + 1;
    }
    return read;
}

// The grammar of parsePolynomial(), up to maxDegree; blanks are ignored.
Coefficients readPolynomial(std::string_view text, int maxDegree)
{
    std::string compact;
    for (char c : text) {
        if (!std::isspace(static_cast<unsigned char>(c)))
            compact += c;
    }
    if (compact.empty())
        return failed(LSC_TR_NOOP("EntryText", "многочлен не задан"));

    // Digits alone are a bit string, and a bit string holds only 0 and 1.
    if (compact.find_first_not_of("0123456789") == std::string::npos) {
        // The message names the first such digit: for "1021" it is 2.
        const std::size_t wrong = compact.find_first_not_of("01");
        if (wrong != std::string::npos)
            return failed(LSC_TR_NOOP("EntryText", "в строке битов «%1» есть цифра %2, а коэффициенты — только 0 и 1"),
                          {visiblePart(compact), std::string(1, compact[wrong])});
        return readBits(compact, maxDegree);
    }
    return readAlgebraic(compact, maxDegree);
}

// "ожидается 3 бита ...", "ожидается 5 бит ...", "ожидается 1 бит ...":
// the Russian word for bits agrees with the count.
Message wrongBitCount(int count, std::string_view text)
{
    // With counts ending in 2, 3 or 4 the word is "бита", except for 12 to 14: 3 and 22 take it,
    // while 5, 12 and 21 take "бит".
    const int last = count % 10;
    const bool teens = count % 100 >= 11 && count % 100 <= 14;
    const char *source = !teens && last >= 2 && last <= 4
                             ? LSC_TR_NOOP("EntryText", "ожидается %1 бита, по одному на ячейку, или ones, а не «%2»")
                             : LSC_TR_NOOP("EntryText", "ожидается %1 бит, по одному на ячейку, или ones, а не «%2»");
    return refusal(source, {std::to_string(count), visiblePart(text)});
}

} // namespace

PolynomialParse parsePolynomial(std::string_view text)
{
    Coefficients read = readPolynomial(text, kMaxDegree);
    if (read.error)
        return {{}, std::move(read.error)};
    // A bit string such as "000" gets this far without an error, so the zero polynomial has to be
    // refused here.
    if (std::none_of(read.bits.begin(), read.bits.end(), [](int c) { return c != 0; }))
        return {{}, refusal(LSC_TR_NOOP("EntryText", "ни один коэффициент не равен 1"))};
    EnteredPolynomial p;
    // The degree comes from the number of entries, not from the highest 1: "011" has degree 2 with
    // coefficient 0 at x^2. The limit passed above bounds the copy to kMaxDegree + 1 entries, and
    // the coefficients above them stay 0.
    p.degree = static_cast<int>(read.bits.size()) - 1;
    std::copy(read.bits.begin(), read.bits.end(), p.coefficients.begin());
    return {p, {}};
}

ResultParse parseResult(std::string_view text)
{
    Coefficients read = readPolynomial(text, kMaxResultDegree);
    ResultParse parse{.terms = {}, .error = std::move(read.error)};
    // After a refusal bits is empty and no term is added. "0" also gives no terms, but without an
    // error.
    for (int e = static_cast<int>(read.bits.size()) - 1; e >= 0; --e) {
        if (read.bits[e] != 0)
            parse.terms.push_back(e);
    }
    return parse;
}

std::string formatPolynomial(const std::vector<int> &exponents)
{
    if (exponents.empty())
        return "0";
    // Sorting works on a copy, leaving the caller's list as it was. Equal exponents are not
    // merged, so each one is written.
    std::vector<int> sorted = exponents;
    std::sort(sorted.begin(), sorted.end(), std::greater<>());
    std::string text;
    for (int e : sorted) {
        if (!text.empty())
            text += " + ";
        text += e == 0 ? "1" : e == 1 ? "x" : "x^" + std::to_string(e);
    }
    return text;
}

// Both forms are built in one pass and the leading coefficient picks one. Coefficients 1, 1, 0, 1
// from x^0 up give "x^3 + x + 1"; with 0 at x^3 they give "0011". The degree must be a valid index
// into coefficients.
std::string polynomialText(int degree, const SharedState::Coefficients &coefficients)
{
    std::string bits;
    std::vector<int> exponents;
    for (int e = degree; e >= 0; --e) {
        bits += coefficients[e] != 0 ? '1' : '0';
        if (coefficients[e] != 0)
            exponents.push_back(e);
    }
    return coefficients[degree] != 0 ? formatPolynomial(exponents) : bits;
}

// Needs state.k set beforehand. All checks come before the first write, so a refused text leaves
// the state unchanged; cells above k are not touched. Blanks are not dropped here: "1 0 1" is
// refused.
std::optional<Message> parseInitialCells(std::string_view text, SharedState &state)
{
    if (text == "ones") {
        std::fill_n(state.initialCells.begin(), state.k, 1);
        return std::nullopt;
    }
    if (text.find_first_not_of("01") != std::string_view::npos)
        return refusal(LSC_TR_NOOP("EntryText",
                                   "содержимое ячеек задаётся только битами 0 и 1 или словом ones, а не «%1»"),
                       {visiblePart(text)});
    // An empty text passes the check above and is caught here, unless k is 0, when it is the right
    // entry.
    if (static_cast<int>(text.size()) != state.k)
        return wrongBitCount(state.k, text);
    for (int i = 0; i < state.k; ++i)
        state.initialCells[i] = text[i] == '1';
    return std::nullopt;
}

std::string initialCellsText(const SharedState &state)
{
    std::string bits;
    for (int i = 0; i < state.k; ++i)
        bits += state.initialCells[i] != 0 ? '1' : '0';
    return bits;
}

Message keyedRefusal(std::string_view key, Message reason)
{
    Message keyed = refusal(LSC_TR_NOOP("EntryText", "%1: %2"), {std::string(key)});
    // The reason is nested as a whole message, keeping its own source and values apart from the
    // key.
    keyed.inner.push_back(std::move(reason));
    return keyed;
}

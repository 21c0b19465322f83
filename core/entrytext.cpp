#include "core/entrytext.h"

#include <algorithm>
#include <cctype>
#include <functional>

namespace {

constexpr int kMaxDegree = SharedState::kMaxDegree;

PolynomialParse failed(std::string message)
{
    return {{}, std::move(message)};
}

std::string inQuotes(std::string_view text)
{
    return "«" + std::string(text) + "»";
}

PolynomialParse parseBits(std::string_view bits)
{
    if (static_cast<int>(bits.size()) > kMaxDegree + 1)
        return failed("степень " + std::to_string(bits.size() - 1) + " больше 10");
    EnteredPolynomial p;
    p.degree = static_cast<int>(bits.size()) - 1;
    for (int i = 0; i <= p.degree; ++i)
        p.coefficients[p.degree - i] = bits[i] - '0';
    return {p, {}};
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

PolynomialParse parseAlgebraic(std::string_view text)
{
    EnteredPolynomial p;
    p.degree = -1;
    std::size_t start = 0;
    while (start <= text.size()) {
        const std::size_t plus = std::min(text.find('+', start), text.size());
        const std::string_view term = text.substr(start, plus - start);
        int exponent = 0;
        if (!parseTerm(term, exponent))
            return failed(inQuotes(term) + " — не член многочлена вида 1, x или x^3");
        if (exponent > kMaxDegree)
            return failed("степень " + std::to_string(exponent) + " больше 10");
        if (p.coefficients[exponent] != 0)
            return failed("член " + inQuotes(term) + " встречается дважды");
        p.coefficients[exponent] = 1;
        p.degree = std::max(p.degree, exponent);
        start = plus + 1;
    }
    return {p, {}};
}

// "3 бита", "5 бит", "1 бит".
std::string bitCount(int count)
{
    const int last = count % 10;
    const bool teens = count % 100 >= 11 && count % 100 <= 14;
    const char *word = !teens && last >= 2 && last <= 4 ? "бита" : "бит";
    return std::to_string(count) + " " + word;
}

} // namespace

PolynomialParse parsePolynomial(std::string_view text)
{
    std::string compact;
    for (char c : text) {
        if (!std::isspace(static_cast<unsigned char>(c)))
            compact += c;
    }
    if (compact.empty())
        return failed("многочлен не задан");

    // Digits alone are a bit string, and a bit string holds only 0 and 1.
    if (compact.find_first_not_of("0123456789") == std::string::npos) {
        const std::size_t wrong = compact.find_first_not_of("01");
        if (wrong != std::string::npos)
            return failed("в строке битов " + inQuotes(compact) + " есть цифра " + compact[wrong]
                          + ", а коэффициенты — только 0 и 1");
    }
    const bool bits = compact.find_first_not_of("01") == std::string::npos;
    PolynomialParse parse = bits ? parseBits(compact) : parseAlgebraic(compact);
    if (parse.error.empty()
        && std::ranges::none_of(parse.polynomial.coefficients, [](int c) { return c != 0; }))
        return failed("ни один коэффициент не равен 1");
    return parse;
}

std::string formatPolynomial(const std::vector<int> &exponents)
{
    if (exponents.empty())
        return "0";
    std::vector<int> sorted = exponents;
    std::ranges::sort(sorted, std::greater<>());
    std::string text;
    for (int e : sorted) {
        if (!text.empty())
            text += " + ";
        text += e == 0 ? "1" : e == 1 ? "x" : "x^" + std::to_string(e);
    }
    return text;
}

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

std::optional<std::string> parseInitialCells(std::string_view text, SharedState &state)
{
    if (text == "ones") {
        std::fill_n(state.initialCells.begin(), state.k, 1);
        return std::nullopt;
    }
    if (text.find_first_not_of("01") != std::string_view::npos)
        return "содержимое ячеек задаётся только битами 0 и 1 или словом ones, а не " + inQuotes(text);
    if (static_cast<int>(text.size()) != state.k)
        return "ожидается " + bitCount(state.k) + ", по одному на ячейку, или ones, а не " + inQuotes(text);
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

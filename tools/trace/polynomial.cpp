/*
 * Converts between polynomial text and coefficients over GF(2), where the index of a coefficient
 * is its exponent. parsePolynomial() strips whitespace, picks the bit or the algebraic reader by
 * the characters left, and refuses a result with no coefficient set. Failures travel as text in
 * the error field, so callers look there before using the polynomial.
 */
#include "polynomial.h"

#include <algorithm>
#include <cctype>

namespace {

constexpr int kMaxDegree = SharedState::kMaxDegree;

// The polynomial returned with an error is a zero placeholder, not a partial reading.
PolynomialParse failed(std::string message)
{
    return {{}, std::move(message)};
}

PolynomialParse parseBits(std::string_view bits)
{
    // Leading zeros count towards the length, so twelve digits are refused even if the first is 0.
    if (static_cast<int>(bits.size()) > kMaxDegree + 1)
        return failed("степень " + std::to_string(bits.size() - 1) + " больше 10");
    Polynomial p;
    p.degree = static_cast<int>(bits.size()) - 1;
    // "1011" has degree 3: its first bit goes to coefficient 3 and its last to 0, giving x^3 + x +
    // 1. "0011" keeps degree 3 as well.
    for (int i = 0; i <= p.degree; ++i)
        p.coefficients[p.degree - i] = bits[i] - '0';
    return {p, {}};
}

// One term: "1", "x" or "x^N".
bool parseTerm(std::string_view term, int &exponent)
{
    if (term == "1") {
        exponent = 0;
        return true;
    }
    if (term.empty() || (term[0] != 'x' && term[0] != 'X'))
        return false;
    if (term.size() == 1) {
        exponent = 1;
        return true;
    }
    if (term[1] != '^' || term.size() < 3 || term.size() > 5)
        return false;
    // At most three digits get this far, so the value can't overflow; the caller checks the degree
    // limit.
    exponent = 0;
    for (char c : term.substr(2)) {
        if (!std::isdigit(static_cast<unsigned char>(c)))
            return false;
        exponent = exponent * 10 + (c - '0');
    }
    return true;
}

PolynomialParse parseAlgebraic(std::string_view text)
{
    Polynomial p;
    // Below any exponent, so even the term "1" raises it to 0.
    p.degree = -1;
    std::size_t start = 0;
    // The "<=" lets a trailing "+" produce an empty last term, which parseTerm() refuses; with
    // "<", "x+" would pass as "x".
    while (start <= text.size()) {
        const std::size_t plus = std::min(text.find('+', start), text.size());
        const std::string term(text.substr(start, plus - start));
        int exponent = 0;
        if (!parseTerm(term, exponent))
            return failed("«" + term + "» — не член многочлена вида 1, x или x^3");
        // Must come before the exponent is used as an index.
        if (exponent > kMaxDegree)
            return failed("степень " + std::to_string(exponent) + " больше 10");
        // A repeated term is refused, not cancelled as addition over GF(2) would do; "1 + x^0"
        // counts as a repeat.
        if (p.coefficients[exponent] != 0)
            return failed("член «" + term + "» встречается дважды");
        p.coefficients[exponent] = 1;
        p.degree = std::max(p.degree, exponent);
        start = plus + 1;
    }
    return {p, {}};
}

} // namespace

PolynomialParse parsePolynomial(std::string_view text)
{
    std::string compact;
    for (char c : text) {
        // The cast matters: isspace is undefined for negative char values, which UTF-8 bytes can
        // be.
        if (!std::isspace(static_cast<unsigned char>(c)))
            compact += c;
    }
    if (compact.empty())
        return failed("многочлен не задан");

    // Digits alone are a bit string, and a bit string holds only 0 and 1.
    if (compact.find_first_not_of("0123456789") == std::string::npos) {
        // Names the wrong digit, 2 in "1021", where the algebraic reader would only report a bad
        // term.
        const std::size_t wrong = compact.find_first_not_of("01");
        if (wrong != std::string::npos)
            return failed("в строке битов «" + compact + "» есть цифра " + compact[wrong]
                          + ", а коэффициенты — только 0 и 1");
    }
    const bool bits = compact.find_first_not_of("01") == std::string::npos;
    PolynomialParse parse = bits ? parseBits(compact) : parseAlgebraic(compact);
    // Catches "0" or "000"; a successful algebraic reading has at least one term. The error test
    // comes first so that an earlier message isn't replaced.
    if (parse.error.empty()
        && std::ranges::none_of(parse.polynomial.coefficients, [](int c) { return c != 0; }))
        return failed("ни один коэффициент не равен 1");
    return parse;
}

std::string formatPolynomial(const std::vector<int> &exponents)
{
    if (exponents.empty())
        return "0";
    // Sorts a copy, so {0, 3, 1} gives "x^3 + x + 1"; repeated exponents are printed as often as
    // they occur.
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

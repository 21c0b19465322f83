/*
 * Turns exponent lists into text through one joining routine, which takes the writer of a single
 * term as a parameter; the rich and the spoken forms differ only in that writer. Coefficient
 * arrays are first reduced to exponents by Gf2Polynomial and then take the same path.
 */
#include "common/polynomialtext.h"

#include "core/gf2polynomial.h"

#include <QStringList>

namespace PolynomialText {

namespace {

// Keeps the order given and neither sorts nor drops duplicates: 4, 1, 0 with spokenPower gives
// "x^4 + x + 1". An empty list is the zero polynomial.
QString joined(std::span<const int> exponents, QString (*term)(int))
{
    if (exponents.empty())
        return QStringLiteral("0");
    QStringList parts;
    for (int e : exponents)
        parts << term(e);
    return parts.join(QStringLiteral(" + "));
}

QString spokenPower(int exponent)
{
    if (exponent == 0)
        return QStringLiteral("1");
    if (exponent == 1)
        return QStringLiteral("x");
    return QStringLiteral("x^%1").arg(exponent);
}

std::vector<int> termsOf(const SharedState::Coefficients &coefficients, int degree)
{
    return Gf2Polynomial::fromCoefficients(coefficients, degree).terms();
}

} // namespace

QString power(int exponent)
{
    if (exponent == 0)
        return QStringLiteral("1");
    if (exponent == 1)
        return QStringLiteral("x");
    return QStringLiteral("x<sup>%1</sup>").arg(exponent);
}

QString rich(std::span<const int> exponents)
{
    return joined(exponents, power);
}

QString entered(const SharedState::Coefficients &coefficients, int degree)
{
    return rich(termsOf(coefficients, degree));
}

QString spoken(std::span<const int> exponents)
{
    return joined(exponents, spokenPower);
}

QString spokenEntered(const SharedState::Coefficients &coefficients, int degree)
{
    return spoken(termsOf(coefficients, degree));
}

} // namespace PolynomialText

#include "report/reporttext.h"

#include "core/circuitregistry.h"
#include "core/gf2polynomial.h"

#include <QStringList>

namespace ReportText {

QString circuitTitle(Circuit circuit)
{
    return QString::fromUtf8(CircuitRegistry::of(circuit).title);
}

QString power(int exponent)
{
    if (exponent == 0)
        return QStringLiteral("1");
    if (exponent == 1)
        return QStringLiteral("x");
    return QStringLiteral("x<sup>%1</sup>").arg(exponent);
}

QString polynomial(const std::vector<int> &exponents)
{
    if (exponents.empty())
        return QStringLiteral("0");
    QStringList parts;
    for (int e : exponents)
        parts << power(e);
    return parts.join(QStringLiteral(" + "));
}

QString entered(const SharedState::Coefficients &coefficients, int degree)
{
    return polynomial(Gf2Polynomial::fromCoefficients(coefficients, degree).terms());
}

} // namespace ReportText

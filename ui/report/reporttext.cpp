#include "report/reporttext.h"

#include <QStringList>

namespace ReportText {

QString circuitTitle(Circuit circuit)
{
    switch (circuit) {
    case Circuit::Multiplication1:
        return QStringLiteral("Схема умножения (вариант 1)");
    case Circuit::Multiplication2:
        return QStringLiteral("Схема умножения (вариант 2)");
    case Circuit::Division:
        return QStringLiteral("Схема деления");
    }
    return {};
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

std::vector<int> terms(const SharedState::Coefficients &coefficients, int degree)
{
    std::vector<int> exponents;
    for (int i = degree; i >= 0; --i) {
        if (coefficients[i] != 0)
            exponents.push_back(i);
    }
    return exponents;
}

} // namespace ReportText

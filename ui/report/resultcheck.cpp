/*
 * Works out both sides of the relation a finished run should satisfy, as text and as polynomials
 * over GF(2). The entered coefficients and the run's output become polynomials first, then the
 * switch picks the relation of the circuit and says what the initial contents do in it. The text
 * and the value of a side are set together and must be changed together, since holds() compares
 * the values while the reader sees the text.
 */
#include "report/resultcheck.h"

#include "core/sharedstate.h"
#include "report/reporttext.h"

namespace {

Gf2Polynomial polynomialOf(const SharedState::Coefficients &coefficients, int degree)
{
    return Gf2Polynomial::fromTerms(ReportText::terms(coefficients, degree));
}

} // namespace

ResultCheck ResultCheck::of(Circuit circuit, const SharedState &entered, const std::vector<int> &b,
                            const std::vector<int> &r)
{
    const int k = entered.k;
    const int n = entered.n;
    const Gf2Polynomial g = polynomialOf(entered.g, k);
    const Gf2Polynomial a = polynomialOf(entered.a, n);
    const Gf2Polynomial c = polynomialOf(entered.initialCells, k - 1);
    // This is a quotient in the division only; in the multiplications the same value is the
    // product.
    const Gf2Polynomial quotient = Gf2Polynomial::fromTerms(b);

    // What the division and multiplication 1 take in: a(x), and the initial
    // contents as if fed before a_n. The cells of multiplication 2 hold sums
    // of the product, so there the contents add to it.
    const bool initial = !c.isZero();
    // With n = 3 and c(x) = 1 + x the added terms are x^4 and x^5, directly above a_3.
    const Gf2Polynomial input = a + Gf2Polynomial::monomial(n + 1) * c;
    const QString inputText = initial ? QStringLiteral("a(x) + %1·c(x)").arg(ReportText::power(n + 1))
                                      : QStringLiteral("a(x)");

    const QString aboveA = QStringLiteral("Оно входит в схему как коэффициенты a(x) выше a<sub>%1</sub>.").arg(n);
    QString contentsRole;

    ResultCheck check;
    switch (circuit) {
    case Circuit::Division:
        check.left = QStringLiteral("b(x)·g(x) + r(x)");
        // Addition is XOR here, so equal terms cancel: for a(x) = x^2 and g(x) = x + 1, b(x) = x +
        // 1 and r(x) = 1 give x^2 + 1 + 1 = x^2.
        check.leftValue = quotient * g + Gf2Polynomial::fromTerms(r);
        check.right = inputText;
        check.rightValue = input;
        contentsRole = aboveA;
        break;
    case Circuit::Multiplication1:
        check.left = QStringLiteral("b(x)");
        check.leftValue = quotient;
        if (initial) {
            check.right = QStringLiteral("(%1)·g(x) mod %2").arg(inputText, ReportText::power(n + k + 1));
            // The raised input reaches x^(n+k), so its product with g(x) can reach x^(n+2k). For n
            // = 3 and k = 2 that is x^7, of which the terms below x^6 are kept. Without initial
            // contents a(x)·g(x) ends at x^(n+k) and needs no cut.
            check.rightValue = (input * g).below(n + k + 1);
        } else {
            check.right = QStringLiteral("a(x)·g(x)");
            check.rightValue = a * g;
        }
        contentsRole =
            aboveA + QStringLiteral(" Схема выдаёт n + k + 1 = %1 младших членов произведения.").arg(n + k + 1);
        break;
    case Circuit::Multiplication2:
        check.left = QStringLiteral("b(x)");
        check.leftValue = quotient;
        check.right = initial ? QStringLiteral("a(x)·g(x) + %1·c(x)").arg(ReportText::power(n + 1))
                              : QStringLiteral("a(x)·g(x)");
        // The added contents end at x^(n+k), no higher than a(x)·g(x) itself can reach, so nothing
        // is cut here.
        check.rightValue = a * g + Gf2Polynomial::monomial(n + 1) * c;
        contentsRole = QStringLiteral("Умноженное на %1, оно прибавляется к произведению a(x)·g(x).")
                           .arg(ReportText::power(n + 1));
        break;
    }
    if (initial) {
        check.note = QStringLiteral("c(x) = %1 — начальное содержимое ячеек: ячейка i задаёт коэффициент "
                                    "при x<sup>i−1</sup>. %2")
                         .arg(ReportText::polynomial(c.terms()), contentsRole);
    }
    return check;
}

/*
 * Words the relation that a result is checked by, while the values come ready in the check. The
 * circuit's description picks the form twice: first how the initial contents enter, then which
 * operation they enter into. The pieces from the first choice are fitted into the formula of the
 * second, and a note explains c(x) where there are initial contents.
 */
#include "report/resultchecktext.h"

#include "common/polynomialtext.h"
#include "core/circuitregistry.h"
#include "core/resultcheck.h"
#include "core/sharedstate.h"

// The check must be of the same circuit and entered values: the exponents written here come from n
// and k, the polynomials from the check.
ResultCheckText ResultCheckText::of(const CircuitDescription &circuit, const SharedState &entered,
                                    const ResultCheck &check)
{
    using Relation = CircuitRelation;
    const int n = entered.n;
    const int k = entered.k;
    const bool initial = !check.contents.isZero();
    // With n = 3 this is x to the power 4 times c(x), just above the highest term of a(x).
    const QString lifted = QStringLiteral("%1·c(x)").arg(PolynomialText::power(n + 1));
    // What the circuit takes in, and the share of the contents that adds to
    // the product or to what the register divides.
    QString input = QStringLiteral("a(x)");
    QString share;
    QString role;
    switch (circuit.relation.contents) {
    case Relation::Contents::AboveInput:
        if (initial)
            input = QStringLiteral("a(x) + %1").arg(lifted);
        role = check.truncated ? tr("Оно входит в схему как коэффициенты a(x) выше a<sub>%1</sub>. "
                                    "Схема выдаёт n + k + 1 = %2 младших членов произведения.")
                                     .arg(n)
                                     .arg(check.keptTerms)
                               : tr("Оно входит в схему как коэффициенты a(x) выше a<sub>%1</sub>.").arg(n);
        break;
    case Relation::Contents::AddedToProduct:
        if (initial)
            share = lifted;
        role = tr("Умноженное на %1, оно прибавляется к произведению a(x)·g(x).").arg(PolynomialText::power(n + 1));
        break;
    case Relation::Contents::AddedToDividend:
        if (initial)
            share = lifted;
        role = tr("Умноженное на %1, оно прибавляется к %2·a(x), которое делит регистр.")
                   .arg(PolynomialText::power(n + 1), PolynomialText::power(k));
        break;
    }
    // A sum needs brackets before it is multiplied, or the factor would seem to apply to one term
    // only; a(x) alone goes without.
    const QString inBrackets = initial && input != QStringLiteral("a(x)") ? QStringLiteral("(%1)").arg(input) : input;
    const QString plusShare = share.isEmpty() ? QString() : QStringLiteral(" + ") + share;

    ResultCheckText text;
    switch (circuit.relation.operation) {
    case Relation::Operation::Divide:
        text.left = QStringLiteral("b(x)·g(x) + r(x)");
        text.right = input + plusShare;
        break;
    case Relation::Operation::Multiply:
        text.left = QStringLiteral("b(x)");
        text.right = inBrackets + QStringLiteral("·g(x)") + plusShare;
        // Taken mod x to the power keptTerms, the product keeps the exponents below it: with 6
        // terms kept, 0 to 5.
        if (check.truncated)
            text.right += QStringLiteral(" mod ") + PolynomialText::power(check.keptTerms);
        break;
    case Relation::Operation::Encode: {
        const QString shifted = QStringLiteral("%1·%2").arg(PolynomialText::power(k), inBrackets);
        text.left = QStringLiteral("b(x)");
        text.right = shifted + QStringLiteral(" + r(x)");
        // With n = 3, k = 2 and contents added to the dividend, the bracket holds x²·a(x) +
        // x⁴·c(x), and the same x⁴·c(x) is added to b(x) in the codeword.
        const QString dividend = share.isEmpty() ? shifted : QStringLiteral("(%1%2)").arg(shifted, plusShare);
        const QString codeword = QStringLiteral("b(x)") + plusShare;
        const QString checkBits = tr("Проверочные биты: r(x) = %1 mod g(x) = %2.")
                                      .arg(dividend, PolynomialText::rich(check.checkBits.terms()));
        const QString divides = check.codewordRest.isZero()
                                    ? tr("g(x) делит %1: остаток от деления равен 0.").arg(codeword)
                                    : tr("g(x) не делит %1: остаток от деления равен %2.")
                                          .arg(codeword, PolynomialText::rich(check.codewordRest.terms()));
        text.note = checkBits + QLatin1Char(' ') + divides;
        break;
    }
    }
    // Returns only after the switch, since an encoder has a note even with zero contents.
    if (!initial)
        return text;

    const QString contents = tr("c(x) = %1 — начальное содержимое ячеек: ячейка i задаёт коэффициент "
                                "при x<sup>i−1</sup>. %2")
                                 .arg(PolynomialText::rich(check.contents.terms()), role);
    // Added after the encoder's note, not in place of it.
    text.note = text.note.isEmpty() ? contents : text.note + QLatin1Char(' ') + contents;
    return text;
}

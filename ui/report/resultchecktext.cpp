/*
 * Writes a result's relation from the circuit's description rather than from its identity. The
 * operation chooses the form of the two sides, and the place where initial contents enter decides
 * whether c(x) joins a(x) or the product. The same choice then selects the sentence of the note.
 */
#include "report/resultchecktext.h"

#include "common/polynomialtext.h"
#include "core/circuitregistry.h"
#include "core/resultcheck.h"
#include "core/sharedstate.h"

ResultCheckText ResultCheckText::of(const CircuitDescription &circuit, const SharedState &entered,
                                    const ResultCheck &check)
{
    using Relation = CircuitRelation;
    const int n = entered.n;
    const bool initial = !check.contents.isZero();
    const QString lifted = QStringLiteral("%1·c(x)").arg(PolynomialText::power(n + 1));
    const bool aboveInput = circuit.relation.contents == Relation::Contents::AboveInput;
    const QString input = initial && aboveInput ? QStringLiteral("a(x) + %1").arg(lifted) : QStringLiteral("a(x)");

    ResultCheckText text;
    if (circuit.relation.operation == Relation::Operation::Divide) {
        text.left = QStringLiteral("b(x)·g(x) + r(x)");
        text.right = input;
    } else {
        text.left = QStringLiteral("b(x)");
        // The brackets are needed once the input is a sum, or g(x) would seem to multiply its last
        // term alone.
        text.right = initial && aboveInput ? QStringLiteral("(%1)·g(x)").arg(input) : QStringLiteral("a(x)·g(x)");
        if (initial && !aboveInput)
            text.right += QStringLiteral(" + ") + lifted;
        // The lowest keptTerms terms have exponents 0 to keptTerms − 1, so keeping 6 terms is
        // written as mod x^6.
        if (check.truncated)
            text.right += QStringLiteral(" mod ") + PolynomialText::power(check.keptTerms);
    }
    // Zero contents leave the note empty, and the relation stays in its plain form.
    if (!initial)
        return text;

    QString role;
    if (aboveInput) {
        // Each arg() call fills the lowest marker left, so n has to come before keptTerms.
        role = check.truncated ? tr("Оно входит в схему как коэффициенты a(x) выше a<sub>%1</sub>. "
                                    "Схема выдаёт n + k + 1 = %2 младших членов произведения.")
                                     .arg(n)
                                     .arg(check.keptTerms)
                               : tr("Оно входит в схему как коэффициенты a(x) выше a<sub>%1</sub>.").arg(n);
    } else {
        role = tr("Умноженное на %1, оно прибавляется к произведению a(x)·g(x).")
                   .arg(PolynomialText::power(n + 1));
    }
    text.note = tr("c(x) = %1 — начальное содержимое ячеек: ячейка i задаёт коэффициент "
                   "при x<sup>i−1</sup>. %2")
                    .arg(PolynomialText::rich(check.contents.terms()), role);
    return text;
}

#include "core/resultcheck.h"

#include "core/circuitregistry.h"
#include "core/sharedstate.h"

ResultCheck ResultCheck::of(const CircuitDescription &circuit, const SharedState &entered, const std::vector<int> &b,
                            const std::vector<int> &r)
{
    using Relation = CircuitRelation;
    const int k = entered.k;
    const int n = entered.n;
    const Gf2Polynomial g = Gf2Polynomial::fromCoefficients(entered.g, k);
    const Gf2Polynomial a = Gf2Polynomial::fromCoefficients(entered.a, n);
    const Gf2Polynomial c = Gf2Polynomial::fromCoefficients(entered.initialCells, k - 1);
    const Gf2Polynomial lifted = Gf2Polynomial::monomial(n + 1) * c;
    const bool aboveInput = circuit.relation.contents == Relation::Contents::AboveInput;
    const Gf2Polynomial input = aboveInput ? a + lifted : a;

    ResultCheck check;
    check.contents = c;
    if (circuit.relation.operation == Relation::Operation::Divide) {
        check.left = Gf2Polynomial::fromTerms(b) * g + Gf2Polynomial::fromTerms(r);
        check.right = input;
        return check;
    }
    // Each step gives out one term of the product, highest first, so b(x)
    // holds its terms below x^(steps of the run).
    const Gf2Polynomial product = input * g + (aboveInput ? Gf2Polynomial() : lifted);
    check.keptTerms = circuit.runLength(k, n);
    check.left = Gf2Polynomial::fromTerms(b);
    check.right = product.below(check.keptTerms);
    // Judged by the degree k entered, whether or not g_k is 1.
    check.truncated = input.degree() + k >= check.keptTerms;
    return check;
}

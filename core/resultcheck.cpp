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
    const Gf2Polynomial result = Gf2Polynomial::fromTerms(b);
    const Gf2Polynomial remainder = Gf2Polynomial::fromTerms(r);

    // What the circuit takes in, and the share of the contents that adds to
    // the product or to what the register divides.
    Gf2Polynomial input = a;
    Gf2Polynomial share;
    switch (circuit.relation.contents) {
    case Relation::Contents::AboveInput:
        input = a + lifted;
        break;
    case Relation::Contents::AddedToProduct:
    case Relation::Contents::AddedToDividend:
        share = lifted;
        break;
    }

    ResultCheck check;
    check.contents = c;
    switch (circuit.relation.operation) {
    case Relation::Operation::Divide:
        check.left = result * g + remainder;
        check.right = input + share;
        break;
    case Relation::Operation::Multiply: {
        // Each step gives out one term of the product, highest first, so
        // b(x) holds its terms below x^(steps of the run).
        const Gf2Polynomial product = input * g + share;
        check.keptTerms = circuit.runLength(k, n);
        check.left = result;
        check.right = product.below(check.keptTerms);
        // Judged by the degree k entered, whether or not g_k is 1.
        check.truncated = input.degree() + k >= check.keptTerms;
        break;
    }
    case Relation::Operation::Encode: {
        // The message stands in the high terms, the run's check bits in
        // the low ones; the check bits are right where g(x) divides what is
        // left once the contents' share is taken away.
        const Gf2Polynomial shifted = Gf2Polynomial::monomial(k) * input;
        check.checkBits = (shifted + share) % g;
        check.left = result;
        check.right = shifted + remainder;
        check.codewordRest = (result + share) % g;
        break;
    }
    }
    return check;
}

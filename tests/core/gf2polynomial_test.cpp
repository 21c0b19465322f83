// GF(2) polynomials as the check of a result uses them, against the
// independent model.

#include "core/gf2polynomial.h"
#include "core/sharedstate.h"
#include "gf2.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

Gf2Polynomial of(gf2::Poly p)
{
    return Gf2Polynomial::fromBits(static_cast<std::uint32_t>(p));
}

// Every pair of degree below 6 against the model's sum and product; the
// largest product the check forms, of degree 30, too.
TEST(Gf2Polynomial, SumAndProductAsTheModel)
{
    for (gf2::Poly a = 0; a < 64; ++a) {
        for (gf2::Poly b = 0; b < 64; ++b) {
            EXPECT_EQ(of(a) + of(b), of(a ^ b)) << a << " + " << b;
            EXPECT_EQ(of(a) * of(b), of(gf2::multiply(a, b))) << a << " · " << b;
        }
    }
    const gf2::Poly longest = 0b111111111111111111111; // degree 20
    EXPECT_EQ(of(longest) * of(0b11111111111), of(gf2::multiply(longest, 0b11111111111)));
    EXPECT_EQ((of(longest) * of(0b11111111111)).degree(), 30);
}

struct TermsCase {
    const char *name;
    std::vector<int> exponents; // as given
    std::vector<int> terms;     // highest first
    int degree;
};

class Terms : public ::testing::TestWithParam<TermsCase> {};

TEST_P(Terms, ReadBackHighestFirst)
{
    const TermsCase &c = GetParam();
    const Gf2Polynomial p = Gf2Polynomial::fromTerms(c.exponents);
    EXPECT_EQ(p.terms(), c.terms);
    EXPECT_EQ(p.degree(), c.degree);
    EXPECT_EQ(p.isZero(), c.terms.empty());
    EXPECT_EQ(p, of(gf2::fromExponents(c.exponents)));
}

INSTANTIATE_TEST_SUITE_P(
    Polynomials, Terms,
    ::testing::Values(TermsCase{"Zero", {}, {}, -1}, TermsCase{"One", {0}, {0}, 0},
                      TermsCase{"AnyOrder", {0, 3, 1}, {3, 1, 0}, 3},
                      TermsCase{"TwiceCancels", {4, 1, 4}, {1}, 1},
                      TermsCase{"AllCancel", {2, 2}, {}, -1},
                      TermsCase{"HighestCheckedTerm", {31, 0}, {31, 0}, 31}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(Gf2Polynomial, MonomialIsOneTerm)
{
    for (int e = 0; e < 32; ++e)
        EXPECT_EQ(Gf2Polynomial::monomial(e).terms(), std::vector<int>{e}) << e;
}

// The terms below x^e: e = 0 leaves nothing, and an exponent beyond the
// highest term, also 32 and more, leaves the polynomial whole.
TEST(Gf2Polynomial, BelowCutsOffTheHigherTerms)
{
    const Gf2Polynomial p = of(0b1011011);
    const struct {
        int exponent;
        gf2::Poly kept;
    } cases[] = {{0, 0}, {1, 1}, {2, 0b11}, {4, 0b1011}, {6, 0b011011}, {7, 0b1011011}, {32, 0b1011011},
                 {40, 0b1011011}};
    for (const auto &c : cases)
        EXPECT_EQ(p.below(c.exponent), of(c.kept)) << "below x^" << c.exponent;
    const Gf2Polynomial highest = Gf2Polynomial::monomial(31) + of(1);
    EXPECT_EQ(highest.below(31), of(1));
    EXPECT_EQ(highest.below(32), highest);
}

// Coefficients as the user enters them: 0..degree count, whatever stands
// above; degree -1 is no coefficient at all.
TEST(Gf2Polynomial, FromEnteredCoefficients)
{
    SharedState::Coefficients entered{};
    entered[0] = 1;
    entered[2] = 1;
    entered[5] = 1;
    entered[10] = 1;
    EXPECT_EQ(Gf2Polynomial::fromCoefficients(entered, 10), of(0b10000100101));
    EXPECT_EQ(Gf2Polynomial::fromCoefficients(entered, 5), of(0b100101));
    EXPECT_EQ(Gf2Polynomial::fromCoefficients(entered, 4), of(0b101));
    EXPECT_EQ(Gf2Polynomial::fromCoefficients(entered, 0), of(1));
    EXPECT_TRUE(Gf2Polynomial::fromCoefficients(entered, -1).isZero());
}

} // namespace

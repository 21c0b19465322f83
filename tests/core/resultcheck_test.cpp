// The check of a result, by each circuit's relation, against the results
// the independent model gives for the same entries.

#include "core/resultcheck.h"
#include "problem.h"

#include <gtest/gtest.h>

#include <random>

namespace {

using gf2::Poly;

Gf2Polynomial of(Poly p)
{
    return Gf2Polynomial::fromBits(static_cast<std::uint32_t>(p));
}

ResultCheck checkOf(Circuit circuit, const Problem &p, Poly b, Poly r)
{
    SharedState state;
    load(state, p);
    return ResultCheck::of(CircuitRegistry::of(circuit), state, gf2::exponents(b), gf2::exponents(r));
}

// What the circuit takes in by the model: a(x) and the initial contents
// above a_n.
Poly takenIn(const Problem &p)
{
    return gf2::initialTerms(p) ^ p.a;
}

class CheckOfEveryCircuit : public ::testing::TestWithParam<Circuit> {};

// The result the model gives holds, and both sides are what the model says
// they are; a result one term off, in b(x) or in r(x), does not hold.
TEST_P(CheckOfEveryCircuit, ModelResultHoldsAndAWrongOneDoesNot)
{
    const Circuit circuit = GetParam();
    std::mt19937 random(25);
    std::vector<Problem> problems;
    for (int k = 1; k <= 3; ++k) {
        for (Poly g = Poly{1} << k; g < Poly{2} << k; ++g) {
            for (int n = 0; n <= 3; ++n) {
                for (Poly a = 0; a < Poly{2} << n; ++a)
                    problems.push_back({k, g, n, a, static_cast<unsigned>(a * 5 + g) % (1u << k)});
            }
        }
    }
    for (int i = 0; i < 2000; ++i) {
        const int k = 1 + static_cast<int>(random() % 10);
        const int n = static_cast<int>(random() % 11);
        const Poly g = (Poly{1} << k) | (random() & ((Poly{1} << k) - 1));
        problems.push_back({k, g, n, random() & ((Poly{2} << n) - 1), static_cast<unsigned>(random() % (1u << k))});
    }
    for (const Problem &p : problems) {
        SCOPED_TRACE(::testing::Message() << "k " << p.k << " g " << p.g << " n " << p.n << " a " << p.a << " init "
                                          << p.init);
        const gf2::Expected expected = expectedRun(circuit, p);
        const ResultCheck check = checkOf(circuit, p, expected.b, expected.r);
        ASSERT_TRUE(check.holds());
        const bool divides = CircuitRegistry::of(circuit).relation.operation == CircuitRelation::Operation::Divide;
        EXPECT_EQ(check.right, divides ? of(takenIn(p)) : of(expected.b));
        EXPECT_EQ(check.left, check.right);
        EXPECT_EQ(check.contents, of(p.init));
        EXPECT_TRUE(check.codewordRest.isZero());

        EXPECT_FALSE(checkOf(circuit, p, expected.b ^ 1, expected.r).holds());
        EXPECT_FALSE(checkOf(circuit, p, expected.b ^ (Poly{1} << (p.n + p.k)), expected.r).holds());
        if (CircuitRegistry::of(circuit).leavesRemainder()) {
            EXPECT_FALSE(checkOf(circuit, p, expected.b, expected.r ^ 1).holds());
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Circuits, CheckOfEveryCircuit, ::testing::ValuesIn(everyCircuit()), circuitName);

// Where the product can reach beyond the terms the run gives out, b(x) is
// its lowest terms: in multiplication 1 with initial contents, which enter
// as coefficients above a_n, judged by the degree k entered.
struct TruncationCase {
    const char *name;
    Circuit circuit;
    Problem problem;
    bool truncated;
    int keptTerms;
};

class Truncation : public ::testing::TestWithParam<TruncationCase> {};

TEST_P(Truncation, OnlyWhereTheProductIsLonger)
{
    const TruncationCase &c = GetParam();
    const ResultCheck check = checkOf(c.circuit, c.problem, 0, 0);
    EXPECT_EQ(check.truncated, c.truncated);
    EXPECT_EQ(check.keptTerms, c.keptTerms);
}

INSTANTIATE_TEST_SUITE_P(
    Relations, Truncation,
    ::testing::Values(
        TruncationCase{"Mult1WithContents", Circuit::Multiplication1, {3, 0b1011, 1, 0b11, 0b001}, true, 5},
        TruncationCase{"Mult1WithoutContents", Circuit::Multiplication1, {3, 0b1011, 1, 0b11, 0}, false, 5},
        TruncationCase{"Mult1LeadingZeroWithContents", Circuit::Multiplication1, {3, 0b0011, 1, 0b11, 0b100}, true,
                       5},
        TruncationCase{"Mult2WithContents", Circuit::Multiplication2, {3, 0b1011, 1, 0b11, 0b111}, false, 5},
        TruncationCase{"Mult2Longest", Circuit::Multiplication2, {10, 0b11111111111, 10, 0b11111111111, 0b1111111111},
                       false, 21},
        TruncationCase{"DivisionWithContents", Circuit::Division, {3, 0b1011, 4, 0b10010, 0b111}, false, 0}),
    [](const auto &info) { return std::string(info.param.name); });

// A worked example each, with initial contents. The division of x^4 + x by
// x^3 + x + 1 with contents 1, 0, 1 takes in x^4 + x + x^5·(1 + x^2) and
// gives x^4 and r(x) = x.
TEST(ResultCheck, WorkedExamples)
{
    const ResultCheck division = checkOf(Circuit::Division, {3, 0b1011, 4, 0b10010, 0b101}, 0b10000, 0b10);
    EXPECT_EQ(division.right.terms(), (std::vector<int>{7, 5, 4, 1}));
    EXPECT_EQ(division.contents.terms(), (std::vector<int>{2, 0}));
    EXPECT_TRUE(division.holds());

    // Multiplication 1 with cell 1 at 1 takes in x^2 + x + 1: the product
    // with x^3 + x + 1 is x^5 + x^4 + 1, of which the run gives out the five
    // lowest terms; the whole product is no result of it.
    const ResultCheck mult1 = checkOf(Circuit::Multiplication1, {3, 0b1011, 1, 0b11, 0b001}, 0b110001, 0);
    EXPECT_EQ(mult1.right.terms(), (std::vector<int>{4, 0}));
    EXPECT_FALSE(mult1.holds());

    // Multiplication 2 adds x^2 to (x + 1)(x^3 + x + 1).
    const ResultCheck mult2 = checkOf(Circuit::Multiplication2, {3, 0b1011, 1, 0b11, 0b001}, 0b11001, 0);
    EXPECT_EQ(mult2.right.terms(), (std::vector<int>{4, 3, 0}));
    EXPECT_TRUE(mult2.holds());
}

// The encoder on x^3 + x^2 + 1 with g(x) = x^3 + x + 1: x^3·a(x) = x^6 +
// x^5 + x^3 leaves the remainder 1, so b(x) = x^6 + x^5 + x^3 + 1. Check
// bits that stand below the message but leave a rest by g(x) fail the
// check though both sides are equal; so does a message the run changed.
// With cell 1 at 1 the register divides x^6 + x^5 + x^4 + x^3: remainder
// x^2 + x + 1, and g(x) divides b(x) + x^4.
TEST(ResultCheck, EncoderWorkedExamples)
{
    const Problem encoding{3, 0b1011, 3, 0b1101};
    const ResultCheck right = checkOf(Circuit::Encoder, encoding, 0b1101001, 0b001);
    EXPECT_EQ(right.checkBits.terms(), (std::vector<int>{0}));
    EXPECT_EQ(right.right.terms(), (std::vector<int>{6, 5, 3, 0}));
    EXPECT_TRUE(right.codewordRest.isZero());
    EXPECT_TRUE(right.holds());

    const ResultCheck wrongBits = checkOf(Circuit::Encoder, encoding, 0b1101011, 0b011);
    EXPECT_EQ(wrongBits.left, wrongBits.right);
    EXPECT_EQ(wrongBits.codewordRest.terms(), (std::vector<int>{1}));
    EXPECT_FALSE(wrongBits.holds());

    // (x^3 + 1)·g(x) is a codeword, but not of this message.
    const ResultCheck wrongMessage = checkOf(Circuit::Encoder, encoding, 0b1010011, 0b011);
    EXPECT_TRUE(wrongMessage.codewordRest.isZero());
    EXPECT_FALSE(wrongMessage.holds());

    const ResultCheck contents = checkOf(Circuit::Encoder, {3, 0b1011, 3, 0b1101, 0b001}, 0b1101111, 0b111);
    EXPECT_EQ(contents.checkBits.terms(), (std::vector<int>{2, 1, 0}));
    EXPECT_EQ(contents.contents.terms(), (std::vector<int>{0}));
    EXPECT_TRUE(contents.codewordRest.isZero());
    EXPECT_TRUE(contents.holds());
}

} // namespace

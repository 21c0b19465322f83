// Each circuit against the GF(2)[x] model: every (g, a) pair of small
// degrees, and a fixed-seed random sample over the full range with random
// initial contents.

#include "core/divisionengine.h"
#include "core/mult1engine.h"
#include "core/mult2engine.h"
#include "problem.h"

#include <gtest/gtest.h>

#include <memory>
#include <random>

namespace {

using gf2::Expected;
using gf2::Poly;
using gf2::Problem;

struct CircuitCase {
    const char *name;
    EngineMaker make;
    Expected (*oracle)(const Problem &);
    bool leadingOneOnly;
};

const CircuitCase kCircuits[] = {
    {"Division", &makeEngine<DivisionEngine>, &gf2::divisionOracle, true},
    {"Mult1", &makeEngine<Mult1Engine>, &gf2::mult1Oracle, false},
    {"Mult2", &makeEngine<Mult2Engine>, &gf2::mult2Oracle, false},
};

::testing::AssertionResult runMatchesOracle(const CircuitCase &circuit, const Problem &p)
{
    SharedState state;
    load(state, p);
    const std::unique_ptr<ClockedEngine> engine = circuit.make(state);
    const Expected expected = circuit.oracle(p);
    auto failure = [&]() {
        return ::testing::AssertionFailure()
            << circuit.name << " k=" << p.k << " g=" << p.g << " n=" << p.n << " a=" << p.a
            << " init=" << p.init << ": ";
    };

    int presses = 0;
    while (!engine->runEnded() && presses < 100) {
        const SharedState before = state;
        const int outputBefore = engine->outputBit();
        engine->press();
        ++presses;
        if (presses % 2 == 0 && (state.cells != before.cells || engine->outputBit() != outputBefore))
            return failure() << "press " << presses << " changed a cell or the output";
        if (engine->runEnded() != (presses == expected.presses))
            return failure() << "run ended at press " << presses << ", expected " << expected.presses;
    }
    if (presses != expected.presses)
        return failure() << presses << " presses, expected " << expected.presses;
    if (engine->history().count() != presses)
        return failure() << "history holds " << engine->history().count();

    const Poly b = gf2::fromExponents(engine->resultTerms());
    if (b != expected.b)
        return failure() << "b = " << b << ", expected " << expected.b;
    const Poly r = gf2::fromExponents(engine->remainderTerms());
    if (r != expected.r)
        return failure() << "r = " << r << ", expected " << expected.r;
    return ::testing::AssertionSuccess();
}

class CircuitOracle : public ::testing::TestWithParam<CircuitCase> {};

TEST_P(CircuitOracle, EveryPairOfSmallDegrees)
{
    const CircuitCase &circuit = GetParam();
    for (int k = 1; k <= 8; ++k) {
        for (Poly g = 0; g < (Poly{1} << (k + 1)); ++g) {
            if (circuit.leadingOneOnly && gf2::degree(g) != k)
                continue;
            for (int n = 0; n <= 8; ++n) {
                for (Poly a = 0; a < (Poly{1} << (n + 1)); ++a)
                    ASSERT_TRUE(runMatchesOracle(circuit, {k, g, n, a}));
            }
        }
    }
}

TEST_P(CircuitOracle, InitialContentsOfSmallDegrees)
{
    const CircuitCase &circuit = GetParam();
    for (int k = 1; k <= 4; ++k) {
        for (Poly g = 0; g < (Poly{1} << (k + 1)); ++g) {
            if (circuit.leadingOneOnly && gf2::degree(g) != k)
                continue;
            for (unsigned init = 1; init < (1u << k); ++init) {
                for (int n = 0; n <= 3; ++n) {
                    for (Poly a = 0; a < (Poly{1} << (n + 1)); ++a)
                        ASSERT_TRUE(runMatchesOracle(circuit, {k, g, n, a, init}));
                }
            }
        }
    }
}

TEST_P(CircuitOracle, RandomSampleOverTheFullRange)
{
    const CircuitCase &circuit = GetParam();
    std::mt19937 random(20261215);
    std::uniform_int_distribution<int> degree(1, 10);
    std::uniform_int_distribution<int> inputDegree(0, 10);
    std::uniform_int_distribution<int> bit(0, 1);
    for (int sample = 0; sample < 20000; ++sample) {
        Problem p;
        p.k = degree(random);
        p.n = inputDegree(random);
        for (int i = 0; i <= p.k; ++i)
            p.g |= Poly(bit(random)) << i;
        if (circuit.leadingOneOnly)
            p.g |= Poly{1} << p.k;
        for (int i = 0; i <= p.n; ++i)
            p.a |= Poly(bit(random)) << i;
        if (bit(random))
            for (int i = 0; i < p.k; ++i)
                p.init |= unsigned(bit(random)) << i;
        ASSERT_TRUE(runMatchesOracle(circuit, p));
    }
}

INSTANTIATE_TEST_SUITE_P(Circuits, CircuitOracle, ::testing::ValuesIn(kCircuits),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace

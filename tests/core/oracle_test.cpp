// Each circuit against the GF(2)[x] model: every (g, a) pair of small
// degrees, and a fixed-seed random sample over the full range with random
// initial contents.

#include "problem.h"

#include <gtest/gtest.h>

#include <memory>
#include <random>

namespace {

using gf2::Expected;
using gf2::Poly;
using gf2::Problem;

// Whether the circuit runs on g(x) at all, as the operation choice checks.
bool accepts(Circuit circuit, const Problem &p)
{
    SharedState state;
    load(state, p);
    // refusal() gives a message or nothing, so an empty optional means that the circuit takes this
    // g(x).
    return !CircuitRegistry::of(circuit).refusal(state);
}

::testing::AssertionResult runMatchesOracle(Circuit circuit, const Problem &p)
{
    SharedState state;
    load(state, p);
    const std::unique_ptr<ClockedEngine> engine = makeEngine(circuit, state);
    const Expected expected = expectedRun(circuit, p);
    // Names the circuit and all the inputs, so that a failing case from the loops or the random
    // sample can be run again by itself.
    auto failure = [&]() {
        return ::testing::AssertionFailure()
            << CircuitRegistry::of(circuit).traceName << " k=" << p.k << " g=" << p.g << " n=" << p.n << " a=" << p.a
            << " init=" << p.init << ": ";
    };

    // The progress line tells the steps of the run before the first press.
    if (engine->stepsOfRun() != expected.presses / 2)
        return failure() << "a run of " << engine->stepsOfRun() << " steps, expected " << expected.presses / 2;
    const int steps = expected.presses / 2;
    int presses = 0;
    // The limit keeps the loop finite whatever the engine does; a run that misses its expected end
    // already fails inside the loop.
    while (!engine->runEnded() && presses < 100) {
        // Taken before the press, because only the odd press of a step may change the cells or the
        // output; the even one must leave both alone.
        const std::vector<int> before = cellContents(*engine);
        const int outputBefore = engine->outputBit();
        engine->press();
        ++presses;
        if (presses % 2 == 0 && (cellContents(*engine) != before || engine->outputBit() != outputBefore))
            return failure() << "press " << presses << " changed a cell or the output";
        // Step s feeds a_(n+1-s), then 0, and gives out the coefficient of
        // x^(S-s) of b(x); the history records both at every press.
        const int step = (presses + 1) / 2;
        // With n = 1, steps 1, 2 and 3 give 1, 0 and -1: a_1, a_0, then zeros. The sign is tested
        // before the shift, as shifting by a negative count is undefined.
        const int fed = p.n + 1 - step;
        const int input = fed >= 0 ? int(p.a >> fed & 1) : 0;
        // With 2 steps and b(x) = x, step 1 reads bit 1 and expects 1, step 2 reads bit 0 and
        // expects 0. Past the last step -1 stands in, which is no bit value and avoids a negative
        // shift.
        const int output = step <= steps ? int(expected.b >> (steps - step) & 1) : -1;
        if (engine->inputBit() != input || engine->outputBit() != output)
            return failure() << "press " << presses << " in " << engine->inputBit() << " out " << engine->outputBit()
                             << ", expected in " << input << " out " << output;
        if (engine->history().input(presses) != (input == 1) || engine->history().output(presses) != (output == 1))
            return failure() << "press " << presses << " recorded in " << engine->history().input(presses) << " out "
                             << engine->history().output(presses);
        // Comparing the two conditions catches an early end as well as a late one: with 8 presses
        // expected, the run must still be open after press 7 and over after press 8.
        if (engine->runEnded() != (presses == expected.presses))
            return failure() << "run ended at press " << presses << ", expected " << expected.presses;
    }
    // Catches a run that counted as ended before its first press, for which the loop body never
    // ran.
    if (presses != expected.presses)
        return failure() << presses << " presses, expected " << expected.presses;
    if (engine->history().count() != presses)
        return failure() << "history holds " << engine->history().count();

    // The engine lists exponents while the model holds a bit mask, so the terms 10, 2, 0 must
    // become 0b10000000101 before the two can be compared.
    const Poly b = gf2::fromExponents(engine->resultTerms());
    if (b != expected.b)
        return failure() << "b = " << b << ", expected " << expected.b;
    const Poly r = gf2::fromExponents(engine->remainderTerms());
    if (r != expected.r)
        return failure() << "r = " << r << ", expected " << expected.r;
    return ::testing::AssertionSuccess();
}

class CircuitOracle : public ::testing::TestWithParam<Circuit> {};

// Starts at k = 1 because the circuits refuse degree 0. A circuit that takes every g(x) makes 1020
// * 1022 runs here, just over a million, so raising either bound by one about doubles the time.
TEST_P(CircuitOracle, EveryPairOfSmallDegrees)
{
    const Circuit circuit = GetParam();
    for (int k = 1; k <= 8; ++k) {
        for (Poly g = 0; g < (Poly{1} << (k + 1)); ++g) {
            // What is skipped depends on the circuit: k = 3 with g = 0b0100 is refused by the
            // division but run by both multiplications.
            if (!accepts(circuit, {k, g}))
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
    const Circuit circuit = GetParam();
    for (int k = 1; k <= 4; ++k) {
        for (Poly g = 0; g < (Poly{1} << (k + 1)); ++g) {
            if (!accepts(circuit, {k, g}))
                continue;
            // Goes through every non-zero filling of the k cells; for k = 2 these are 1, 2 and 3.
            // The smaller bounds on k and n make up for this extra loop.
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
    const Circuit circuit = GetParam();
    // The fixed seed repeats the same sample on each run of a build. Another standard library may
    // draw other values, since the distributions, unlike the generator, are not fixed by the
    // standard.
    std::mt19937 random(20261215);
    std::uniform_int_distribution<int> degree(1, 10);
    std::uniform_int_distribution<int> inputDegree(0, 10);
    std::uniform_int_distribution<int> bit(0, 1);
    for (int sample = 0; sample < 20000; ++sample) {
        // Must be new for each sample, because the bits below are only ORed in and old ones would
        // stay set.
        Problem p;
        p.k = degree(random);
        p.n = inputDegree(random);
        for (int i = 0; i <= p.k; ++i)
            p.g |= Poly(bit(random)) << i;
        // A circuit that refuses g(x) runs once g_k is 1, or g_0 too.
        if (!accepts(circuit, p))
            p.g |= Poly{1} << p.k;
        // Reached with a refusal only where g_0 is needed too: for the encoder with k = 3, 0b0110
        // becomes 0b1110 and then 0b1111.
        if (!accepts(circuit, p))
            p.g |= 1;
        for (int i = 0; i <= p.n; ++i)
            p.a |= Poly(bit(random)) << i;
        // About half of the samples keep the default contents, so both kinds of start are covered
        // over the full range of degrees.
        if (bit(random))
            for (int i = 0; i < p.k; ++i)
                p.init |= unsigned(bit(random)) << i;
        ASSERT_TRUE(runMatchesOracle(circuit, p));
    }
}

INSTANTIATE_TEST_SUITE_P(Circuits, CircuitOracle, ::testing::ValuesIn(everyCircuit()), circuitName);

} // namespace

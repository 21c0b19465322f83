// The encoder of a cyclic code: every codeword it gives out is divisible
// by g(x) and carries the message in its high terms; its gate and its
// switch follow the message, press by press.

#include "core/encoderengine.h"
#include "problem.h"

#include <gtest/gtest.h>

#include <random>

namespace {

using gf2::Poly;

// g(x) of degree 1..10 with g_0 = g_k = 1, as the operation choice lets
// the encoder run, and a(x) of degree 0..10.
Problem randomTask(std::mt19937 &random, bool withContents)
{
    Problem p;
    p.k = 1 + static_cast<int>(random() % 10);
    p.g = (Poly{1} << p.k) | 1 | (random() & ((Poly{1} << p.k) - 1));
    p.n = static_cast<int>(random() % 11);
    p.a = random() & ((Poly{2} << p.n) - 1);
    p.init = withContents ? static_cast<unsigned>(random() % (1u << p.k)) : 0;
    return p;
}

TEST(Encoder, EveryCodewordIsDivisibleAndCarriesTheMessage)
{
    std::mt19937 random(35);
    for (int task = 0; task < 1000; ++task) {
        const Problem p = randomTask(random, false);
        SCOPED_TRACE(::testing::Message() << "k " << p.k << " g " << p.g << " n " << p.n << " a " << p.a);
        SharedState state;
        load(state, p);
        ASSERT_FALSE(CircuitRegistry::of(Circuit::Encoder).refusal(state).has_value());
        EncoderEngine engine(state);
        ASSERT_EQ(runToEnd(engine), 2 * (p.n + 1 + p.k));
        const Poly b = gf2::fromExponents(engine.resultTerms());
        EXPECT_EQ(gf2::divide(b, p.g).second, Poly{0});
        EXPECT_EQ(b >> p.k, p.a);
        // The check bits are the low terms.
        EXPECT_EQ(gf2::fromExponents(engine.remainderTerms()), b & ((Poly{1} << p.k) - 1));
    }
}

// The control line is high for the steps that feed a(x) and at the even
// presses between them; from the even press after a_0 on it is low, and
// the diagram records it so. While it is high the switch passes the input
// and the output repeats it; when it goes low the cells hold the check
// bits, which the next k steps give out, highest first, while zeros move
// in behind them.
TEST(Encoder, GateAndSwitchFollowTheMessage)
{
    std::mt19937 random(36);
    for (int task = 0; task < 300; ++task) {
        const Problem p = randomTask(random, task % 2 == 1);
        SCOPED_TRACE(::testing::Message() << "k " << p.k << " g " << p.g << " n " << p.n << " a " << p.a
                                          << " init " << p.init);
        SharedState state;
        load(state, p);
        EncoderEngine engine(state);
        const int messagePresses = 2 * (p.n + 1);
        // Before the first press the gate is open for the step to come.
        EXPECT_TRUE(engine.gateOpen());
        std::vector<int> held;
        while (!engine.runEnded()) {
            engine.press();
            const int press = engine.pressCount();
            SCOPED_TRACE(::testing::Message() << "press " << press);
            const bool open = press < messagePresses;
            EXPECT_EQ(engine.gateOpen(), open);
            EXPECT_EQ(engine.switchPosition(), open ? EncoderEngine::SwitchPosition::Message
                                                    : EncoderEngine::SwitchPosition::CheckBits);
            EXPECT_EQ(engine.history().line(press), open);
            if (!engine.gateOpen()) {
                EXPECT_FALSE(engine.feedback());
            }
            if (press % 2 == 0)
                continue;
            if (press < messagePresses) {
                EXPECT_EQ(engine.outputBit(), engine.inputBit());
            } else {
                // Check step j gives out what cell k + 1 - j held when the
                // gate closed.
                const int j = (press + 1) / 2 - (p.n + 1);
                EXPECT_EQ(engine.inputBit(), 0);
                EXPECT_EQ(engine.outputBit(), held[p.k - j]);
                for (int cell = 1; cell <= j && cell <= p.k; ++cell)
                    EXPECT_EQ(engine.content(cell), 0) << "cell " << cell;
            }
            // The step that feeds a_0 leaves the check bits in the cells.
            if (press == messagePresses - 1) {
                held = cellContents(engine);
                Poly r = 0;
                for (int i = 0; i < p.k; ++i)
                    r |= Poly(held[i]) << i;
                EXPECT_EQ(r, gf2::encoderOracle(p).r);
            }
        }
        EXPECT_EQ(gf2::fromExponents(engine.remainderTerms()), gf2::encoderOracle(p).r);
        EXPECT_EQ(cellContents(engine), std::vector<int>(p.k, 0));
    }
}

// A press taken back before the gate closed opens it again, and the check
// bits given out are taken back with their steps.
TEST(Encoder, TakingBackReopensTheGate)
{
    SharedState state;
    load(state, Problem{3, 0b1011, 3, 0b1101});
    EncoderEngine engine(state);
    runToEnd(engine);
    ASSERT_EQ(engine.remainderTerms(), (std::vector<int>{0}));
    while (engine.pressCount() > 7)
        engine.takeBack();
    EXPECT_TRUE(engine.gateOpen());
    EXPECT_TRUE(engine.remainderTerms().empty());
    EXPECT_EQ(cellContents(engine), (std::vector<int>{1, 0, 0}));
    engine.press();
    EXPECT_FALSE(engine.gateOpen());
}

} // namespace

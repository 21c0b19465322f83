// What the standard-cell views of multiplication circuit 2 show, press by
// press.

#include "cellviewcase.h"
#include "core/mult2engine.h"

#include <gtest/gtest.h>

#include <random>

namespace {

using S = CellSignal;

class Mult2CellView : public testing::TestWithParam<CellViewCase> {};

TEST_P(Mult2CellView, ShowsTheLevelsOfTheLatestPress)
{
    expectCellView<Mult2Engine>(GetParam());
}

// (1 + x + x^3)(1 + x): cells 1, 1, 0 after step 1, and 1, 0, 1 after step 2.
const Problem kExample{.k = 3, .g = 0b1011, .n = 1, .a = 0b11};
// 1 + x^2 times 1 from all-ones contents: outputs 0, 1, 1.
const Problem kAllOnes{.k = 2, .g = 0b101, .n = 0, .a = 1, .init = 0b11};

INSTANTIATE_TEST_SUITE_P(
    Cases, Mult2CellView,
    testing::Values(
        // At a step the flip-flops still hold the initial content, and the
        // adder gives it plus g1 times the input bit.
        CellViewCase{"OnlyCellAtAStep",
                     {.k = 1, .g = 0b11, .n = 1, .a = 0b11, .init = 1},
                     1, 1, "TT11", "TT12",
                     {{S::ClockPhase1, "1"}, {S::ClockPhase2, "0"}, {S::FirstFlipFlop, "1"},
                      {S::SecondFlipFlop, "1"}, {S::InputBit, "1"}, {S::SecondCoefficient, "1"},
                      {S::Coefficient, "1"}, {S::XorOutput, "0"}, {S::OutputRegister, "0"}, {S::Incoming, ""}}},
        // After it the flip-flops hold the new content, the adder shows g1
        // times the next input bit, and the register the output bit.
        CellViewCase{"OnlyCellAfterTheStep",
                     {.k = 1, .g = 0b11, .n = 1, .a = 0b10},
                     2, 1, "TT11", "TT12",
                     {{S::ClockPhase1, "0"}, {S::ClockPhase2, "1"}, {S::FirstFlipFlop, "1"},
                      {S::SecondFlipFlop, "1"}, {S::InputBit, "1"}, {S::XorOutput, "0"},
                      {S::OutputRegister, "1"}}},
        CellViewCase{"MiddleCellAtAStep", kExample, 3, 2, "TT21", "TT22",
                     {{S::ClockPhase1, "1"}, {S::Incoming, "0"}, {S::FirstFlipFlop, "1"}, {S::SecondFlipFlop, "1"},
                      {S::InputBit, "1"}, {S::Coefficient, "0"}, {S::XorOutput, "1"}, {S::OutputRegister, ""},
                      {S::SecondCoefficient, ""}}},
        CellViewCase{"MiddleCellAfterTheStep", kExample, 2, 2, "TT21", "TT22",
                     {{S::ClockPhase1, "0"}, {S::ClockPhase2, "1"}, {S::Incoming, "1"}, {S::FirstFlipFlop, "1"},
                      {S::SecondFlipFlop, "1"}, {S::XorOutput, "0"}}},
        CellViewCase{"LastCellAtAStep", kAllOnes, 3, 2, "TT21", "TT22",
                     {{S::ClockPhase1, "1"}, {S::Incoming, "1"}, {S::FirstFlipFlop, "1"}, {S::InputBit, "0"},
                      {S::Coefficient, "1"}, {S::XorOutput, "1"}, {S::OutputRegister, "0"}}},
        // a_0 has been fed, so the adder shows 0 while the register takes
        // the output bit 1.
        CellViewCase{"LastCellAfterTheStep", kAllOnes, 4, 2, "TT21", "TT22",
                     {{S::ClockPhase2, "1"}, {S::FirstFlipFlop, "1"}, {S::SecondFlipFlop, "1"}, {S::XorOutput, "0"},
                      {S::OutputRegister, "1"}}},
        CellViewCase{"TenthCell", {.k = 10, .g = 0b10000000001, .n = 0, .a = 1}, 1, 10, "TT10.1", "TT10.2",
                     {{S::Incoming, "0"}, {S::Coefficient, "1"}, {S::XorOutput, "1"}, {S::OutputRegister, "0"}}}),
    cellViewCaseName);

// The view is checked against the gates it draws. At a step the adder
// output is the second flip-flop plus g_i times the input bit, and it is
// what the step loads into the next cell (the output bit after the last);
// the D input of a cell is always the adder output of the cell before; the
// register shows the output bit once the step is over.
TEST(Mult2CellViewGates, AgreeWithTheirInputsOnRandomRuns)
{
    std::mt19937 random(20261216);
    for (int run = 0; run < 2000; ++run) {
        Problem problem;
        problem.k = 1 + static_cast<int>(random() % 10);
        problem.g = random() & ((1u << (problem.k + 1)) - 1);
        problem.n = static_cast<int>(random() % 11);
        problem.a = random() & ((1u << (problem.n + 1)) - 1);
        problem.init = random() & ((1u << problem.k) - 1);
        SharedState state;
        problem.load(state);
        Mult2Engine engine(state);
        SCOPED_TRACE(testing::Message() << "k=" << problem.k << " g=" << problem.g << " n=" << problem.n
                                        << " a=" << problem.a << " init=" << problem.init);

        while (!engine.runEnded()) {
            engine.press();
            for (int cell = 1; cell <= problem.k; ++cell) {
                const CellView view = engine.cellView(cell);
                SCOPED_TRACE(testing::Message() << "cell " << cell << " press " << engine.pressCount());
                if (cell >= 2) {
                    ASSERT_EQ(view.level(S::Incoming), engine.cellView(cell - 1).level(S::XorOutput));
                }
                if (view.lastCell) {
                    ASSERT_EQ(view.level(S::OutputRegister), engine.phase() == 2 ? engine.outputText() : "0");
                }
                if (engine.phase() == 1) {
                    const int product = view.level(S::Coefficient) == "1" && view.level(S::InputBit) == "1";
                    const int sum = (view.level(S::SecondFlipFlop) == "1") ^ product;
                    ASSERT_EQ(view.level(S::XorOutput), sum ? "1" : "0");
                    ASSERT_EQ(sum, state.cells[cell]);
                }
            }
        }
    }
}

} // namespace

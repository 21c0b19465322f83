// What the standard-cell views of the division circuit show, press by press.

#include "cellviewcase.h"
#include "core/divisionengine.h"

#include <gtest/gtest.h>

#include <random>

namespace {

using S = CellSignal;

class DivisionCellView : public testing::TestWithParam<CellViewCase> {};

TEST_P(DivisionCellView, ShowsTheLevelsOfTheLatestPress)
{
    expectCellView<DivisionEngine>(GetParam());
}

// x^4 + x divided by x^3 + x + 1; press 7 is the step that feeds a_1 with
// cell 3 holding 1.
const Problem kExample{.k = 3, .g = 0b1011, .n = 4, .a = 0b10010};

INSTANTIATE_TEST_SUITE_P(
    Cases, DivisionCellView,
    testing::Values(
        CellViewCase{"FirstCellAfterPress7", kExample, 7, 1, "T11", "T12",
                     {{S::Incoming, "1"}, {S::Feedback, "1"}, {S::Coefficient, "1"}, {S::XorOutput, "0"},
                      {S::FirstFlipFlop, "0"}, {S::SecondFlipFlop, "0"}, {S::ClockPhase1, "1"},
                      {S::ClockPhase2, "0"}, {S::SecondCoefficient, ""}, {S::OutputRegister, ""}}},
        CellViewCase{"LastCellAfterPress7", kExample, 7, 3, "T31", "T32",
                     {{S::Incoming, "0"}, {S::Feedback, "1"}, {S::Coefficient, "0"}, {S::XorOutput, "0"},
                      {S::FirstFlipFlop, "1"}, {S::SecondFlipFlop, "1"}, {S::SecondCoefficient, "1"},
                      {S::OutputRegister, "0"}}},
        CellViewCase{"LastCellAfterPress8", kExample, 8, 3, "T31", "T32",
                     {{S::FirstFlipFlop, "0"}, {S::SecondFlipFlop, "0"}, {S::ClockPhase1, "0"},
                      {S::ClockPhase2, "1"}, {S::OutputRegister, "1"}}},
        // Cell 10 takes its incoming level from the second flip-flop of
        // cell 9, which holds the initial 1 at the first press.
        CellViewCase{"TenthCell",
                     {.k = 10, .g = 0b10000000001, .n = 0, .a = 1, .init = 0b0100000000},
                     1, 10, "T10.1", "T10.2",
                     {{S::Incoming, "1"}, {S::Feedback, "0"}, {S::XorOutput, "1"}, {S::FirstFlipFlop, "0"},
                      {S::SecondCoefficient, "1"}}}),
    cellViewCaseName);

// The view is checked against the gates it draws: the XOR output is what its
// inputs give, each cell's incoming level is the second flip-flop of the cell
// before, and at a step the XOR output is what the cell receives, whatever
// the initial contents.
TEST(DivisionCellViewGates, AgreeWithTheirInputsOnRandomRuns)
{
    std::mt19937 random(20261215);
    for (int run = 0; run < 2000; ++run) {
        Problem problem;
        problem.k = 1 + static_cast<int>(random() % 10);
        problem.g = (random() & ((1u << problem.k) - 1)) | (1u << problem.k);
        problem.n = static_cast<int>(random() % 11);
        problem.a = random() & ((1u << (problem.n + 1)) - 1);
        problem.init = random() & ((1u << problem.k) - 1);
        SharedState state;
        problem.load(state);
        DivisionEngine engine(state);
        SCOPED_TRACE(testing::Message() << "k=" << problem.k << " g=" << problem.g << " a=" << problem.a
                                        << " init=" << problem.init);

        while (!engine.runEnded()) {
            engine.press();
            for (int cell = 1; cell <= problem.k; ++cell) {
                const CellView view = engine.cellView(cell);
                const int incoming = view.level(S::Incoming) == "1";
                const int received = incoming ^ (view.level(S::Coefficient) == "1" && view.level(S::Feedback) == "1");
                ASSERT_EQ(view.level(S::XorOutput), received ? "1" : "0") << "press " << engine.pressCount();
                if (cell >= 2) {
                    ASSERT_EQ(view.level(S::Incoming), engine.cellView(cell - 1).level(S::SecondFlipFlop));
                }
                if (engine.phase() == 1) {
                    ASSERT_EQ(received, state.cells[cell - 1]) << "cell " << cell << " press " << engine.pressCount();
                }
            }
        }
    }
}

} // namespace

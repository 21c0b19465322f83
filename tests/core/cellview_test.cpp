// What the standard-cell views of the division circuit show, press by press.

#include "core/divisionengine.h"
#include "problem.h"

#include <gtest/gtest.h>

#include <random>

namespace {

using S = CellSignal;

struct ExpectedLevel {
    CellSignal signal;
    const char *level;
};

struct DivisionViewCase {
    const char *name;
    Problem problem;
    int presses;
    int cell;
    const char *firstFlipFlop;
    const char *secondFlipFlop;
    std::vector<ExpectedLevel> levels;
};

class DivisionCellView : public testing::TestWithParam<DivisionViewCase> {};

TEST_P(DivisionCellView, ShowsTheLevelsOfTheLatestPress)
{
    const DivisionViewCase &c = GetParam();
    SharedState state;
    c.problem.load(state);
    DivisionEngine engine(state);
    for (int p = 0; p < c.presses; ++p)
        engine.press();

    const CellView view = engine.cellView(c.cell);
    EXPECT_EQ(view.firstFlipFlop, c.firstFlipFlop);
    EXPECT_EQ(view.secondFlipFlop, c.secondFlipFlop);
    for (const ExpectedLevel &expected : c.levels) {
        SCOPED_TRACE(static_cast<int>(expected.signal));
        EXPECT_EQ(view.level(expected.signal), expected.level);
    }
}

// x^4 + x divided by x^3 + x + 1; press 7 is the step that feeds a_1 with
// cell 3 holding 1.
const Problem kExample{.k = 3, .g = 0b1011, .n = 4, .a = 0b10010};

INSTANTIATE_TEST_SUITE_P(
    Cases, DivisionCellView,
    testing::Values(
        DivisionViewCase{"FirstCellAfterPress7", kExample, 7, 1, "T11", "T12",
                         {{S::Incoming, "1"}, {S::Feedback, "1"}, {S::Coefficient, "1"}, {S::XorOutput, "0"},
                          {S::FirstFlipFlop, "0"}, {S::SecondFlipFlop, "0"}, {S::ClockPhase1, "1"},
                          {S::ClockPhase2, "0"}, {S::SecondCoefficient, ""}, {S::OutputRegister, ""}}},
        DivisionViewCase{"LastCellAfterPress7", kExample, 7, 3, "T31", "T32",
                         {{S::Incoming, "0"}, {S::Feedback, "1"}, {S::Coefficient, "0"}, {S::XorOutput, "0"},
                          {S::FirstFlipFlop, "1"}, {S::SecondFlipFlop, "1"}, {S::SecondCoefficient, "1"},
                          {S::OutputRegister, "0"}}},
        DivisionViewCase{"LastCellAfterPress8", kExample, 8, 3, "T31", "T32",
                         {{S::FirstFlipFlop, "0"}, {S::SecondFlipFlop, "0"}, {S::ClockPhase1, "0"},
                          {S::ClockPhase2, "1"}, {S::OutputRegister, "1"}}},
        // Cell 10 takes its incoming level from the second flip-flop of
        // cell 9, which holds the initial 1 at the first press.
        DivisionViewCase{"TenthCell",
                         {.k = 10, .g = 0b10000000001, .n = 0, .a = 1, .init = 0b0100000000},
                         1, 10, "T10.1", "T10.2",
                         {{S::Incoming, "1"}, {S::Feedback, "0"}, {S::XorOutput, "1"}, {S::FirstFlipFlop, "0"},
                          {S::SecondCoefficient, "1"}}}),
    [](const testing::TestParamInfo<DivisionViewCase> &info) { return std::string(info.param.name); });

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

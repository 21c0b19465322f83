// What the standard-cell views of the circuits show, press by press.

#include "core/divisionengine.h"
#include "core/mult1engine.h"
#include "core/mult2engine.h"
#include "problem.h"

#include <gtest/gtest.h>

#include <optional>
#include <random>
#include <string>

namespace {

using S = CellSignal;

// A level as the view writes it: "0", "1", or "" for a wire the cell does
// not have.
struct ExpectedLevel {
    CellSignal signal;
    const char *level;
};

std::string shown(const CellView &view, CellSignal signal)
{
    const std::optional<bool> level = view.level(signal);
    return level ? (*level ? "1" : "0") : "";
}

bool isOne(const CellView &view, CellSignal signal)
{
    return view.level(signal).value_or(false);
}

struct ViewCase {
    const char *name;
    Circuit circuit;
    Problem problem;
    int presses;
    int cell;
    const char *firstFlipFlop;
    const char *secondFlipFlop;
    std::vector<ExpectedLevel> levels;
};

void PrintTo(const ViewCase &c, std::ostream *os)
{
    *os << c.name;
}

std::string caseName(const testing::TestParamInfo<ViewCase> &info)
{
    return info.param.name;
}

// The view of the case's cell after its presses, checked level by level.
class CellViewCase : public testing::TestWithParam<ViewCase> {};

TEST_P(CellViewCase, ShowsTheLevelsOfTheLatestPress)
{
    const ViewCase &c = GetParam();
    SharedState state;
    load(state, c.problem);
    const std::unique_ptr<ClockedEngine> engine = makeEngine(c.circuit, state);
    for (int p = 0; p < c.presses; ++p)
        engine->press();

    const CellView view = engine->cellView(c.cell);
    EXPECT_EQ(view.firstFlipFlop, c.firstFlipFlop);
    EXPECT_EQ(view.secondFlipFlop, c.secondFlipFlop);
    for (const ExpectedLevel &expected : c.levels) {
        SCOPED_TRACE(static_cast<int>(expected.signal));
        EXPECT_EQ(shown(view, expected.signal), expected.level);
    }
}

constexpr Circuit kDivision = Circuit::Division;
constexpr Circuit kMult1 = Circuit::Multiplication1;
constexpr Circuit kMult2 = Circuit::Multiplication2;

// x^4 + x divided by x^3 + x + 1; press 7 is the step that feeds a_1 with
// cell 3 holding 1.
const Problem kExample{.k = 3, .g = 0b1011, .n = 4, .a = 0b10010};

INSTANTIATE_TEST_SUITE_P(
    Division, CellViewCase,
    testing::Values(
        ViewCase{"FirstCellAfterPress7", kDivision, kExample, 7, 1, "T11", "T12",
                 {{S::Incoming, "1"}, {S::Feedback, "1"}, {S::Coefficient, "1"}, {S::XorOutput, "0"},
                  {S::FirstFlipFlop, "0"}, {S::SecondFlipFlop, "0"}, {S::ClockPhase1, "1"},
                  {S::ClockPhase2, "0"}, {S::SecondCoefficient, ""}, {S::OutputRegister, ""}}},
        ViewCase{"LastCellAfterPress7", kDivision, kExample, 7, 3, "T31", "T32",
                 {{S::Incoming, "0"}, {S::Feedback, "1"}, {S::Coefficient, "0"}, {S::XorOutput, "0"},
                  {S::FirstFlipFlop, "0"}, {S::SecondFlipFlop, "1"}, {S::SecondCoefficient, "1"},
                  {S::OutputRegister, "0"}}},
        ViewCase{"LastCellAfterPress8", kDivision, kExample, 8, 3, "T31", "T32",
                 {{S::FirstFlipFlop, "0"}, {S::SecondFlipFlop, "0"}, {S::ClockPhase1, "0"},
                  {S::ClockPhase2, "1"}, {S::OutputRegister, "1"}}},
        // Cell 10 takes its incoming level from the second flip-flop of
        // cell 9, which holds the initial 1 at the first press.
        ViewCase{"TenthCell", kDivision,
                 {.k = 10, .g = 0b10000000001, .n = 0, .a = 1, .init = 0b0100000000},
                 1, 10, "T10.1", "T10.2",
                 {{S::Incoming, "1"}, {S::Feedback, "0"}, {S::XorOutput, "1"}, {S::FirstFlipFlop, "1"},
                  {S::SecondCoefficient, "1"}}}),
    caseName);

// Runs random problems to their end and hands every view of every press,
// with its engine and shared state, to check. Where the circuit needs it,
// g_k is 1.
template<typename Engine, typename Check>
void checkEveryViewOfRandomRuns(unsigned seed, bool leadingOne, Check check)
{
    std::mt19937 random(seed);
    for (int run = 0; run < 2000 && !testing::Test::HasFatalFailure(); ++run) {
        Problem problem;
        problem.k = 1 + static_cast<int>(random() % 10);
        problem.g = (random() & ((1u << (problem.k + 1)) - 1)) | (leadingOne ? 1u << problem.k : 0u);
        problem.n = static_cast<int>(random() % 11);
        problem.a = random() & ((1u << (problem.n + 1)) - 1);
        problem.init = random() & ((1u << problem.k) - 1);
        SharedState state;
        load(state, problem);
        Engine engine(state);
        SCOPED_TRACE(testing::Message() << "k=" << problem.k << " g=" << problem.g << " a=" << problem.a
                                        << " init=" << problem.init);

        while (!engine.runEnded() && !testing::Test::HasFatalFailure()) {
            engine.press();
            for (int cell = 1; cell <= problem.k && !testing::Test::HasFatalFailure(); ++cell)
                check(engine, state, engine.cellView(cell));
        }
    }
}

// The view is checked against the gates it draws: the XOR output is what its
// inputs give, each cell's incoming level is the second flip-flop of the cell
// before, and at a step the XOR output is what the cell receives, whatever
// the initial contents.
TEST(DivisionCellViewGates, AgreeWithTheirInputsOnRandomRuns)
{
    checkEveryViewOfRandomRuns<DivisionEngine>(
        20261215, true, [](const DivisionEngine &engine, const SharedState &state, const CellView &view) {
            const int cell = view.cell;
            const bool received = isOne(view, S::Incoming) != (isOne(view, S::Coefficient) && isOne(view, S::Feedback));
            ASSERT_EQ(isOne(view, S::XorOutput), received) << "cell " << cell << " press " << engine.pressCount();
            if (cell >= 2) {
                ASSERT_EQ(view.level(S::Incoming), engine.cellView(cell - 1).level(S::SecondFlipFlop));
            }
            if (engine.phase() == 1) {
                ASSERT_EQ(received, state.cells[cell - 1] != 0) << "cell " << cell << " press " << engine.pressCount();
            }
        });
}

// (1 + x + x^3)(1 + x): cells 1, 1, 0 after step 1, and 1, 0, 1 after step 2.
const Problem kProductExample{.k = 3, .g = 0b1011, .n = 1, .a = 0b11};
// 1 + x^2 times 1 from all-ones contents: outputs 0, 1, 1.
const Problem kAllOnes{.k = 2, .g = 0b101, .n = 0, .a = 1, .init = 0b11};

INSTANTIATE_TEST_SUITE_P(
    Mult2, CellViewCase,
    testing::Values(
        // At a step the flip-flops still hold the initial content, and the
        // adder gives it plus g1 times the input bit.
        ViewCase{"OnlyCellAtAStep", kMult2,
                 {.k = 1, .g = 0b11, .n = 1, .a = 0b11, .init = 1},
                 1, 1, "TT11", "TT12",
                 {{S::ClockPhase1, "1"}, {S::ClockPhase2, "0"}, {S::FirstFlipFlop, "1"},
                  {S::SecondFlipFlop, "1"}, {S::InputBit, "1"}, {S::SecondCoefficient, "1"},
                  {S::Coefficient, "1"}, {S::XorOutput, "0"}, {S::OutputRegister, "0"}, {S::Incoming, ""}}},
        // After it the flip-flops hold the new content, the adder shows g1
        // times the next input bit, and the register the output bit.
        ViewCase{"OnlyCellAfterTheStep", kMult2,
                 {.k = 1, .g = 0b11, .n = 1, .a = 0b10},
                 2, 1, "TT11", "TT12",
                 {{S::ClockPhase1, "0"}, {S::ClockPhase2, "1"}, {S::FirstFlipFlop, "1"},
                  {S::SecondFlipFlop, "1"}, {S::InputBit, "1"}, {S::XorOutput, "0"},
                  {S::OutputRegister, "1"}}},
        ViewCase{"MiddleCellAtAStep", kMult2, kProductExample, 3, 2, "TT21", "TT22",
                 {{S::ClockPhase1, "1"}, {S::Incoming, "0"}, {S::FirstFlipFlop, "0"}, {S::SecondFlipFlop, "1"},
                  {S::InputBit, "1"}, {S::Coefficient, "0"}, {S::XorOutput, "1"}, {S::OutputRegister, ""},
                  {S::SecondCoefficient, ""}}},
        ViewCase{"MiddleCellAfterTheStep", kMult2, kProductExample, 2, 2, "TT21", "TT22",
                 {{S::ClockPhase1, "0"}, {S::ClockPhase2, "1"}, {S::Incoming, "1"}, {S::FirstFlipFlop, "1"},
                  {S::SecondFlipFlop, "1"}, {S::XorOutput, "0"}}},
        ViewCase{"LastCellAtAStep", kMult2, kAllOnes, 3, 2, "TT21", "TT22",
                 {{S::ClockPhase1, "1"}, {S::Incoming, "1"}, {S::FirstFlipFlop, "1"}, {S::InputBit, "0"},
                  {S::Coefficient, "1"}, {S::XorOutput, "1"}, {S::OutputRegister, "0"}}},
        // a_0 has been fed, so the adder shows 0 while the register takes
        // the output bit 1.
        ViewCase{"LastCellAfterTheStep", kMult2, kAllOnes, 4, 2, "TT21", "TT22",
                 {{S::ClockPhase2, "1"}, {S::FirstFlipFlop, "1"}, {S::SecondFlipFlop, "1"}, {S::XorOutput, "0"},
                  {S::OutputRegister, "1"}}},
        ViewCase{"TenthCell", kMult2, {.k = 10, .g = 0b10000000001, .n = 0, .a = 1}, 1, 10, "TT10.1", "TT10.2",
                 {{S::Incoming, "0"}, {S::Coefficient, "1"}, {S::XorOutput, "1"}, {S::OutputRegister, "0"}}}),
    caseName);

// Every view agrees with the gates it draws. At a step the adder output is
// the second flip-flop plus g_i times the input bit, and it is what the step
// loads into the next cell (the output bit after the last); the D input of a
// cell is always the adder output of the cell before; the register shows the
// output bit once the step is over.
TEST(Mult2CellViewGates, AgreeWithTheirInputsOnRandomRuns)
{
    checkEveryViewOfRandomRuns<Mult2Engine>(
        20261217, false, [](const Mult2Engine &engine, const SharedState &state, const CellView &view) {
            const int cell = view.cell;
            if (cell >= 2) {
                ASSERT_EQ(view.level(S::Incoming), engine.cellView(cell - 1).level(S::XorOutput));
            }
            if (view.lastCell) {
                ASSERT_EQ(isOne(view, S::OutputRegister), engine.phase() == 2 && engine.outputBit() != 0);
            }
            if (engine.phase() == 1) {
                const bool sum =
                    isOne(view, S::SecondFlipFlop) != (isOne(view, S::Coefficient) && isOne(view, S::InputBit));
                ASSERT_EQ(isOne(view, S::XorOutput), sum) << "cell " << cell << " press " << engine.pressCount();
                ASSERT_EQ(sum, state.cells[cell] != 0) << "cell " << cell << " press " << engine.pressCount();
            }
        });
}

// (1 + x + x^3)(1 + x); press 3 is the step that feeds a_0 = 1.
const Problem kProduct{.k = 3, .g = 0b1011, .n = 1, .a = 0b11};

INSTANTIATE_TEST_SUITE_P(
    Mult1, CellViewCase,
    testing::Values(
        ViewCase{"SecondCellAfterPress3", kMult1, kProduct, 3, 2, "TT21", "TT22",
                 {{S::Incoming, "1"}, {S::SumIn, "1"}, {S::Coefficient, "1"}, {S::XorOutput, "1"},
                  {S::FirstFlipFlop, "1"}, {S::SecondFlipFlop, "0"}, {S::ClockPhase1, "1"}, {S::ClockPhase2, "0"},
                  {S::OutputRegister, ""}, {S::InputBit, ""}, {S::SecondCoefficient, ""}}},
        ViewCase{"LastCellAfterPress4", kMult1, kProduct, 4, 3, "TT31", "TT32",
                 {{S::Incoming, "1"}, {S::SumIn, "1"}, {S::Coefficient, "1"}, {S::XorOutput, "1"},
                  {S::FirstFlipFlop, "0"}, {S::SecondFlipFlop, "0"}, {S::ClockPhase1, "0"}, {S::ClockPhase2, "1"},
                  {S::OutputRegister, "1"}}},
        ViewCase{"LastCellAfterPress3", kMult1, kProduct, 3, 3, "TT31", "TT32", {{S::OutputRegister, "0"}}},
        // The input line carries what the XOR gate adds: a_0 at its own
        // step, and 0 from the even press after it on.
        ViewCase{"FirstCellAtTheStepOfA0", kMult1, kProduct, 3, 1, "TT11", "TT12",
                 {{S::InputBit, "1"}, {S::SecondCoefficient, "1"}, {S::Coefficient, "0"}, {S::FirstFlipFlop, "1"},
                  {S::SecondFlipFlop, "1"}, {S::XorOutput, "1"}, {S::Incoming, ""}, {S::SumIn, ""},
                  {S::OutputRegister, ""}}},
        ViewCase{"FirstCellAfterA0WasFed", kMult1, kProduct, 4, 1, "TT11", "TT12",
                 {{S::InputBit, "0"}, {S::FirstFlipFlop, "1"}, {S::SecondFlipFlop, "1"}, {S::XorOutput, "0"}}},
        ViewCase{"FirstCellLongAfterA0", kMult1, kProduct, 7, 1, "TT11", "TT12", {{S::InputBit, "0"}}},
        // At an even press the line already carries the next coefficient:
        // a_0 = 0 after a_1 = 1.
        ViewCase{"FirstCellAtAnEvenPress", kMult1, {.k = 3, .g = 0b1011, .n = 1, .a = 0b10}, 2, 1, "TT11", "TT12",
                 {{S::InputBit, "0"}, {S::SecondFlipFlop, "1"}, {S::XorOutput, "0"}}},
        ViewCase{"OnlyCellAtAnOddPress", kMult1, {.k = 1, .g = 0b11, .n = 0, .a = 1}, 1, 1, "TT11", "TT12",
                 {{S::InputBit, "1"}, {S::SecondCoefficient, "1"}, {S::Coefficient, "1"}, {S::XorOutput, "1"},
                  {S::OutputRegister, "0"}}},
        ViewCase{"OnlyCellAtAnEvenPress", kMult1, {.k = 1, .g = 0b11, .n = 0, .a = 1}, 2, 1, "TT11", "TT12",
                 {{S::InputBit, "0"}, {S::XorOutput, "1"}, {S::OutputRegister, "1"}}},
        // Cell 10 after the first step, with an initial 1 in cells 9 and 10.
        ViewCase{"TenthCell", kMult1, {.k = 10, .g = 0b10000000001, .n = 0, .a = 1, .init = 0b1100000000}, 2, 10,
                 "TT10.1", "TT10.2",
                 {{S::Incoming, "0"}, {S::SumIn, "0"}, {S::Coefficient, "1"}, {S::FirstFlipFlop, "1"},
                  {S::SecondFlipFlop, "1"}, {S::XorOutput, "1"}, {S::OutputRegister, "0"}}}),
    caseName);

// Every view agrees with the gates it draws: each XOR output is what its
// inputs give, a cell's input is what the cell before gives out on its
// second flip-flop and its incoming sum what that cell's adder gives, and at a step the input line carries the bit fed and the last
// cell's sum is the output bit.
TEST(Mult1CellViewGates, AgreeWithTheirInputsOnRandomRuns)
{
    checkEveryViewOfRandomRuns<Mult1Engine>(
        20261216, false, [](const Mult1Engine &engine, const SharedState &state, const CellView &view) {
            const int cell = view.cell;
            const bool before = cell == 1 ? isOne(view, S::SecondCoefficient) && isOne(view, S::InputBit)
                                          : isOne(view, S::SumIn);
            const bool sum = before != (isOne(view, S::Coefficient) && isOne(view, S::SecondFlipFlop));
            ASSERT_EQ(isOne(view, S::XorOutput), sum) << "cell " << cell << " press " << engine.pressCount();
            if (cell >= 2) {
                const CellView previous = engine.cellView(cell - 1);
                ASSERT_EQ(view.level(S::Incoming), previous.level(S::SecondFlipFlop));
                ASSERT_EQ(view.level(S::SumIn), previous.level(S::XorOutput));
            }
            if (engine.phase() == 1 && cell == 1) {
                ASSERT_EQ(isOne(view, S::InputBit), engine.inputBit() != 0) << "press " << engine.pressCount();
            }
            if (engine.phase() == 1 && cell == state.k) {
                ASSERT_EQ(sum, engine.outputBit() != 0) << "press " << engine.pressCount();
            }
        });
}

// What the D input of a cell's first flip-flop carries, as the view shows
// it: the XOR output in front of the cell in the division, the input line
// or the cell before in the multiplications.
struct FlipFlopCircuit {
    Circuit circuit;
    bool (*firstInput)(const CellView &view);
};

const FlipFlopCircuit kFlipFlopCircuits[] = {
    {kDivision, [](const CellView &view) { return isOne(view, S::XorOutput); }},
    {kMult1,
     [](const CellView &view) { return view.cell == 1 ? isOne(view, S::InputBit) : isOne(view, S::Incoming); }},
    {kMult2,
     [](const CellView &view) {
         return view.cell == 1 ? isOne(view, S::SecondCoefficient) && isOne(view, S::InputBit)
                               : isOne(view, S::Incoming);
     }},
};

// Every flip-flop of every cell gives out what its D input carried at its
// own last clock edge: the first at C1 (the odd presses), the second, whose
// D input is the first's output, at C2 (the even presses). Before the first
// edge of each, a flip-flop holds the cell's initial content. The timing
// diagram's history says the same.
TEST(FlipFlops, HoldWhatTheirInputCarriedAtTheirOwnClockEdge)
{
    for (const FlipFlopCircuit &circuit : kFlipFlopCircuits) {
        const CircuitDescription &description = CircuitRegistry::of(circuit.circuit);
        SCOPED_TRACE(description.traceName);
        std::mt19937 random(20261218);
        for (int run = 0; run < 1000 && !HasFatalFailure(); ++run) {
            Problem problem;
            problem.k = 1 + static_cast<int>(random() % 10);
            problem.g =
                (random() & ((1u << (problem.k + 1)) - 1)) | (description.needsLeadingOne ? 1u << problem.k : 0u);
            problem.n = static_cast<int>(random() % 11);
            problem.a = random() & ((1u << (problem.n + 1)) - 1);
            problem.init = random() & ((1u << problem.k) - 1);
            SharedState state;
            load(state, problem);
            const std::unique_ptr<ClockedEngine> engine = description.makeEngine(state);
            SCOPED_TRACE(testing::Message() << "k=" << problem.k << " g=" << problem.g << " a=" << problem.a
                                            << " init=" << problem.init);
            // What each flip-flop latched at its last edge, cell i at i-1.
            std::vector<bool> first(problem.k), second(problem.k);
            for (int i = 0; i < problem.k; ++i)
                first[i] = second[i] = (problem.init >> i & 1) != 0;

            while (!engine->runEnded() && !HasFatalFailure()) {
                engine->press();
                const int press = engine->pressCount();
                for (int cell = 1; cell <= problem.k; ++cell) {
                    const CellView view = engine->cellView(cell);
                    if (engine->phase() == 1)
                        first[cell - 1] = circuit.firstInput(view);
                    else
                        second[cell - 1] = isOne(view, S::FirstFlipFlop);
                    ASSERT_EQ(isOne(view, S::FirstFlipFlop), first[cell - 1])
                        << "first flip-flop of cell " << cell << " at press " << press;
                    ASSERT_EQ(isOne(view, S::SecondFlipFlop), second[cell - 1])
                        << "second flip-flop of cell " << cell << " at press " << press;
                    ASSERT_EQ(engine->history().tt1(cell, press), first[cell - 1]);
                    ASSERT_EQ(engine->history().tt2(cell, press), second[cell - 1]);
                }
            }
        }
    }
}

} // namespace

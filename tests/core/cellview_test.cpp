// What the standard-cell views of the circuits show, press by press.

#include "core/divisionengine.h"
#include "core/encoderengine.h"
#include "core/mult1engine.h"
#include "core/mult2engine.h"
#include "problem.h"

#include <gtest/gtest.h>

#include <optional>
#include <random>
#include <string>
#include <vector>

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
constexpr Circuit kEncoder = Circuit::Encoder;

// x^4 + x divided by x^3 + x + 1; press 7 is the step that feeds a_1 with
// cell 3 holding 1, so it puts out 1 and feeds it back. At press 8 T32 has
// taken the new 0 of cell 3, and the feedback line reads 0.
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
                  {S::OutputRegister, "1"}}},
        ViewCase{"LastCellAfterPress8", kDivision, kExample, 8, 3, "T31", "T32",
                 {{S::Incoming, "1"}, {S::Feedback, "0"}, {S::XorOutput, "1"}, {S::FirstFlipFlop, "0"},
                  {S::SecondFlipFlop, "0"}, {S::ClockPhase1, "0"}, {S::ClockPhase2, "1"},
                  {S::OutputRegister, "1"}}},
        ViewCase{"MiddleCellAfterPress8", kDivision, kExample, 8, 2, "T21", "T22",
                 {{S::Incoming, "0"}, {S::Feedback, "0"}, {S::Coefficient, "1"}, {S::XorOutput, "0"},
                  {S::FirstFlipFlop, "1"}, {S::SecondFlipFlop, "1"}, {S::OutputRegister, ""}}},
        // Cell 10 takes its incoming level from the second flip-flop of
        // cell 9, which holds the initial 1 at the first press.
        ViewCase{"TenthCell", kDivision,
                 {.k = 10, .g = 0b10000000001, .n = 0, .a = 1, .init = 0b0100000000},
                 1, 10, "T10.1", "T10.2",
                 {{S::Incoming, "1"}, {S::Feedback, "0"}, {S::XorOutput, "1"}, {S::FirstFlipFlop, "1"},
                  {S::SecondCoefficient, "1"}}}),
    caseName);

// x^3 + x^2 + 1 encoded with x^3 + x + 1. Press 7 feeds a_0 = 1 with
// cell 3 at 0: the sum is 1, the open gate feeds it back, and the switch
// gives the 1 out. At press 8 the gate has closed on the sum 0 of the next
// input 0 and the new 0 of cell 3, and the switch has gone over to cell 3.
// At press 12 cell 3 gives out the check bit 1, the switch passes it, and
// the closed gate holds it off the feedback line.
const Problem kEncoding{.k = 3, .g = 0b1011, .n = 3, .a = 0b1101};

INSTANTIATE_TEST_SUITE_P(
    Encoder, CellViewCase,
    testing::Values(
        ViewCase{"LastCellFeedingA0", kEncoder, kEncoding, 7, 3, "T31", "T32",
                 {{S::InputBit, "1"}, {S::SecondCoefficient, "1"}, {S::FeedbackSum, "1"}, {S::GateControl, "1"},
                  {S::Feedback, "1"}, {S::Incoming, "0"}, {S::Coefficient, "0"}, {S::XorOutput, "0"},
                  {S::FirstFlipFlop, "0"}, {S::SecondFlipFlop, "0"}, {S::SwitchOutput, "1"},
                  {S::OutputRegister, "1"}, {S::SumIn, ""}}},
        ViewCase{"LastCellAsTheGateCloses", kEncoder, kEncoding, 8, 3, "T31", "T32",
                 {{S::ClockPhase2, "1"}, {S::InputBit, "0"}, {S::FeedbackSum, "0"}, {S::GateControl, "0"},
                  {S::Feedback, "0"}, {S::SwitchOutput, "0"}, {S::OutputRegister, "1"}}},
        ViewCase{"LastCellGivingOutACheckBit", kEncoder, kEncoding, 12, 3, "T31", "T32",
                 {{S::InputBit, "0"}, {S::SecondFlipFlop, "1"}, {S::FeedbackSum, "1"}, {S::GateControl, "0"},
                  {S::Feedback, "0"}, {S::SwitchOutput, "1"}, {S::OutputRegister, "0"}}},
        // Nothing comes before cell 1: its adder adds g0 times the feedback
        // to a 0. Only the last cell has the input, the gate and the switch.
        ViewCase{"FirstCell", kEncoder, kEncoding, 1, 1, "T11", "T12",
                 {{S::Incoming, "0"}, {S::Feedback, "1"}, {S::Coefficient, "1"}, {S::XorOutput, "1"},
                  {S::FirstFlipFlop, "1"}, {S::SecondFlipFlop, "0"}, {S::InputBit, ""}, {S::GateControl, ""},
                  {S::FeedbackSum, ""}, {S::SwitchOutput, ""}, {S::SecondCoefficient, ""},
                  {S::OutputRegister, ""}}}),
    caseName);

// (1 + x + x^3)(1 + x): cells 1, 1, 0 after step 1, and 1, 0, 1 after step 2.
const Problem kProductExample{.k = 3, .g = 0b1011, .n = 1, .a = 0b11};
// 1 + x^2 times 1 from all-ones contents: outputs 0, 1, 1.
const Problem kAllOnes{.k = 2, .g = 0b101, .n = 0, .a = 1, .init = 0b11};

INSTANTIATE_TEST_SUITE_P(
    Mult2, CellViewCase,
    testing::Values(
        // At a step the flip-flops still hold the initial content, the
        // adder gives it plus g1 times the input bit, and the register takes
        // that as the output bit.
        ViewCase{"OnlyCellAtAStep", kMult2,
                 {.k = 1, .g = 0b11, .n = 1, .a = 0b11, .init = 1},
                 1, 1, "TT11", "TT12",
                 {{S::ClockPhase1, "1"}, {S::ClockPhase2, "0"}, {S::FirstFlipFlop, "1"},
                  {S::SecondFlipFlop, "1"}, {S::InputBit, "1"}, {S::SecondCoefficient, "1"},
                  {S::Coefficient, "1"}, {S::XorOutput, "0"}, {S::OutputRegister, "0"}, {S::Incoming, ""}}},
        // After it the flip-flops hold the new content, the adder adds g1
        // times the input bit still on the line, and the register holds the
        // output bit.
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
                 {{S::ClockPhase1, "0"}, {S::ClockPhase2, "1"}, {S::Incoming, "0"}, {S::FirstFlipFlop, "1"},
                  {S::SecondFlipFlop, "1"}, {S::XorOutput, "1"}}},
        ViewCase{"LastCellAtAStep", kMult2, kAllOnes, 3, 2, "TT21", "TT22",
                 {{S::ClockPhase1, "1"}, {S::Incoming, "1"}, {S::FirstFlipFlop, "1"}, {S::InputBit, "0"},
                  {S::Coefficient, "1"}, {S::XorOutput, "1"}, {S::OutputRegister, "1"}}},
        // The line carries the 0 of the zero step, so the adder passes on
        // the 1 of TT22; the register holds the output bit 1.
        ViewCase{"LastCellAfterTheStep", kMult2, kAllOnes, 4, 2, "TT21", "TT22",
                 {{S::ClockPhase2, "1"}, {S::FirstFlipFlop, "1"}, {S::SecondFlipFlop, "1"}, {S::InputBit, "0"},
                  {S::XorOutput, "1"}, {S::OutputRegister, "1"}}},
        ViewCase{"TenthCell", kMult2, {.k = 10, .g = 0b10000000001, .n = 0, .a = 1}, 1, 10, "TT10.1", "TT10.2",
                 {{S::Incoming, "0"}, {S::Coefficient, "1"}, {S::XorOutput, "1"}, {S::OutputRegister, "1"}}}),
    caseName);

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
        // The register takes the output bit of step 2 with the step.
        ViewCase{"LastCellAfterPress3", kMult1, kProduct, 3, 3, "TT31", "TT32", {{S::OutputRegister, "1"}}},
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
                  {S::OutputRegister, "1"}}},
        ViewCase{"OnlyCellAtAnEvenPress", kMult1, {.k = 1, .g = 0b11, .n = 0, .a = 1}, 2, 1, "TT11", "TT12",
                 {{S::InputBit, "0"}, {S::XorOutput, "1"}, {S::OutputRegister, "1"}}},
        // Cell 10 after the first step, with an initial 1 in cells 9 and 10.
        ViewCase{"TenthCell", kMult1, {.k = 10, .g = 0b10000000001, .n = 0, .a = 1, .init = 0b1100000000}, 2, 10,
                 "TT10.1", "TT10.2",
                 {{S::Incoming, "0"}, {S::SumIn, "0"}, {S::Coefficient, "1"}, {S::FirstFlipFlop, "1"},
                  {S::SecondFlipFlop, "1"}, {S::XorOutput, "1"}, {S::OutputRegister, "0"}}}),
    caseName);

// The views of cells 1..k at one press; views[i - 1] is the view of cell i.
using Views = std::vector<CellView>;

// The level the view of a cell shows on a wire; a wire it shows no level on
// fails the test.
bool shownLevel(const Views &views, int cell, CellSignal signal)
{
    const std::optional<bool> level = views[cell - 1].level(signal);
    EXPECT_TRUE(level.has_value()) << "cell " << cell << " shows no level on wire " << static_cast<int>(signal);
    return level.value_or(false);
}

// A gate, or a wire from one cell to the next, as the views draw it: the
// wire it drives, and what the levels shown on its inputs give it. None
// where the cell has no such gate.
struct Gate {
    const char *name;
    CellSignal output;
    std::optional<bool> (*drive)(const Views &views, int cell);
};

// A flip-flop as the views draw it: the clock line it hangs on, the wire it
// gives out on, and the level its D input shows; none where the cell has no
// such flip-flop.
struct FlipFlop {
    const char *name;
    CellSignal clock;
    CellSignal output;
    std::optional<bool> (*input)(const Views &views, int cell);
    // Before its first clock edge it gives out the cell's initial content.
    bool startsWithTheContent = true;
};

struct CircuitGates {
    const char *name;
    Circuit circuit;
    std::vector<Gate> gates;
    std::vector<FlipFlop> flipFlops;
};

// Every cell's second flip-flop copies its first at C2.
const FlipFlop kSecondFlipFlop{.name = "TTi.2",
                               .clock = S::ClockPhase2,
                               .output = S::SecondFlipFlop,
                               .input = [](const Views &v, int i) -> std::optional<bool> {
                                   return shownLevel(v, i, S::FirstFlipFlop);
                               }};

// The wire w of the cell before, from which a cell takes its input; cell 1
// has none.
template<CellSignal w>
std::optional<bool> ofCellBefore(const Views &v, int i)
{
    if (i == 1)
        return std::nullopt;
    return shownLevel(v, i - 1, w);
}

// The D input of the output register, which only the last cell has: the
// wire d of that cell.
template<CellSignal d>
std::optional<bool> lastCellInput(const Views &v, int i)
{
    if (i != static_cast<int>(v.size()))
        return std::nullopt;
    return shownLevel(v, i, d);
}

// The register after the last cell hangs on C1 with the first flip-flops
// and takes the wire d of the last cell.
template<CellSignal d>
const FlipFlop kOutputRegister{.name = "output register",
                               .clock = S::ClockPhase1,
                               .output = S::OutputRegister,
                               .input = &lastCellInput<d>,
                               .startsWithTheContent = false};

const CircuitGates kCircuitGates[] = {
    {.name = "division",
     .circuit = kDivision,
     .gates = {{.name = "XOR gate",
                .output = S::XorOutput,
                .drive = [](const Views &v, int i) -> std::optional<bool> {
                    return shownLevel(v, i, S::Incoming) !=
                           (shownLevel(v, i, S::Coefficient) && shownLevel(v, i, S::Feedback));
                }},
               {.name = "AND gate of g_k onto the feedback line",
                .output = S::Feedback,
                .drive = [](const Views &v, int) -> std::optional<bool> {
                    const int k = static_cast<int>(v.size());
                    return shownLevel(v, k, S::SecondCoefficient) && shownLevel(v, k, S::SecondFlipFlop);
                }},
               {.name = "wire from the cell before", .output = S::Incoming, .drive = &ofCellBefore<S::SecondFlipFlop>}},
     .flipFlops = {{.name = "TTi.1",
                    .clock = S::ClockPhase1,
                    .output = S::FirstFlipFlop,
                    .input = [](const Views &v, int i) -> std::optional<bool> {
                        return shownLevel(v, i, S::XorOutput);
                    }},
                   kSecondFlipFlop,
                   kOutputRegister<S::Feedback>}},
    {.name = "multiplication 1",
     .circuit = kMult1,
     .gates = {{.name = "XOR gate",
                .output = S::XorOutput,
                .drive = [](const Views &v, int i) -> std::optional<bool> {
                    const bool sumIn = i == 1 ? shownLevel(v, i, S::SecondCoefficient) && shownLevel(v, i, S::InputBit)
                                              : shownLevel(v, i, S::SumIn);
                    return sumIn != (shownLevel(v, i, S::Coefficient) && shownLevel(v, i, S::SecondFlipFlop));
                }},
               {.name = "sum from the cell before", .output = S::SumIn, .drive = &ofCellBefore<S::XorOutput>},
               {.name = "link from the cell before",
                .output = S::Incoming,
                .drive = &ofCellBefore<S::SecondFlipFlop>}},
     .flipFlops = {{.name = "TTi.1",
                    .clock = S::ClockPhase1,
                    .output = S::FirstFlipFlop,
                    .input = [](const Views &v, int i) -> std::optional<bool> {
                        return shownLevel(v, i, i == 1 ? S::InputBit : S::Incoming);
                    }},
                   kSecondFlipFlop,
                   kOutputRegister<S::XorOutput>}},
    {.name = "multiplication 2",
     .circuit = kMult2,
     .gates = {{.name = "adder",
                .output = S::XorOutput,
                .drive = [](const Views &v, int i) -> std::optional<bool> {
                    return shownLevel(v, i, S::SecondFlipFlop) !=
                           (shownLevel(v, i, S::Coefficient) && shownLevel(v, i, S::InputBit));
                }},
               {.name = "wire from the adder before", .output = S::Incoming, .drive = &ofCellBefore<S::XorOutput>},
               {.name = "the one input line",
                .output = S::InputBit,
                .drive = [](const Views &v, int i) -> std::optional<bool> {
                    if (i == 1)
                        return std::nullopt;
                    return shownLevel(v, 1, S::InputBit);
                }}},
     .flipFlops = {{.name = "TTi.1",
                    .clock = S::ClockPhase1,
                    .output = S::FirstFlipFlop,
                    .input = [](const Views &v, int i) -> std::optional<bool> {
                        if (i == 1)
                            return shownLevel(v, i, S::SecondCoefficient) && shownLevel(v, i, S::InputBit);
                        return shownLevel(v, i, S::Incoming);
                    }},
                   kSecondFlipFlop,
                   kOutputRegister<S::XorOutput>}},
    {.name = "encoder",
     .circuit = kEncoder,
     .gates = {{.name = "XOR gate",
                .output = S::XorOutput,
                .drive = [](const Views &v, int i) -> std::optional<bool> {
                    return shownLevel(v, i, S::Incoming) !=
                           (shownLevel(v, i, S::Coefficient) && shownLevel(v, i, S::Feedback));
                }},
               {.name = "input adder: the input plus g_k AND TTk.2",
                .output = S::FeedbackSum,
                .drive = [](const Views &v, int i) -> std::optional<bool> {
                    if (i != static_cast<int>(v.size()))
                        return std::nullopt;
                    return shownLevel(v, i, S::InputBit) !=
                           (shownLevel(v, i, S::SecondCoefficient) && shownLevel(v, i, S::SecondFlipFlop));
                }},
               {.name = "gate onto the feedback line",
                .output = S::Feedback,
                .drive = [](const Views &v, int) -> std::optional<bool> {
                    const int k = static_cast<int>(v.size());
                    return shownLevel(v, k, S::GateControl) && shownLevel(v, k, S::FeedbackSum);
                }},
               {.name = "switch",
                .output = S::SwitchOutput,
                .drive = [](const Views &v, int i) -> std::optional<bool> {
                    if (i != static_cast<int>(v.size()))
                        return std::nullopt;
                    return shownLevel(v, i, S::GateControl) ? shownLevel(v, i, S::InputBit)
                                                             : shownLevel(v, i, S::SecondFlipFlop);
                }},
               {.name = "input of cell 1, tied low",
                .output = S::Incoming,
                .drive = [](const Views &v, int i) -> std::optional<bool> {
                    return i == 1 ? std::optional(false) : ofCellBefore<S::SecondFlipFlop>(v, i);
                }}},
     .flipFlops = {{.name = "TTi.1",
                    .clock = S::ClockPhase1,
                    .output = S::FirstFlipFlop,
                    .input = [](const Views &v, int i) -> std::optional<bool> {
                        return shownLevel(v, i, S::XorOutput);
                    }},
                   kSecondFlipFlop,
                   kOutputRegister<S::SwitchOutput>}},
};

// A random problem of degree 1..10; where the circuit needs them, g_k and
// g_0 are 1.
Problem randomProblem(std::mt19937 &random, const CircuitDescription &circuit, bool withContents)
{
    Problem problem;
    problem.k = 1 + static_cast<int>(random() % 10);
    problem.g = (random() & ((1u << (problem.k + 1)) - 1)) | (circuit.needsLeadingOne ? 1u << problem.k : 0u)
                | (circuit.needsConstantOne ? 1u : 0u);
    problem.n = static_cast<int>(random() % 11);
    problem.a = random() & ((1u << (problem.n + 1)) - 1);
    problem.init = withContents ? random() & ((1u << problem.k) - 1) : 0;
    return problem;
}

// Every gate shows what the levels shown on its inputs give, in every view
// at every press, odd and even, recomputed here from those levels alone.
// Every flip-flop, the output register too, gives out what its D input
// showed at the latest press that raised its clock line, and holds it
// through the other; before its first edge a flip-flop of a cell holds the
// cell's initial content. The views agree with the circuit window (the
// contents of the cells, the output bit) and with the timing diagram.
TEST(CellViewGates, AgreeWithTheLevelsOnTheirInputsAtEveryPress)
{
    for (const CircuitGates &circuit : kCircuitGates) {
        SCOPED_TRACE(circuit.name);
        std::mt19937 random(20261219);
        for (int run = 0; run < 1000 && !HasFailure(); ++run) {
            const Problem problem = randomProblem(random, CircuitRegistry::of(circuit.circuit), run % 2 == 1);
            const int k = problem.k;
            SharedState state;
            load(state, problem);
            const std::unique_ptr<ClockedEngine> engine = makeEngine(circuit.circuit, state);
            SCOPED_TRACE(testing::Message() << "k=" << k << " g=" << problem.g << " n=" << problem.n
                                            << " a=" << problem.a << " init=" << problem.init);
            // What each flip-flop of each cell gave out at the press before.
            std::vector<std::vector<std::optional<bool>>> held;
            for (const FlipFlop &flipFlop : circuit.flipFlops) {
                std::vector<std::optional<bool>> cells(k);
                for (int i = 0; i < k && flipFlop.startsWithTheContent; ++i)
                    cells[i] = (problem.init >> i & 1) != 0;
                held.push_back(cells);
            }

            while (!engine->runEnded() && !HasFailure()) {
                engine->press();
                const int press = engine->pressCount();
                SCOPED_TRACE(testing::Message() << "press " << press);
                Views views;
                for (int cell = 1; cell <= k; ++cell)
                    views.push_back(engine->cellView(cell));

                for (int cell = 1; cell <= k; ++cell) {
                    SCOPED_TRACE(testing::Message() << "cell " << cell);
                    EXPECT_EQ(shownLevel(views, cell, S::ClockPhase1), press % 2 == 1);
                    EXPECT_EQ(shownLevel(views, cell, S::ClockPhase2), press % 2 == 0);
                    for (const Gate &gate : circuit.gates) {
                        if (const std::optional<bool> driven = gate.drive(views, cell)) {
                            EXPECT_EQ(shownLevel(views, cell, gate.output), *driven) << gate.name;
                        }
                    }
                    for (std::size_t f = 0; f < circuit.flipFlops.size(); ++f) {
                        const FlipFlop &flipFlop = circuit.flipFlops[f];
                        const std::optional<bool> input = flipFlop.input(views, cell);
                        if (!input)
                            continue;
                        std::optional<bool> &last = held[f][cell - 1];
                        const std::optional<bool> expected = shownLevel(views, cell, flipFlop.clock) ? input : last;
                        ASSERT_TRUE(expected.has_value()) << flipFlop.name << " holds nothing before its first edge";
                        EXPECT_EQ(shownLevel(views, cell, flipFlop.output), *expected) << flipFlop.name;
                        last = shownLevel(views, cell, flipFlop.output);
                    }

                    EXPECT_EQ(shownLevel(views, cell, S::FirstFlipFlop), engine->content(cell) != 0);
                    EXPECT_EQ(engine->history().tt1(cell, press), shownLevel(views, cell, S::FirstFlipFlop));
                    EXPECT_EQ(engine->history().tt2(cell, press), shownLevel(views, cell, S::SecondFlipFlop));
                }
                EXPECT_EQ(shownLevel(views, k, S::OutputRegister), engine->outputBit() != 0);
            }
        }
    }
}

} // namespace

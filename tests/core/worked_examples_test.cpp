// The circuits on g(x) = x^3 + x + 1, press by press.

#include "core/divisionengine.h"
#include "core/encoderengine.h"
#include "core/mult1engine.h"
#include "core/mult2engine.h"
#include "problem.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using Cells = std::vector<int>;

// Bit i is the coefficient of x^i, here and in the other polynomials loaded below: bits 3, 1 and 0
// are set, so g0 = g1 = g3 = 1 and g2 = 0.
constexpr gf2::Poly kG = 0b1011; // x^3 + x + 1

// The levels of cells 1..3 as a string of bits, cell 1 first.
template<typename Engine>
std::string cellLevels(const Engine &engine, bool (Engine::*level)(int) const)
{
    // For a level declared in the base, callers name ClockedEngine themselves: the engine would
    // deduce as the derived class and the member pointer as the base, and the two would clash.
    std::string text;
    for (int cell = 1; cell <= 3; ++cell)
        text += (engine.*level)(cell) ? '1' : '0';
    return text;
}

// One expected state per press. An odd press takes a step, which sets the cells and the first
// flip-flops; the even press after it copies the first flip-flops into the second: 100/000 at
// press 1 becomes 100/100 at press 2.
struct DivisionRow {
    int press;
    int input;
    Cells cells;
    int output;
    bool feedback;
    const char *firstFlipFlops;  // TTi.1, cells 1..3
    const char *secondFlipFlops; // TTi.2
};

TEST(DivisionWorkedExample, PressByPress)
{
    // x^4 + x divided by x^3 + x + 1. The feedback line is g3 AND T32, so
    // at an even press it already carries what the next step feeds back.
    const DivisionRow rows[] = {
        {1, 1, {1, 0, 0}, 0, false, "100", "000"},
        {2, 1, {1, 0, 0}, 0, false, "100", "100"},
        {3, 0, {0, 1, 0}, 0, false, "010", "100"},
        {4, 0, {0, 1, 0}, 0, false, "010", "010"},
        {5, 0, {0, 0, 1}, 0, false, "001", "010"},
        {6, 0, {0, 0, 1}, 0, true, "001", "001"},
        {7, 1, {0, 1, 0}, 1, true, "010", "001"},
        {8, 1, {0, 1, 0}, 1, false, "010", "010"},
        {9, 0, {0, 0, 1}, 0, false, "001", "010"},
        {10, 0, {0, 0, 1}, 0, true, "001", "001"},
    };
    SharedState state;
    // Five coefficients, a4..a0 = 1, 0, 0, 1, 0, go in one per step, hence ten presses. Only step
    // 4 gives out a 1: cell 3 held 1, and feeding it back into cells 1 and 2 turns the shifted 1,
    // 0, 0 into 0, 1, 0.
    load(state, Problem{3, kG, 4, 0b10010});
    DivisionEngine engine(state);

    for (const DivisionRow &row : rows) {
        SCOPED_TRACE(row.press);
        engine.press();
        EXPECT_EQ(engine.phase(), row.press % 2 == 1 ? 1 : 2);
        EXPECT_EQ(engine.stepCount(), (row.press + 1) / 2);
        EXPECT_EQ(engine.inputBit(), row.input);
        EXPECT_EQ(cellContents(engine), row.cells);
        EXPECT_EQ(engine.outputBit(), row.output);
        EXPECT_EQ(engine.feedback(), row.feedback);
        EXPECT_EQ(cellLevels<ClockedEngine>(engine, &ClockedEngine::firstFlipFlop), row.firstFlipFlops);
        EXPECT_EQ(cellLevels<ClockedEngine>(engine, &ClockedEngine::secondFlipFlop), row.secondFlipFlops);
        // Compared at each press, so a run that ends early fails as well as one that ends late.
        EXPECT_EQ(engine.runEnded(), row.press == 10);
    }
    // The output 1 at step 4 of 5 stands for x^(5 - 4), the quotient x. Cell i ends with the
    // coefficient of x^(i - 1), so 0, 0, 1 is the remainder x^2.
    EXPECT_EQ(engine.resultTerms(), (std::vector<int>{1}));
    EXPECT_EQ(engine.remainderTerms(), (std::vector<int>{2}));
    EXPECT_EQ(engine.history().count(), 10);
}

struct Mult1Row {
    int press;
    int input;
    Cells cells;
    int output;
    const char *firstFlipFlops;
    const char *secondFlipFlops;
    // Running sums along the output adders: the input plus g2 T1, then plus g1 T2, then plus g0
    // T3, with T from the second flip-flops. An even press already shows them for the next input:
    // at press 4, T is 110 and a 0 comes next, hence 011, though inputBit() is still 1.
    const char *sums;
};

TEST(Mult1WorkedExample, PressByPress)
{
    // (x^3 + x + 1)(x + 1).
    const Mult1Row rows[] = {
        {1, 1, {1, 0, 0}, 1, "100", "000", "111"},
        {2, 1, {1, 0, 0}, 1, "100", "100", "111"},
        {3, 1, {1, 1, 0}, 1, "110", "100", "111"},
        {4, 1, {1, 1, 0}, 1, "110", "110", "011"},
        {5, 0, {0, 1, 1}, 1, "011", "110", "011"},
        {6, 0, {0, 1, 1}, 1, "011", "011", "010"},
        {7, 0, {0, 0, 1}, 0, "001", "011", "010"},
        {8, 0, {0, 0, 1}, 0, "001", "001", "001"},
        {9, 0, {0, 0, 0}, 1, "000", "001", "001"},
        {10, 0, {0, 0, 0}, 1, "000", "000", "000"},
    };
    SharedState state;
    load(state, Problem{3, kG, 1, 0b11});
    Mult1Engine engine(state);

    for (const Mult1Row &row : rows) {
        SCOPED_TRACE(row.press);
        engine.press();
        EXPECT_EQ(engine.inputBit(), row.input);
        EXPECT_EQ(cellContents(engine), row.cells);
        EXPECT_EQ(engine.outputBit(), row.output);
        EXPECT_EQ(cellLevels<ClockedEngine>(engine, &ClockedEngine::firstFlipFlop), row.firstFlipFlops);
        EXPECT_EQ(cellLevels<ClockedEngine>(engine, &ClockedEngine::secondFlipFlop), row.secondFlipFlops);
        EXPECT_EQ(cellLevels(engine, &Mult1Engine::sum), row.sums);
        EXPECT_EQ(engine.runEnded(), row.press == 10);
    }
    // After a1 and a0, three zero steps push the product out, highest power first: 1, 1, 1, 0, 1
    // at steps 1 to 5 is x^4 + x^3 + x^2 + 1.
    EXPECT_EQ(engine.resultTerms(), (std::vector<int>{4, 3, 2, 0}));
}

TEST(Mult1WorkedExample, AllOnesInitialContents)
{
    SharedState state;
    // The fifth value starts all three cells at 1, which changes the product: at step 3 an initial
    // 1 has reached cell 3, so T2 + T3 = 1 + 1 = 0 where empty cells gave 1, and x^2 is missing
    // from the result.
    load(state, Problem{3, kG, 1, 0b11, 0b111});
    Mult1Engine engine(state);
    const int expected[] = {1, 1, 0, 0, 1};
    for (int s = 1; s <= 5; ++s) {
        engine.press();
        EXPECT_EQ(engine.outputBit(), expected[s - 1]) << "step " << s;
        engine.press();
    }
    EXPECT_TRUE(engine.runEnded());
    EXPECT_EQ(engine.resultTerms(), (std::vector<int>{4, 3, 0}));
}

struct Mult2Row {
    int press;
    int input;
    Cells cells;
    int output;
};

TEST(Mult2WorkedExample, PressByPress)
{
    // The same product, but the input is added between the cells: step 2 shifts 1, 1, 0 to 0, 1, 1
    // and adds g0, g1, g2 = 1, 1, 0, giving 1, 0, 1.
    const Mult2Row rows[] = {
        {1, 1, {1, 1, 0}, 1}, {2, 1, {1, 1, 0}, 1}, {3, 1, {1, 0, 1}, 1},
        {4, 1, {1, 0, 1}, 1}, {5, 0, {0, 1, 0}, 1}, {6, 0, {0, 1, 0}, 1},
        {7, 0, {0, 0, 1}, 0}, {8, 0, {0, 0, 1}, 0}, {9, 0, {0, 0, 0}, 1},
        {10, 0, {0, 0, 0}, 1},
    };
    SharedState state;
    load(state, Problem{3, kG, 1, 0b11});
    Mult2Engine engine(state);

    for (const Mult2Row &row : rows) {
        SCOPED_TRACE(row.press);
        engine.press();
        EXPECT_EQ(engine.inputBit(), row.input);
        EXPECT_EQ(cellContents(engine), row.cells);
        EXPECT_EQ(engine.outputBit(), row.output);
        // a1 is fed at step 1, a0 at step 2; then three zero steps.
        EXPECT_EQ(engine.runEnded(), row.press == 10);
    }
    EXPECT_EQ(engine.resultTerms(), (std::vector<int>{4, 3, 2, 0}));

    // The first flip-flops take the contents after a step at its own press,
    // the second ones half a period later.
    const SignalHistory &h = engine.history();
    const char *const tt1[] = {"110", "110", "101", "101"};
    const char *const tt2[] = {"000", "110", "110", "101"};
    for (int entry = 1; entry <= 4; ++entry) {
        std::string first, second;
        for (int cell = 1; cell <= 3; ++cell) {
            first += h.tt1(cell, entry) ? '1' : '0';
            second += h.tt2(cell, entry) ? '1' : '0';
        }
        EXPECT_EQ(first, tt1[entry - 1]) << "entry " << entry;
        EXPECT_EQ(second, tt2[entry - 1]) << "entry " << entry;
        EXPECT_EQ(h.g1(entry), entry % 2 == 1);
        EXPECT_EQ(h.g2(entry), entry % 2 == 0);
    }
}

// Each adder adds g_i times the input bit of the latest step to what TTi.2
// gives out: at a step the content before it, at the even press after it
// the new content.
TEST(Mult2WorkedExample, AdderLevelsAddTheInputToTheSecondFlipFlop)
{
    SharedState state;
    load(state, Problem{3, kG, 1, 0b11});
    Mult2Engine engine(state);
    // Press 1 has empty cells and input 1, so the adders show g1, g2, g3 = 101. From press 4 to
    // press 5 only the input changes, from 1 to 0: 101 + 101 = 000 becomes 101.
    const char *const expected[] = {"101", "011", "011", "000", "101", "010", "010", "001"};
    for (int press = 1; press <= 8; ++press) {
        engine.press();
        EXPECT_EQ(cellLevels(engine, &Mult2Engine::adderOutput), expected[press - 1]) << "press " << press;
    }
}

struct EncoderRow {
    int press;
    int input;
    Cells cells;
    int output;
    bool gateOpen;
    bool feedback;
    const char *firstFlipFlops;
    const char *secondFlipFlops;
};

TEST(EncoderWorkedExample, PressByPress)
{
    // x^3 + x^2 + 1 encoded with x^3 + x + 1: the four message steps give
    // out a3..a0 and leave r(x) = 1 in the cells; the gate closes at the
    // even press after a0, and three steps shift 0, 0, 1 out.
    const EncoderRow rows[] = {
        {1, 1, {1, 1, 0}, 1, true, true, "110", "000"},
        {2, 1, {1, 1, 0}, 1, true, true, "110", "110"},
        {3, 1, {1, 0, 1}, 1, true, true, "101", "110"},
        {4, 1, {1, 0, 1}, 1, true, true, "101", "101"},
        {5, 0, {1, 0, 0}, 0, true, true, "100", "101"},
        {6, 0, {1, 0, 0}, 0, true, true, "100", "100"},
        {7, 1, {1, 0, 0}, 1, true, true, "100", "100"},
        {8, 1, {1, 0, 0}, 1, false, false, "100", "100"},
        {9, 0, {0, 1, 0}, 0, false, false, "010", "100"},
        {10, 0, {0, 1, 0}, 0, false, false, "010", "010"},
        {11, 0, {0, 0, 1}, 0, false, false, "001", "010"},
        {12, 0, {0, 0, 1}, 0, false, false, "001", "001"},
        {13, 0, {0, 0, 0}, 1, false, false, "000", "001"},
        {14, 0, {0, 0, 0}, 1, false, false, "000", "000"},
    };
    // The feedback is the input plus cell 3: a3..a0 = 1, 1, 0, 1 meet 0, 0, 1, 0, so it is 1 at
    // each message step.
    SharedState state;
    load(state, Problem{3, kG, 3, 0b1101});
    EncoderEngine engine(state);

    for (const EncoderRow &row : rows) {
        SCOPED_TRACE(row.press);
        engine.press();
        EXPECT_EQ(engine.stepCount(), (row.press + 1) / 2);
        EXPECT_EQ(engine.inputBit(), row.input);
        EXPECT_EQ(cellContents(engine), row.cells);
        EXPECT_EQ(engine.outputBit(), row.output);
        EXPECT_EQ(engine.gateOpen(), row.gateOpen);
        EXPECT_EQ(engine.feedback(), row.feedback);
        EXPECT_EQ(cellLevels<ClockedEngine>(engine, &ClockedEngine::firstFlipFlop), row.firstFlipFlops);
        EXPECT_EQ(cellLevels<ClockedEngine>(engine, &ClockedEngine::secondFlipFlop), row.secondFlipFlops);
        EXPECT_EQ(engine.runEnded(), row.press == 14);
    }
    EXPECT_EQ(engine.resultTerms(), (std::vector<int>{6, 5, 3, 0}));
    // The cells are empty by now, so the remainder has to be what they held after step 4, not what
    // they hold at the end.
    EXPECT_EQ(engine.remainderTerms(), (std::vector<int>{0}));
    EXPECT_EQ(engine.history().count(), 14);
}

} // namespace

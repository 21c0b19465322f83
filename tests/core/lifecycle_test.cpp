// Levels, run boundaries, reset and the degenerate degree 0.

#include "core/divisionengine.h"
#include "problem.h"

#include <gtest/gtest.h>

namespace {

// k = 1, g(x) = 1 + x, a(x) = x, cell 1 starting at 1: the first step feeds
// the 1 back, and the feedback line shows it.
TEST(DivisionEngine, FeedbackLevelShowsWhatIsFedBack)
{
    SharedState state;
    load(state, Problem{1, 0b11, 1, 0b10, 0b1});
    DivisionEngine engine(state);

    engine.press();
    EXPECT_EQ(engine.outputBit(), 1);
    EXPECT_EQ(engine.content(1), 0);
    EXPECT_TRUE(engine.feedback());
    engine.press();
    engine.press();
    EXPECT_EQ(engine.outputBit(), 0);
    EXPECT_EQ(engine.content(1), 0);
    EXPECT_FALSE(engine.feedback());
    engine.press();
    ASSERT_TRUE(engine.runEnded());
    EXPECT_EQ(engine.resultTerms(), (std::vector<int>{1}));
    EXPECT_TRUE(engine.remainderTerms().empty());
}

TEST(DivisionEngine, ShortDividendIsTheRemainder)
{
    SharedState state;
    load(state, Problem{3, 0b1011, 1, 0b11});
    DivisionEngine engine(state);
    EXPECT_EQ(runToEnd(engine), 4);
    EXPECT_TRUE(engine.resultTerms().empty());
    EXPECT_EQ(cellContents(engine), (std::vector<int>{1, 1, 0}));
    EXPECT_EQ(engine.remainderTerms(), (std::vector<int>{0, 1}));
}

class EveryCircuit : public ::testing::TestWithParam<Circuit> {};

// At the first press the second flip-flop of every cell, the last one
// included, still gives out the initial content, while the first has taken
// the new content; cells outside the circuit read low.
TEST_P(EveryCircuit, FirstPressShowsTheInitialContents)
{
    SharedState state;
    load(state, Problem{10, 0b11111111111, 2, 0b101, 0b1000000101});
    const std::unique_ptr<ClockedEngine> engine = makeEngine(GetParam(), state);
    engine->press();
    for (int cell = 1; cell <= 10; ++cell) {
        EXPECT_EQ(engine->secondFlipFlop(cell), cell == 1 || cell == 3 || cell == 10) << "cell " << cell;
        EXPECT_EQ(engine->firstFlipFlop(cell), engine->content(cell) != 0) << "cell " << cell;
    }

    load(state, Problem{2, 0b111, 2, 0b101, 0b11});
    const std::unique_ptr<ClockedEngine> small = makeEngine(GetParam(), state);
    small->press();
    small->press();
    for (int cell = 3; cell <= 10; ++cell)
        EXPECT_FALSE(small->firstFlipFlop(cell)) << "cell " << cell;
}

TEST_P(EveryCircuit, LongestRunFitsItsStorage)
{
    SharedState state;
    load(state, Problem{10, 0b11111111111, 10, 0b11111111111, 0b1111111111});
    const std::unique_ptr<ClockedEngine> engine = makeEngine(GetParam(), state);
    const int presses = runToEnd(*engine);
    EXPECT_EQ(engine->history().count(), presses);
    EXPECT_LE(presses, 42);
    EXPECT_FALSE(engine->history().g1(presses + 1)); // never recorded
}

TEST_P(EveryCircuit, ResetReturnsToIdle)
{
    SharedState state;
    load(state, Problem{3, 0b1011, 4, 0b10010});
    const std::unique_ptr<ClockedEngine> engine = makeEngine(GetParam(), state);
    runToEnd(*engine);
    ASSERT_TRUE(engine->runEnded());

    engine->reset();
    state.reset();
    EXPECT_FALSE(engine->runBegun());
    EXPECT_FALSE(engine->runEnded());
    EXPECT_EQ(engine->pressCount(), 0);
    EXPECT_EQ(engine->history().count(), 0);
    EXPECT_TRUE(engine->resultTerms().empty());

    // A second run on the same engine gives the same result as a first one.
    load(state, Problem{3, 0b1011, 1, 0b11});
    runToEnd(*engine);
    SharedState fresh;
    load(fresh, Problem{3, 0b1011, 1, 0b11});
    const std::unique_ptr<ClockedEngine> first = makeEngine(GetParam(), fresh);
    runToEnd(*first);
    EXPECT_EQ(engine->resultTerms(), first->resultTerms());
    EXPECT_EQ(engine->history().count(), first->history().count());
}

// Without cells (g(x) = 1) no engine may reach outside its arrays; each
// ends after the coefficients of a(x) and gives b(x) = a(x). Presses after
// the end change nothing.
TEST_P(EveryCircuit, DegreeZeroEndsAndStaysInBounds)
{
    SharedState state;
    load(state, Problem{0, 0b1, 10, 0b10000000101});
    const std::unique_ptr<ClockedEngine> engine = makeEngine(GetParam(), state);
    EXPECT_EQ(runToEnd(*engine), 22);
    EXPECT_EQ(engine->resultTerms(), (std::vector<int>{10, 2, 0}));

    const int output = engine->outputBit();
    for (int i = 0; i < 200; ++i)
        engine->press();
    EXPECT_EQ(engine->pressCount(), 22);
    EXPECT_EQ(engine->history().count(), 22);
    EXPECT_EQ(engine->outputBit(), output);
    EXPECT_EQ(engine->resultTerms(), (std::vector<int>{10, 2, 0}));
}

// A run reads what the user entered and leaves it as it was, so that the
// same entries can be run again: g, a, k, n and the initial contents, over
// every degree and every kind of a(x), from every kind of start.
TEST_P(EveryCircuit, LeavesTheEntriesAsEntered)
{
    const Problem problems[] = {
        {1, 0b11, 0, 0b1},
        {3, 0b1011, 4, 0b10010, 0b111},
        {3, 0b1011, 1, 0b11, 0b101},
        {4, 0b11011, 3, 0b1011, 0b1001},
        {10, 0b11111111111, 10, 0b11111111111, 0b1111111111},
        {10, 0b10000000001, 10, 0b10000000001, 0b1000000001},
        {2, 0b101, 5, 0b100001},
    };
    for (const Problem &p : problems) {
        SCOPED_TRACE(::testing::Message() << "k " << p.k << " n " << p.n << " init " << p.init);
        SharedState state;
        load(state, p);
        const SharedState entered = state;
        const std::unique_ptr<ClockedEngine> engine = makeEngine(GetParam(), state);
        runToEnd(*engine);
        ASSERT_TRUE(engine->runEnded());
        EXPECT_EQ(state.k, entered.k);
        EXPECT_EQ(state.n, entered.n);
        EXPECT_EQ(state.g, entered.g);
        EXPECT_EQ(state.a, entered.a);
        EXPECT_EQ(state.initialCells, entered.initialCells);

        // And so the same engine, reset, runs them again to the same end.
        const std::vector<int> first = engine->resultTerms();
        const std::vector<int> firstRemainder = engine->remainderTerms();
        engine->reset();
        runToEnd(*engine);
        EXPECT_EQ(engine->resultTerms(), first);
        EXPECT_EQ(engine->remainderTerms(), firstRemainder);
    }
}

INSTANTIATE_TEST_SUITE_P(Circuits, EveryCircuit, ::testing::ValuesIn(everyCircuit()), circuitName);

TEST(SharedState, ResetClearsEverything)
{
    SharedState state;
    load(state, Problem{5, 0b100001, 4, 0b10001, 0b10101});
    state.reset();
    const SharedState expected;
    EXPECT_EQ(state.k, 0);
    EXPECT_EQ(state.n, 0);
    EXPECT_EQ(state.g, expected.g);
    EXPECT_EQ(state.a, expected.a);
    EXPECT_EQ(state.initialCells, expected.initialCells);
}

struct RefusalCase {
    const char *name;
    int k;
    gf2::Poly g;
    Circuit circuit;
    const char *message; // nullptr: accepted
};

class CircuitRefusal : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(CircuitRefusal, MessageOrAcceptance)
{
    const RefusalCase &c = GetParam();
    SharedState state;
    load(state, Problem{c.k, c.g, 0, 1});
    const std::optional<Message> refusal = CircuitRegistry::of(c.circuit).refusal(state);
    if (c.message == nullptr)
        EXPECT_FALSE(refusal.has_value()) << refusal->russian();
    else
        EXPECT_EQ(refusal ? refusal->russian() : "accepted", c.message);
}

constexpr const char *kNoCells = "Степень многочлена g(x) должна быть не меньше 1";
constexpr const char *kNoLeadingOne = "Последний коэффициент многочлена g(x), должен быть установлен в 1";
constexpr const char *kNoConstantOne = "Коэффициент g0 многочлена g(x) должен быть установлен в 1";

INSTANTIATE_TEST_SUITE_P(
    Choices, CircuitRefusal,
    ::testing::Values(RefusalCase{"DivisionAccepted", 3, 0b1011, Circuit::Division, nullptr},
                      RefusalCase{"DivisionLeadingZero", 3, 0b0100, Circuit::Division, kNoLeadingOne},
                      RefusalCase{"Mult1LeadingZero", 3, 0b0100, Circuit::Multiplication1, nullptr},
                      RefusalCase{"Mult2LeadingZero", 3, 0b0100, Circuit::Multiplication2, nullptr},
                      RefusalCase{"DivisionDegreeZero", 0, 0b1, Circuit::Division, kNoCells},
                      RefusalCase{"Mult1DegreeZero", 0, 0b1, Circuit::Multiplication1, kNoCells},
                      RefusalCase{"Mult2DegreeZero", 0, 0b1, Circuit::Multiplication2, kNoCells},
                      RefusalCase{"EncoderAccepted", 3, 0b1011, Circuit::Encoder, nullptr},
                      RefusalCase{"EncoderLeadingZero", 3, 0b0101, Circuit::Encoder, kNoLeadingOne},
                      RefusalCase{"EncoderConstantZero", 3, 0b1010, Circuit::Encoder, kNoConstantOne},
                      // The leading coefficient is asked for first, as the
                      // division asks for it.
                      RefusalCase{"EncoderBothZero", 3, 0b0110, Circuit::Encoder, kNoLeadingOne},
                      RefusalCase{"EncoderDegreeZero", 0, 0b1, Circuit::Encoder, kNoCells},
                      RefusalCase{"DivisionConstantZero", 3, 0b1010, Circuit::Division, nullptr}),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace

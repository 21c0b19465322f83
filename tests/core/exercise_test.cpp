// The exercise mode: predictions made right, wrong and missing, checked
// step by step, through presses taken back and new starts, with the first
// check of each step counting and the later ones kept as retakes.

#include "core/divisionengine.h"
#include "core/exercise.h"
#include "problem.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace {

using StepBits = Exercise::StepBits;

// Flips the predicted bits of ex, which starts from start, until it holds
// target.
void predict(Exercise &ex, const StepBits &start, const StepBits &target)
{
    // Flipping toggles, so the result is right only if start is exactly what ex holds now. From
    // {0, 1, 0} to {0, 0, 1} it flips cells 2 and 3. Cells are numbered from 1, the vector from 0.
    for (std::size_t i = 0; i < target.cells.size(); ++i) {
        if (target.cells[i] != start.cells[i])
            ex.flipCell(static_cast<int>(i) + 1);
    }
    // A prediction starts with output 0, so the target alone decides; start.output is not
    // consulted.
    if (target.output != 0)
        ex.flipOutput();
}

// g(x) = x^3 + x + 1, a(x) = x^4 + x: b(x) = x, r(x) = x^2. The contents
// of cells 1..3 and the output bit after steps 1..5, worked out by hand.
const StepBits kWorkedSteps[] = {
    {.cells = {1, 0, 0}, .output = 0}, {.cells = {0, 1, 0}, .output = 0}, {.cells = {0, 0, 1}, .output = 0},
    {.cells = {0, 1, 0}, .output = 1}, {.cells = {0, 0, 1}, .output = 0},
};

// One pass through the worked division with at most one predicted cell wrong; right is the score
// expected at its end.
struct WorkedRun {
    const char *name;
    int flippedStep; // 0 for none
    int flippedCell;
    int right;
};

// Holds no state; the engine and the exercise are built inside the test.
class WorkedDivision : public ::testing::TestWithParam<WorkedRun> {};

// Goes through the five steps by hand-worked values, two presses to a step, then answers twice,
// with a press taken back in between. The exercise learns of a press, a taking back or a reset
// through follow(), so that call comes after each of them.
TEST_P(WorkedDivision, ScoreAndMarks)
{
    const WorkedRun &run = GetParam();
    SharedState state;
    load(state, Problem{.k = 3, .g = 0b1011, .n = 4, .a = 0b10010});
    DivisionEngine engine(state);
    Exercise ex(engine);
    ex.setOn(true);

    // The true contents before the coming step, from which its prediction starts.
    StepBits before{.cells = {0, 0, 0}, .output = 0};
    for (int step = 1; step <= 5; ++step) {
        SCOPED_TRACE(::testing::Message() << "step " << step);
        ASSERT_TRUE(ex.prediction());
        EXPECT_EQ(*ex.prediction(), (StepBits{.cells = before.cells, .output = 0}));
        StepBits target = kWorkedSteps[step - 1];
        // Runs for the flipped step alone, which keeps the cell index valid: in the row without a
        // flip, flippedCell is 0 and would give index -1.
        if (step == run.flippedStep)
            target.cells[run.flippedCell - 1] ^= 1;
        predict(ex, before, target);
        engine.press();
        ex.follow();
        // Between the two presses of a step there is a check to look at but nothing to predict.
        EXPECT_FALSE(ex.prediction());
        const Exercise::Check *check = ex.latest();
        ASSERT_NE(check, nullptr);
        EXPECT_EQ(check->step, step);
        // What the engine made, which must not be affected by a wrong prediction.
        EXPECT_EQ(check->made, kWorkedSteps[step - 1]);
        for (int cell = 1; cell <= 3; ++cell)
            EXPECT_EQ(check->cellRight(cell), step != run.flippedStep || cell != run.flippedCell) << "cell " << cell;
        EXPECT_TRUE(check->outputRight());
        // The second press ends the step: its check is no longer the latest, and a prediction for
        // the next step opens unless the run is over.
        engine.press();
        ex.follow();
        EXPECT_EQ(ex.latest(), nullptr);
        // Takes the true bits rather than the target, so an error in step 2 does not carry over
        // into the start of step 3.
        before = kWorkedSteps[step - 1];
    }
    EXPECT_TRUE(engine.runEnded());
    EXPECT_FALSE(ex.prediction());
    // With one cell of step 2 flipped, the whole step counts as wrong: 4 right out of 5 predicted.
    EXPECT_EQ(ex.rightSteps(), run.right);
    EXPECT_EQ(ex.predictedSteps(), 5);

    ASSERT_TRUE(ex.answerDue());
    // The answer is given as exponents: b(x) = x is {1} and r(x) = x^2 is {2}.
    ex.giveAnswer({1}, {2});
    EXPECT_FALSE(ex.answerDue());
    ASSERT_TRUE(ex.answer());
    EXPECT_TRUE(ex.answer()->wholeRight());
    // Leaving the end of the run withdraws the standing answer, but it stays in the list of
    // answers, which is why the next one counts as a retake.
    engine.takeBack();
    ex.follow();
    EXPECT_FALSE(ex.answer());
    engine.press();
    ex.follow();
    ASSERT_TRUE(ex.answerDue());
    // b(x) is wrong here and r(x) right, which is enough to make the whole answer wrong.
    ex.giveAnswer({2}, {2});
    EXPECT_FALSE(ex.answer()->wholeRight());
    ASSERT_EQ(ex.answers().size(), 2u);
    EXPECT_FALSE(ex.answers()[0].retake);
    EXPECT_TRUE(ex.answers()[0].wholeRight());
    EXPECT_TRUE(ex.answers()[1].retake);

    ex.clear();
    EXPECT_TRUE(ex.attempts().empty());
    EXPECT_TRUE(ex.answers().empty());
    EXPECT_EQ(ex.predictedSteps(), 0);
}

// Step 1 predicted wrong, taken back and predicted right, the rest right:
// the score keeps the first check, and both checks of step 1 are kept in
// the order made. A new start makes every step predicted again a retake.
TEST(Exercise, RetakesDoNotChangeTheScore)
{
    SharedState state;
    load(state, Problem{.k = 3, .g = 0b1011, .n = 4, .a = 0b10010});
    DivisionEngine engine(state);
    Exercise ex(engine);
    ex.setOn(true);
    const StepBits empty{.cells = {0, 0, 0}, .output = 0};
    StepBits wrong = kWorkedSteps[0];
    // Step 1 gives out 0, so this predicts a 1 while all its cells are right; a wrong output bit
    // alone spoils the step.
    wrong.output ^= 1;
    predict(ex, empty, wrong);
    engine.press();
    ex.follow();
    ASSERT_NE(ex.latest(), nullptr);
    EXPECT_FALSE(ex.latest()->wholeRight());
    // Takes back the press that made step 1. The check no longer stands, and the new prediction
    // starts from the empty cells again, not from the wrong one made before.
    engine.takeBack();
    ex.follow();
    EXPECT_EQ(ex.latest(), nullptr);
    ASSERT_TRUE(ex.prediction());
    EXPECT_EQ(*ex.prediction(), empty);
    StepBits before = empty;
    for (int step = 1; step <= 5; ++step) {
        predict(ex, before, kWorkedSteps[step - 1]);
        engine.press();
        ex.follow();
        ASSERT_NE(ex.latest(), nullptr);
        EXPECT_TRUE(ex.latest()->wholeRight());
        // Step 1 has been checked before, steps 2 to 5 have not.
        EXPECT_EQ(ex.latest()->retake, step == 1);
        engine.press();
        ex.follow();
        before = kWorkedSteps[step - 1];
    }
    // The wrong first check of step 1 still counts, so 4 of 5 are right, although all five were
    // right the second time. The list of attempts holds six: two for step 1 and one for each other
    // step.
    EXPECT_EQ(ex.rightSteps(), 4);
    EXPECT_EQ(ex.predictedSteps(), 5);
    EXPECT_EQ(ex.retakes(), 1);
    ASSERT_EQ(ex.attempts().size(), 6u);
    EXPECT_EQ(ex.attempts()[0].predicted, wrong);
    EXPECT_FALSE(ex.attempts()[0].retake);
    EXPECT_EQ(ex.attempts()[1].step, 1);
    EXPECT_TRUE(ex.attempts()[1].retake);

    // A reset keeps the score and the attempts, unlike clear(). One more check of step 1 therefore
    // raises the retakes from 1 to 2 and leaves the score at 4.
    engine.reset();
    ex.follow();
    predict(ex, empty, kWorkedSteps[0]);
    engine.press();
    ex.follow();
    EXPECT_EQ(ex.rightSteps(), 4);
    EXPECT_EQ(ex.retakes(), 2);
}

// A flippedStep of 0 matches none of the steps 1..5, so the first row predicts everything right.
const WorkedRun kWorkedRuns[] = {
    {.name = "AllRight", .flippedStep = 0, .flippedCell = 0, .right = 5},
    {.name = "Step2Cell1Flipped", .flippedStep = 2, .flippedCell = 1, .right = 4},
};

INSTANTIATE_TEST_SUITE_P(Exercise, WorkedDivision, ::testing::ValuesIn(kWorkedRuns),
                         [](const auto &info) { return std::string(info.param.name); });

// The contents and output bit after every step of the run, [0] before it,
// from a run of its own; the output bits are the oracle's b(x).
std::vector<StepBits> madeSteps(Circuit circuit, const Problem &p, const SharedState &state)
{
    const std::unique_ptr<ClockedEngine> engine = CircuitRegistry::of(circuit).makeEngine(state);
    std::vector<StepBits> steps{{.cells = cellContents(*engine), .output = 0}};
    // The contents before the run are taken from the problem, not from the engine, so a wrong
    // loading would show up in the first prediction. Bit cell - 1 of init belongs to the cell:
    // 0b001 puts a 1 in cell 1.
    for (int cell = 1; cell <= p.k; ++cell)
        steps[0].cells[cell - 1] = (p.init >> (cell - 1)) & 1;
    while (!engine->runEnded()) {
        engine->press();
        // Phase 1 follows the press that makes a step; the other press of the pair adds no entry,
        // so the index in steps is the step number.
        if (engine->phase() == 1)
            steps.push_back({.cells = cellContents(*engine), .output = engine->outputBit()});
    }
    const gf2::Expected expected = expectedRun(circuit, p);
    const int stepsOfRun = expected.presses / 2;
    EXPECT_EQ(static_cast<int>(steps.size()), stepsOfRun + 1);
    // The output comes highest coefficient first, so step s gives out the coefficient of
    // x^(stepsOfRun - s). In the worked division b(x) = x and there are 5 steps: step 4 gives the
    // coefficient of x^1, which is 1, and the others give 0.
    for (int step = 1; step < static_cast<int>(steps.size()); ++step)
        EXPECT_EQ(steps[step].output, static_cast<int>((expected.b >> (stepsOfRun - step)) & 1)) << "step " << step;
    return steps;
}

// Exponents of p, highest first.
std::vector<int> termsOf(gf2::Poly p)
{
    std::vector<int> terms;
    // Starting at 63 relies on Poly having at least 64 bits. 0b10010 gives {4, 1}, and zero gives
    // an empty list.
    for (int e = 63; e >= 0; --e) {
        if ((p >> e) & 1)
            terms.push_back(e);
    }
    return terms;
}

// Runs the same walk for every circuit listed at its instantiation; it holds no state of its own.
class ExerciseWalk : public ::testing::TestWithParam<Circuit> {};

// A student presses, takes back, starts again and turns the mode on and
// off at random, and predicts each step right, with one bit wrong, or not
// at all (the prediction left as it starts); at the end of the run they
// write the result right or with one term wrong. The score, the marks and
// the answer are what the test's own record says.
TEST_P(ExerciseWalk, RandomPredictionsThroughStepBackAndRestart)
{
    const Circuit circuit = GetParam();
    // The fixed seed makes a failing walk repeat; the problem, the action and the press in the
    // trace then tell where it failed.
    std::mt19937 random(27);
    // Gives 0..n - 1, both ends included, so n must be at least 1.
    auto below = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); };
    for (int problem = 0; problem < 200; ++problem) {
        const int k = 1 + below(10);
        const int n = below(11);
        // The bit k of g is always set, but g_0 may be 0, and a(x) may have zeros at the top. The
        // masks keep a within degree n and init within k cells.
        const Problem p{.k = k, .g = (gf2::Poly{1} << k) | (random() & ((gf2::Poly{1} << k) - 1)), .n = n,
                  .a = random() & ((gf2::Poly{2} << n) - 1), .init = static_cast<unsigned>(below(1 << k))};
        SCOPED_TRACE(::testing::Message() << "k " << p.k << " g " << p.g << " n " << p.n << " a " << p.a << " init "
                                          << p.init);
        SharedState state;
        load(state, p);
        // Comes from a separate engine, so pressing and taking back during the walk cannot disturb
        // the expected values.
        const std::vector<StepBits> made = madeSteps(circuit, p, state);
        const gf2::Expected expected = expectedRun(circuit, p);
        // The remainder counts towards the answer for the division alone.
        const bool leavesRemainder = circuit == Circuit::Division;
        const std::unique_ptr<ClockedEngine> engine = makeEngine(circuit, state);
        Exercise ex(*engine);
        bool on = below(2) == 0;
        ex.setOn(on);

        struct Predicted {
            int step;
            StepBits target;
        };
        // Never shortened, not even when a press is taken back or the run starts again, because
        // the exercise keeps its attempts through both.
        std::vector<Predicted> record;
        int markedPress = -1; // the press that checked the latest step, while it stands
        // Empty while no answer stands; otherwise whether the standing one is right.
        std::optional<bool> answerRight;
        for (int action = 0; action < 150; ++action) {
            // Choices 0, 1 and 2 take back, restart and switch the mode; the other nine of twelve
            // go forward, so that walks do reach the end of the run.
            const int choice = below(12);
            if (choice == 0) {
                if (engine->pressCount() == 0)
                    continue;
                engine->takeBack();
                ex.follow();
            } else if (choice == 1) {
                engine->reset();
                ex.follow();
                answerRight.reset();
            } else if (choice == 2) {
                on = !on;
                ex.setOn(on);
            } else if (engine->runEnded()) {
                // With the mode off no answer is due, and while one stands no second is given; the
                // walk then waits for a choice that takes back, restarts or switches the mode.
                if (!on || answerRight)
                    continue;
                ASSERT_TRUE(ex.answerDue());
                gf2::Poly b = expected.b;
                gf2::Poly r = expected.r;
                // Kind 0 is right, 1 changes one term of b(x) and 2 one term of r(x). The last
                // still makes a right answer for circuits other than the division.
                const int kind = below(3);
                if (kind == 1)
                    b ^= gf2::Poly{1} << below(4);
                else if (kind == 2)
                    r ^= gf2::Poly{1} << below(4);
                ex.giveAnswer(termsOf(b), termsOf(r));
                answerRight = b == expected.b && (!leavesRemainder || r == expected.r);
            } else {
                // Read before the press, since the press changes the phase.
                const bool stepNext = engine->phase() != 1;
                const int step = engine->stepCount() + 1;
                if (stepNext && on) {
                    const StepBits start{.cells = made[step - 1].cells, .output = 0};
                    ASSERT_TRUE(ex.prediction());
                    ASSERT_EQ(*ex.prediction(), start);
                    StepBits target = made[step];
                    // Kind 0 predicts right, 1 gets one bit wrong, and 2 leaves the prediction as
                    // it starts, which may happen to be right.
                    const int kind = below(3);
                    if (kind == 1) {
                        const int bit = below(k + 1);
                        // Of the k + 1 bits, number k is the output and 0..k - 1 are cells 1..k.
                        if (bit == k)
                            target.output ^= 1;
                        else
                            target.cells[bit] ^= 1;
                    } else if (kind == 2) {
                        target = start;
                    }
                    predict(ex, start, target);
                    // Recorded even if nothing was flipped: a press with the mode on checks the
                    // prediction as it stands.
                    record.push_back({.step = step, .target = target});
                }
                engine->press();
                ex.follow();
                if (stepNext && on)
                    markedPress = engine->pressCount();
            }
            // The mark is lost as soon as the press count moves and does not come back: after a
            // check at press 5, going on to 6 and back to 5 shows no check. Switching the mode
            // leaves it standing.
            if (markedPress != engine->pressCount())
                markedPress = -1;
            // An answer stands only at the end of the run, so taking back the last press voids it.
            if (!engine->runEnded())
                answerRight.reset();

            SCOPED_TRACE(::testing::Message() << "action " << action << " press " << engine->pressCount());
            // Worked out afresh from the whole record after each action. The index is the step
            // number, so entry 0 stays false.
            std::vector<bool> firstRight(made.size());
            std::vector<bool> checked(made.size());
            int retakes = 0;
            for (const Predicted &r : record) {
                // The first record of a step decides its score; each later one is a retake, right
                // or wrong.
                if (checked[r.step]) {
                    ++retakes;
                    continue;
                }
                checked[r.step] = true;
                firstRight[r.step] = r.target == made[r.step];
            }
            ASSERT_EQ(ex.rightSteps(), static_cast<int>(std::count(firstRight.begin(), firstRight.end(), true)));
            ASSERT_EQ(ex.predictedSteps(), static_cast<int>(std::count(checked.begin(), checked.end(), true)));
            ASSERT_EQ(ex.retakes(), retakes);
            ASSERT_EQ(ex.attempts().size(), record.size());
            // The mode governs whether a prediction is open and whether an answer is due, but an
            // answer already given stays visible with the mode off.
            ASSERT_EQ(ex.prediction().has_value(), on && !engine->runEnded() && engine->phase() != 1);
            ASSERT_EQ(ex.answerDue(), on && engine->runEnded() && !answerRight);
            ASSERT_EQ(ex.answer().has_value(), answerRight.has_value());
            if (answerRight) {
                ASSERT_EQ(ex.answer()->wholeRight(), *answerRight);
            }

            const int step = engine->stepCount();
            const bool marked = markedPress >= 0;
            const Exercise::Check *check = ex.latest();
            ASSERT_EQ(check != nullptr, marked);
            if (!marked)
                continue;
            EXPECT_EQ(check->step, step);
            // The last record is the marked one, because every recorded prediction is followed by
            // the press that sets the mark.
            EXPECT_EQ(check->predicted, record.back().target);
            EXPECT_EQ(check->made, made[step]);
            for (int cell = 1; cell <= k; ++cell)
                EXPECT_EQ(check->cellRight(cell), record.back().target.cells[cell - 1] == made[step].cells[cell - 1]);
            EXPECT_EQ(check->outputRight(), record.back().target.output == made[step].output);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Exercise, ExerciseWalk, ::testing::ValuesIn(everyCircuit()), circuitName);

} // namespace

/*
 * Keeps a student's predictions and final answer in step with an engine that it only reads.
 * follow() compares the engine's step count and phase with the stored state: it first drops what
 * no longer holds, then checks a step just made, then prepares or clears the next prediction. The
 * flips edit that prediction, and giveAnswer() compares the result once the run has ended.
 */
#include "core/exercise.h"

#include <algorithm>
#include <utility>

// Only a reference is kept, so the engine must outlive the exercise.
Exercise::Exercise(const ClockedEngine &engine) : engine_(engine) {}

void Exercise::setOn(bool on)
{
    on_ = on;
    follow();
}

void Exercise::follow()
{
    const int step = engine_.stepCount();
    // Back from step 5 to step 4, the check of step 5 goes. This must precede the test below,
    // which takes the last check as the newest one still valid.
    std::erase_if(checks_, [step](const Check &check) { return check.step > step; });
    if (!engine_.runEnded())
        answer_.reset();

    const bool stepJustMade = engine_.phase() == 1;
    // The last condition keeps a second follow() at the same press from recording the step twice.
    if (stepJustMade && prediction_ && predictedStep_ == step && (checks_.empty() || checks_.back().step < step))
        checks_.push_back({.step = step, .predicted = *prediction_, .made = shown()});

    const bool due = on_ && !engine_.runEnded() && !stepJustMade;
    // Clearing comes after the check above, which still needs the prediction.
    if (!due) {
        prediction_.reset();
    } else if (const std::vector<int> cells = shown().cells; !prediction_ || predictedStep_ != step + 1) {
        prediction_ = StepBits{.cells = cells, .output = 0};
        predictedStep_ = step + 1;
        startedFrom_ = cells;
    } else if (startedFrom_ != cells) {
        // New initial contents chosen before the run: the cells are
        // predicted from them again; the predicted output stands.
        prediction_->cells = cells;
        startedFrom_ = cells;
    }
}

void Exercise::flipCell(int cell)
{
    if (prediction_ && cell >= 1 && cell <= static_cast<int>(prediction_->cells.size()))
        prediction_->cells[cell - 1] ^= 1;
}

void Exercise::flipOutput()
{
    if (prediction_)
        prediction_->output ^= 1;
}

const Exercise::Check *Exercise::latest() const
{
    if (engine_.phase() != 1 || checks_.empty() || checks_.back().step != engine_.stepCount())
        return nullptr;
    return &checks_.back();
}

void Exercise::giveAnswer(std::vector<int> product, std::vector<int> remainder)
{
    if (!answerDue())
        return;
    // The lists are taken by value, so sorting leaves the caller's order alone. Order does not
    // count, but repeats do: {3, 3} differs from {3}.
    const auto same = [](std::vector<int> written, std::vector<int> made) {
        std::ranges::sort(written);
        std::ranges::sort(made);
        return written == made;
    };
    const bool leavesRemainder = engine_.description().leavesRemainder();
    if (!leavesRemainder)
        remainder.clear();
    const bool productRight = same(product, engine_.resultTerms());
    const bool remainderRight = !leavesRemainder || same(remainder, engine_.remainderTerms());
    answer_ = Answer{.product = std::move(product),
                     .remainder = std::move(remainder),
                     .productRight = productRight,
                     .remainderRight = remainderRight};
}

int Exercise::rightSteps() const
{
    return static_cast<int>(std::ranges::count_if(checks_, &Check::wholeRight));
}

Exercise::StepBits Exercise::shown() const
{
    StepBits bits{.cells = {}, .output = engine_.outputBit()};
    for (int cell = 1; cell <= engine_.entered().k; ++cell)
        bits.cells.push_back(engine_.content(cell));
    return bits;
}

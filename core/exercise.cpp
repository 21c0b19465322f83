/*
 * Compares a student's predictions and written result with what the engine really gives. follow()
 * is the hub: setOn() and clear() end in it, and it derives from the engine's press, phase and
 * step what to check, drop or offer next. The flips edit only the pending prediction. Checks and
 * answers accumulate until clear(), and the score is counted from their retake flags.
 */
#include "core/exercise.h"

#include <algorithm>
#include <utility>

Exercise::Exercise(const ClockedEngine &engine) : engine_(engine) {}

void Exercise::setOn(bool on)
{
    on_ = on;
    follow();
}

void Exercise::clear()
{
    // Everything goes before follow() runs; a prediction left in place could be checked against
    // the new run.
    attempts_.clear();
    answers_.clear();
    answer_.reset();
    latestPress_.reset();
    prediction_.reset();
    follow();
}

void Exercise::follow()
{
    const int step = engine_.stepCount();
    if (latestPress_ != engine_.pressCount())
        latestPress_.reset();
    if (!engine_.runEnded())
        answer_.reset();

    const bool stepJustMade = engine_.phase() == 1;
    // The step number must match too. Taking back press 4 lands on press 3, again in phase 1, but
    // the pending prediction is for step 3 while the engine stands at step 2, so nothing is
    // recorded.
    if (stepJustMade && prediction_ && predictedStep_ == step) {
        const bool retake = std::any_of(attempts_.begin(), attempts_.end(),
                                        [step](const Check &check) { return check.step == step; });
        attempts_.push_back({.step = step, .predicted = *prediction_, .made = shown(), .retake = retake});
        latestPress_ = engine_.pressCount();
    }

    const bool due = on_ && !engine_.runEnded() && !stepJustMade;
    if (!due) {
        // Dropping the prediction after its check also keeps a repeated follow() at this press
        // from recording it twice.
        prediction_.reset();
    } else if (const std::vector<int> cells = shown().cells; !prediction_ || predictedStep_ != step + 1) {
        // Reached only without a prediction for this step, so calling follow() again does not undo
        // the student's flips.
        prediction_ = offered(engine_);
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
    // latestPress_ is set only right after a check is appended, so the last entry is the one
    // meant. The pointer lasts until attempts_ next changes.
    return latestPress_ ? &attempts_.back() : nullptr;
}

void Exercise::giveAnswer(std::vector<int> product, std::vector<int> remainder)
{
    if (!answerDue())
        return;
    // Takes copies, so order does not matter and the arguments can still be moved into the answer.
    // A repeated exponent does matter: {1, 1} differs from {1}.
    const auto same = [](std::vector<int> written, std::vector<int> made) {
        std::sort(written.begin(), written.end());
        std::sort(made.begin(), made.end());
        return written == made;
    };
    const bool leavesRemainder = engine_.description().leavesRemainder();
    if (!leavesRemainder)
        remainder.clear();
    const bool productRight = same(product, engine_.resultTerms());
    // Without a remainder in the circuit this part counts as right, leaving the verdict to the
    // product alone.
    const bool remainderRight = !leavesRemainder || same(remainder, engine_.remainderTerms());
    answer_ = Answer{.product = std::move(product),
                     .remainder = std::move(remainder),
                     .productRight = productRight,
                     .remainderRight = remainderRight,
                     .retake = !answers_.empty()};
    answers_.push_back(*answer_);
}

int Exercise::rightSteps() const
{
    return static_cast<int>(std::count_if(attempts_.begin(), attempts_.end(), [](const Check &check) {
        return !check.retake && check.wholeRight();
    }));
}

int Exercise::predictedSteps() const
{
    return static_cast<int>(
        std::count_if(attempts_.begin(), attempts_.end(), [](const Check &check) { return !check.retake; }));
}

int Exercise::retakes() const
{
    return static_cast<int>(attempts_.size()) - predictedSteps();
}

Exercise::StepBits Exercise::offered(const ClockedEngine &engine)
{
    StepBits bits{.cells = {}, .output = 0};
    for (int cell = 1; cell <= engine.entered().k; ++cell)
        bits.cells.push_back(engine.content(cell));
    return bits;
}

Exercise::StepBits Exercise::shown() const
{
    StepBits bits = offered(engine_);
    bits.output = engine_.outputBit();
    return bits;
}

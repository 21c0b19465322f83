#pragma once

#include "core/clockedengine.h"

#include <optional>
#include <vector>

// The exercise mode: before each step the student predicts the contents of
// cells 1..k after it and the output bit, and the step checks the
// prediction.
//
// The exercise follows one engine and never presses it; whoever presses,
// takes back or starts the run again calls follow() afterwards. A prediction
// is made before an odd press, starting from the contents shown and an
// output of 0, so that the student flips what they expect to change; the odd
// press checks it, and the check stands until the even press. Taking a step
// back takes its check back: the step, made again, is predicted afresh and
// counts once, with its new prediction. A new start drops every check. The
// mode may be turned on at any press and counts the steps from then on;
// turned off, it keeps the checks made so far.
//
// When the run has ended in the mode, the student writes the result: b(x),
// and r(x) where the circuit leaves one. The answer stands until the run
// no longer ends where it stands: a press taken back or a new start drops
// it.
class Exercise {
public:
    // What a step leaves, predicted or made: the content of cells 1..k,
    // entry i-1 for cell i, and the output bit.
    struct StepBits {
        std::vector<int> cells;
        int output = 0;
        bool operator==(const StepBits &) const = default;
    };

    struct Check {
        int step = 0;
        StepBits predicted;
        StepBits made;

        bool cellRight(int cell) const { return predicted.cells.at(cell - 1) == made.cells.at(cell - 1); }
        bool outputRight() const { return predicted.output == made.output; }
        bool wholeRight() const { return predicted == made; }
    };

    // The result as the student wrote it, exponents highest first, and
    // whether it is the run's; remainder only where the circuit leaves one.
    struct Answer {
        std::vector<int> product;
        std::vector<int> remainder;
        bool productRight = false;
        bool remainderRight = false;

        bool wholeRight() const { return productRight && remainderRight; }
    };

    explicit Exercise(const ClockedEngine &engine);

    bool on() const { return on_; }
    void setOn(bool on);
    // Brings the exercise to the engine's present press: checks the
    // prediction of a step just made, drops the checks of steps taken back,
    // and starts the prediction of the next step where one is due.
    void follow();

    // The prediction of the next step, while one is due: the mode on, the
    // run not ended, and the next press odd.
    const std::optional<StepBits> &prediction() const { return prediction_; }
    // Flip a predicted bit; cell is 1..k. Nothing happens while no
    // prediction is due.
    void flipCell(int cell);
    void flipOutput();

    // The check of the latest step, from its odd press to the even press
    // after it; null at other presses and for a step not predicted.
    const Check *latest() const;
    // Every step checked in this run, in the order of the steps.
    const std::vector<Check> &checks() const { return checks_; }
    // The score: steps predicted wholly right, out of steps predicted.
    int rightSteps() const;
    int predictedSteps() const { return static_cast<int>(checks_.size()); }

    // Whether the student is to write the result: the mode on, the run
    // ended, and no answer given yet.
    bool answerDue() const { return on_ && engine_.runEnded() && !answer_; }
    // Checks the result written against the run's. Nothing happens while
    // no answer is due.
    void giveAnswer(std::vector<int> product, std::vector<int> remainder);
    const std::optional<Answer> &answer() const { return answer_; }

private:
    // What the engine shows at its present press.
    StepBits shown() const;

    const ClockedEngine &engine_;
    bool on_ = false;
    // The step the prediction is for.
    int predictedStep_ = 0;
    std::vector<int> startedFrom_;
    std::optional<StepBits> prediction_;
    std::vector<Check> checks_;
    std::optional<Answer> answer_;
};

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
// press checks it, and the check stands until the even press. The mode may
// be turned on at any press and counts the steps from then on; turned off,
// it keeps the checks made so far.
//
// The score is honest: a step counts once, with the first check of its
// prediction. A step taken back, or made again after a new start, and
// predicted again is a retake: it is checked and kept, in the order it was
// made, but it does not change the score. Only clear(), a run of other
// entries, forgets the checks.
//
// When the run has ended in the mode, the student writes the result: b(x),
// and r(x) where the circuit leaves one. The answer shown stands until the
// run no longer ends where it stands; the run ended again asks for it
// again. The first answer counts; the later ones are kept as retakes.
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
        // A step checked before in this run.
        bool retake = false;

        bool operator==(const Check &) const = default;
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
        // An answer written after the first.
        bool retake = false;

        bool operator==(const Answer &) const = default;
        bool wholeRight() const { return productRight && remainderRight; }
    };

    explicit Exercise(const ClockedEngine &engine);

    // The prediction offered for the next step where the engine stands:
    // the contents shown and an output of 0.
    static StepBits offered(const ClockedEngine &engine);

    bool on() const { return on_; }
    void setOn(bool on);
    // A run of other entries: every check and answer is forgotten.
    void clear();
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

    // The check of the step the present press made, from its odd press to
    // the even press after it; null at other presses and for a step not
    // predicted when it was made.
    const Check *latest() const;
    // Every check of this run, retakes included, in the order they were made.
    const std::vector<Check> &attempts() const { return attempts_; }
    // The score: steps whose first check was wholly right, out of the steps
    // checked; and the checks of steps checked before.
    int rightSteps() const;
    int predictedSteps() const;
    int retakes() const;

    // Whether the student is to write the result: the mode on, the run
    // ended, and no answer given since it ended.
    bool answerDue() const { return on_ && engine_.runEnded() && !answer_; }
    // Checks the result written against the run's. Nothing happens while
    // no answer is due.
    void giveAnswer(std::vector<int> product, std::vector<int> remainder);
    // The answer given since the run last ended.
    const std::optional<Answer> &answer() const { return answer_; }
    // Every answer of this run, in the order given; the first one counts.
    const std::vector<Answer> &answers() const { return answers_; }

private:
    // What the engine shows at its present press.
    StepBits shown() const;

    const ClockedEngine &engine_;
    bool on_ = false;
    // The step the prediction is for.
    int predictedStep_ = 0;
    std::vector<int> startedFrom_;
    std::optional<StepBits> prediction_;
    std::vector<Check> attempts_;
    // The press that made the latest check, while the engine stands there.
    std::optional<int> latestPress_;
    std::optional<Answer> answer_;
    std::vector<Answer> answers_;
};

#pragma once

#include <QCoreApplication>
#include <QWidget>

class AnswerLine;
class ClockedEngine;
class CoefficientColumn;
class Exercise;
class QLabel;

// The task a circuit window runs, set around its client area, which keeps
// its designed size and controls: the task's title, where it has one, and
// the file the report was saved into, until the run moves on, on a line of
// their own at the top; g(x) and a(x) above the client area; to its left the
// coefficients of a(x), the one fed at the latest step marked; to its right
// the coefficients of b(x) as the steps give them out, the latest marked;
// and below it b(x) as a polynomial as far as it has come out, or, where the
// run ended in the exercise mode, the student's answer in its place. In the
// exercise mode b(x) would give the predictions away, so that the column
// and the line wait for the answer, and what the student does next stands
// in the line's place. It reads the engine and the exercise and never
// changes them.
class TaskFrame : public QWidget {
    Q_DECLARE_TR_FUNCTIONS(TaskFrame)

public:
    TaskFrame(QWidget *client, const ClockedEngine &engine, const Exercise &exercise);

    AnswerLine &answerLine() { return *answer_; }

    // Shows the task entered, for a run that has not begun.
    void setUp();
    // Shows the run where the engine stands.
    void showRun();
    // Back to the look before the set-up.
    void takeDown();
    // The title of the task, or none where empty.
    void setTitle(const QString &title);
    // The name of the file the report of the run was saved into.
    void showSaved(const QString &file);

private:
    // The line of the title and the file saved: shown while either is
    // there, elided to the width of the frame.
    void showTitleLine(int width);
    // Places the task around the client area and sizes the frame to hold
    // it; the columns' sizes follow the degrees entered.
    void place();

    // What the student does next in the exercise mode, until the result is
    // written: predict the step and press "Шаг", or press it for the step's
    // second phase.
    QString nextInExercise() const;

    const ClockedEngine &engine_;
    const Exercise &exercise_;
    QWidget *client_;
    QLabel *title_;
    QString titleText_;
    QString saved_;
    QLabel *g_;
    QLabel *a_;
    CoefficientColumn *input_;
    CoefficientColumn *output_;
    QLabel *result_;
    QLabel *hint_;
    AnswerLine *answer_;
};

#pragma once

#include <QWidget>

class ClockedEngine;
class CoefficientColumn;
class QLabel;

// The task a circuit window runs, set around its client area, which keeps
// its designed size and controls: g(x) and a(x) above it; to its left the
// coefficients of a(x), the one fed at the latest step marked; to its right
// the coefficients of b(x) as the steps give them out, the latest marked;
// and below it b(x) as a polynomial as far as it has come out. It reads the
// engine and never changes it.
class TaskFrame : public QWidget {
public:
    TaskFrame(QWidget *client, const ClockedEngine &engine);

    // Shows the task entered, for a run that has not begun.
    void setUp();
    // Shows the run where the engine stands.
    void showRun();
    // Back to the look before the set-up.
    void takeDown();

private:
    // Places the task around the client area and sizes the frame to hold
    // it; the columns' sizes follow the degrees entered.
    void place();

    const ClockedEngine &engine_;
    QWidget *client_;
    QLabel *g_;
    QLabel *a_;
    CoefficientColumn *input_;
    CoefficientColumn *output_;
    QLabel *result_;
};

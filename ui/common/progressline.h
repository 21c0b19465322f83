#pragma once

#include <QPoint>

class ClockedEngine;
class QLabel;
class QWidget;

// The line beside "Шаг" that tells how far the run has come: "Шаг 3 из 5,
// фаза 2" after a press, "Шаг 0 из 5" before the first; a screen reader
// reads the same. It is written like the window's other captions.
class ProgressLine {
public:
    static constexpr const char *kName = "progressLabel";

    ProgressLine(QWidget *parent, QPoint at);

    // The steps made, the steps of the whole run and the phase of the
    // latest press.
    void showProgressOf(const ClockedEngine &engine);

private:
    QLabel *label_;
};

#pragma once

#include "common/circuitdrawing.h"
#include "common/resultdisplay.h"

#include <QWidget>

#include <array>
#include <optional>

class CheckSign;
class ClockedEngine;
class Exercise;
class Panel;
class QLabel;

// A circuit and its run as the circuit window shows them, without the
// controls that step it: the drawing, the memory cells in a row, the bits
// fed and given out, and at the end the result. It reads the engine it is
// given and never changes it. The circuit window places it under its menus
// and "Шаг"; a report draws it alone.
class CircuitView : public QWidget {
    Q_OBJECT

public:
    // The panels of cells 1..10, 25 x 25, one step apart, each with its
    // blue content label at 8, 8 inside. The set-up shows panel and label.
    struct Cells {
        std::array<const char *, 10> panels;
        std::array<const char *, 10> contents;
        QPoint firstCell;
        QPoint step;
        // A cell whose content label differs from the others, 0 for none:
        // one drawn on the menu colour, one hidden until the set-up.
        int contentOnMenuColour = 0;
        int contentHiddenUntilSetUp = 0;
    };

    // A circuit's view, as its folder designs it; the size is the circuit
    // window's client area.
    struct Design {
        QSize size;
        Cells cells;
        const ResultDisplay::Layout &result;
        const CircuitDrawing::Layout &drawing;
    };

    CircuitView(QWidget *parent, const Design &design, const ClockedEngine &engine);

    ResultDisplay &display() { return display_; }
    const CircuitDrawing &circuitDrawing() const { return drawing_; }
    Panel *cellPanel(int cell) const { return cellPanels_[cell - 1]; }

    // Shows the circuit for the degree k entered.
    void setUp();
    // Everything the set-up and the run showed goes back to its initial
    // look. Reads k, so it runs before k is reset.
    void takeDown();

    // Shows the run where the engine stands, after a press, a press taken
    // back or a new start: the cells and bits of the latest step, and once
    // the run has ended the result.
    void showRun();
    // The contents of cells 1..k where the run stands: before the first
    // step, the initial contents.
    void showCells();
    // The exercise whose predictions and marks the cells and the output
    // show from the next showing on; nullptr for none.
    void followExercise(const Exercise *exercise);

signals:
    void cellClicked(int cell);
    // A click on the output bit after the last cell.
    void outputClicked();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    // The window closed while the pointer rests on a cell takes the
    // highlight away, as the pointer leaving the cell does.
    void hideEvent(QHideEvent *event) override;

private:
    // The predicted bits in a colour of their own while a prediction is
    // due; after a step checked, the true bits, each coloured right or
    // wrong and signed so; otherwise the bits as the run shows them.
    void showExercise();
    // The sign after the output bit of the last cell, k.
    void showOutputSign(int k, std::optional<bool> right);
    // The cell's content label, and the cell's name as a screen reader says it.
    void showContent(int cell, int bit);

    const ClockedEngine &engine_;
    CircuitDrawing drawing_;
    std::array<Panel *, 10> cellPanels_{};
    std::array<QLabel *, 10> cellContents_{};
    std::array<CheckSign *, 10> cellSigns_{};
    ResultDisplay display_;
    CheckSign *outputSign_;
    QColor outputColour_;
    const Exercise *exercise_ = nullptr;
};

#pragma once

#include "common/circuitdrawing.h"
#include "common/progressline.h"
#include "common/resultdisplay.h"
#include "core/circuit.h"
#include "widgets/form.h"

#include <array>
#include <memory>

class ClockedEngine;
class Panel;
class QAction;
class QLabel;
class QMenu;
class QPushButton;
struct SharedState;

// What the three circuit windows share: the engine they own, the memory
// cells in a row, the result display, and the menu with the diagram, the
// initial-condition items, the report, the help and the exit item. Below the
// initial-condition items the menu "Режимы" holds the items that move the
// run back and forth, and beside "Шаг" a line tells how far it has come.
class CircuitWindow : public Form {
    Q_OBJECT

public:
    // The names of the items that move the run back and forth, the same in
    // every circuit window.
    static constexpr const char *kStepBackItem = "StepBack";
    static constexpr const char *kRestartItem = "Restart";
    static constexpr const char *kToTheEndItem = "ToTheEnd";
    static constexpr const char *kOtherCircuitItem = "OtherCircuit";

    // The designed names of the menu items.
    struct Menu {
        const char *diagram;
        const char *modes;
        const char *allOnes;
        const char *userSet;
        const char *help;
        const char *exit;
    };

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

    struct Design {
        Circuit circuit; // whose engine the window runs
        FormFrame frame;
        Menu menu;
        Cells cells;
        QPoint stepButton; // "Шаг", 75 x 25
        const ResultDisplay::Layout &result;
        const CircuitDrawing::Layout &drawing;
    };

    CircuitWindow(const Design &design, SharedState &state);
    ~CircuitWindow() override;

    const ClockedEngine &engine() const { return *engine_; }
    ResultDisplay &display() { return display_; }
    const CircuitDrawing &circuitDrawing() const { return drawing_; }
    Panel *cellPanel(int cell) const { return cellPanels_[cell - 1]; }

    // Prepares the window for degree k, right after it has been shown.
    void setUp();
    // The window's share of the exit item: everything the run and the set-up
    // changed goes back to its initial look. Reads k, so it runs before k is
    // reset.
    void resetRun();

    // One press of "Шаг": the step's bits after an odd press; the result,
    // and "Шаг" disabled, at the press that ends the run.
    void step();
    // Leaves the circuit and its state alone on view, without "Шаг" and
    // the progress line, for a picture of the run.
    void hideRunControls();

signals:
    // A click on cell 1..k once the run has begun.
    void cellRequested(int cell);
    void diagramRequested();
    void userSetRequested();
    void helpRequested();
    void exitRequested();
    // "Другая схема…": leave the window as the exit item does, keeping what
    // the user entered.
    void otherCircuitRequested();
    // The report items, once the run has begun.
    void reportSaveRequested();
    void reportPrintRequested();

protected:
    // Whenever the window is shown, "Шаг" has the keyboard focus.
    void showEvent(QShowEvent *event) override;
    // Back from the initial-contents dialog the cells show what was set.
    void activated() override;

    SharedState &state_;

private:
    // Shows the run where the engine stands, after a press, a press taken
    // back or a new start: the cells and bits of the latest step, and at the
    // end the result with "Шаг" disabled.
    void showRun();
    // The contents of cells 1..k where the run stands: before the first
    // step, the initial contents.
    void showCells();
    // Shows the result of the run that has just ended: b(x), and r(x) where
    // the circuit leaves one.
    void showResult();
    // The progress line and the items that depend on where the run stands.
    void showProgress();

    void addRunItems(QMenu *modes);
    void stepBack();
    void restart();
    // Presses "Шаг" until the run ends, each press as a click of it.
    void runToTheEnd();
    void setAllOnes();
    void openUserSet();
    // "Отчёт" after "Режимы": the report of the run so far, saved as PDF or
    // printed, offered once the run has begun.
    void addReportMenu();
    void enableReportItems();
    // Initial contents may change only before the first step.
    bool refuseOnceRunBegun();

    void clickCell(int cell);
    // The cell's content label, and the cell's name as a screen reader says it.
    void showContent(int cell, int bit);

    std::unique_ptr<ClockedEngine> engine_;
    QMenu *reportMenu_ = nullptr;
    CircuitDrawing drawing_;
    QPushButton *stepButton_;
    std::array<Panel *, 10> cellPanels_{};
    std::array<QLabel *, 10> cellContents_{};
    ResultDisplay display_;
    ProgressLine progress_;
    QAction *stepBack_ = nullptr;
    QAction *toTheEnd_ = nullptr;
};

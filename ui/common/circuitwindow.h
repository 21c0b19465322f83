#pragma once

#include "common/circuitview.h"
#include "common/progressline.h"
#include "core/exercise.h"
#include "widgets/form.h"

#include <array>
#include <memory>

class ClockedEngine;
class QAction;
class QLabel;
class QMenu;
class QPushButton;
class TaskFrame;
struct CircuitDescription;
struct SharedState;

// What the three circuit windows share: the engine they own, the view of
// its circuit and run in the client area, "Шаг", and the menu with the
// diagram, the initial-condition items, the report, the help and the exit
// item. Below the initial-condition items the menu "Режимы" holds the items
// that move the run back and forth, and beside "Шаг" a line tells how far
// it has come. Around the client area the window shows the task: g(x),
// a(x), and the coefficients going in and coming out.
class CircuitWindow : public Form {
    Q_OBJECT

public:
    // The names of the items that move the run back and forth, the same in
    // every circuit window.
    static constexpr const char *kStepBackItem = "stepBack";
    static constexpr const char *kRestartItem = "restart";
    static constexpr const char *kToTheEndItem = "toTheEnd";
    static constexpr const char *kOtherCircuitItem = "otherCircuit";
    static constexpr const char *kSelfCheckItem = "selfCheck";
    static constexpr const char *kScoreLabel = "scoreLabel";
    static constexpr const char *kReportMenu = "reportMenu";

    // The designed names of the menu items.
    struct Menu {
        const char *diagram;
        const char *modes;
        const char *allOnes;
        const char *userSet;
        const char *help;
        const char *exit;
    };

    // The frame is fixed, with a menu, and its client area the view's size.
    struct Design {
        const char *name; // the class name, used as objectName
        const char *caption;
        QPoint position;
        Menu menu;
        QPoint stepButton; // "Шаг", 75 x 25
        const CircuitView::Design &view;
    };

    // The window of the circuit described, whose engine it makes.
    CircuitWindow(const Design &design, const CircuitDescription &circuit, SharedState &state);
    ~CircuitWindow() override;

    const ClockedEngine &engine() const { return *engine_; }
    const Exercise &exercise() const { return exercise_; }
    CircuitView &view() { return *view_; }

    // Prepares the window for degree k, right after it has been shown.
    void setUp();
    // The window's share of the exit item: everything the run and the set-up
    // changed goes back to its initial look. Reads k, so it runs before k is
    // reset.
    void resetRun();

    // One press of "Шаг": the step's bits after an odd press; the result,
    // and "Шаг" disabled, at the press that ends the run.
    void step();

    // The title of the task the run is of, or none where empty: in the
    // window's title and on the line above the task.
    void setTaskTitle(const QString &title);
    // A report of the run saved into the file: it holds every check and
    // answer of the exercise made so far, and the line above the task says
    // where, until the run moves on.
    void reportSaved(const QString &file);

signals:
    // A click on cell 1..k once the run has begun.
    void cellRequested(int cell);
    void diagramRequested();
    void userSetRequested();
    void helpRequested();
    // The exit item, and "Другая схема…", which leaves the window as the
    // exit item does, keeping what the user entered. Where the exercise
    // holds checks that no saved report holds, the user is asked first,
    // and may save the report, leave without it, or stay.
    void exitRequested();
    void otherCircuitRequested();
    // The report items, once the run has begun. The saving is done by the
    // time the signal returns, and a report saved is told by reportSaved().
    void reportSaveRequested();
    void reportPrintRequested();
    // "Сохранить задание…": g(x), a(x), the initial contents and the circuit
    // to a task file.
    void saveTaskRequested();

protected:
    // Whenever the window is shown, "Шаг" has the keyboard focus.
    void showEvent(QShowEvent *event) override;
    // Back from the initial-contents dialog the cells show what was set.
    void activated() override;

private:
    // Shows the run where the engine stands, after a press, a press taken
    // back or a new start, with "Шаг" disabled at the end.
    void showRun();
    // The progress line and the items that depend on where the run stands.
    void showProgress();

    void addRunItems(QMenu *modes);
    // "Проверь себя": the item, the keys that flip the predicted bits, and
    // the score under the progress line.
    void addExercise(QMenu *modes);
    void setExerciseOn(bool on);
    void flipCell(int cell);
    void flipOutput();
    // The score, shown while the mode is on or a step of the run was
    // checked.
    void showScore();
    void stepBack();
    void restart();
    // Presses "Шаг" until the run ends, each press as a click of it.
    void runToTheEnd();
    void setAllOnes();
    void openUserSet();
    // "Отчёт" after "Режимы": the report of the run so far, saved as PDF or
    // printed, offered once the run has begun; below them the task, saved
    // at any time.
    void addReportMenu();
    void enableReportItems();
    // Initial contents may change only before the first step, and not once
    // the exercise holds checks of the run with the contents it had.
    bool refuseOnceRunBegun();
    // Whether a saved report holds every check and answer of the exercise.
    bool exerciseSaved() const;
    // Whether the window may be left: asks where it does not.
    bool mayLeave();

    void clickCell(int cell);

    SharedState &state_;
    const QString caption_; // the designed window title
    std::unique_ptr<ClockedEngine> engine_;
    Exercise exercise_;
    QMenu *reportMenu_ = nullptr;
    std::array<QAction *, 2> reportItems_{};
    CircuitView *view_;
    TaskFrame *task_;
    QPushButton *stepButton_;
    ProgressLine progress_;
    QAction *stepBack_ = nullptr;
    QAction *toTheEnd_ = nullptr;
    QAction *selfCheck_ = nullptr;
    QLabel *score_ = nullptr;
    // How many checks and answers the exercise held when a report was last
    // saved; the exercise only adds to them until it is cleared.
    std::size_t savedChecks_ = 0;
    std::size_t savedAnswers_ = 0;
};

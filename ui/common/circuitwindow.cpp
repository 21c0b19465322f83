#include "common/circuitwindow.h"

#include "common/answerline.h"
#include "common/exercisemarks.h"
#include "common/taskframe.h"
#include "core/circuitregistry.h"
#include "core/clockedengine.h"
#include "core/sharedstate.h"
#include "widgets/controls.h"
#include "widgets/messagebox.h"

#include <QAction>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QMenu>
#include <QShortcut>
#include <QSignalBlocker>

namespace {

// The offsets below build on this size: the progress line starts 75 + 16 = 91 to the right of the
// button's left edge and 6 below its top, and the score 14 lower, at 20.
constexpr QSize kStepButtonSize(75, 25);
// The progress line stands right of "Шаг", centred on it.
constexpr QPoint kProgressFromStepButton(kStepButtonSize.width() + 16, 6);
// The score stands under the progress line.
constexpr QPoint kScoreFromStepButton = kProgressFromStepButton + QPoint(0, 14);

FormFrame frameOf(const CircuitWindow::Design &design)
{
    return {.name = design.name, .caption = design.caption, .position = design.position, .size = design.view.size};
}

} // namespace

CircuitWindow::CircuitWindow(const Design &design, const CircuitDescription &circuit, SharedState &state)
    : Form(frameOf(design))
    , state_(state)
    , caption_(windowTitle())
    , engine_(circuit.makeEngine(state))
    , exercise_(*engine_)
    , view_(new CircuitView(client(), design.view, *engine_))
    , task_(new TaskFrame(takeCentralWidget(), *engine_, exercise_))
    , stepButton_(Controls::button(client(),
                                   {"Button1", {design.stepButton, kStepButtonSize}, QT_TRANSLATE_NOOP("Design", "Шаг")}))
    , progress_(client(), design.stepButton + kProgressFromStepButton)
    , score_(Controls::label(client(), {kScoreLabel, {design.stepButton + kScoreFromStepButton, QSize(1, 13)}}))
{
    score_->hide();
    view_->followExercise(&exercise_);
    setCentralWidget(task_);
    connect(stepButton_, &QPushButton::clicked, this, &CircuitWindow::step);
    // "Шаг" is the one control that takes the keyboard focus, so Space
    // presses it; Enter does too.
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter})
        new QShortcut(QKeySequence(key), stepButton_, stepButton_, &QPushButton::click, Qt::WidgetShortcut);
    connect(view_, &CircuitView::cellClicked, this, &CircuitWindow::clickCell);
    connect(view_, &CircuitView::outputClicked, this, &CircuitWindow::flipOutput);
    connect(&task_->answerLine(), &AnswerLine::answered, this,
            [this](const std::vector<int> &product, const std::vector<int> &remainder) {
                exercise_.giveAnswer(product, remainder);
                showRun();
                // The fields are gone, "Шаг" is disabled at the end of the
                // run: the keys are the window's again, for Backspace as at
                // the end of any run.
                if (QWidget *focus = focusWidget())
                    focus->clearFocus();
            });

    const Menu &menu = design.menu;
    connect(addMenuItem(menu.diagram, tr("Диаграмма")), &QAction::triggered, this, [this] {
        if (engine_->runBegun())
            emit diagramRequested();
    });
    QMenu *modes = addMenu(menu.modes, tr("Режимы"));
    connect(addMenuItem(modes, menu.allOnes, tr("Единичные начальные условия")), &QAction::triggered, this,
            &CircuitWindow::setAllOnes);
    connect(addMenuItem(modes, menu.userSet, tr("Ненулевые начальные условия")), &QAction::triggered, this,
            &CircuitWindow::openUserSet);
    addReportMenu();
    addRunItems(modes);
    connect(addMenuItem(menu.help, tr("Справка")), &QAction::triggered, this,
            &CircuitWindow::helpRequested);
    connect(addMenuItem(menu.exit, tr("Выход")), &QAction::triggered, this, [this] {
        if (mayLeave())
            emit exitRequested();
    });
}

// Defined here, where ClockedEngine is a complete type, as the unique_ptr needs to delete it; the
// header only declares the class.
CircuitWindow::~CircuitWindow() = default;

void CircuitWindow::addRunItems(QMenu *modes)
{
    modes->addSeparator();
    stepBack_ = addMenuItem(modes, kStepBackItem, tr("Шаг назад"));
    stepBack_->setShortcut(QKeySequence(Qt::Key_Backspace));
    connect(stepBack_, &QAction::triggered, this, &CircuitWindow::stepBack);
    QAction *restart = addMenuItem(modes, kRestartItem, tr("Начать заново"));
    restart->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_R));
    connect(restart, &QAction::triggered, this, &CircuitWindow::restart);
    toTheEnd_ = addMenuItem(modes, kToTheEndItem, tr("До конца"));
    toTheEnd_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_End));
    connect(toTheEnd_, &QAction::triggered, this, &CircuitWindow::runToTheEnd);
    connect(addMenuItem(modes, kOtherCircuitItem, tr("Другая схема…")), &QAction::triggered, this, [this] {
        if (mayLeave())
            emit otherCircuitRequested();
    });
    addExercise(modes);
    showProgress();
}

void CircuitWindow::addExercise(QMenu *modes)
{
    modes->addSeparator();
    selfCheck_ = addMenuItem(modes, kSelfCheckItem, tr("Проверь себя"));
    selfCheck_->setCheckable(true);
    selfCheck_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_T));
    // A click on a cell flips its prediction in this mode, so its
    // standard-cell view opens on Ctrl+click; the item says so.
    const QString how = tr("Прогноз: щелчок по ячейке или по выходу, клавиши 1…9, 0 и O; "
                            "схема ячейки: Ctrl+щелчок");
    selfCheck_->setStatusTip(how);
    selfCheck_->setToolTip(how);
    // A QMenu does not show the tooltips of its items unless told to.
    modes->setToolTipsVisible(true);
    // toggled fires on setChecked as well as on a user's choice, which is why resetRun blocks it.
    connect(selfCheck_, &QAction::toggled, this, &CircuitWindow::setExerciseOn);

    // The digit keys 1..9 and 0 flip cells 1..10; O flips the output, on a
    // Russian layout the same key, Щ.
    const Qt::Key digits[] = {Qt::Key_1, Qt::Key_2, Qt::Key_3, Qt::Key_4, Qt::Key_5,
                              Qt::Key_6, Qt::Key_7, Qt::Key_8, Qt::Key_9, Qt::Key_0};
    // The key 0 stands last in the array, so index 9 gives it to cell 10. All ten shortcuts exist
    // whatever the degree; flipCell discards those above k.
    for (int cell = 1; cell <= 10; ++cell)
        connect(new QShortcut(QKeySequence(digits[cell - 1]), this), &QShortcut::activated, this,
                [this, cell] { flipCell(cell); });
    for (const int key : {int(Qt::Key_O), 0x0429})
        connect(new QShortcut(QKeySequence(key), this), &QShortcut::activated, this, &CircuitWindow::flipOutput);
}

void CircuitWindow::setExerciseOn(bool on)
{
    exercise_.setOn(on);
    // A full repaint, since the mode affects the cells, the output, whether the result may show,
    // and the item that runs to the end.
    showRun();
}

void CircuitWindow::flipCell(int cell)
{
    // With k = 4, for instance, the key 7 does nothing. Nor does any flip while no prediction is
    // due.
    if (!exercise_.prediction() || cell > state_.k)
        return;
    exercise_.flipCell(cell);
    view_->showCells();
}

void CircuitWindow::flipOutput()
{
    if (!exercise_.prediction())
        return;
    exercise_.flipOutput();
    // The output needs no call of its own: showCells ends by redrawing it along with the cells.
    view_->showCells();
}

void CircuitWindow::showScore()
{
    const bool shown = exercise_.on() || !exercise_.attempts().empty();
    score_->setVisible(shown);
    const QString text = ExerciseMarks::score(exercise_);
    Controls::setCaption(score_, text);
    score_->setAccessibleName(text);
}

void CircuitWindow::addReportMenu()
{
    reportMenu_ = addMenu(kReportMenu, tr("Отчёт"));
    // The keys are spelt out: the platform's standard ones depend on the
    // desktop, and outside GNOME and KDE leave Save As without a key.
    const struct {
        const char *name;
        const char *caption;
        QKeySequence keys;
        void (CircuitWindow::*request)();
    } items[] = {
        {.name = "reportSave", .caption = QT_TRANSLATE_NOOP("Design", "Сохранить в PDF…"),
         .keys = QKeySequence(Qt::CTRL | Qt::Key_S), .request = &CircuitWindow::reportSaveRequested},
        {.name = "reportPrint", .caption = QT_TRANSLATE_NOOP("Design", "Печать…"),
         .keys = QKeySequence(Qt::CTRL | Qt::Key_P), .request = &CircuitWindow::reportPrintRequested},
    };
    for (std::size_t i = 0; i < std::size(items); ++i) {
        const auto &item = items[i];
        QAction *action = addMenuItem(reportMenu_, item.name, Controls::designed(item.caption));
        reportItems_[i] = action;
        action->setShortcut(item.keys);
        connect(action, &QAction::triggered, this, [this, request = item.request] {
            if (engine_->runBegun())
                emit(this->*request)();
        });
    }
    // Whatever changed the run since, the items say on opening whether
    // there is one to report.
    connect(reportMenu_, &QMenu::aboutToShow, this, &CircuitWindow::enableReportItems);
    enableReportItems();

    // The task can be saved at any time, run or not.
    reportMenu_->addSeparator();
    QAction *saveTask = addMenuItem(reportMenu_, "saveTask", tr("Сохранить задание…"));
    saveTask->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    connect(saveTask, &QAction::triggered, this, &CircuitWindow::saveTaskRequested);
}

void CircuitWindow::enableReportItems()
{
    for (QAction *item : reportItems_)
        item->setEnabled(engine_->runBegun());
}

void CircuitWindow::setUp()
{
    view_->setUp();
    task_->setUp();
    showProgress();
}

void CircuitWindow::resetRun()
{
    view_->takeDown();
    task_->takeDown();
    engine_->reset();
    // The view was taken down already; only the item and the mode go back.
    {
        const QSignalBlocker blocker(selfCheck_);
        selfCheck_->setChecked(false);
    }
    exercise_.setOn(false);
    // The window is left, for other entries or the same ones afresh: the
    // exercise's record goes with the run.
    exercise_.clear();
    savedChecks_ = 0;
    savedAnswers_ = 0;
    stepButton_->setEnabled(true);
    showProgress();
}

void CircuitWindow::step()
{
    engine_->press();
    // Between the press and the repaint on purpose: the exercise reads the engine's new position,
    // and the view then reads the exercise's prediction or check.
    exercise_.follow();
    showRun();
}

void CircuitWindow::setTaskTitle(const QString &title)
{
    // A title may be long; the window's own is kept in sight.
    constexpr qsizetype kLongest = 80;
    const QString shown = title.simplified();
    qsizetype kept = std::min(shown.size(), kLongest - 1);
    if (kept > 0 && shown[kept - 1].isHighSurrogate())
        --kept;
    const QString clipped = shown.size() > kLongest ? shown.left(kept) + QStringLiteral("…") : shown;
    setWindowTitle(clipped.isEmpty() ? caption_ : tr("%1 — %2").arg(clipped, caption_));
    task_->setTitle(shown);
}

void CircuitWindow::stepBack()
{
    engine_->takeBack();
    exercise_.follow();
    showRun();
}

void CircuitWindow::restart()
{
    // Unlike resetRun, this leaves the view set up and the self-check mode as it is.
    engine_->reset();
    exercise_.follow();
    showRun();
}

void CircuitWindow::runToTheEnd()
{
    // Each click runs step before it returns, and showRun disables the button at the press that
    // ends the run. The loop has no other way out, so that disabling must stay part of a step.
    while (stepButton_->isEnabled())
        stepButton_->click();
}

void CircuitWindow::showRun()
{
    view_->showRun();
    task_->showRun();
    const bool ended = engine_->runEnded();
    // Set before the focus is asked for, because a disabled widget cannot take it.
    stepButton_->setEnabled(!ended);
    // Disabled at the end, "Шаг" lost the focus; a press taken back gives
    // it back.
    if (!ended)
        stepButton_->setFocus();
    showProgress();
}

void CircuitWindow::showProgress()
{
    progress_.showProgressOf(*engine_);
    stepBack_->setEnabled(engine_->pressCount() > 0);
    // The exercise goes step by step: each step is predicted before it.
    toTheEnd_->setEnabled(!engine_->runEnded() && !exercise_.on());
    // Done here as well as when the menu opens, since the shortcuts work without opening it.
    enableReportItems();
    showScore();
}

void CircuitWindow::showEvent(QShowEvent *event)
{
    Form::showEvent(event);
    stepButton_->setFocus();
}

void CircuitWindow::activated()
{
    // The initial contents may have changed in the dialog, so the exercise catches up before the
    // cells are drawn from its prediction.
    exercise_.follow();
    view_->showCells();
}

void CircuitWindow::clickCell(int cell)
{
    // Once no prediction is due, as when the mode is off, a plain click opens the cell too.
    if (exercise_.prediction() && !(QGuiApplication::keyboardModifiers() & Qt::ControlModifier)) {
        flipCell(cell);
        return;
    }
    // Before the first step a cell has nothing to show.
    if (engine_->runBegun())
        emit cellRequested(cell);
}

void CircuitWindow::reportSaved(const QString &file)
{
    savedChecks_ = exercise_.attempts().size();
    savedAnswers_ = exercise_.answers().size();
    task_->showSaved(file);
}

bool CircuitWindow::exerciseSaved() const
{
    return exercise_.attempts().size() == savedChecks_ && exercise_.answers().size() == savedAnswers_;
}

bool CircuitWindow::mayLeave()
{
    if (exerciseSaved())
        return true;
    // A report is made of a run begun; after a new start there is none to
    // save until the next step.
    const MessageBox::Question question{
        .title = tr("Проверь себя"),
        .text = tr("Проверки и ответы «Проверь себя» не сохранены в отчёте и пропадут."),
        .keep = engine_->runBegun() ? tr("Сохранить отчёт…") : QString(),
        .discard = tr("Не сохранять"),
        .stay = tr("Остаться"),
    };
    switch (MessageBox::ask(this, question)) {
    case MessageBox::Answer::Keep:
        emit reportSaveRequested();
        return exerciseSaved();
    case MessageBox::Answer::Discard:
        return true;
    case MessageBox::Answer::Stay:
        return false;
    }
    return false;
}

bool CircuitWindow::refuseOnceRunBegun()
{
    // A new start keeps the checks; new contents would make a run they
    // were not made on.
    if (!engine_->runBegun() && !ExerciseMarks::holdsChecks(exercise_))
        return false;
    MessageBox::information(this, tr("Начальные условия не могут быть изменены в процессе работы программы."));
    return true;
}

void CircuitWindow::setAllOnes()
{
    if (refuseOnceRunBegun())
        return;
    // Sets the first k cells; entries beyond the degree keep their values.
    for (int i = 0; i < state_.k; ++i)
        state_.initialCells[i] = 1;
    exercise_.follow();
    view_->showCells();
}

void CircuitWindow::openUserSet()
{
    if (!refuseOnceRunBegun())
        emit userSetRequested();
}

#include "moc_circuitwindow.cpp"

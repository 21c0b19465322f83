#include "common/circuitwindow.h"

#include "core/circuitregistry.h"
#include "core/clockedengine.h"
#include "core/sharedstate.h"
#include "widgets/appearance.h"
#include "widgets/controls.h"
#include "widgets/messagebox.h"
#include "widgets/panel.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QMenu>
#include <QShortcut>

namespace {

constexpr QSize kStepButtonSize(75, 25);
// The progress line stands right of "Шаг", centred on it.
constexpr QPoint kProgressFromStepButton(kStepButtonSize.width() + 16, 6);

} // namespace

CircuitWindow::CircuitWindow(const Design &design, SharedState &state)
    : Form(design.frame)
    , state_(state)
    , engine_(CircuitRegistry::of(design.circuit).makeEngine(state))
    , drawing_(client(), design.drawing, engine_->description())
    , stepButton_(Controls::button(client(), {"Button1", {design.stepButton, kStepButtonSize}, "Шаг"}))
    , display_(client(), design.result)
    , progress_(client(), design.stepButton + kProgressFromStepButton)
{
    connect(stepButton_, &QPushButton::clicked, this, &CircuitWindow::step);
    // "Шаг" is the one control that takes the keyboard focus, so Space
    // presses it; Enter does too.
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter})
        new QShortcut(QKeySequence(key), stepButton_, stepButton_, &QPushButton::click, Qt::WidgetShortcut);
    // Only the bare background takes the highlight away; moves over the
    // drawn elements and the labels change nothing.
    connect(drawing_.drawing(), &Drawing::backgroundMoved, this, [this] { drawing_.clearHighlight(); });

    const Cells &cells = design.cells;
    for (int cell = 1; cell <= 10; ++cell) {
        const QPoint at = cells.firstCell + cells.step * (cell - 1);
        auto *panel = new Panel(client(), cells.panels[cell - 1], QRect(at, QSize(25, 25)));
        QLabel *content = Controls::label(panel, {cells.contents[cell - 1], {8, 8, 6, 13}, "0"});
        Controls::setTextColour(content, Qt::blue);
        panel->adoptLabel(content);
        panel->hide();
        connect(panel, &Panel::clicked, this, [this, cell] { clickCell(cell); });
        connect(panel, &Panel::mouseMoved, this, [this, cell] { drawing_.highlight(cell); });
        cellPanels_[cell - 1] = panel;
        cellContents_[cell - 1] = content;
        showContent(cell, 0);
    }
    if (cells.contentOnMenuColour != 0) {
        QLabel *content = cellContents_[cells.contentOnMenuColour - 1];
        QPalette palette = content->palette();
        palette.setColor(QPalette::Window, Appearance::menuColour());
        content->setPalette(palette);
        content->setAutoFillBackground(true);
    }
    if (cells.contentHiddenUntilSetUp != 0)
        cellContents_[cells.contentHiddenUntilSetUp - 1]->hide();

    const Menu &menu = design.menu;
    connect(addMenuItem(menu.diagram, QStringLiteral("Диаграмма")), &QAction::triggered, this, [this] {
        if (engine_->runBegun())
            emit diagramRequested();
    });
    QMenu *modes = addMenu(menu.modes, QStringLiteral("Режимы"));
    connect(addMenuItem(modes, menu.allOnes, QStringLiteral("Единичные начальные условия")), &QAction::triggered, this,
            &CircuitWindow::setAllOnes);
    connect(addMenuItem(modes, menu.userSet, QStringLiteral("Ненулевые начальные условия")), &QAction::triggered, this,
            &CircuitWindow::openUserSet);
    addReportMenu();
    addRunItems(modes);
    connect(addMenuItem(menu.help, QStringLiteral("Справка")), &QAction::triggered, this,
            &CircuitWindow::helpRequested);
    connect(addMenuItem(menu.exit, QStringLiteral("Выход")), &QAction::triggered, this,
            &CircuitWindow::exitRequested);
}

CircuitWindow::~CircuitWindow() = default;

void CircuitWindow::addRunItems(QMenu *modes)
{
    modes->addSeparator();
    stepBack_ = addMenuItem(modes, kStepBackItem, QStringLiteral("Шаг назад"));
    stepBack_->setShortcut(QKeySequence(Qt::Key_Backspace));
    connect(stepBack_, &QAction::triggered, this, &CircuitWindow::stepBack);
    QAction *restart = addMenuItem(modes, kRestartItem, QStringLiteral("Начать заново"));
    restart->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_R));
    connect(restart, &QAction::triggered, this, &CircuitWindow::restart);
    toTheEnd_ = addMenuItem(modes, kToTheEndItem, QStringLiteral("До конца"));
    toTheEnd_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_End));
    connect(toTheEnd_, &QAction::triggered, this, &CircuitWindow::runToTheEnd);
    connect(addMenuItem(modes, kOtherCircuitItem, QStringLiteral("Другая схема…")), &QAction::triggered, this,
            &CircuitWindow::otherCircuitRequested);
    showProgress();
}

void CircuitWindow::addReportMenu()
{
    reportMenu_ = addMenu("reportMenu", QStringLiteral("Отчёт"));
    const struct {
        const char *name;
        const char *caption;
        QKeySequence keys;
        void (CircuitWindow::*request)();
    } items[] = {
        {.name = "reportSave", .caption = "Сохранить в PDF…", .keys = QKeySequence::Save,
         .request = &CircuitWindow::reportSaveRequested},
        {.name = "reportPrint", .caption = "Печать…", .keys = QKeySequence::Print,
         .request = &CircuitWindow::reportPrintRequested},
    };
    for (const auto &item : items) {
        QAction *action = addMenuItem(reportMenu_, item.name, QString::fromUtf8(item.caption));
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
}

void CircuitWindow::enableReportItems()
{
    for (QAction *item : reportMenu_->actions())
        item->setEnabled(engine_->runBegun());
}

void CircuitWindow::setUp()
{
    drawing_.showCoefficients(state_);
    drawing_.setDegree(state_.k);
    for (int cell = 1; cell <= state_.k; ++cell) {
        cellPanels_[cell - 1]->show();
        cellContents_[cell - 1]->show();
    }
    display_.setLastCell(state_.k);
    showCells();
    showProgress();
}

void CircuitWindow::resetRun()
{
    for (int cell = 1; cell <= state_.k; ++cell) {
        cellPanels_[cell - 1]->hide();
        cellContents_[cell - 1]->hide();
        showContent(cell, 0);
    }
    display_.hidePolynomial();
    display_.showStepBits(0, 0);
    display_.setLastCell(0);
    drawing_.clearHighlight();
    drawing_.setDegree(0);
    engine_->reset();
    stepButton_->setEnabled(true);
    showProgress();
}

void CircuitWindow::step()
{
    engine_->press();
    showRun();
}

void CircuitWindow::hideRunControls()
{
    stepButton_->hide();
    progress_.hide();
}

void CircuitWindow::stepBack()
{
    engine_->takeBack();
    showRun();
}

void CircuitWindow::restart()
{
    engine_->reset();
    showRun();
}

void CircuitWindow::runToTheEnd()
{
    while (stepButton_->isEnabled())
        stepButton_->click();
}

void CircuitWindow::showRun()
{
    // An even press changes none of these: the engine keeps the contents
    // and bits of the step before it. Before the first press the bits are 0.
    showCells();
    display_.showStepBits(engine_->outputBit(), engine_->inputBit());
    const bool ended = engine_->runEnded();
    stepButton_->setEnabled(!ended);
    if (ended) {
        showResult();
    } else {
        display_.hidePolynomial();
        // Disabled at the end, "Шаг" lost the focus; a press taken back
        // gives it back.
        stepButton_->setFocus();
    }
    showProgress();
}

void CircuitWindow::showProgress()
{
    progress_.show(*engine_);
    stepBack_->setEnabled(engine_->pressCount() > 0);
    toTheEnd_->setEnabled(!engine_->runEnded());
    enableReportItems();
}

void CircuitWindow::showCells()
{
    for (int cell = 1; cell <= state_.k; ++cell)
        showContent(cell, engine_->content(cell));
}

void CircuitWindow::showContent(int cell, int bit)
{
    const QString text = QString::number(bit);
    cellContents_[cell - 1]->setText(text);
    cellPanels_[cell - 1]->setAccessibleName(QStringLiteral("Ячейка %1: %2").arg(cell).arg(text));
}

void CircuitWindow::showEvent(QShowEvent *event)
{
    Form::showEvent(event);
    stepButton_->setFocus();
}

void CircuitWindow::activated()
{
    showCells();
}

void CircuitWindow::showResult()
{
    display_.showProduct(engine_->resultTerms());
    display_.showRemainder(engine_->remainderTerms());
}

void CircuitWindow::clickCell(int cell)
{
    // Before the first step a cell has nothing to show.
    if (engine_->runBegun())
        emit cellRequested(cell);
}

bool CircuitWindow::refuseOnceRunBegun()
{
    if (!engine_->runBegun())
        return false;
    MessageBox::information(this,
                            QStringLiteral("Начальные условия не могут быть изменены в процессе работы программы."));
    return true;
}

void CircuitWindow::setAllOnes()
{
    if (refuseOnceRunBegun())
        return;
    for (int i = 0; i < state_.k; ++i)
        state_.initialCells[i] = 1;
    showCells();
}

void CircuitWindow::openUserSet()
{
    if (!refuseOnceRunBegun())
        emit userSetRequested();
}

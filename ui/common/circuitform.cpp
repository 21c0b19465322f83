/*
 * Runs the window of one circuit: its cells, its step button and its menu. setUp shows the cells
 * for the degree in the shared state, each step presses the engine and copies the new values to
 * the screen, and resetRun takes all this back for another run. The engine's run state also gates
 * the rest: the diagram and the cell views open once a run has begun, while the initial conditions
 * can be changed only before that.
 */
#include "common/circuitform.h"

#include "core/clockedengine.h"
#include "core/sharedstate.h"
#include "widgets/controls.h"
#include "widgets/messagebox.h"
#include "widgets/panel.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QMenu>

CircuitForm::CircuitForm(const Design &design, SharedState &state, std::unique_ptr<ClockedEngine> engine,
                         const ResultDisplay::Layout &display)
    : Form(design.frame)
    , state_(state)
    , engine_(std::move(engine))
    , stepButton_(Controls::button(client(), {"Button1", {design.stepButton, QSize(75, 25)}, "Шаг"}))
    , display_(client(), display)
{
    connect(stepButton_, &QPushButton::clicked, this, &CircuitForm::step);

    for (int cell = 1; cell <= 10; ++cell) {
        // Cells stand 40 pixels apart, so cell 3 is 80 to the right of the first.
        const QPoint at = design.cells.firstCell + QPoint(40 * (cell - 1), 0);
        auto *panel = new Panel(client(), design.cells.panelNames[cell - 1], QRect(at, QSize(25, 25)));
        // The labels of cells 1 to 10 are named Label12 to Label21.
        const QByteArray labelName = "Label" + QByteArray::number(11 + cell);
        QLabel *content = Controls::label(panel, {labelName.constData(), {8, 8, 6, 13}, "0"});
        Controls::setTextColour(content, Qt::blue);
        panel->adoptLabel(content);
        // All ten panels exist from the start; setUp reveals the first k.
        panel->hide();
        connect(panel, &Panel::clicked, this, [this, cell] { clickCell(cell); });
        cellPanels_[cell - 1] = panel;
        cellContents_[cell - 1] = content;
    }

    const Menu &menu = design.menu;
    connect(addMenuItem(menu.diagram, QStringLiteral("Диаграмма")), &QAction::triggered, this, [this] {
        if (engine_->runBegun())
            emit diagramRequested();
    });
    QMenu *modes = addMenu(menu.modes, QStringLiteral("Режимы"));
    QAction *allOnes = modes->addAction(QStringLiteral("Единичные начальные условия"));
    allOnes->setObjectName(QString::fromLatin1(menu.allOnes));
    connect(allOnes, &QAction::triggered, this, &CircuitForm::setAllOnes);
    QAction *userSet = modes->addAction(QStringLiteral("Ненулевые начальные условия"));
    userSet->setObjectName(QString::fromLatin1(menu.userSet));
    connect(userSet, &QAction::triggered, this, &CircuitForm::openUserSet);
    connect(addMenuItem(menu.help, QStringLiteral("Справка")), &QAction::triggered, this,
            &CircuitForm::helpRequested);
    connect(addMenuItem(menu.exit, QStringLiteral("Выход")), &QAction::triggered, this,
            &CircuitForm::exitRequested);
}

// ClockedEngine is a complete type here, as the unique_ptr needs in order to delete it.
CircuitForm::~CircuitForm() = default;

void CircuitForm::setUp()
{
    for (int cell = 1; cell <= state_.k; ++cell)
        cellPanels_[cell - 1]->show();
    display_.setLastCell(state_.k);
}

void CircuitForm::resetRun()
{
    // Hides as many panels as state_.k says now, so this must run before k changes: lowering k
    // from 6 to 4 first would leave panels 5 and 6 on the screen.
    for (int cell = 1; cell <= state_.k; ++cell) {
        cellPanels_[cell - 1]->hide();
        cellContents_[cell - 1]->setText(QStringLiteral("0"));
    }
    display_.hidePolynomial();
    display_.showStepBits(0, 0);
    display_.setLastCell(0);
    engine_->reset();
    // step() disables the button when a run ends.
    stepButton_->setEnabled(true);
}

void CircuitForm::step()
{
    engine_->press();
    // Phase and bits are read after the press. On a press that leaves another phase, the cells and
    // bits on the screen stay as they were.
    if (engine_->phase() == 1) {
        for (int cell = 1; cell <= state_.k; ++cell)
            cellContents_[cell - 1]->setText(QString::number(state_.cells[cell - 1]));
        display_.showStepBits(engine_->outputBit(), engine_->inputBit());
    }
    // Tested after every press, whatever the phase, so the last values are on the screen before
    // the result appears.
    if (engine_->runEnded()) {
        stepButton_->setEnabled(false);
        showResult();
    }
}

void CircuitForm::showResult()
{
    display_.showProduct(engine_->resultTerms());
}

void CircuitForm::clickCell(int cell)
{
    // Before the first step a cell has nothing to show.
    if (engine_->runBegun())
        emit cellRequested(cell);
}

// Tells the user why and returns true when the change must not go ahead; callers then leave the
// state untouched.
bool CircuitForm::refuseOnceRunBegun()
{
    if (!engine_->runBegun())
        return false;
    MessageBox::information(this,
                            QStringLiteral("Начальные условия не могут быть изменены в процессе работы программы."));
    return true;
}

void CircuitForm::setAllOnes()
{
    if (refuseOnceRunBegun())
        return;
    // Sets the initial values, not the current cells: for k = 4, entries 0 to 3 become 1 and later
    // ones keep their values.
    for (int i = 0; i < state_.k; ++i)
        state_.initialCells[i] = 1;
}

void CircuitForm::openUserSet()
{
    // Just asks for the dialog through a signal; nothing in the state changes here.
    if (!refuseOnceRunBegun())
        emit userSetRequested();
}

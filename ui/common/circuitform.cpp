#include "circuitform.h"

#include "clockedengine.h"
#include "messagebox.h"
#include "sharedstate.h"

#include <QAction>
#include <QMenu>

CircuitForm::CircuitForm(const FormFrame &frame, const Menu &menu, SharedState &state,
                         std::unique_ptr<ClockedEngine> engine, const ResultDisplay::Layout &display)
    : Form(frame)
    , state_(state)
    , engine_(std::move(engine))
    , display_(client(), display)
{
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

CircuitForm::~CircuitForm() = default;

void CircuitForm::setUp()
{
    display_.setLastCell(state_.k);
}

void CircuitForm::resetRun()
{
    display_.hidePolynomial();
    display_.showStepBits(0, 0);
    display_.setLastCell(0);
    engine_->reset();
}

void CircuitForm::step()
{
    engine_->press();
    if (engine_->phase() == 1)
        display_.showStepBits(engine_->outputBit(), engine_->inputBit());
    if (engine_->runEnded())
        showResult();
}

void CircuitForm::showResult()
{
    display_.showProduct(engine_->resultTerms());
}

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
    for (int i = 0; i < state_.k; ++i)
        state_.initialCells[i] = 1;
}

void CircuitForm::openUserSet()
{
    if (!refuseOnceRunBegun())
        emit userSetRequested();
}

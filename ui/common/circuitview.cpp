#include "common/circuitview.h"

#include "core/clockedengine.h"
#include "widgets/appearance.h"
#include "widgets/controls.h"
#include "widgets/panel.h"

#include <QLabel>

namespace {

// The drawing spans the view, so the view takes its size first.
QWidget *sized(QWidget *view, QSize size)
{
    view->setFixedSize(size);
    return view;
}

} // namespace

CircuitView::CircuitView(QWidget *parent, const Design &design, const ClockedEngine &engine)
    : QWidget(parent)
    , engine_(engine)
    , drawing_(sized(this, design.size), design.drawing, engine.description())
    , display_(this, design.result)
{
    // Only the bare background takes the highlight away; moves over the
    // drawn elements and the labels change nothing.
    connect(drawing_.drawing(), &Drawing::backgroundMoved, this, [this] { drawing_.clearHighlight(); });

    const Cells &cells = design.cells;
    for (int cell = 1; cell <= 10; ++cell) {
        const QPoint at = cells.firstCell + cells.step * (cell - 1);
        auto *panel = new Panel(this, cells.panels[cell - 1], QRect(at, QSize(25, 25)));
        QLabel *content = Controls::label(panel, {cells.contents[cell - 1], {8, 8, 6, 13}, "0"});
        Controls::setTextColour(content, Qt::blue);
        panel->adoptLabel(content);
        panel->hide();
        connect(panel, &Panel::clicked, this, [this, cell] { emit cellClicked(cell); });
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
}

void CircuitView::setUp()
{
    const SharedState &entered = engine_.entered();
    drawing_.showCoefficients(entered);
    drawing_.setDegree(entered.k);
    for (int cell = 1; cell <= entered.k; ++cell) {
        cellPanels_[cell - 1]->show();
        cellContents_[cell - 1]->show();
    }
    display_.setLastCell(entered.k);
    showCells();
}

void CircuitView::takeDown()
{
    for (int cell = 1; cell <= engine_.entered().k; ++cell) {
        cellPanels_[cell - 1]->hide();
        cellContents_[cell - 1]->hide();
        showContent(cell, 0);
    }
    display_.hidePolynomial();
    display_.showStepBits(0, 0);
    display_.setLastCell(0);
    drawing_.clearHighlight();
    drawing_.setDegree(0);
}

void CircuitView::showRun()
{
    // An even press changes none of these: the engine keeps the contents
    // and bits of the step before it. Before the first press the bits are 0.
    showCells();
    display_.showStepBits(engine_.outputBit(), engine_.inputBit());
    if (engine_.runEnded()) {
        display_.showProduct(engine_.resultTerms());
        display_.showRemainder(engine_.remainderTerms());
    } else {
        display_.hidePolynomial();
    }
}

void CircuitView::showCells()
{
    for (int cell = 1; cell <= engine_.entered().k; ++cell)
        showContent(cell, engine_.content(cell));
}

void CircuitView::showContent(int cell, int bit)
{
    const QString text = QString::number(bit);
    cellContents_[cell - 1]->setText(text);
    cellPanels_[cell - 1]->setAccessibleName(QStringLiteral("Ячейка %1: %2").arg(cell).arg(text));
}

#include "moc_circuitview.cpp"

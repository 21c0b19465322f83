/*
 * Shows the state of a clocked circuit as a row of cells over its diagram, with the output bit and
 * the result, and lays an exercise's predictions or marks over them. Refreshing goes through
 * showCells, which first writes the engine's bits and then lets showExercise replace texts,
 * colours and names where an exercise asks for it. The set-up reveals what the constructor made
 * hidden, and taking down undoes it for the same degree. Clicks leave as signals, and the owner
 * decides what they mean.
 */
#include "common/circuitview.h"

#include "common/checksign.h"
#include "common/exercisemarks.h"
#include "core/clockedengine.h"
#include "core/exercise.h"
#include "widgets/appearance.h"
#include "widgets/controls.h"
#include "widgets/panel.h"

#include <QCoreApplication>
#include <QLabel>
#include <QMouseEvent>

#include <algorithm>

namespace {

// The drawing spans the view, so the view takes its size first.
QWidget *sized(QWidget *view, QSize size)
{
    view->setFixedSize(size);
    return view;
}

constexpr Qt::GlobalColor kContentColour = Qt::blue;
// A cell's sign stands in the top right corner of its panel, clear of the
// digit and inside the bevel.
constexpr QPoint kCellSign(16, 3);

// How a screen reader says a checked bit: "Ячейка 2: 0, верно" or
// "Ячейка 2: 0, неверно, прогноз 1".
QString markText(const QString &name, int made, int predicted)
{
    if (made == predicted)
        return QCoreApplication::translate("CircuitView", "%1: %2, верно").arg(name).arg(made);
    return QCoreApplication::translate("CircuitView", "%1: %2, неверно, прогноз %3")
        .arg(name)
        .arg(made)
        .arg(predicted);
}

} // namespace

// Members are built in the order they are declared, so the drawing becomes a child of the view
// before the panels and the output sign do, and these stack above it.
CircuitView::CircuitView(QWidget *parent, const Design &design, const ClockedEngine &engine)
    : QWidget(parent)
    , engine_(engine)
    , drawing_(sized(this, design.size), design.drawing, engine.description())
    , display_(this, design.result)
    , outputSign_(new CheckSign(this))
{
    // The highlight lasts while the pointer is on the cell, its content
    // label included; leaving it, or moving over the bare background, takes
    // it away.
    connect(drawing_.drawing(), &Drawing::backgroundMoved, this, [this] { drawing_.clearHighlight(); });

    const Cells &cells = design.cells;
    for (int cell = 1; cell <= 10; ++cell) {
        const QPoint at = cells.firstCell + cells.step * (cell - 1);
        auto *panel = new Panel(this, cells.panels[cell - 1], QRect(at, QSize(25, 25)));
        QLabel *content = Controls::label(panel, {cells.contents[cell - 1], {8, 8, 6, 13}, "0"});
        Controls::setTextColour(content, kContentColour);
        panel->adoptLabel(content);
        panel->hide();
        connect(panel, &Panel::clicked, this, [this, cell] { emit cellClicked(cell); });
        connect(panel, &Panel::mouseMoved, this, [this, cell] { drawing_.highlight(cell); });
        connect(panel, &Panel::left, this, [this] { drawing_.clearHighlight(); });
        cellPanels_[cell - 1] = panel;
        cellContents_[cell - 1] = content;
        cellSigns_[cell - 1] = new CheckSign(panel);
        cellSigns_[cell - 1]->move(kCellSign);
        // This reads both arrays, so it must follow the assignments above.
        showContent(cell, 0);
    }
    if (cells.contentOnMenuColour != 0) {
        QLabel *content = cellContents_[cells.contentOnMenuColour - 1];
        QPalette palette = content->palette();
        palette.setColor(QPalette::Window, Appearance::menuColour());
        content->setPalette(palette);
        // A plain label leaves its background unpainted, so the palette colour would not be seen
        // without this.
        content->setAutoFillBackground(true);
    }
    if (cells.contentHiddenUntilSetUp != 0)
        cellContents_[cells.contentHiddenUntilSetUp - 1]->hide();
    // Kept because marks recolour the output labels later; the colour of cell 1's label stands for
    // all ten.
    outputColour_ = display_.outputLabel(1)->palette().color(QPalette::WindowText);
    for (int cell = 1; cell <= 10; ++cell)
        display_.outputLabel(cell)->installEventFilter(this);
}

void CircuitView::followExercise(const Exercise *exercise)
{
    // The pointer is not owned, so the exercise must live as long as the view may still be
    // refreshed with it.
    exercise_ = exercise;
}

bool CircuitView::eventFilter(QObject *watched, QEvent *event)
{
    // The filter sits on all ten output labels and the signal does not say which was clicked. The
    // type is tested before the cast, and the event is still passed on to the label.
    if (event->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton)
        emit outputClicked();
    return QWidget::eventFilter(watched, event);
}

void CircuitView::hideEvent(QHideEvent *event)
{
    drawing_.clearHighlight();
    QWidget::hideEvent(event);
}

void CircuitView::setUp()
{
    const SharedState &entered = engine_.entered();
    drawing_.showCoefficients(entered);
    drawing_.setDegree(entered.k);
    // Cells are only shown here, not hidden: going from k = 5 to k = 3 without takeDown between
    // would leave panels 4 and 5 on view.
    for (int cell = 1; cell <= entered.k; ++cell) {
        cellPanels_[cell - 1]->show();
        // The label needs its own call, since the constructor or takeDown may have hidden it apart
        // from its panel.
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
        Controls::setTextColour(cellContents_[cell - 1], kContentColour);
        Controls::setTextColour(display_.outputLabel(cell), outputColour_);
        cellSigns_[cell - 1]->showMark(std::nullopt);
    }
    outputSign_->showMark(std::nullopt);
    display_.hidePolynomial();
    display_.showStepBits(0, 0);
    display_.setLastCell(0);
    // setDegree changes visibility but not colours, so without this a highlighted cell would still
    // be red at the next set-up.
    drawing_.clearHighlight();
    drawing_.setDegree(0);
}

void CircuitView::showRun()
{
    // An even press changes none of these: the engine keeps the contents
    // and bits of the step before it. Before the first press the bits are 0.
    display_.showStepBits(engine_.outputBit(), engine_.inputBit());
    // This follows the step bits so that the output bit an exercise wants shown is written last.
    showCells();
    // In the exercise the result shows once the student has written theirs.
    if (engine_.runEnded() && !(exercise_ && exercise_->answerDue())) {
        display_.showProduct(engine_.resultTerms());
        display_.showRemainder(engine_.remainderTerms());
    } else {
        // This branch also takes the result away when a press is taken back from the end of the
        // run or a new one starts.
        display_.hidePolynomial();
    }
}

void CircuitView::showCells()
{
    for (int cell = 1; cell <= engine_.entered().k; ++cell)
        showContent(cell, engine_.content(cell));
    // It has to come last, because it overwrites what the loop has just written.
    showExercise();
}

void CircuitView::showExercise()
{
    const int k = engine_.entered().k;
    // Without a degree there is no last cell, and so no output label to take below.
    if (k == 0)
        return;
    // A named empty value gives the reference below something to bind to for the whole function
    // when no exercise is followed.
    const std::optional<Exercise::StepBits> none;
    const std::optional<Exercise::StepBits> &prediction = exercise_ ? exercise_->prediction() : none;
    const Exercise::Check *check = exercise_ ? exercise_->latest() : nullptr;
    for (int cell = 1; cell <= k; ++cell) {
        QLabel *content = cellContents_[cell - 1];
        std::optional<bool> right;
        // A due prediction goes before the latest check, so old marks give way to the bits being
        // predicted. `right` then stays empty, which hides the cell's sign.
        if (prediction) {
            const int bit = prediction->cells[cell - 1];
            content->setText(QString::number(bit));
            Controls::setTextColour(content, ExerciseMarks::kPredicted);
            cellPanels_[cell - 1]->setAccessibleName(tr("Ячейка %1: прогноз %2").arg(cell).arg(bit));
        } else if (check) {
            // The digit is not set here: it is the engine's bit that showCells wrote just before.
            right = check->cellRight(cell);
            Controls::setTextColour(content, *right ? ExerciseMarks::kRight : ExerciseMarks::kWrong);
            cellPanels_[cell - 1]->setAccessibleName(markText(tr("Ячейка %1").arg(cell),
                                                              check->made.cells[cell - 1],
                                                              check->predicted.cells[cell - 1]));
        } else {
            Controls::setTextColour(content, kContentColour);
        }
        cellSigns_[cell - 1]->showMark(right);
    }
    QLabel *output = display_.outputLabel(k);
    std::optional<bool> outputRight;
    if (prediction) {
        output->setText(QString::number(prediction->output));
        Controls::setTextColour(output, ExerciseMarks::kPredicted);
        output->setAccessibleName(tr("Выход: прогноз %1").arg(prediction->output));
    } else if (check) {
        outputRight = check->outputRight();
        output->setText(QString::number(check->made.output));
        Controls::setTextColour(output, *outputRight ? ExerciseMarks::kRight : ExerciseMarks::kWrong);
        output->setAccessibleName(markText(tr("Выход"), check->made.output, check->predicted.output));
    } else {
        // Text, name and colour are all written back, since the label may still hold a prediction
        // or a mark from an earlier call.
        output->setText(QString::number(engine_.outputBit()));
        output->setAccessibleName(tr("Выход: %1").arg(engine_.outputBit()));
        Controls::setTextColour(output, outputColour_);
    }
    showOutputSign(k, outputRight);
}

void CircuitView::showOutputSign(int k, std::optional<bool> right)
{
    // Right of the bit, centred on its digit, and kept inside the view
    // where the last cell stands at its right edge.
    const QRect bit = display_.outputLabel(k)->geometry();
    // QRect's right() is the last column inside it, so 2 more leaves one free pixel: a bit in
    // columns 100 to 105 puts the sign at 107. In a view 500 wide the sign goes no further than
    // 493.
    const int x = std::min(bit.right() + 2, width() - CheckSign::kSize.width());
    // The added 1 rounds the half upwards: a label 14 high gives (14 - 7 + 1) / 2 = 4, leaving
    // four pixels above the sign and three below.
    outputSign_->move(x, bit.top() + (bit.height() - CheckSign::kSize.height() + 1) / 2);
    outputSign_->showMark(right);
}

void CircuitView::showContent(int cell, int bit)
{
    const QString text = QString::number(bit);
    // The colour is left alone, so callers that need the plain one set it themselves.
    cellContents_[cell - 1]->setText(text);
    cellPanels_[cell - 1]->setAccessibleName(tr("Ячейка %1: %2").arg(cell).arg(text));
}

#include "moc_circuitview.cpp"

/*
 * Builds the rows of a timing diagram once and afterwards only shows, hides and moves them. The
 * constructor stacks a canvas beneath a label and a base line for each row and hides all but the
 * clock rows. setUp(k) then reveals the rows of k cells, moves the input and output rows under
 * them and sets the height; undoSetUp needs the same k to hide them again. Painting reads k and
 * the history afresh from the shared state and the engine, so the k given to setUp has to agree
 * with the state's.
 */
#include "common/timingdiagramwindow.h"

#include "common/pulsediagram.h"
#include "core/clockedengine.h"
#include "core/sharedstate.h"
#include "widgets/controls.h"
#include "widgets/shape.h"

#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

namespace {

// "Паказать" is spelt so by design; kept as designed.
constexpr ReturnForm::Item kReturnItem{"N1", QT_TRANSLATE_NOOP("Design", "Паказать принципиальную схему")};

// The outer height of the window for the rows of k = 1..10 cells, as
// designed; the input, the output and the press numbers under them take
// kBelowCells more.
constexpr std::array<int, 10> kHeights = {135, 173, 204, 235, 267, 298, 329, 359, 392, 415};
// Two rows at the 16-pixel pitch of labelBox and 16 more for the numbers: 48.
constexpr int kBelowCells = 2 * 16 + 16;

// The designed control numbers: label r+1 and shape r+2, except that the
// first flip-flop of cell 1 has Shape3 and there is no Shape4.
int labelNumber(int row)
{
    return row + 1;
}

int shapeNumber(int row)
{
    // Rows 0, 1 and 2 give 1, 2 and 3; row 3 gives 5, which skips 4.
    return row < 3 ? row + 1 : row + 2;
}

int labelWidth(int row)
{
    // Rows 20 and 21 are those of cell 10, whose two-digit number needs the widest label.
    return row < 2 ? 14 : row < 20 ? 29 : 35;
}

QRect labelBox(int row, int left, int width)
{
    // Row 3, for example, has its label at y = 8 + 16 * 3 = 56.
    return {left, 8 + 16 * row, width, 13};
}

} // namespace

// The client area, on which the pulses lie beneath the labels and lines.
class TimingDiagramWindow::Canvas : public QWidget {
public:
    Canvas(QWidget *parent, const SharedState &state, const ClockedEngine &engine)
        : QWidget(parent)
        , state_(state)
        , engine_(engine)
    {
        // Without tracking, Qt sends move events only while a button is held, and the repaint
        // below would not follow a plain move.
        setMouseTracking(true);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        PulseDiagram::paintWithInputAndOutput(painter, engine_.history(), state_.k);
    }
    void mouseMoveEvent(QMouseEvent *) override { update(); }

private:
    // Held by reference: the state and the engine must outlive the window.
    const SharedState &state_;
    const ClockedEngine &engine_;
};

std::vector<TimingDiagramWindow::RowDesign> TimingDiagramWindow::rows(const Layout &layout)
{
    // The names and captions are made once, for every window, and kept.
    static const std::vector<std::array<QByteArray, 3>> kTexts = [] {
        std::vector<std::array<QByteArray, 3>> texts;
        for (int row = 0; row < PulseDiagram::kRows; ++row)
            texts.push_back({"Label" + QByteArray::number(labelNumber(row)),
                             "Shape" + QByteArray::number(shapeNumber(row)), PulseDiagram::rowName(row).toLatin1()});
        return texts;
    }();
    std::vector<RowDesign> rows;
    for (int row = 0; row < PulseDiagram::kRows; ++row) {
        // The specs keep bare pointers into these byte arrays, which stay valid because the table
        // is static.
        const auto &[label, shape, caption] = kTexts[row];
        const int left = row < 2 ? layout.clockLabelLeft : layout.cellLabelLeft;
        rows.push_back({.label = {label.constData(), labelBox(row, left, labelWidth(row)), caption.constData()},
                        .line = {shape.constData(), {16, PulseDiagram::baseLineY(row), layout.lineWidth, 1}}});
    }
    return rows;
}

TimingDiagramWindow::TimingDiagramWindow(const Layout &layout, const SharedState &state, const ClockedEngine &engine)
    : ReturnForm(layout.frame, kReturnItem)
{
    // Created before the labels and lines, its siblings, so that they stack above it.
    auto *canvas = new Canvas(client(), state, engine);
    canvas->setObjectName(QStringLiteral("canvas"));
    auto *fill = new QVBoxLayout(client());
    fill->setContentsMargins(0, 0, 0, 0);
    fill->addWidget(canvas);

    const std::vector<RowDesign> designs = rows(layout);
    for (int row = 0; row < PulseDiagram::kRows; ++row) {
        Row &r = rows_[row];
        r.label = Controls::label(client(), designs[row].label);
        // Lets mouse moves over the label reach the canvas, which repaints on them.
        r.label->setAttribute(Qt::WA_TransparentForMouseEvents);
        r.line = new Shape(client(), designs[row].line.name, designs[row].line.geometry);
    }
    setCellRowsVisible(SharedState::kMaxDegree, false);

    const struct {
        Row &row;
        const char *label;
        const char *line;
        QString caption;
    } lanes[] = {
        {.row = input_, .label = "inputLaneLabel", .line = "inputLane", .caption = PulseDiagram::inputRowName()},
        {.row = output_, .label = "outputLaneLabel", .line = "outputLane", .caption = PulseDiagram::outputRowName()},
    };
    for (const auto &lane : lanes) {
        // The row 0 is provisional; placeInputAndOutput sets the height at which the label stands.
        lane.row.label = Controls::label(client(), {lane.label, labelBox(0, layout.cellLabelLeft, 1)});
        Controls::setCaption(lane.row.label, lane.caption);
        lane.row.label->setAttribute(Qt::WA_TransparentForMouseEvents);
        lane.row.line = new Shape(client(), lane.line, {16, 0, layout.lineWidth, 1});
    }
    placeInputAndOutput(0, false);
}

void TimingDiagramWindow::setCellRowsVisible(int k, bool visible)
{
    // Rows 0 and 1 are the clocks; k = 3 covers rows 2 to 7. With 22 rows, k may be 10 at most.
    for (int row = 2; row < 2 + 2 * k; ++row) {
        rows_[row].label->setVisible(visible);
        rows_[row].line->setVisible(visible);
    }
}

void TimingDiagramWindow::placeInputAndOutput(int k, bool visible)
{
    const int row = PulseDiagram::inputRow(k);
    for (const auto &[r, at] : {std::pair{input_, row}, std::pair{output_, row + 1}}) {
        // Only y changes: x is read back from the label, and the width of 0 is dropped by
        // topLeft().
        r.label->move(labelBox(at, r.label->x(), 0).topLeft());
        r.line->move(16, PulseDiagram::baseLineY(at));
        r.label->setVisible(visible);
        r.line->setVisible(visible);
    }
}

int TimingDiagramWindow::heightFor(int k)
{
    // k = 3 gives 204 + 48 = 252; a k outside 1..10 takes the nearest end.
    return kHeights[std::clamp(k, 1, 10) - 1] + kBelowCells;
}

void TimingDiagramWindow::setUp(int k)
{
    if (k < 1)
        return;
    setCellRowsVisible(k, true);
    placeInputAndOutput(k, true);
    setOuterHeight(heightFor(k));
}

void TimingDiagramWindow::undoSetUp(int k)
{
    if (k < 1)
        return;
    setCellRowsVisible(k, false);
    placeInputAndOutput(k, false);
    // The same value setUp(k) set, so hiding the rows does not shrink the window.
    setOuterHeight(heightFor(k));
}

#include "moc_timingdiagramwindow.cpp"

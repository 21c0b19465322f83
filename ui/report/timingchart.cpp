/*
 * Lays out and paints a pulse diagram with named rows, an optional title and further lanes. Rows
 * are numbered downwards in one sequence, the cells' first, then input and output where asked,
 * then the lanes, and measuring, naming and painting all rely on it. Sizes are worked out afresh
 * from the history and the title at every call, so neither may change between size() and paint().
 * The history is held by reference and must outlive the chart.
 */
#include "report/timingchart.h"

#include "common/pulsediagram.h"
#include "core/signalhistory.h"
#include "widgets/appearance.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QPainter>
#include <QTextDocument>
#include <QtMath>

#include <algorithm>

namespace {

// PulseDiagram is not told these measures: changing them moves the base lines and names, but not
// the pulses it draws.
constexpr int kLeft = 16;
constexpr int kColumnWidth = 12;
constexpr int kNameGap = 4;
constexpr int kBottomMargin = 4;
constexpr int kTitleGap = 6;
// A title wraps at the width of the diagram, but no narrower than this.
constexpr int kNarrowestTitle = 320;

// The installed face by its own name, which a program that opens an SVG
// file knows, rather than the designed one it stands in for.
QFont installed(QFont font)
{
    font.setFamily(QFontInfo(font).family());
    return font;
}

QFont nameFont()
{
    return installed(Appearance::font(Appearance::Font::Dialog));
}

// The title as a page of rich text in the window's font, a size larger,
// wrapped at the given width.
void prepareTitle(QTextDocument &document, const QString &title, int width)
{
    QFont font = nameFont();
    font.setPixelSize(13);
    document.setDefaultFont(font);
    // The default margin would indent the title and add to its measured height.
    document.setDocumentMargin(0);
    document.setHtml(title);
    document.setTextWidth(width);
}

} // namespace

TimingChart::TimingChart(const SignalHistory &history, int cells, Rows rows, std::vector<Lane> lanes)
    : history_(history)
    , cells_(cells)
    , inputAndOutput_(rows == Rows::CellsInputAndOutput)
    , lanes_(std::move(lanes))
{
}

void TimingChart::setTitle(const QString &title)
{
    title_ = title;
}

int TimingChart::laneRow() const
{
    // The input's row number equals the number of rows above it; input and output take two rows,
    // so the lanes then start two further down.
    return inputAndOutput_ ? PulseDiagram::inputRow(cells_) + 2 : PulseDiagram::inputRow(cells_);
}

int TimingChart::rows() const
{
    return laneRow() + static_cast<int>(lanes_.size());
}

int TimingChart::columns() const
{
    return std::min(history_.count(), PulseDiagram::kMaxColumns);
}

int TimingChart::lineEnd() const
{
    // At least one column, so that base lines have a length before the first press.
    return kLeft + kColumnWidth * std::max(columns(), 1);
}

int TimingChart::diagramWidth() const
{
    const QFontMetrics metrics(nameFont());
    int nameWidth = 0;
    for (int row = 0; row < rows(); ++row)
        nameWidth = std::max(nameWidth, metrics.horizontalAdvance(rowName(row)));
    return lineEnd() + kNameGap + nameWidth + kNameGap;
}

int TimingChart::titleWidth() const
{
    // For a diagram 200 wide the title wraps at 320 - 16 - 4 = 300.
    return std::max(diagramWidth(), kNarrowestTitle) - kLeft - kNameGap;
}

int TimingChart::titleHeight() const
{
    if (title_.isEmpty())
        return 0;
    QTextDocument document;
    prepareTitle(document, title_, titleWidth());
    return qCeil(document.size().height()) + kTitleGap;
}

QString TimingChart::rowName(int row) const
{
    const int input = PulseDiagram::inputRow(cells_);
    if (row < input)
        return PulseDiagram::rowName(row);
    // Tested before the input's row: without input and output the first lane has that very number
    // and would otherwise get the input's name.
    if (row >= laneRow())
        return lanes_[row - laneRow()].name;
    return row == input ? PulseDiagram::inputRowName() : PulseDiagram::outputRowName();
}

QSize TimingChart::size() const
{
    int width = diagramWidth();
    if (!title_.isEmpty()) {
        QTextDocument document;
        prepareTitle(document, title_, titleWidth());
        // Widened only by what the wrapped text really takes, so a short title over a narrow
        // diagram does not force the full 320.
        width = std::max(width, kLeft + qCeil(document.idealWidth()) + kNameGap);
    }
    return {width, titleHeight() + PulseDiagram::baseLineY(rows() - 1) + PulseDiagram::kNumberHeight + kBottomMargin};
}

void TimingChart::paint(QPainter &painter) const
{
    painter.save();
    // Filled before the origin moves, as size() includes the title.
    painter.fillRect(QRect(QPoint(0, 0), size()), Appearance::menuColour());
    if (!title_.isEmpty()) {
        QTextDocument document;
        prepareTitle(document, title_, titleWidth());
        painter.save();
        painter.translate(kLeft, kTitleGap / 2);
        document.drawContents(&painter);
        painter.restore();
        // From here on the origin is the diagram's own, below the title, which is where
        // PulseDiagram and the row positions count from. The last restore undoes it.
        painter.translate(0, titleHeight());
    }

    PulseDiagram::paint(painter, history_, cells_);
    if (inputAndOutput_)
        PulseDiagram::paintInputAndOutput(painter, history_, cells_);
    for (std::size_t lane = 0; lane < lanes_.size(); ++lane) {
        const std::vector<bool> &levels = lanes_[lane].levels;
        // Columns count from 1, levels from 0. A lane shorter than the history stays blank at its
        // end, and a longer one is cut at the last column.
        for (int column = 1; column <= columns() && column <= static_cast<int>(levels.size()); ++column)
            PulseDiagram::paintLevel(painter, laneRow() + static_cast<int>(lane), column, levels[column - 1]);
    }

    painter.setPen(Qt::black);
    painter.setFont(nameFont());
    for (int row = 0; row < rows(); ++row) {
        const int y = PulseDiagram::baseLineY(row);
        painter.fillRect(QRect(kLeft, y, lineEnd() - kLeft, 1), Qt::black);
        painter.drawText(QRect(lineEnd() + kNameGap, y - 8, 200, 13), Qt::AlignLeft | Qt::AlignVCenter, rowName(row));
    }

    // The press numbers along the time axis.
    PulseDiagram::paintPressNumbers(painter, columns(), PulseDiagram::baseLineY(rows() - 1) + 2);
    painter.restore();
}

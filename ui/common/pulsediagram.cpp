#include "common/pulsediagram.h"

#include "core/signalhistory.h"
#include "widgets/appearance.h"
#include "widgets/pixelgrid.h"

#include <QFontInfo>
#include <QPainter>

#include <algorithm>

namespace {

bool high(const SignalHistory &history, int row, int column)
{
    switch (row) {
    case 0:
        return history.g1(column);
    case 1:
        return history.g2(column);
    default:
        return row % 2 == 0 ? history.tt1(row / 2, column) : history.tt2(row / 2, column);
    }
}

// The installed face by its own name, which a program that opens an SVG file
// knows, rather than the designed one it stands in for; a pixel larger than
// the exponents, for two digits in a column.
QFont numberFont()
{
    QFont font = Appearance::font(Appearance::Font::Small8);
    font.setFamily(QFontInfo(font).family());
    font.setPixelSize(9);
    return font;
}

} // namespace

QString PulseDiagram::rowName(int row)
{
    if (row < 2)
        return row == 0 ? QStringLiteral("G1") : QStringLiteral("G2");
    return QStringLiteral("TT%1.%2").arg(row / 2).arg(row % 2 + 1);
}

QRect PulseDiagram::pulseBox(int row, int column)
{
    const int x0 = 16 + 12 * (column - 1);
    const int y = 16 * row + 2;
    return QRect(QPoint(x0 - 1, y), QPoint(x0 + 11, y + 14));
}

void PulseDiagram::paint(QPainter &painter, const SignalHistory &history, int cells)
{
    const int columns = std::min(history.count(), kMaxColumns);
    const int rows = std::clamp(2 + 2 * cells, 2, kRows);
    for (int column = 1; column <= columns; ++column) {
        for (int row = 0; row < rows; ++row)
            paintLevel(painter, row, column, high(history, row, column));
    }
}

void PulseDiagram::paintInputAndOutput(QPainter &painter, const SignalHistory &history, int cells)
{
    const int columns = std::min(history.count(), kMaxColumns);
    const int input = inputRow(cells);
    for (int column = 1; column <= columns; ++column) {
        paintLevel(painter, input, column, history.input(column));
        paintLevel(painter, input + 1, column, history.output(column));
    }
}

void PulseDiagram::paintWithInputAndOutput(QPainter &painter, const SignalHistory &history, int cells)
{
    paint(painter, history, cells);
    paintInputAndOutput(painter, history, cells);
    paintPressNumbers(painter, std::min(history.count(), kMaxColumns), baseLineY(inputRow(cells) + 1) + 2);
}

void PulseDiagram::paintPressNumbers(QPainter &painter, int columns, int top)
{
    painter.setFont(numberFont());
    for (int column = 1; column <= columns; ++column) {
        const QRect box = pulseBox(0, column);
        painter.drawText(QRect(box.left() - 2, top, box.width() + 4, kNumberHeight), Qt::AlignCenter,
                         QString::number(column));
    }
}

void PulseDiagram::paintLevel(QPainter &painter, int row, int column, bool high)
{
    // The grid draws boxes as filled rectangles rather than outlines where it
    // can: the same pixels, drawn several times faster, since this runs on
    // every mouse move.
    const PixelGrid grid(painter);
    const QRect box = pulseBox(row, column);
    if (high) {
        grid.box(box, Qt::black, Qt::white);
    } else {
        // A 0 clears the inside and leaves any border its neighbours drew:
        // the inside of a box one pixel narrower.
        grid.inside(box.adjusted(0, 0, -1, 0), Appearance::menuColour());
    }
}

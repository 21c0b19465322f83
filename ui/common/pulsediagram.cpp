#include "common/pulsediagram.h"

#include "core/signalhistory.h"
#include "widgets/appearance.h"
#include "widgets/pixelgrid.h"

#include <QFontMetricsF>
#include <QGlyphRun>
#include <QPaintEngine>
#include <QRawFont>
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

// The installed narrow face by its own name, which a program that opens an
// SVG file knows: two digits of the regular face fill a column but for a
// pixel or two, and the numbers from 10 on would run together.
QFont numberFont()
{
    QFont font(QStringLiteral("Liberation Sans Narrow"));
    font.setPixelSize(9);
    font.setStyleStrategy(QFont::PreferAntialias);
    return font;
}

// The levels of one row up to that column. On the screen each run of
// neighbouring 1s is one box, with the borders its boxes share drawn inside
// it, on the background, where a 0 has nothing to clear: the same pixels as
// a box for every 1 in about half the fills, since this runs on every mouse
// move. A PDF or SVG file keeps a box of its own for every 1.
template<typename High>
void paintRow(QPainter &painter, const PixelGrid &grid, int row, int columns, High high)
{
    if (painter.paintEngine()->type() != QPaintEngine::Raster) {
        for (int column = 1; column <= columns; ++column)
            PulseDiagram::paintLevel(painter, row, column, high(column));
        return;
    }
    for (int first = 1; first <= columns; ++first) {
        if (!high(first))
            continue;
        int last = first;
        while (last < columns && high(last + 1))
            ++last;
        grid.box(PulseDiagram::pulseBox(row, first).united(PulseDiagram::pulseBox(row, last)), Qt::black, Qt::white);
        for (int column = first + 1; column <= last; ++column) {
            const QRect box = PulseDiagram::pulseBox(row, column);
            grid.line(QRect(box.topLeft(), QSize(1, box.height())), Qt::black);
        }
        first = last;
    }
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
    const PixelGrid grid(painter);
    for (int row = 0; row < rows; ++row)
        paintRow(painter, grid, row, columns, [&](int column) { return high(history, row, column); });
}

void PulseDiagram::paintInputAndOutput(QPainter &painter, const SignalHistory &history, int cells)
{
    const int columns = std::min(history.count(), kMaxColumns);
    const int input = inputRow(cells);
    const PixelGrid grid(painter);
    paintRow(painter, grid, input, columns, [&](int column) { return history.input(column); });
    paintRow(painter, grid, input + 1, columns, [&](int column) { return history.output(column); });
}

void PulseDiagram::paintWithInputAndOutput(QPainter &painter, const SignalHistory &history, int cells)
{
    paint(painter, history, cells);
    paintInputAndOutput(painter, history, cells);
    paintPressNumbers(painter, std::min(history.count(), kMaxColumns), baseLineY(inputRow(cells) + 1) + 2);
}

void PulseDiagram::paintPressNumbers(QPainter &painter, int columns, int top)
{
    // The digits of the face are all as wide, so a number's width is its
    // digits', and each digit's place is known without laying text out.
    const QFont font = numberFont();
    const QFontMetricsF metrics(font);
    const qreal digit = metrics.horizontalAdvance(QLatin1Char('0'));
    const qreal baseline = top + (kNumberHeight - metrics.height()) / 2 + metrics.ascent();
    auto left = [&](int column, qsizetype digits) {
        return pulseBox(0, column).center().x() + 0.5 - digit * digits / 2;
    };
    if (painter.paintEngine()->type() != QPaintEngine::Raster) {
        // A PDF or SVG file gets them as text, to be read and searched.
        painter.setFont(font);
        for (int column = 1; column <= columns; ++column) {
            const QString number = QString::number(column);
            painter.drawText(QPointF(left(column, number.size()), baseline), number);
        }
        return;
    }
    // On the screen all of them as one run of glyphs, which the glyph cache
    // draws at once rather than laying out each number on every mouse move.
    const QRawFont face = QRawFont::fromFont(font);
    const QList<quint32> digits = face.glyphIndexesForString(QStringLiteral("0123456789"));
    QList<quint32> glyphs;
    QList<QPointF> positions;
    for (int column = 1; column <= columns; ++column) {
        const QString number = QString::number(column);
        qreal x = left(column, number.size());
        for (const QChar c : number) {
            glyphs << digits[c.digitValue()];
            positions << QPointF(x, baseline);
            x += digit;
        }
    }
    QGlyphRun run;
    run.setRawFont(face);
    run.setGlyphIndexes(glyphs);
    run.setPositions(positions);
    painter.drawGlyphRun(QPointF(0, 0), run);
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

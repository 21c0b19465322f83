#include "widgets/glyphs.h"

#include "widgets/appearance.h"
#include "widgets/pixelgrid.h"

#include <QPainter>
#include <QPolygon>
#include <QTransform>

namespace Glyphs {

namespace {

// Any colour the arrows do not use serves as the transparent one.
const QColor kTransparentKey(0x80, 0x80, 0x00);

// Turns a picture drawn for an upward arrow to face the given way.
QTransform facing(Direction direction, int size)
{
    QTransform t;
    switch (direction) {
    case Direction::Up:
        break;
    case Direction::Down:
        t.translate(0, size).scale(1, -1);
        break;
    case Direction::Left:
        t.translate(0, size).rotate(-90);
        break;
    case Direction::Right:
        t.translate(size, 0).rotate(90);
        break;
    }
    return t;
}

const QPolygon &upArrow()
{
    static const QPolygon arrow({{7, 1}, {14, 8}, {10, 8}, {10, 14}, {5, 14}, {5, 8}, {1, 8}});
    return arrow;
}

} // namespace

QImage arrowGlyph(Direction direction, int scale)
{
    QImage image(QSize(32, 16) * scale, QImage::Format_RGB32);
    image.setDevicePixelRatio(scale);
    image.fill(kTransparentKey);
    QPainter p(&image);
    p.setTransform(facing(direction, 16));

    p.setPen(QColor(0x80, 0x00, 0x00));
    p.setBrush(QColor(0xFF, 0x00, 0x00));
    p.drawPolygon(upArrow());

    // The greyed image: a white shadow under a grey shape, as disabled
    // glyphs are drawn on the classic desktop.
    p.resetTransform();
    p.translate(16, 0);
    p.setTransform(facing(direction, 16), true);
    p.setPen(Qt::white);
    p.setBrush(Qt::white);
    p.drawPolygon(upArrow().translated(1, 1));
    p.setPen(QColor(0x80, 0x80, 0x80));
    p.setBrush(QColor(0x80, 0x80, 0x80));
    p.drawPolygon(upArrow());
    return image;
}

QPixmap arrowHead(Direction direction, const QColor &colour)
{
    const bool across = direction == Direction::Left || direction == Direction::Right;
    QImage image(across ? QSize(10, 20) : QSize(20, 10), QImage::Format_RGB32);
    QPainter p(&image);
    paintArrowHead(p, QPoint(0, 0), direction, colour);
    return QPixmap::fromImage(image);
}

void paintArrowHead(QPainter &painter, QPoint at, Direction direction, const QColor &colour)
{
    // The downward chevron on a 20 x 10 picture: from column 3 of row 3 to
    // the point at column 8 of row 8 and back up to column 13 of row 3.
    const bool up = direction == Direction::Up || direction == Direction::Left;
    const bool across = direction == Direction::Left || direction == Direction::Right;
    painter.save();
    painter.translate(at);
    if (across) {
        // Mirrored in the diagonal: a left arrow from an up arrow, a right
        // arrow from a down arrow, the point on row 8 as a line running
        // 8 pixels below the top of the picture meets it.
        painter.setTransform(QTransform(0, 1, 1, 0, 0, 0), true);
    }
    const PixelGrid grid(painter);
    grid.area(QRect(0, 0, 20, 10), Appearance::silver());
    // Two strokes rather than pixels, so that a finer screen draws them
    // finer instead of in blocks.
    const QPoint tip = arrowTip(up ? Direction::Up : Direction::Down);
    const int back = up ? 6 : 3;
    grid.stroke(tip, {3, back}, colour);
    grid.stroke(tip, {13, back}, colour);
    painter.restore();
}

QPoint arrowTip(Direction direction)
{
    switch (direction) {
    case Direction::Up:
        return {8, 1};
    case Direction::Left:
        return {1, 8};
    case Direction::Down:
    case Direction::Right:
        break;
    }
    return {8, 8};
}

} // namespace Glyphs

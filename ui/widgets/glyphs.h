#pragma once

#include <QImage>
#include <QPixmap>

class QPainter;

// The small pictures of the program, drawn here rather than shipped.
namespace Glyphs {

enum class Direction { Up, Down, Left, Right };

// A 16 x 16 red arrow for a bitmap button, as a 32 x 16 picture of two
// images: the normal one, then the greyed one for the disabled state. The
// colour of each image's bottom-left pixel is its transparent colour. It is
// drawn with scale device pixels per pixel.
QImage arrowGlyph(Direction direction, int scale);

// An arrow head of the circuit windows: a one-pixel chevron on silver,
// 20 x 10 pointing down or up, 10 x 20 pointing left or right.
QPixmap arrowHead(Direction direction, const QColor &colour);
// The same arrow head painted with its top-left corner at the given point.
void paintArrowHead(QPainter &painter, QPoint at, Direction direction, const QColor &colour);
// The pixel of the picture where the arrow head's point lies.
QPoint arrowTip(Direction direction);

} // namespace Glyphs

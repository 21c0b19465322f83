/*
 * Paints an outline with a white interior, either as a widget that lets the mouse through or, by
 * the static paint, with a painter the caller supplies. paintEvent runs that same routine, so both
 * look alike. PixelGrid settles which device pixels are covered.
 */
#include "widgets/shape.h"

#include "widgets/pixelgrid.h"

#include <QPainter>

Shape::Shape(QWidget *parent, const char *name, const QRect &geometry, Kind kind, PenMode mode)
    : QWidget(parent)
    , kind_(kind)
    , mode_(mode)
{
    setObjectName(QString::fromLatin1(name));
    setGeometry(geometry);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void Shape::setPenColour(const QColor &colour)
{
    pen_ = colour;
    update();
}

void Shape::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    paint(p, rect(), kind_, mode_, pen_);
}

void Shape::paint(QPainter &painter, const QRect &box, Kind kind, PenMode mode, const QColor &pen)
{
    painter.save();
    // White AND any colour leaves that colour, while a black pen gives black.
    if (mode == PenMode::Mask)
        painter.setCompositionMode(QPainter::RasterOp_SourceAndDestination);
    painter.setBrush(Qt::white);
    const PixelGrid grid(painter);
    if (kind == Kind::Circle)
        grid.circle(circleIn(box), pen);
    else if (box.width() == 1 || box.height() == 1)
        grid.line(box, pen);
    else
        grid.box(box, pen, Qt::white);
    painter.restore();
}

QRect Shape::circleIn(const QRect &box)
{
    // A box 21 wide and 10 high at x 0 gives side 10 at x 5; the odd pixel falls on the right.
    const int d = std::min(box.width(), box.height());
    return {box.x() + (box.width() - d) / 2, box.y() + (box.height() - d) / 2, d, d};
}

#include "moc_shape.cpp"

#include "widgets/shape.h"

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
    if (mode == PenMode::Mask)
        painter.setCompositionMode(QPainter::RasterOp_SourceAndDestination);
    painter.setPen(pen);
    painter.setBrush(Qt::white);
    if (kind == Kind::Rectangle) {
        if (box.width() == 1 || box.height() == 1)
            painter.fillRect(box, pen);
        else
            painter.drawRect(box.adjusted(0, 0, -1, -1));
    } else {
        painter.drawEllipse(circleIn(box).adjusted(0, 0, -1, -1));
    }
    painter.restore();
}

QRect Shape::circleIn(const QRect &box)
{
    const int d = std::min(box.width(), box.height());
    return {box.x() + (box.width() - d) / 2, box.y() + (box.height() - d) / 2, d, d};
}

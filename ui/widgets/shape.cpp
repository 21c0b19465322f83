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
    if (mode_ == PenMode::Mask)
        p.setCompositionMode(QPainter::RasterOp_SourceAndDestination);
    p.setPen(pen_);
    p.setBrush(Qt::white);

    if (kind_ == Kind::Rectangle) {
        if (width() == 1 || height() == 1)
            p.fillRect(rect(), pen_);
        else
            p.drawRect(rect().adjusted(0, 0, -1, -1));
        return;
    }
    // A circle of the smaller side's diameter, centred in the box.
    const int d = std::min(width(), height());
    p.drawEllipse(QRect((width() - d) / 2, (height() - d) / 2, d - 1, d - 1));
}

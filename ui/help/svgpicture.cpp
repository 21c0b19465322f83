/*
 * Loads the vector source once, in the constructor, and draws it at its default size on every
 * repaint, so resizing the widget never scales the picture.
 */
#include "help/svgpicture.h"

#include "widgets/controls.h"

#include <QPainter>

SvgPicture::SvgPicture(QWidget *parent, const ControlSpec &control, const QString &source)
    : QWidget(parent)
    , renderer_(source)
{
    Controls::place(this, control);
}

void SvgPicture::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    renderer_.render(&painter, QRectF(QPointF(0, 0), pictureSize()));
}

#include "moc_svgpicture.cpp"

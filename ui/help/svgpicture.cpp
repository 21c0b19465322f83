#include "help/svgpicture.h"

#include "widgets/controls.h"

#include <QImageReader>
#include <QPainter>

namespace {

// Through the SVG plugin alone: asked for a format without more, the reader
// first loads every image plugin installed to ask each whether it reads it.
void readAsSvg(QImageReader &reader)
{
    reader.setFormat("svg");
    reader.setAutoDetectImageFormat(false);
}

} // namespace

SvgPicture::SvgPicture(QWidget *parent, const ControlSpec &control, const QString &source)
    : QWidget(parent)
    , source_(source)
{
    Controls::place(this, control);
    QImageReader reader(source);
    readAsSvg(reader);
    size_ = reader.size();
}

void SvgPicture::paintEvent(QPaintEvent *)
{
    const qreal ratio = devicePixelRatioF();
    if (drawn_.isNull() || drawn_.devicePixelRatio() != ratio) {
        QImageReader reader(source_);
        readAsSvg(reader);
        reader.setScaledSize((QSizeF(size_) * ratio).toSize());
        drawn_ = reader.read();
        drawn_.setDevicePixelRatio(ratio);
    }
    QPainter(this).drawImage(0, 0, drawn_);
}

#include "moc_svgpicture.cpp"

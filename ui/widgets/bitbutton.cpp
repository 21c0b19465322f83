#include "widgets/bitbutton.h"

#include "widgets/controls.h"

#include <QIcon>
#include <QImage>

namespace {

QPixmap withTransparentCorner(const QImage &image)
{
    QPixmap pixmap = QPixmap::fromImage(image);
    const QColor key = image.pixelColor(0, image.height() - 1);
    pixmap.setMask(pixmap.createMaskFromColor(key, Qt::MaskInColor));
    return pixmap;
}

} // namespace

BitButton::BitButton(QWidget *parent, const ControlSpec &control, const QImage &glyph)
    : QPushButton(QString::fromUtf8(control.caption), parent)
{
    Controls::place(this, control);

    const int side = glyph.height();
    QIcon icon;
    icon.addPixmap(withTransparentCorner(glyph.copy(0, 0, side, side)), QIcon::Normal);
    icon.addPixmap(withTransparentCorner(glyph.copy(side, 0, side, side)), QIcon::Disabled);
    setIcon(icon);
    setIconSize(QSize(side, side));
}

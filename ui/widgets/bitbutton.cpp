/*
 * Builds a push button whose arrow icon has a normal and a disabled picture, both cut from one
 * double-width glyph and made transparent around the arrow.
 */
#include "widgets/bitbutton.h"

#include "widgets/controls.h"

#include <QIcon>
#include <QImage>

#include <cmath>

namespace {

QPixmap withTransparentCorner(const QImage &image)
{
    QPixmap pixmap = QPixmap::fromImage(image);
    // The bottom left pixel must be background, since every pixel of its colour becomes
    // transparent.
    const QColor key = image.pixelColor(0, image.height() - 1);
    pixmap.setMask(pixmap.createMaskFromColor(key, Qt::MaskInColor));
    return pixmap;
}

} // namespace

BitButton::BitButton(QWidget *parent, const ControlSpec &control, Glyphs::Direction arrow)
    : QPushButton(Controls::designed(control.caption), parent)
{
    Controls::place(this, control);

    // Rounded up so that a fractional ratio shrinks the picture instead of enlarging it: at 1.5
    // the scale is 2, each half is 32 pixels square and is shown at 16.
    const QImage glyph = Glyphs::arrowGlyph(arrow, static_cast<int>(std::ceil(devicePixelRatio())));
    // The two images side by side, in device pixels.
    const int side = glyph.height();
    QIcon icon;
    icon.addPixmap(withTransparentCorner(glyph.copy(0, 0, side, side)), QIcon::Normal);
    icon.addPixmap(withTransparentCorner(glyph.copy(side, 0, side, side)), QIcon::Disabled);
    setIcon(icon);
    const int shown = qRound(glyph.deviceIndependentSize().height());
    setIconSize(QSize(shown, shown));
}

#include "moc_bitbutton.cpp"

/*
 * Maps design pixels to device pixels through the transform captured at construction, so the
 * painter's transform must be set before the grid is built and stay the same while it is used. At
 * whole scales shapes go straight to the painter. Otherwise start places their corner pixels, and
 * they are painted in device coordinates with lines width_ thick.
 */
#include "widgets/pixelgrid.h"

#include <QPainter>

#include <cmath>

PixelGrid::PixelGrid(QPainter &painter)
    : painter_(painter)
    , device_(painter.deviceTransform())
{
    // The determinant is the area factor, so its root is the scale, and abs admits mirroring. A
    // determinant of 2.25 gives scale 1.5, whole_ false and width_ 1; the 1e-6 keeps 2.9999999
    // from flooring to 2.
    const qreal scale = std::sqrt(std::abs(device_.determinant()));
    whole_ = std::abs(scale - std::round(scale)) < 1e-6;
    width_ = std::max(1, static_cast<int>(std::floor(scale + 1e-6)));
}

// At scale 1.5, pixels 0, 1, 2 and 3 start at device pixels 0, 2, 3 and 5.
QPoint PixelGrid::start(QPoint pixel) const
{
    // The pixel's centre, where the painter puts it, less half a pixel: a
    // turned or mirrored drawing starts each pixel at its own corner.
    const qreal half = std::sqrt(std::abs(device_.determinant())) / 2;
    const QPointF centre = device_.map(QPointF(pixel) + QPointF(0.5, 0.5));
    return {static_cast<int>(std::lround(centre.x() - half)), static_cast<int>(std::lround(centre.y() - half))};
}

// QTransform applies its left factor first, so the inverse must stand on the left for the product
// to cancel out.
void PixelGrid::fillDevice(const QRect &device, const QColor &colour) const
{
    painter_.save();
    // Undo every transform between the painter and the device.
    painter_.setWorldTransform(device_.inverted() * painter_.worldTransform());
    painter_.fillRect(device, colour);
    painter_.restore();
}

void PixelGrid::line(const QRect &pixels, const QColor &colour) const
{
    if (whole_) {
        painter_.fillRect(pixels, colour);
        return;
    }
    const QPoint first = start(pixels.topLeft());
    const QPoint last = start(pixels.bottomRight());
    // The union also holds when mirroring puts last before first. At 1.5 a row of four pixels from
    // 0 covers device pixels 0 to 5.
    const QRect ends = QRect(first, QSize(width_, width_)) | QRect(last, QSize(width_, width_));
    fillDevice(ends, colour);
}

void PixelGrid::box(const QRect &box, const QColor &outline, const QColor &fill) const
{
    if (whole_) {
        // Two filled rectangles: the pixels of an outline, drawn faster.
        painter_.fillRect(box, outline);
        painter_.fillRect(box.adjusted(1, 1, -1, -1), fill);
        return;
    }
    inside(box, fill);
    line(QRect(box.topLeft(), QSize(box.width(), 1)), outline);
    line(QRect(box.bottomLeft(), QSize(box.width(), 1)), outline);
    line(QRect(box.topLeft(), QSize(1, box.height())), outline);
    line(QRect(box.topRight(), QSize(1, box.height())), outline);
}

void PixelGrid::inside(const QRect &box, const QColor &colour) const
{
    if (whole_) {
        painter_.fillRect(box.adjusted(1, 1, -1, -1), colour);
        return;
    }
    // From the far side of the near lines to the near side of the far ones.
    const QRect near(start(box.topLeft()), QSize(width_, width_));
    const QRect far(start(box.bottomRight()), QSize(width_, width_));
    fillDevice((near | far).adjusted(width_, width_, -width_, -width_), colour);
}

// Unlike line, this runs up to the next pixel's start, so adjoining areas leave no gap: at 1.5,
// three pixels from 0 cover 0 to 4, and the next begins at 5.
void PixelGrid::area(const QRect &pixels, const QColor &colour) const
{
    if (whole_) {
        painter_.fillRect(pixels, colour);
        return;
    }
    // To where the pixel after the last starts.
    const QPoint beyond = start(pixels.bottomRight() + QPoint(1, 1));
    fillDevice(QRect(start(pixels.topLeft()), beyond - QPoint(1, 1)), colour);
}

void PixelGrid::circle(const QRect &square, const QColor &colour) const
{
    painter_.save();
    painter_.setPen(colour);
    if (whole_) {
        painter_.drawEllipse(square.adjusted(0, 0, -1, -1));
    } else {
        const QRect device = QRect(start(square.topLeft()), QSize(width_, width_))
                             | QRect(start(square.bottomRight()), QSize(width_, width_));
        painter_.setWorldTransform(device_.inverted() * painter_.worldTransform());
        if (width_ == 1) {
            painter_.drawEllipse(device.adjusted(0, 0, -1, -1));
        } else {
            QPen pen(colour, width_);
            painter_.setPen(pen);
            // The pen is centred on its path, so half its width is taken off to stay inside the
            // square.
            const qreal inset = width_ / 2.0;
            painter_.drawEllipse(QRectF(device).adjusted(inset, inset, -inset, -inset));
        }
    }
    painter_.restore();
}

void PixelGrid::stroke(QPoint from, QPoint to, const QColor &colour) const
{
    painter_.save();
    if (whole_) {
        painter_.setPen(colour);
        painter_.drawLine(from, to);
    } else {
        // From the corner of the end's square to its middle, counted between pixel centres: 0 for
        // width 1, 0.5 for width 2.
        const QPointF middle(width_ / 2.0 - 0.5, width_ / 2.0 - 0.5);
        const QPointF a = QPointF(start(from)) + middle;
        const QPointF b = QPointF(start(to)) + middle;
        painter_.setWorldTransform(device_.inverted() * painter_.worldTransform());
        QPen pen(colour, width_);
        pen.setCosmetic(true);
        painter_.setPen(pen);
        if (width_ == 1)
            painter_.drawLine(a.toPoint(), b.toPoint());
        else
            painter_.drawLine(a, b);
    }
    painter_.restore();
}

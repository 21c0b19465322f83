#pragma once

#include <QPoint>
#include <QRect>
#include <QTransform>

class QColor;
class QPainter;

// Paints the one-pixel lines of the designed drawings on whole device
// pixels. Where a pixel of the design is a whole number of device pixels,
// the painter's own scaling already does that, and the grid paints as the
// painter would. Between, at 150 % say, a line one pixel wide would cover
// one device pixel in one place and two in the next; there every pixel of
// the design starts at the device pixel nearest to where the painter would
// put it, and every line is as many device pixels wide as a pixel holds
// whole, one at least.
class PixelGrid {
public:
    explicit PixelGrid(QPainter &painter);

    // How many device pixels wide every line is.
    int lineWidth() const { return width_; }

    // A line: a row or a column of pixels.
    void line(const QRect &pixels, const QColor &colour) const;
    // A box: its outline on its outermost pixels, and what lies inside.
    void box(const QRect &box, const QColor &outline, const QColor &fill) const;
    // What lies inside that outline.
    void inside(const QRect &box, const QColor &colour) const;
    // Every pixel of an area, edge to edge.
    void area(const QRect &pixels, const QColor &colour) const;
    // A circle's outline within its square of pixels, filled with the
    // painter's brush.
    void circle(const QRect &square, const QColor &colour) const;
    // A stroke from one pixel to another.
    void stroke(QPoint from, QPoint to, const QColor &colour) const;

private:
    // The device pixel where a pixel of the design starts.
    QPoint start(QPoint pixel) const;
    // A device rectangle, painted with the device's own pixels.
    void fillDevice(const QRect &device, const QColor &colour) const;

    QPainter &painter_;
    QTransform device_;
    int width_ = 1;
    bool whole_ = true;
};

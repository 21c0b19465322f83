#pragma once

#include <QColor>
#include <QWidget>

class QPainter;

// A 1-pixel outline, rectangle or circle. A rectangle one pixel high or wide
// is a line. In mask mode the pen and the white fill are combined with what
// lies beneath by AND, so a white circle leaves the lines under it visible.
class Shape : public QWidget {
    Q_OBJECT

public:
    enum class Kind { Rectangle, Circle };
    enum class PenMode { Copy, Mask };

    Shape(QWidget *parent, const char *name, const QRect &geometry, Kind kind = Kind::Rectangle,
          PenMode mode = PenMode::Copy);

    void setPenColour(const QColor &colour);
    QColor penColour() const { return pen_; }

    // Paints such an outline into the given box.
    static void paint(QPainter &painter, const QRect &box, Kind kind, PenMode mode, const QColor &pen);
    // The pixels a circle painted into the box covers: a square of the
    // box's smaller side, centred in it.
    static QRect circleIn(const QRect &box);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    Kind kind_;
    PenMode mode_;
    QColor pen_ = Qt::black;
};

/*
 * Paints a small tick or cross over its parent widget from a mark with three states, the empty one
 * of which hides the widget and paints nothing.
 */
#include "common/checksign.h"

#include "common/exercisemarks.h"
#include "widgets/pixelgrid.h"

#include <QPainter>

CheckSign::CheckSign(QWidget *parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    resize(kSize);
    hide();
}

void CheckSign::showMark(std::optional<bool> right)
{
    right_ = right;
    setVisible(right.has_value());
    update();
}

void CheckSign::paintEvent(QPaintEvent *)
{
    if (!right_)
        return;
    QPainter painter(this);
    const PixelGrid grid(painter);
    // Strokes two pixels wide, so that the sign stays a sign at its size.
    if (*right_) {
        const QColor colour(ExerciseMarks::kRight);
        // The second pass repeats both strokes one pixel to the right; x + 5 then reaches 6, the
        // last column of the 7-pixel box.
        for (int x : {0, 1}) {
            grid.stroke({x, 3}, {x + 2, 5}, colour);
            grid.stroke({x + 2, 5}, {x + 5, 0}, colour);
        }
    } else {
        const QColor colour(ExerciseMarks::kWrong);
        for (int x : {0, 1}) {
            grid.stroke({x, 0}, {x + 5, 6}, colour);
            grid.stroke({x, 6}, {x + 5, 0}, colour);
        }
    }
}

#include "moc_checksign.cpp"

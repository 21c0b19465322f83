#pragma once

#include <QFont>
#include <QStringList>

class QPainter;

class QPoint;
struct PressRecord;

// The table of a run, one row a press of "Шаг": the press, the step, the
// phase, the input bit, the contents of cells 1..k and the output bit,
// under a header of two rows that a page break repeats.
class PressTable {
public:
    static constexpr int kRowHeight = 16;

    explicit PressTable(int cells);

    int width() const;
    int headerHeight() const { return 2 * kRowHeight; }

    void paintHeader(QPainter &painter, QPoint at) const;
    void paintRow(QPainter &painter, QPoint at, const PressRecord &press) const;
    // The row of a press, numbered, with its other boxes blank.
    void paintBlankRow(QPainter &painter, QPoint at, int press) const;

private:
    int columnWidth(int column) const;
    // A row of boxes, one a column, each with its text.
    void paintBoxes(QPainter &painter, QPoint at, const QStringList &texts) const;

    int cells_;
    QFont font_;
};

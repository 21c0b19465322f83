#pragma once

#include <QFont>
#include <QString>

#include <vector>

class QPainter;
class QPoint;

// The boxes of a table in a report, under a header of two rows: the
// columns of a group stand under one caption, each with its own caption
// below it, and the caption of every other column fills both rows. A row
// has one box a column; a box may be marked, shaded so that it shows in
// print without colour too.
class ReportTable {
public:
    static constexpr int kRowHeight = 16;
    // A row to write in by hand: 6 mm, in pixels of 1/96 inch.
    static constexpr int kWritingRowHeight = 23;

    struct Column {
        QString caption;
        int width;
    };
    struct Box {
        QString text;
        bool marked = false;
    };
    using Row = std::vector<Box>;

    // The columns before the group, the group under its caption, and the
    // columns after it.
    ReportTable(std::vector<Column> front, QString groupCaption, std::vector<Column> group, std::vector<Column> back);

    // The font of the boxes' texts.
    static QFont font();

    int headerHeight() const { return 2 * kRowHeight; }
    int rowHeight() const { return rowHeight_; }
    // The height of each row but the header's: kRowHeight by default.
    void setRowHeight(int pixels) { rowHeight_ = pixels; }

    void paintHeader(QPainter &painter, QPoint at) const;
    // The boxes from the first column on; the columns after them are left
    // blank.
    void paintRow(QPainter &painter, QPoint at, const Row &row) const;

private:
    std::vector<Column> front_;
    QString groupCaption_;
    std::vector<Column> group_;
    std::vector<Column> back_;
    QFont font_;
    int rowHeight_ = kRowHeight;
};

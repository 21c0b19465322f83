/*
 * Paints a table box by box, from columns whose widths are settled once, in the constructor. The
 * header and the rows are painted by separate calls, yet both walk the columns before, in and
 * after the group from the same left edge, and so their vertical rules meet. Only the height of
 * the rows can change afterwards; the header's is fixed.
 */
#include "report/reporttable.h"

#include "widgets/appearance.h"

#include <QFontMetrics>
#include <QPainter>

#include <utility>

namespace {

constexpr QColor kRule{0x60, 0x60, 0x60};
constexpr QColor kHeaderFill{0xE4, 0xE4, 0xE4};
// Darker than the header, so that the two stay apart in grey print.
constexpr QColor kMarkFill{0xB8, 0xB8, 0xB8};
constexpr int kCaptionPadding = 8;

// Fills first, then draws the rule and the text, so that the shading covers neither. It leaves the
// painter's pen changed, which is why its callers save and restore the painter.
void paintBox(QPainter &painter, const QRect &box, const QString &text, const QColor *fill)
{
    if (fill != nullptr)
        painter.fillRect(box, *fill);
    painter.setPen(QPen(kRule, 0.5));
    painter.drawRect(box);
    painter.setPen(Qt::black);
    painter.drawText(box, Qt::AlignCenter, text);
}

} // namespace

ReportTable::ReportTable(std::vector<Column> front, QString groupCaption, std::vector<Column> group,
                         std::vector<Column> back)
    : front_(std::move(front))
    , groupCaption_(std::move(groupCaption))
    , group_(std::move(group))
    , back_(std::move(back))
    , font_(font())
{
    // A caption wider than its group widens the group's columns alike, so
    // that "Ячейки" over a single cell is not cut.
    int groupWidth = 0;
    for (const Column &column : group_)
        groupWidth += column.width;
    const int needed = QFontMetrics(font_).horizontalAdvance(groupCaption_) + kCaptionPadding;
    if (!group_.empty() && needed > groupWidth) {
        // Rounded up, so that the caption surely fits: three columns of 20 under a caption needing
        // 70 get (10 + 2) / 3 = 4 more each, 72 in all. An empty group is ruled out above, as it
        // would divide by zero.
        const int more = (needed - groupWidth + int(group_.size()) - 1) / int(group_.size());
        for (Column &column : group_)
            column.width += more;
    }
}

QFont ReportTable::font()
{
    QFont font = Appearance::font(Appearance::Font::Dialog);
    font.setPixelSize(11);
    return font;
}

void ReportTable::paintHeader(QPainter &painter, QPoint at) const
{
    painter.save();
    painter.setFont(font_);
    const int twoRows = headerHeight();
    int x = at.x();
    for (const Column &column : front_) {
        paintBox(painter, QRect(x, at.y(), column.width, twoRows), column.caption, &kHeaderFill);
        x += column.width;
    }
    int groupWidth = 0;
    for (const Column &column : group_)
        groupWidth += column.width;
    // x stays where it is, because the group's own columns start under the left edge of this box.
    paintBox(painter, QRect(x, at.y(), groupWidth, kRowHeight), groupCaption_, &kHeaderFill);
    for (const Column &column : group_) {
        paintBox(painter, QRect(x, at.y() + kRowHeight, column.width, kRowHeight), column.caption, &kHeaderFill);
        x += column.width;
    }
    for (const Column &column : back_) {
        paintBox(painter, QRect(x, at.y(), column.width, twoRows), column.caption, &kHeaderFill);
        x += column.width;
    }
    painter.restore();
}

void ReportTable::paintRow(QPainter &painter, QPoint at, const Row &row) const
{
    painter.save();
    painter.setFont(font_);
    int x = at.x();
    std::size_t index = 0;
    for (const std::vector<Column> *columns : {&front_, &group_, &back_}) {
        for (const Column &column : *columns) {
            // The index runs on through all three lists of columns. A short row leaves the rest
            // blank, and boxes beyond the last column are not painted.
            const Box box = index < row.size() ? row[index] : Box{};
            paintBox(painter, QRect(x, at.y(), column.width, rowHeight_), box.text, box.marked ? &kMarkFill : nullptr);
            x += column.width;
            ++index;
        }
    }
    painter.restore();
}

#include "report/presstable.h"

#include "core/pressrecord.h"
#include "widgets/appearance.h"

#include <QPainter>
#include <QStringList>

#include <array>

namespace {

constexpr int kCellWidth = 28;
constexpr QColor kRule{0x60, 0x60, 0x60};
constexpr QColor kHeaderFill{0xE4, 0xE4, 0xE4};

// The columns before the cells, and the one after them.
struct Column {
    const char *caption;
    int width;
};
constexpr std::array<Column, 4> kFront = {{
    {.caption = "Нажатие", .width = 64},
    {.caption = "Шаг", .width = 40},
    {.caption = "Фаза", .width = 40},
    {.caption = "Вход", .width = 40},
}};
constexpr Column kOutput = {.caption = "Выход", .width = 48};

int frontWidth()
{
    int width = 0;
    for (const Column &column : kFront)
        width += column.width;
    return width;
}

void cellBox(QPainter &painter, const QRect &box, const QString &text, bool header)
{
    if (header)
        painter.fillRect(box, kHeaderFill);
    painter.setPen(QPen(kRule, 0.5));
    painter.drawRect(box);
    painter.setPen(Qt::black);
    painter.drawText(box, Qt::AlignCenter, text);
}

} // namespace

PressTable::PressTable(int cells)
    : cells_(cells)
    , font_(Appearance::font(Appearance::Font::Dialog))
{
    font_.setPixelSize(11);
}

int PressTable::width() const
{
    return frontWidth() + kCellWidth * cells_ + kOutput.width;
}

void PressTable::paintHeader(QPainter &painter, QPoint at) const
{
    painter.save();
    painter.setFont(font_);
    const int twoRows = headerHeight();
    int x = at.x();
    for (const Column &column : kFront) {
        cellBox(painter, QRect(x, at.y(), column.width, twoRows), QString::fromUtf8(column.caption), true);
        x += column.width;
    }
    cellBox(painter, QRect(x, at.y(), kCellWidth * cells_, kRowHeight), QStringLiteral("Ячейки"), true);
    for (int cell = 1; cell <= cells_; ++cell)
        cellBox(painter, QRect(x + kCellWidth * (cell - 1), at.y() + kRowHeight, kCellWidth, kRowHeight),
                QString::number(cell), true);
    x += kCellWidth * cells_;
    cellBox(painter, QRect(x, at.y(), kOutput.width, twoRows), QString::fromUtf8(kOutput.caption), true);
    painter.restore();
}

int PressTable::columnWidth(int column) const
{
    const int front = static_cast<int>(kFront.size());
    if (column < front)
        return kFront[static_cast<std::size_t>(column)].width;
    return column < front + cells_ ? kCellWidth : kOutput.width;
}

void PressTable::paintBoxes(QPainter &painter, QPoint at, const QStringList &texts) const
{
    painter.save();
    painter.setFont(font_);
    int x = at.x();
    for (int column = 0; column < texts.size(); ++column) {
        const int width = columnWidth(column);
        cellBox(painter, QRect(x, at.y(), width, kRowHeight), texts[column], false);
        x += width;
    }
    painter.restore();
}

void PressTable::paintRow(QPainter &painter, QPoint at, const PressRecord &press) const
{
    QStringList texts = {QString::number(press.press), QString::number(press.step),
                         QStringLiteral("G%1").arg(press.phase), QString::number(press.input)};
    for (int cell = 0; cell < cells_; ++cell)
        texts << QString::number(press.cells[cell]);
    texts << QString::number(press.output);
    paintBoxes(painter, at, texts);
}

void PressTable::paintBlankRow(QPainter &painter, QPoint at, int press) const
{
    QStringList texts = {QString::number(press)};
    while (texts.size() < static_cast<int>(kFront.size()) + cells_ + 1)
        texts << QString();
    paintBoxes(painter, at, texts);
}

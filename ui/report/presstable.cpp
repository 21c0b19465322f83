/*
 * Builds the table of a run's presses. table() sets the columns as press, step, phase, input,
 * cells and output, and row() gives its boxes in that order, starting from those of blankRow(), so
 * filled and blank rows agree in their first three boxes.
 */
#include "report/presstable.h"

#include "core/pressrecord.h"

#include <QCoreApplication>

namespace PressTable {

namespace {

constexpr int kCellWidth = 28;

} // namespace

ReportTable table(int cells)
{
    std::vector<ReportTable::Column> contents;
    for (int cell = 1; cell <= cells; ++cell)
        contents.push_back({.caption = QString::number(cell), .width = kCellWidth});
    return ReportTable({{.caption = QCoreApplication::translate("PressTable", "Нажатие"), .width = 64},
                        {.caption = QCoreApplication::translate("PressTable", "Шаг"), .width = 40},
                        {.caption = QCoreApplication::translate("PressTable", "Фаза"), .width = 40},
                        {.caption = QCoreApplication::translate("PressTable", "Вход"), .width = 40}},
                       QCoreApplication::translate("PressTable", "Ячейки"), contents,
                       {{.caption = QCoreApplication::translate("PressTable", "Выход"), .width = 48}});
}

// Stops after the phase, which is written with a G before it: phase 2 gives "G2".
ReportTable::Row blankRow(const PressRecord &press)
{
    return {{.text = QString::number(press.press)},
            {.text = QString::number(press.step)},
            {.text = QStringLiteral("G%1").arg(press.phase)}};
}

ReportTable::Row row(const PressRecord &press)
{
    // The input has to be pushed first, as blankRow() ends at the phase. A press with 3 cells
    // gives 3 + 1 + 3 + 1 = 8 boxes, which matches table(3).
    ReportTable::Row boxes = blankRow(press);
    boxes.push_back({.text = QString::number(press.input)});
    for (const int content : press.cells)
        boxes.push_back({.text = QString::number(content)});
    boxes.push_back({.text = QString::number(press.output)});
    return boxes;
}

} // namespace PressTable

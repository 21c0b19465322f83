/*
 * Builds the columns and the rows of the table of predicted steps. table() fixes the order of the
 * columns: step, cells, output, verdict and, on request, retake. row() pushes its boxes in that
 * same order, so a change to one must be carried over to the other.
 */
#include "report/predictiontable.h"

#include <QCoreApplication>

namespace PredictionTable {

namespace {

// Wide enough for a wrong bit with the true one beside it.
constexpr int kCellWidth = 32;

// An equal pair gives the bare digit; bit(0, 1) gives "0 (1)" and is marked.
ReportTable::Box bit(int predicted, int made)
{
    if (predicted == made)
        return {.text = QString::number(predicted)};
    return {.text = QStringLiteral("%1 (%2)").arg(predicted).arg(made), .marked = true};
}

} // namespace

ReportTable table(int cells, Retakes retakes)
{
    std::vector<ReportTable::Column> predicted;
    for (int cell = 1; cell <= cells; ++cell)
        predicted.push_back({.caption = QString::number(cell), .width = kCellWidth});
    predicted.push_back({.caption = QCoreApplication::translate("PredictionTable", "Выход"), .width = 48});
    std::vector<ReportTable::Column> back = {
        {.caption = QCoreApplication::translate("PredictionTable", "Верно"), .width = 48}};
    // row() adds its last box by check.retake alone and does not know this choice, so a table that
    // takes a repeated check needs Retakes::Marked to have a column for it.
    if (retakes == Retakes::Marked)
        back.push_back({.caption = QCoreApplication::translate("PredictionTable", "Повтор"), .width = 56});
    return ReportTable({{.caption = QCoreApplication::translate("PredictionTable", "Шаг"), .width = 40}},
                       QCoreApplication::translate("PredictionTable", "Прогноз"), predicted, back);
}

ReportTable::Row row(const Exercise::Check &check)
{
    ReportTable::Row boxes = {{.text = QString::number(check.step)}};
    // The index runs over the predicted cells, so made.cells must hold at least as many.
    for (std::size_t cell = 0; cell < check.predicted.cells.size(); ++cell)
        boxes.push_back(bit(check.predicted.cells[cell], check.made.cells[cell]));
    boxes.push_back(bit(check.predicted.output, check.made.output));
    boxes.push_back({.text = check.wholeRight() ? QCoreApplication::translate("PredictionTable", "да")
                                                : QCoreApplication::translate("PredictionTable", "нет")});
    if (check.retake)
        boxes.push_back({.text = QCoreApplication::translate("PredictionTable", "повтор")});
    return boxes;
}

ReportTable::Row blankRow(int step)
{
    return {{.text = QString::number(step)}};
}

} // namespace PredictionTable

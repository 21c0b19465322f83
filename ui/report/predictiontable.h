#pragma once

#include "core/exercise.h"
#include "report/reporttable.h"

// The steps predicted in "Проверь себя", one row a check: the step, the
// predicted contents of cells 1..k and output bit, and whether the step was
// predicted wholly right. A wrong bit is marked, with the true one beside
// it: "1 (0)". Where steps were predicted again, a last column marks those
// checks "повтор".
namespace PredictionTable {

enum class Retakes { None, Marked };

ReportTable table(int cells, Retakes retakes = Retakes::None);
ReportTable::Row row(const Exercise::Check &check);
// The row of a step, numbered, with its other boxes blank.
ReportTable::Row blankRow(int step);

} // namespace PredictionTable

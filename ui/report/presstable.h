#pragma once

#include "report/reporttable.h"

struct PressRecord;

// The table of a run, one row a press of "Шаг": the press, the step, the
// phase, the input bit, the contents of cells 1..k and the output bit.
namespace PressTable {

ReportTable table(int cells);
ReportTable::Row row(const PressRecord &press);
// The row of a press to fill in: its number, step and phase, the other
// boxes blank.
ReportTable::Row blankRow(const PressRecord &press);

} // namespace PressTable

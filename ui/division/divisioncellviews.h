#pragma once

#include "common/circuitwindows.h"

// Standard-cell views of the division circuit: every cell but the last, and
// the last cell k.
CircuitWindows::CellViews divisionCellViews();

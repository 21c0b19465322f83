#pragma once

#include "common/circuitwindows.h"

// Standard-cell views of multiplication variant 1: cell 1 when k >= 2, cells
// 2..10, and cell 1 when k = 1.
CircuitWindows::CellViews mult1CellViews();

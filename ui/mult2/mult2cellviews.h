#pragma once

#include "common/circuitwindows.h"

// Standard-cell views of multiplication variant 2: cell 1 when k >= 2, the
// cells between the first and the last, the last cell k >= 2, and cell 1
// when k = 1.
CircuitWindows::CellViews mult2CellViews();

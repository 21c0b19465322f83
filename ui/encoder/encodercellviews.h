#pragma once

#include "common/circuitwindows.h"

// Standard-cell views of the encoder: every cell but the last as the
// division draws it, and the last cell k, which adds the input to the
// feedback, gates it, and switches the output.
CircuitWindows::CellViews encoderCellViews();

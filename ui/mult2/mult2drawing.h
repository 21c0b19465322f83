#pragma once

#include "common/circuitdrawing.h"

// The block diagram of multiplication circuit 2: the input line along the
// bottom feeds the multipliers g0..gk at once; the product with g0 enters
// cell 1, and the adder after each cell adds the product with its g_i.
const CircuitDrawing::Layout &mult2Drawing();

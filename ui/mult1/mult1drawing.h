#pragma once

#include "common/circuitdrawing.h"

// The block diagram of multiplication circuit 1: the input runs along the
// bottom through the cells; each cell's output is tapped up through the
// multiplier of g(k-i) into an adder on the sum line along the top, which
// ends at the output. Cell 1 also has the multiplier of g(k) on the input.
const CircuitDrawing::Layout &mult1Drawing();

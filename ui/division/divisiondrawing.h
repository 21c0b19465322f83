#pragma once

#include "common/circuitdrawing.h"

// The block diagram of the division circuit: per cell an adder in front of
// the cell, the multiplier of g(i-1) on the feedback line along the top, and
// for the last cell the riser that carries its content back.
const CircuitDrawing::Layout &divisionDrawing();

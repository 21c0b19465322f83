#pragma once

#include "common/circuitdrawing.h"

// The block diagram of the encoder: the division's cells, adders,
// multipliers and feedback line, with no input into cell 1. On the riser
// up from the last cell stand the multiplier of g(k), the adder where a(x)
// comes in from the right, and the gate under the feedback line, drawn
// closed while the control line lets the feedback through and open once it
// cuts it; right of the riser the switch whose blade joins the output to
// a(x) (contact 1) or to the last cell (contact 2).
const CircuitDrawing::Layout &encoderDrawing();

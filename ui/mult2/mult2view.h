#pragma once

#include "common/circuitview.h"

// Multiplication circuit 2 as its window shows it: the drawing, the cells,
// the bits fed and given out, and the product b(x).
const CircuitView::Design &mult2View();

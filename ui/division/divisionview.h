#pragma once

#include "common/circuitview.h"

// The division circuit as its window shows it: the drawing, the cells, the
// bits fed and given out, and the quotient b(x) with the remainder r(x).
const CircuitView::Design &divisionView();

#pragma once

#include "common/circuitwindows.h"

// The multiplication circuit, variant 2's windows.
const CircuitWindows &mult2Windows();

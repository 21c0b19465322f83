#pragma once

#include "common/circuitwindows.h"

// The multiplication circuit, variant 1's windows.
const CircuitWindows &mult1Windows();

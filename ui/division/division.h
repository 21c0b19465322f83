#pragma once

#include "common/circuitwindows.h"

// The division circuit's windows.
const CircuitWindows &divisionWindows();

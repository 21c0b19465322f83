#pragma once

#include "common/circuitwindows.h"

// The windows of the encoder of a cyclic code.
const CircuitWindows &encoderWindows();

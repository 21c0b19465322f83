#pragma once

#include "common/circuitwindow.h"

// The window of multiplication circuit, variant 1.
class Mult1Window : public CircuitWindow {
    Q_OBJECT

public:
    explicit Mult1Window(SharedState &state);
};

#pragma once

#include "common/circuitwindow.h"

// The window of multiplication circuit, variant 2.
class Mult2Window : public CircuitWindow {
    Q_OBJECT

public:
    explicit Mult2Window(SharedState &state);
};

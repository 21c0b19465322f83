#pragma once

#include "common/circuitwindow.h"

// The division circuit window.
class DivisionWindow : public CircuitWindow {
    Q_OBJECT

public:
    explicit DivisionWindow(SharedState &state);
};

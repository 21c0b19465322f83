#pragma once

#include "common/timingdiagramwindow.h"

// The timing diagram of the division circuit.
class DivisionDiagramWindow : public TimingDiagramWindow {
    Q_OBJECT
public:
    DivisionDiagramWindow(const SharedState &state, const ClockedEngine &engine);
};

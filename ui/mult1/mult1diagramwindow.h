#pragma once

#include "common/timingdiagramwindow.h"

// The timing diagram of the multiplication circuit, variant 1.
class Mult1DiagramWindow : public TimingDiagramWindow {
    Q_OBJECT
public:
    Mult1DiagramWindow(const SharedState &state, const ClockedEngine &engine);
};

#pragma once

#include "common/timingdiagramwindow.h"

// The timing diagram of the multiplication circuit, variant 2.
class Mult2DiagramWindow : public TimingDiagramWindow {
    Q_OBJECT
public:
    Mult2DiagramWindow(const SharedState &state, const ClockedEngine &engine);
};

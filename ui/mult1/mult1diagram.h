#pragma once

#include "common/timingdiagramwindow.h"

// The timing diagram of multiplication circuit 1.
const TimingDiagramWindow::Layout &mult1Diagram();

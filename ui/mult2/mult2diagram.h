#pragma once

#include "common/timingdiagramwindow.h"

// The timing diagram of multiplication circuit 2.
const TimingDiagramWindow::Layout &mult2Diagram();

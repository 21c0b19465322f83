#pragma once

#include "common/timingdiagramwindow.h"

// The timing diagram of the division circuit.
const TimingDiagramWindow::Layout &divisionDiagram();

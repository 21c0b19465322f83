#pragma once

#include "common/circuitwindow.h"

class DivisionEngine;

// The division circuit window.
class DivisionWindow : public CircuitWindow {
    Q_OBJECT

public:
    explicit DivisionWindow(SharedState &state);

    // Where the window shows its bits and its result.
    static const ResultDisplay::Layout &resultLayout();

    const DivisionEngine &divisionEngine() const;

protected:
    void showResult() override;
};

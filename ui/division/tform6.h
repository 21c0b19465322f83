#pragma once

#include "common/circuitform.h"

class DivisionEngine;

// The division circuit window.
class Tform6 : public CircuitForm {
    Q_OBJECT

public:
    explicit Tform6(SharedState &state);

    // Where the window shows its bits and its result.
    static const ResultDisplay::Layout &resultLayout();

    const DivisionEngine &divisionEngine() const;

protected:
    void showResult() override;
};

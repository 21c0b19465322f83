#pragma once

#include "common/circuitform.h"

class DivisionEngine;

// The division circuit window.
class Tform6 : public CircuitForm {
    Q_OBJECT

public:
    explicit Tform6(SharedState &state);

    const DivisionEngine &divisionEngine() const;

protected:
    void showResult() override;
};

#pragma once

#include "common/circuitform.h"

// The window of multiplication circuit, variant 1.
class TForm4 : public CircuitForm {
    Q_OBJECT

public:
    explicit TForm4(SharedState &state);

    // Where the window shows its bits and its result.
    static const ResultDisplay::Layout &resultLayout();
};

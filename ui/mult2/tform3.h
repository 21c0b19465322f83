#pragma once

#include "common/circuitform.h"

// The window of multiplication circuit, variant 2.
class TForm3 : public CircuitForm {
    Q_OBJECT

public:
    explicit TForm3(SharedState &state);

    // Where the window shows its bits and its result.
    static const ResultDisplay::Layout &resultLayout();
};

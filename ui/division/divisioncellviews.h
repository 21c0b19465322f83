#pragma once

#include "common/standardcellview.h"

// Standard-cell views of the division circuit: every cell but the last, and
// the last cell k.
class DivisionCellView : public StandardCellView {
    Q_OBJECT
public:
    DivisionCellView();
};

class DivisionLastCellView : public StandardCellView {
    Q_OBJECT
public:
    DivisionLastCellView();
};

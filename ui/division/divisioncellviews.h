#pragma once

#include "common/standardcellform.h"

// Standard-cell views of the division circuit: every cell but the last, and
// the last cell k.
class TForm12 : public StandardCellForm {
    Q_OBJECT
public:
    TForm12();
};

class TForm13 : public StandardCellForm {
    Q_OBJECT
public:
    TForm13();
};

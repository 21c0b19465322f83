#pragma once

#include "common/standardcellform.h"

// Standard-cell views of multiplication variant 1: cell 1 when k >= 2, cells
// 2..10, and cell 1 when k = 1.
class TForm5 : public StandardCellForm {
    Q_OBJECT
public:
    TForm5();
};

class TForm8 : public StandardCellForm {
    Q_OBJECT
public:
    TForm8();
};

class TForm16 : public StandardCellForm {
    Q_OBJECT
public:
    TForm16();
};

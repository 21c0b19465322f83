#pragma once

#include "common/standardcellview.h"

// Standard-cell views of multiplication variant 2: cell 1 when k >= 2, the
// cells between the first and the last, the last cell k >= 2, and cell 1
// when k = 1.
class Mult2FirstCellView : public StandardCellView {
    Q_OBJECT
public:
    Mult2FirstCellView();
};

class Mult2CellView : public StandardCellView {
    Q_OBJECT
public:
    Mult2CellView();
};

class Mult2LastCellView : public StandardCellView {
    Q_OBJECT
public:
    Mult2LastCellView();
};

class Mult2OnlyCellView : public StandardCellView {
    Q_OBJECT
public:
    Mult2OnlyCellView();
};

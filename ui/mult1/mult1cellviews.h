#pragma once

#include "common/standardcellview.h"

// Standard-cell views of multiplication variant 1: cell 1 when k >= 2, cells
// 2..10, and cell 1 when k = 1.
class Mult1FirstCellView : public StandardCellView {
    Q_OBJECT
public:
    Mult1FirstCellView();
};

class Mult1CellView : public StandardCellView {
    Q_OBJECT
public:
    Mult1CellView();
};

class Mult1OnlyCellView : public StandardCellView {
    Q_OBJECT
public:
    Mult1OnlyCellView();
};

#pragma once

#include "common/standardcellform.h"

// Standard-cell views of multiplication variant 2: cell 1 when k >= 2, the
// cells between the first and the last, the last cell k >= 2, and cell 1
// when k = 1.
class TForm9 : public StandardCellForm {
    Q_OBJECT
public:
    TForm9();
};

class TForm10 : public StandardCellForm {
    Q_OBJECT
public:
    TForm10();
};

class TForm11 : public StandardCellForm {
    Q_OBJECT
public:
    TForm11();
};

class TForm15 : public StandardCellForm {
    Q_OBJECT
public:
    TForm15();
};

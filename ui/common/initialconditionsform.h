#pragma once

#include "returnform.h"

// The dialog in which the user sets the initial content of each cell.
class InitialConditionsForm : public ReturnForm {
    Q_OBJECT

public:
    explicit InitialConditionsForm(const FormFrame &frame);
};

class TForm25 : public InitialConditionsForm {
    Q_OBJECT
public:
    TForm25();
};

class TForm26 : public InitialConditionsForm {
    Q_OBJECT
public:
    TForm26();
};

class TForm27 : public InitialConditionsForm {
    Q_OBJECT
public:
    TForm27();
};

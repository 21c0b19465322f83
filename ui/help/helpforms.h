#pragma once

#include "widgets/returnform.h"

// The help windows; each is left by "Убрать справку".
class HelpForm : public ReturnForm {
    Q_OBJECT

public:
    explicit HelpForm(const FormFrame &frame);
};

class TForm19 : public HelpForm {
    Q_OBJECT
public:
    TForm19();
};

class TForm20 : public HelpForm {
    Q_OBJECT
public:
    TForm20();
};

class TForm21 : public HelpForm {
    Q_OBJECT
public:
    TForm21();
};

class TForm22 : public HelpForm {
    Q_OBJECT
public:
    TForm22();
};

class TForm23 : public HelpForm {
    Q_OBJECT
public:
    TForm23();
};

#pragma once

#include "help/simplehelpform.h"
#include "help/tabbedhelpform.h"

// The help of the g(x) entry window.
class TForm19 : public SimpleHelpForm {
    Q_OBJECT
public:
    TForm19();
};

// The help of the a(x) entry window.
class TForm20 : public SimpleHelpForm {
    Q_OBJECT
public:
    TForm20();
};

// The help of the division window, which always opens on the circuit page.
class TForm21 : public TabbedHelpForm {
    Q_OBJECT
public:
    TForm21();

protected:
    void activated() override;
};

// The help of the multiplication-2 window; it keeps the page last chosen.
class TForm22 : public TabbedHelpForm {
    Q_OBJECT
public:
    TForm22();
};

// The help of the multiplication-1 window; it keeps the page last chosen.
class TForm23 : public TabbedHelpForm {
    Q_OBJECT
public:
    TForm23();
};

#pragma once

#include "help/simplehelpwindow.h"
#include "help/tabbedhelpwindow.h"

// The help of the g(x) entry window.
class GEntryHelpWindow : public SimpleHelpWindow {
    Q_OBJECT
public:
    GEntryHelpWindow();
};

// The help of the a(x) entry window.
class AEntryHelpWindow : public SimpleHelpWindow {
    Q_OBJECT
public:
    AEntryHelpWindow();
};

// The help of the division window, which always opens on the circuit page.
class DivisionHelpWindow : public TabbedHelpWindow {
    Q_OBJECT
public:
    DivisionHelpWindow();

protected:
    void activated() override;
};

// The help of the multiplication-2 window; it keeps the page last chosen.
class Mult2HelpWindow : public TabbedHelpWindow {
    Q_OBJECT
public:
    Mult2HelpWindow();
};

// The help of the multiplication-1 window; it keeps the page last chosen.
class Mult1HelpWindow : public TabbedHelpWindow {
    Q_OBJECT
public:
    Mult1HelpWindow();
};

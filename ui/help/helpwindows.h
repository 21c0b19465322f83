#pragma once

#include "help/simplehelpwindow.h"

// The help of the g(x) entry window.
class GEntryHelpWindow : public SimpleHelpWindow {
    Q_OBJECT
public:
    GEntryHelpWindow();

    static const Design &design();
};

// The help of the a(x) entry window.
class AEntryHelpWindow : public SimpleHelpWindow {
    Q_OBJECT
public:
    AEntryHelpWindow();

    static const Design &design();
};

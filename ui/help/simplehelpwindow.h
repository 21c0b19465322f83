#pragma once

#include "help/helpwindow.h"
#include "widgets/controls.h"

// The help of an entry window: one text on a white panel, not scrollable.
class SimpleHelpWindow : public HelpWindow {
    Q_OBJECT

public:
    struct Design {
        FormFrame frame;
        QRect panel;
        ControlSpec box;
        // The text is written for g(x); the a(x) entry shows it with its own
        // polynomial.
        const char *polynomial;
    };

    explicit SimpleHelpWindow(const Design &design);
};

#pragma once

#include "help/helpwindow.h"
#include "widgets/controls.h"

// The help of an entry window: one text on a white panel, not scrollable.
class SimpleHelpWindow : public HelpWindow {
    Q_OBJECT

public:
    // The text, written for g(x).
    static constexpr const char *kText = "text-a.txt";

    struct Design {
        FormFrame frame;
        QRect panel;
        ControlSpec box;
        // The a(x) entry shows the text with its own polynomial.
        const char *polynomial;
    };

    explicit SimpleHelpWindow(const Design &design);
};

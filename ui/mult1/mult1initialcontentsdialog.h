#pragma once

#include "common/initialcontentsdialog.h"

// The cells of the multiplication circuit, variant 1 set one by one before a run.
class Mult1InitialContentsDialog : public InitialContentsDialog {
    Q_OBJECT
public:
    explicit Mult1InitialContentsDialog(SharedState &state);
};

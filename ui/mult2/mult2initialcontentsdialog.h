#pragma once

#include "common/initialcontentsdialog.h"

// The cells of the multiplication circuit, variant 2 set one by one before a run.
class Mult2InitialContentsDialog : public InitialContentsDialog {
    Q_OBJECT
public:
    explicit Mult2InitialContentsDialog(SharedState &state);
};

#pragma once

#include "common/initialcontentsdialog.h"

// The cells of the division circuit set one by one before a run.
class DivisionInitialContentsDialog : public InitialContentsDialog {
    Q_OBJECT
public:
    explicit DivisionInitialContentsDialog(SharedState &state);
};

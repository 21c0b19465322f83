#pragma once

#include "common/initialcontentsdialog.h"

// The dialog in which the cells of multiplication circuit 2 are set one by one before a run.
const InitialContentsDialog::Layout &mult2InitialContents();

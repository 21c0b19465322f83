#pragma once

#include "common/initialcontentsdialog.h"

// The dialog in which the cells of multiplication circuit 1 are set one by one before a run.
const InitialContentsDialog::Layout &mult1InitialContents();

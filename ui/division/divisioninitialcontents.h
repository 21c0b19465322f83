#pragma once

#include "common/initialcontentsdialog.h"

// The dialog in which the cells of the division circuit are set one by one before a run.
const InitialContentsDialog::Layout &divisionInitialContents();

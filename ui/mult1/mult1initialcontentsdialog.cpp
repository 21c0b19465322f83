/*
 * Passes the fixed frame and a first-to-last tab order to the shared dialog base.
 */
#include "mult1/mult1initialcontentsdialog.h"

Mult1InitialContentsDialog::Mult1InitialContentsDialog(SharedState &state)
    : InitialContentsDialog({.name = "TForm25", .caption = kCaption, .position = {167, 146}, .size = {359, 53}},
                            TabOrder::FirstToLast, state)
{
}

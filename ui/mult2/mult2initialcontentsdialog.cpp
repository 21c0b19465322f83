/*
 * Passes the fixed frame and a from-the-second tab order to the shared dialog base.
 */
#include "mult2/mult2initialcontentsdialog.h"

Mult2InitialContentsDialog::Mult2InitialContentsDialog(SharedState &state)
    : InitialContentsDialog({.name = "TForm26", .caption = kCaption, .position = {170, 139}, .size = {359, 53}},
                            TabOrder::FromSecond, state)
{
}

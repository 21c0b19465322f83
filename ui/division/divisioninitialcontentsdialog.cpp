/*
 * Sets up the base dialog with the division circuit's frame, tab order and shared state.
 */
#include "division/divisioninitialcontentsdialog.h"

DivisionInitialContentsDialog::DivisionInitialContentsDialog(SharedState &state)
    : InitialContentsDialog({.name = "TForm27", .caption = kCaption, .position = {191, 153}, .size = {364, 53}},
                            TabOrder::FromSecond, state)
{
}

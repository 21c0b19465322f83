/*
 * Supplies the fixed frame and tab order of the dialog that sets the division cells.
 */
#include "division/divisioninitialcontents.h"

const InitialContentsDialog::Layout &divisionInitialContents()
{
    // Built once, on the first call, and shared by later callers.
    static const InitialContentsDialog::Layout kLayout{
        .frame = {.name = "TForm27",
                  .caption = InitialContentsDialog::kCaption,
                  .position = {191, 153},
                  .size = {364, 53}},
        .tabOrder = InitialContentsDialog::TabOrder::FromSecond,
    };
    return kLayout;
}

/*
 * Supplies the fixed layout of the dialog for the cells of circuit 2.
 */
#include "mult2/mult2initialcontents.h"

const InitialContentsDialog::Layout &mult2InitialContents()
{
    // The tab order differs from circuit 1, which uses FirstToLast.
    static const InitialContentsDialog::Layout kLayout{
        .frame = {.name = "TForm26",
                  .caption = InitialContentsDialog::kCaption,
                  .position = {170, 139},
                  .size = {359, 53}},
        .tabOrder = InitialContentsDialog::TabOrder::FromSecond,
    };
    return kLayout;
}

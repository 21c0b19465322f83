/*
 * Supplies the fixed layout of the dialog for the cells of circuit 1, built on the first call and
 * shared by later ones.
 */
#include "mult1/mult1initialcontents.h"

const InitialContentsDialog::Layout &mult1InitialContents()
{
    static const InitialContentsDialog::Layout kLayout{
        .frame = {.name = "TForm25",
                  .caption = InitialContentsDialog::kCaption,
                  .position = {167, 146},
                  .size = {359, 53}},
        .tabOrder = InitialContentsDialog::TabOrder::FirstToLast,
    };
    return kLayout;
}

/*
 * Supplies the frame and label positions of circuit 1's timing diagram as one shared layout.
 */
#include "mult1/mult1diagram.h"

const TimingDiagramWindow::Layout &mult1Diagram()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const TimingDiagramWindow::Layout kLayout{
        .frame = {.name = "TForm18",
                  .caption = TimingDiagramWindow::kCaption,
                  .position = {25, 20},
                  .size = {591, 415},
                  .border = FormFrame::Border::Sizeable},
        .lineWidth = 521,
        .clockLabelLeft = 552,
        .cellLabelLeft = 544,
    };
    return kLayout;
}

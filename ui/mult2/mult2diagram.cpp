/*
 * Supplies the fixed measures of the circuit 2 timing diagram.
 */
#include "mult2/mult2diagram.h"

const TimingDiagramWindow::Layout &mult2Diagram()
{
    // Both label columns, at 536 and 544, must stay inside the 592-pixel frame width.
    static const TimingDiagramWindow::Layout kLayout{
        .frame = {.name = "TForm17",
                  .caption = TimingDiagramWindow::kCaption,
                  .position = {23, 66},
                  .size = {592, 416},
                  .border = FormFrame::Border::Sizeable},
        .lineWidth = 513,
        .clockLabelLeft = 544,
        .cellLabelLeft = 536,
    };
    return kLayout;
}

/*
 * Supplies the fixed measures of the division timing diagram, with clock and cell labels both
 * starting at 408.
 */
#include "division/divisiondiagram.h"

const TimingDiagramWindow::Layout &divisionDiagram()
{
    // Built on the first call; later calls return the same object.
    static const TimingDiagramWindow::Layout kLayout{
        .frame = {.name = "TForm14",
                  .caption = TimingDiagramWindow::kCaption,
                  .position = {120, 29},
                  .size = {463, 415},
                  .border = FormFrame::Border::Sizeable},
        .lineWidth = 385,
        .clockLabelLeft = 408,
        .cellLabelLeft = 408,
    };
    return kLayout;
}

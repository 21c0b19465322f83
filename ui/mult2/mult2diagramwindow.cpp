/*
 * Passes the frame and measures of the circuit 2 diagram to the shared timing window, together
 * with the state and the engine, both taken by const reference.
 */
#include "mult2/mult2diagramwindow.h"

Mult2DiagramWindow::Mult2DiagramWindow(const SharedState &state, const ClockedEngine &engine)
    : TimingDiagramWindow({.frame = {.name = "TForm17",
                                     .caption = kCaption,
                                     .position = {23, 66},
                                     .size = {592, 416},
                                     .border = FormFrame::Border::Sizeable},
                           .lineWidth = 513,
                           .clockLabelLeft = 544,
                           .cellLabelLeft = 536},
                          state, engine)
{
}

/*
 * Opens the timing diagram of multiplication circuit 1 by passing fixed measurements, the shared
 * state and the engine to the general diagram window.
 */
#include "mult1/mult1diagramwindow.h"

// The same numbers stand in mult1Diagram(); a change here does not reach that layout.
Mult1DiagramWindow::Mult1DiagramWindow(const SharedState &state, const ClockedEngine &engine)
    : TimingDiagramWindow({.frame = {.name = "TForm18",
                                     .caption = kCaption,
                                     .position = {25, 20},
                                     .size = {591, 415},
                                     .border = FormFrame::Border::Sizeable},
                           .lineWidth = 521,
                           .clockLabelLeft = 552,
                           .cellLabelLeft = 544},
                          state, engine)
{
}

/*
 * Sets up the division timing diagram window from a layout written in place, using the same
 * measures as divisionDiagram().
 */
#include "division/divisiondiagramwindow.h"

// The layout argument is a temporary that ends with the base constructor's call, so no reference
// to it may be kept.
DivisionDiagramWindow::DivisionDiagramWindow(const SharedState &state, const ClockedEngine &engine)
    : TimingDiagramWindow({.frame = {.name = "TForm14",
                                     .caption = kCaption,
                                     .position = {120, 29},
                                     .size = {463, 415},
                                     .border = FormFrame::Border::Sizeable},
                           .lineWidth = 385,
                           .clockLabelLeft = 408,
                           .cellLabelLeft = 408},
                          state, engine)
{
}

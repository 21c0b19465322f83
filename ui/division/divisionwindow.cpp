#include "division/divisionwindow.h"

#include "division/divisionview.h"

namespace {

// The caption's "Co" is a Latin C and o, and it has no blank before "(":
// kept as designed.
const CircuitWindow::Design kDesign{
    .name = "Tform6",
    .caption = QT_TRANSLATE_NOOP("Design", "Coстояние выходов(схема деления)"),
    .position = {117, 99},
    .menu = {.diagram = "N11", .modes = "N16", .allOnes = "N41", .userSet = "N51", .help = "N21", .exit = "N31"},
    .stepButton = {192, 200},
    .view = divisionView(),
};

} // namespace

DivisionWindow::DivisionWindow(SharedState &state)
    : CircuitWindow(kDesign, state)
{
}

#include "moc_divisionwindow.cpp"

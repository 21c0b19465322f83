/*
 * Binds the name, place, menu and view of circuit 1 to the shared window class, which gets them
 * through the constructor.
 */
#include "mult1/mult1window.h"

#include "mult1/mult1view.h"

namespace {

// Each menu name is tied to its role, so the numbers need not run in order.
const CircuitWindow::Design kDesign{
    .name = "TForm4",
    .caption = QT_TRANSLATE_NOOP("Design", "Состояние выходов (схема умножения 1)"),
    .position = {120, 114},
    .menu = {.diagram = "N1", .modes = "N2", .allOnes = "N5", .userSet = "N6", .help = "N3", .exit = "N4"},
    .stepButton = {192, 192},
    .view = mult1View(),
};

} // namespace

Mult1Window::Mult1Window(SharedState &state)
    : CircuitWindow(kDesign, state)
{
}

#include "moc_mult1window.cpp"

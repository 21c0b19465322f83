/*
 * Binds the name, place, menu and view of circuit 2 to the shared window class.
 */
#include "mult2/mult2window.h"

#include "mult2/mult2view.h"

namespace {

// The caption is only marked for translation here; the stored text is the source string.
const CircuitWindow::Design kDesign{
    .name = "TForm3",
    .caption = QT_TRANSLATE_NOOP("Design", "Состояние выходов (схема умножения 2)"),
    .position = {104, 94},
    .menu = {.diagram = "N1", .modes = "N2", .allOnes = "N5", .userSet = "N6", .help = "N3", .exit = "N4"},
    .stepButton = {200, 208},
    .view = mult2View(),
};

} // namespace

Mult2Window::Mult2Window(SharedState &state)
    : CircuitWindow(kDesign, state)
{
}

#include "moc_mult2window.cpp"

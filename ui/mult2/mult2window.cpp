#include "mult2/mult2window.h"

#include "mult2/mult2drawing.h"

namespace {

const ResultDisplay::Layout kResult{
    .outputNames = {"Label22", "label23", "Label24", "Label25", "Label26", "Label27", "Label28", "Label29", "Label30",
                    "Label31"},
    .firstOutput = {80, 8},
    .input = {"Label32", {8, 144, 6, 13}, "0"},
    .captions = {{"Label33", {16, 160, 124, 13}, "Получаемый многочлен:"}, {"Label35", {144, 160, 23, 13}, "b(x)="}},
    .product = {{"Label37", {168, 160}, ResultRows::kLineCaption, 152, ResultRows::kProductRow},
                {"Label54", {168, 184}, ResultRows::kSecondLineCaption, 176, ResultRows::kSecondRow}},
};

const CircuitWindow::Design kDesign{
    .circuit = Circuit::Multiplication2,
    .frame = {.name = "TForm3",
              .caption = "Состояние выходов (схема умножения 2)",
              .position = {104, 94},
              .size = {453, 245}},
    .menu = {.diagram = "N1", .modes = "N2", .allOnes = "N5", .userSet = "N6", .help = "N3", .exit = "N4"},
    .cells = {.panels = {"Panel1", "Panel2", "Panel7", "Panel5", "Panel8", "Panel10", "Panel11", "Panel12", "Panel13",
                         "Panel3"},
              .contents = {"Label12", "Label13", "Label14", "Label15", "Label16", "Label17", "Label18", "Label19",
                           "Label20", "Label21"},
              .firstCell = {32, 48},
              .step = {40, 0}},
    .stepButton = {200, 208},
    .result = kResult,
    .drawing = mult2Drawing(),
};

} // namespace

const ResultDisplay::Layout &Mult2Window::resultLayout()
{
    return kResult;
}

Mult2Window::Mult2Window(SharedState &state)
    : CircuitWindow(kDesign, state)
{
}

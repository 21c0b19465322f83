/*
 * Sets out the division circuit's display as constant tables of positions and label names.
 * divisionView() joins the result table with the block diagram into one design, built on the first
 * call and shared by later ones.
 */
#include "division/divisionview.h"

#include "division/divisiondrawing.h"

namespace {

// The designed caption of the quotient, which the multiplications give
// their product.
constexpr DisambiguatedText kQuotient = QT_TRANSLATE_NOOP3("Design", "Получаемый многочлен:", "the quotient");

// The quotient takes the product slot. Each row is spaced by its texts: the remainder's caption
// spans x 16 to 61, "r(x)=" 64 to 84, and the polynomial starts at 88, so a wider caption moves
// the rest.
const ResultDisplay::Layout kResult{
    .outputNames = {"Label22", "Label23", "Label24", "Label25", "Label26", "Label27", "Label28", "Label29", "Label30",
                    "Label31"},
    .firstOutput = {80, 16},
    .input = {"Label32", {16, 96, 6, 13}, "0"},
    .product = {.caption = {"Label33", {16, 152, 124, 13}, kQuotient.source, "", kQuotient.disambiguation},
                .name = {"Label35", {144, 152, 23, 13}, "b(x)="},
                .lines = {{"Label37", {168, 152}, ResultRows::kLineCaption, 144, ResultRows::kProductRow}}},
    .remainder = ResultDisplay::Result{
        .caption = {"Label34", {16, 176, 45, 13}, QT_TRANSLATE_NOOP("Design", "Остаток:")},
        .name = {"Label49", {64, 176, 20, 13}, "r(x)="},
        .lines = {{"Label54", {88, 176}, ResultRows::kLineCaption, 168, ResultRows::kSecondRow}}},
};

} // namespace

const CircuitView::Design &divisionView()
{
    // Cells stand 40 apart from x = 40, which puts the tenth at 400, inside the width of 461.
    static const CircuitView::Design kView{
        .circuit = Circuit::Division,
        .size = {461, 236},
        .cells = {.panels = {"Panel1", "Panel2", "Panel3", "Panel4", "Panel5", "Panel6", "Panel7", "Panel8", "Panel9",
                             "Panel10"},
                  .contents = {"Label12", "Label13", "Label14", "Label15", "Label16", "Label17", "Label18", "Label19",
                               "Label20", "Label21"},
                  .firstCell = {40, 104},
                  .step = {40, 0}},
        .result = kResult,
        .drawing = divisionDrawing(),
    };
    return kView;
}

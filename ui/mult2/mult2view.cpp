/*
 * Holds the fixed layout of the view of multiplication circuit 2 and hands it out through one
 * function, which joins the drawing from mult2Drawing() with the cell names and the result
 * captions set here.
 */
#include "mult2/mult2view.h"

#include "mult2/mult2drawing.h"

namespace {

// The designed caption, which the division gives its quotient.
constexpr DisambiguatedText kProduct = QT_TRANSLATE_NOOP3("Design", "Получаемый многочлен:", "the product");

const ResultDisplay::Layout kResult{
    .outputNames = {"Label22", "label23", "Label24", "Label25", "Label26", "Label27", "Label28", "Label29", "Label30",
                    "Label31"},
    .firstOutput = {80, 8},
    .input = {"Label32", {8, 144, 6, 13}, "0"},
    .product = {.caption = {"Label33", {16, 160, 124, 13}, kProduct.source, "", kProduct.disambiguation},
                .name = {"Label35", {144, 160, 23, 13}, "b(x)="},
                .lines = {{"Label37", {168, 160}, ResultRows::kLineCaption, 152, ResultRows::kProductRow},
                          {"Label54", {168, 184}, ResultRows::kSecondLineCaption, 176, ResultRows::kSecondRow}}},
};

} // namespace

const CircuitView::Design &mult2View()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid. The name lists run in order of position, not of number: Panel7 comes before Panel5,
    // and Panel3 is last. With a step of 40 from x = 32, the tenth cell stands at 32 + 9 * 40 =
    // 392.
    static const CircuitView::Design kView{
        .circuit = Circuit::Multiplication2,
        .size = {453, 245},
        .cells = {.panels = {"Panel1", "Panel2", "Panel7", "Panel5", "Panel8", "Panel10", "Panel11", "Panel12",
                             "Panel13", "Panel3"},
                  .contents = {"Label12", "Label13", "Label14", "Label15", "Label16", "Label17", "Label18", "Label19",
                               "Label20", "Label21"},
                  .firstCell = {32, 48},
                  .step = {40, 0}},
        .result = kResult,
        .drawing = mult2Drawing(),
    };
    return kView;
}

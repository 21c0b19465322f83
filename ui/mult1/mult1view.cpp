/*
 * Builds the design that a CircuitView draws for Circuit::Multiplication1. The names and places of
 * the output bits, the input bit and the product lines sit in a constant, which mult1View combines
 * with the cell panels and the drawing from mult1Drawing.
 */
#include "mult1/mult1view.h"

#include "mult1/mult1drawing.h"

namespace {

// The designed caption, which the division gives its quotient.
constexpr DisambiguatedText kProduct = QT_TRANSLATE_NOOP3("Design", "Получаемый многочлен:", "the product");

// The caption passes on the source text and its disambiguation, because Qt looks up a translation
// by both. Output names are listed in display order, not by number: Label25 comes first.
const ResultDisplay::Layout kResult{
    .outputNames = {"Label25", "Label23", "Label24", "Label2", "Label26", "Label27", "Label28", "Label29", "Label30",
                    "Label31"},
    .firstOutput = {72, 16},
    .input = {"Label32", {16, 112, 6, 13}, "0"},
    .product = {.caption = {"Label33", {16, 136, 124, 13}, kProduct.source, "", kProduct.disambiguation},
                .name = {"Label35", {144, 136, 23, 13}, "b(x)="},
                .lines = {{"Label37", {168, 136}, ResultRows::kLineCaption, 128, ResultRows::kProductRow},
                          {"Label54", {168, 160}, ResultRows::kSecondLineCaption, 152, ResultRows::kSecondRow}}},
};

} // namespace

const CircuitView::Design &mult1View()
{
    // The panels of cells 4 and 5 are Panel5 and Panel4.
    static const CircuitView::Design kView{
        .circuit = Circuit::Multiplication1,
        .size = {447, 230},
        .cells = {.panels = {"Panel1", "Panel2", "Panel3", "Panel5", "Panel4", "Panel6", "Panel7", "Panel8", "Panel9",
                             "Panel10"},
                  .contents = {"Label12", "Label13", "Label14", "Label15", "Label16", "Label17", "Label18", "Label19",
                               "Label20", "Label21"},
                  .firstCell = {32, 96},
                  .step = {40, 0},
                  .contentOnMenuColour = 1,
                  .contentHiddenUntilSetUp = 9},
        .result = kResult,
        .drawing = mult1Drawing(),
    };
    // Built once, on the first call; later calls return the same object.
    return kView;
}

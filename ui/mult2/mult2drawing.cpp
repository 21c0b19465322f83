#include "mult2/mult2drawing.h"

namespace {

using Kind = CircuitDrawing::Kind;
using Numbered = CircuitDrawing::Numbered;
// Every element belongs to one cell only, whether or not it is the last.
constexpr unsigned kCell = CircuitDrawing::Middle | CircuitDrawing::Last;

// The green numbers of the points 1, 2 and 3: by a formula from cell 2 on,
// written out for cell 1.
CircuitDrawing::Row pointLabel(const char *caption, QPoint at, Numbered numbered, const char *inFirstCell = nullptr)
{
    CircuitDrawing::Row row = CircuitDrawing::pointLabel(caption, {inFirstCell}, at);
    row.numbered = numbered;
    return row;
}

} // namespace

const CircuitDrawing::Layout &mult2Drawing()
{
    // Arrow heads come first, so that the lines they sit on are drawn over
    // their silver ground.
    static const CircuitDrawing::Layout layout{
        .cellStep = {40, 0},
        .rows = {
            // Into the multipliers, and into the adders.
            {.kind = Kind::ArrowUp, .names = {"Image1"}, .atFirstCell = {16, 112, 20, 10}, .shown = kCell},
            {.kind = Kind::ArrowUp,
             .numbered = {.prefix = "Image", .plus = 1},
             .atFirstCell = {56, 112, 20, 10},
             .shown = kCell},
            {.kind = Kind::ArrowRight,
             .numbered = {.prefix = "Image", .plus = 11},
             .atFirstCell = {48, 16, 10, 20},
             .shown = kCell},

            // The input line: every cell's copy starts at the left, so that
            // those shown reach to the last multiplier. The pointer never
            // colours it.
            {.numbered = {.prefix = "Shape", .plus = 21},
             .atFirstCell = {8, 136, 17 + 40, 1},
             .repeat = CircuitDrawing::Repeat::Stretch,
             .shown = kCell},

            // The multiplier g0 and what joins it to cell 1.
            {.names = {"Shape32"}, .atFirstCell = {24, 112, 1, 25}, .shown = kCell, .highlighted = kCell},
            {.kind = Kind::Circle,
             .names = {"Shape11"},
             .atFirstCell = {8, 88, 33, 25},
             .shown = kCell,
             .highlighted = kCell},
            {.kind = Kind::Label,
             .names = {"Label1"},
             .atFirstCell = {24, 96, 6, 13},
             .shown = kCell,
             .colour = Qt::blue,
             .caption = "0",
             .coefficient = CellGate::Second},
            {.names = {"Shape33"}, .atFirstCell = {24, 64, 1, 25}, .shown = kCell, .highlighted = kCell},
            {.names = {"Shape34"}, .atFirstCell = {24, 64, 9, 1}, .shown = kCell, .highlighted = kCell},

            // From the adder of the cell before down into the cell.
            {.numbered = {.prefix = "Shape", .times = 5, .plus = 29, .from = 2},
             .atFirstCell = {40, 24, 1, 25},
             .shown = kCell,
             .highlighted = kCell},
            // From the cell up and through its adder to the next cell.
            {.names = {"Shape35"},
             .numbered = {.prefix = "Shape", .times = 5, .plus = 30, .from = 2},
             .atFirstCell = {48, 24, 1, 25},
             .shown = kCell,
             .highlighted = kCell},
            {.names = {"Shape36"},
             .numbered = {.prefix = "Shape", .times = 5, .plus = 31, .from = 2},
             .atFirstCell = {48, 24, 33, 1},
             .shown = kCell,
             .highlighted = kCell},
            {.kind = Kind::Circle,
             .numbered = {.prefix = "Shape"},
             .atFirstCell = {56, 8, 17, 33},
             .shown = kCell,
             .highlighted = kCell},

            // The multiplier g_i of cell i, from the input line up to the
            // adder.
            {.names = {"Shape37"},
             .numbered = {.prefix = "Shape", .times = 5, .plus = 32, .from = 2},
             .atFirstCell = {64, 16, 1, 73},
             .shown = kCell,
             .highlighted = kCell},
            {.kind = Kind::Circle,
             .numbered = {.prefix = "Shape", .plus = 11},
             .atFirstCell = {48, 88, 33, 25},
             .shown = kCell,
             .highlighted = kCell},
            {.kind = Kind::Label,
             .numbered = {.prefix = "Label", .plus = 1},
             .atFirstCell = {64, 96, 6, 13},
             .shown = kCell,
             .colour = Qt::blue,
             .caption = "0",
             .coefficient = CellGate::Own},
            {.names = {"Shape38"},
             .numbered = {.prefix = "Shape", .times = 5, .plus = 33, .from = 2},
             .atFirstCell = {64, 112, 1, 25},
             .shown = kCell,
             .highlighted = kCell},

            pointLabel(" 1", {24, 72}, {}, "Label34"),
            pointLabel("1", {32, 32}, {.prefix = "Label", .times = 3, .plus = 57, .from = 2}),
            pointLabel("2", {56, 32}, {.prefix = "Label", .times = 3, .plus = 58, .from = 2}, "Label49"),
            pointLabel("3", {56, 120}, {.prefix = "Label", .times = 3, .plus = 59, .from = 2}, "Label62"),
        }};
    return layout;
}

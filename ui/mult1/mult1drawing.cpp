/*
 * Describes the drawing of multiplication circuit 1 as a table of rows, one row for a part that
 * repeats from cell to cell. A row gives the part's place at cell 1, and each further cell lies 40
 * pixels to the right; exceptions replace the computed rectangle for single cells. The position in
 * names is the cell number counted from 1, and nullptr leaves that cell out of the row. Separate
 * masks say when a part is shown and when the pointer colours it, so parts that look alike but
 * react differently need rows of their own.
 */
#include "mult1/mult1drawing.h"

namespace {

using Kind = CircuitDrawing::Kind;
// Both bits are needed: a cell is drawn whether others follow it or it is the last one. With
// Middle alone the parts of cell k would be missing, with Last alone those of the cells before it.
constexpr unsigned kCell = CircuitDrawing::Middle | CircuitDrawing::Last;
// The pointer on a cell from the second on also colours the two wires of
// the cell after it.
constexpr unsigned kWithPrevious = kCell | CircuitDrawing::NextInMiddle | CircuitDrawing::NextInLast;

} // namespace

// The multiplier circle of cell 3 lies at 48 + 2 * 40 = 128. For cell 10 the rule gives 408 with
// width 33; the exception, 400 with width 49, keeps the centre at 424. The input wires take two
// rows each because from cell 3 on they also light up for the cell before, while those of cells 1
// and 2 do not. In cell 1 the line above the multiplier is split at y 48 into Shape6 and Shape12.
// Rows with a single name, such as the multiplier of g(k), exist at cell 1 only, whose sum line
// starts at x 24 to meet Shape74.
const CircuitDrawing::Layout &mult1Drawing()
{
    // Arrow heads come first, so that the lines they sit on are drawn over
    // their silver ground and run on through them.
    static const CircuitDrawing::Layout layout{
        .cellStep = {40, 0},
        .rows = {
            {.kind = Kind::ArrowRight,
             .names = {"Image1", "Image2", "Image3", "Image4", "Image5", "Image6", "Image7", "Image8", "Image9",
                       "Image10"},
             .atFirstCell = {48, 32, 10, 20},
             .shown = kCell},
            {.kind = Kind::ArrowUp,
             .names = {"Image11", "Image12", "Image13", "Image20", "Image14", "Image15", "Image16", "Image17",
                       "Image18", "Image19"},
             .atFirstCell = {56, 48, 20, 10},
             .shown = kCell},

            // The input through the cells.
            {.names = {"Shape8", "Shape2"},
             .atFirstCell = {24, 104, 9, 1},
             .exceptions = {{1, {16, 104, 17, 1}}},
             .shown = kCell,
             .highlighted = kCell},
            {.names = {nullptr, nullptr, "Shape16", "Shape19", "Shape21", "Shape23", "Shape25", "Shape27", "Shape29",
                       "Shape31"},
             .atFirstCell = {24, 104, 9, 1},
             .shown = kCell,
             .highlighted = kWithPrevious},
            {.names = {"Shape1", "Shape15"}, .atFirstCell = {56, 104, 9, 1}, .shown = kCell, .highlighted = kCell},
            {.names = {nullptr, nullptr, "Shape18", "Shape20", "Shape22", "Shape24", "Shape26", "Shape28", "Shape30",
                       "Shape32"},
             .atFirstCell = {56, 104, 9, 1},
             .shown = kCell,
             .highlighted = kWithPrevious},

            // From each cell up through its multiplier into its adder.
            {.names = {"Shape3", "Shape17", "Shape42", "Shape43", "Shape44", "Shape45", "Shape46", "Shape47",
                       "Shape48", "Shape49"},
             .atFirstCell = {64, 88, 1, 17},
             .shown = kCell,
             .highlighted = kCell},
            {.kind = Kind::Circle,
             .names = {"Shape4", "Shape10", "Shape33", "Shape34", "Shape35", "Shape36", "Shape37", "Shape38",
                       "Shape39", "Shape40"},
             .atFirstCell = {48, 64, 33, 25},
             .exceptions = {{10, {400, 64, 49, 25}}},
             .shown = kCell,
             .highlighted = kCell},
            {.kind = Kind::Label,
             .names = {"Label1", "Label3", "Label4", "Label5", "Label6", "Label7", "Label8", "Label9", "Label10",
                       "Label11"},
             .atFirstCell = {64, 72, 6, 13},
             .shown = kCell,
             .colour = Qt::blue,
             .caption = "0",
             .coefficient = CellGate::Own},
            {.names = {"Shape6", "Shape13", "Shape59", "Shape60", "Shape61", "Shape62", "Shape63", "Shape64",
                       "Shape65", "Shape66"},
             .atFirstCell = {64, 32, 1, 33},
             .exceptions = {{1, {64, 48, 1, 17}}},
             .shown = kCell,
             .highlighted = kCell},
            {.names = {"Shape12"}, .atFirstCell = {64, 32, 1, 17}, .shown = kCell, .highlighted = kCell},
            {.kind = Kind::Circle,
             .names = {"Shape5", "Shape11", "Shape50", "Shape51", "Shape52", "Shape53", "Shape54", "Shape55",
                       "Shape56", "Shape57"},
             .atFirstCell = {56, 32, 17, 17},
             .exceptions = {{2, {96, 24, 17, 33}}, {5, {216, 24, 17, 33}}, {10, {408, 32, 33, 17}}},
             .shown = kCell,
             .highlighted = kCell},
            {.names = {"Shape9", "Shape14", "Shape58", "Shape67", "Shape68", "Shape69", "Shape70", "Shape71",
                       "Shape72", "Shape73"},
             .atFirstCell = {32, 40, 49, 1},
             .exceptions = {{1, {24, 40, 57, 1}}},
             .shown = kCell,
             .highlighted = kCell},

            // The multiplier of g(k) on the input, in front of cell 1.
            {.names = {"Shape7"}, .atFirstCell = {24, 88, 1, 17}, .shown = kCell, .highlighted = kCell},
            {.kind = Kind::Circle,
             .names = {"Shape41"},
             .atFirstCell = {8, 64, 33, 25},
             .shown = kCell,
             .highlighted = kCell},
            {.kind = Kind::Label,
             .names = {"Label22"},
             .atFirstCell = {24, 72, 6, 13},
             .shown = kCell,
             .colour = Qt::blue,
             .caption = "0",
             .coefficient = CellGate::Second},
            {.names = {"Shape74"}, .atFirstCell = {24, 40, 1, 25}, .shown = kCell, .highlighted = kCell},

            // The points 1, 2 and 3 that the standard-cell views mark too;
            // the captions of point 1 are centred with leading blanks.
            CircuitDrawing::pointLabel("  1",
                                       {"Label34", "Label62", "Label65", nullptr, nullptr, nullptr, nullptr,
                                        "Label80"},
                                       {24, 88}),
            CircuitDrawing::pointLabel(" 1",
                                       {nullptr, nullptr, nullptr, "Label68", "Label71", nullptr, "Label77", nullptr,
                                        "Label83", "Label86"},
                                       {24, 88}, {{4, {147, 88, 5, 11}}, {5, {187, 88, 5, 11}}}),
            CircuitDrawing::pointLabel("1",
                                       {nullptr, nullptr, nullptr, nullptr, nullptr, "Label74"},
                                       {24, 88}, {{6, {227, 88, 5, 11}}}),
            CircuitDrawing::pointLabel("2",
                                       {"Label36", "Label63", "Label66", "Label69", "Label72", "Label75", "Label78",
                                        "Label81", "Label84", "Label87"},
                                       {48, 48}),
            CircuitDrawing::pointLabel("3",
                                       {"Label49", "Label64", "Label67", "Label70", "Label73", "Label76", "Label79",
                                        "Label82", "Label85", "Label88"},
                                       {56, 88}),
        }};
    // The same object on each call, built on the first one. The three rows for point 1 share out
    // the ten cells without overlap: two blanks for cells 1, 2, 3 and 8, one blank for 4, 5, 7, 9
    // and 10, none for 6. Moving a name to another of these rows needs a nullptr left in its old
    // place, or the names after it slip to the wrong cells.
    return layout;
}

/*
 * Describes the division block diagram as rows of like parts, mostly with one name per cell. A
 * part's place is the row's rectangle for cell 1 moved right by 40 for every further cell, unless
 * the exceptions give that cell a rectangle of its own. Flags tell for which positions, middle or
 * last, a part is shown or highlighted, so one table serves circuits of different lengths. The
 * place in a name list picks the cell, not the number in the name: Image9 stands before Image8.
 */
#include "division/divisiondrawing.h"

namespace {

using Kind = CircuitDrawing::Kind;
// Rows shown for this flag alone have nine names, since the tenth cell can be nothing but the
// last. Their lines lead on to the next cell: for cell 1, Shape25 rises at x 56 from y 104 to 88
// and Shape26 runs to x 64, where the adder of cell 2 begins.
constexpr unsigned kMiddle = CircuitDrawing::Middle;
// Rows shown for this flag alone have ten names, as the last cell may stand at any of the ten
// places. With cell 3 as the last, the riser stands at 72 + 2 * 40 = 152 and runs from y 112 up to
// 72, the underside of the multiplier circle at place 4.
constexpr unsigned kLast = CircuitDrawing::Last;
// The multiplier of g(i-1) belongs to cell i; the last cell also shows the
// multiplier of g(k), the copy of the cell after it.
constexpr unsigned kMultiplier = CircuitDrawing::Middle | CircuitDrawing::Last | CircuitDrawing::NextInLast;
// Covers a cell in either position, for parts it has wherever it stands, such as its adder. It
// leaves out NextInLast, so these rows need ten names and not the eleven of the multiplier rows.
constexpr unsigned kCell = kMiddle | kLast;

} // namespace

// Exceptions count cells from 1 and replace the whole rectangle. The second multiplier would be at
// 16 + 40 = 56 and 33 wide; its exception widens it by 8 on both sides, to x 48 and width 49. The
// red down arrows run one place ahead of the black ones they cover: red entry 2 and the first
// entry of the middle row both stand at x 64, and Image1 is the counterpart of red entry 1. The
// feedback line's pieces are 57 wide at a step of 40, so neighbours overlap and leave no gap.
const CircuitDrawing::Layout &divisionDrawing()
{
    // Arrow heads come first, so that the lines they sit on are drawn over
    // their silver ground and run on through them; the red ones come after
    // the black ones they cover.
    static const CircuitDrawing::Layout layout{
        .cellStep = {40, 0},
        .rows = {
            {.kind = Kind::ArrowDown,
             .names = {"Image1"},
             .atFirstCell = {24, 40, 20, 10},
             .shown = CircuitDrawing::Always},
            {.kind = Kind::ArrowDown,
             .names = {"Image2", "Image3", "Image4", "Image5", "Image6", "Image7", "Image9", "Image8", "Image10"},
             .atFirstCell = {64, 40, 20, 10},
             .exceptions = {{7, {304, 40, 20, 8}}},
             .shown = kMiddle},
            {.kind = Kind::ArrowUp,
             .names = {"Image12", "Image13", "Image14", "Image15", "Image16", "Image17", "Image18", "Image19",
                       "Image20", "Image21"},
             .atFirstCell = {64, 32, 20, 10},
             .exceptions = {{6, {264, 32, 20, 17}}},
             .shown = kLast},
            {.kind = Kind::ArrowDown,
             .names = {"Image11", "Image31", "Image23", "Image24", "Image22", "Image26", "Image27", "Image28",
                       "Image29", "Image30"},
             .atFirstCell = {24, 40, 20, 10},
             .exceptions = {{6, {224, 40, 17, 10}}},
             .highlighted = kCell,
             .colour = Qt::red},
            {.kind = Kind::ArrowUp,
             .names = {"Image32", "Image33", "Image34", "Image35", "Image36", "Image37", "Image38", "Image39",
                       "Image40", "Image41"},
             .atFirstCell = {64, 32, 20, 10},
             .highlighted = kLast,
             .colour = Qt::red},

            // The adder in front of each cell.
            {.kind = Kind::Circle,
             .names = {"Shape1", "Shape4", "Shape6", "Shape8", "Shape9", "Shape12", "Shape14", "Shape16", "Shape18",
                       "Shape20"},
             .atFirstCell = {24, 72, 17, 33},
             .exceptions = {{8, {304, 80, 17, 17}}},
             .shown = kCell,
             .highlighted = kCell},
            {.names = {"Shape22", "Shape27", "Shape33", "Shape38", "Shape42", "Shape48", "Shape54", "Shape58",
                       "Shape63", "Shape71"},
             .atFirstCell = {32, 72, 1, 25},
             .shown = kCell,
             .highlighted = kCell},
            {.names = {"Shape23", "Shape28", "Shape32", "Shape37", "Shape43", "Shape47", "Shape52", "Shape57",
                       "Shape62", "Shape67"},
             .atFirstCell = {24, 88, 25, 1},
             .exceptions = {{1, {16, 88, 33, 1}}},
             .shown = kCell,
             .highlighted = kCell},
            {.names = {"Shape24", "Shape29", "Shape34", "Shape39", "Shape44", "Shape49", "Shape53", "Shape59",
                       "Shape64", "Shape68"},
             .atFirstCell = {48, 88, 1, 17},
             .shown = kCell,
             .highlighted = kCell},

            // The multipliers on the feedback line.
            {.kind = Kind::Circle,
             .names = {"Shape2", "Shape3", "Shape5", "Shape7", "Shape10", "Shape11", "Shape13", "Shape15", "Shape17",
                       "Shape19", "Shape21"},
             .atFirstCell = {16, 48, 33, 25},
             .exceptions = {{2, {48, 48, 49, 25}}, {7, {248, 48, 49, 25}}},
             .shown = kMultiplier,
             .highlighted = kMultiplier},
            {.kind = Kind::Label,
             .names = {"Label1", "Label2", "Label3", "Label4", "Label5", "Label6", "Label7", "Label8", "Label9",
                       "Label10", "Label11"},
             .atFirstCell = {32, 56, 6, 13},
             .shown = kMultiplier,
             .colour = Qt::blue,
             .caption = "0",
             .coefficient = CellGate::Own},
            {.names = {"Shape74", "Shape83", "Shape82", "Shape81", "Shape80", "Shape79", "Shape78", "Shape77",
                       "Shape76", "Shape75", "Shape73"},
             .atFirstCell = {32, 32, 1, 17},
             .shown = kMultiplier,
             .highlighted = kMultiplier},
            {.names = {"Shape72", "Shape102", "Shape103", "Shape104", "Shape105", "Shape106", "Shape107", "Shape108",
                       "Shape109", "Shape110"},
             .atFirstCell = {32, 32, 57, 1},
             .exceptions = {{10, {392, 32, 49, 1}}},
             .shown = kCell,
             .highlighted = kCell},

            // From each cell but the last up and on to the next adder.
            {.names = {"Shape25", "Shape30", "Shape35", "Shape40", "Shape45", "Shape50", "Shape55", "Shape60",
                       "Shape65"},
             .atFirstCell = {56, 88, 1, 17},
             .shown = kMiddle,
             .highlighted = kMiddle},
            {.names = {"Shape26", "Shape31", "Shape36", "Shape41", "Shape46", "Shape51", "Shape56", "Shape61",
                       "Shape66"},
             .atFirstCell = {56, 88, 9, 1},
             .shown = kMiddle,
             .highlighted = kMiddle},

            // From the last cell right and up through the multiplier of g(k)
            // to the feedback line.
            {.names = {"Shape100", "Shape84", "Shape86", "Shape88", "Shape90", "Shape92", "Shape94", "Shape96",
                       "Shape98", "Shape69"},
             .atFirstCell = {64, 112, 9, 1},
             .shown = kLast,
             .highlighted = kLast},
            {.names = {"Shape101", "Shape85", "Shape87", "Shape89", "Shape91", "Shape93", "Shape95", "Shape97",
                       "Shape99", "Shape70"},
             .atFirstCell = {72, 72, 1, 41},
             .shown = kLast,
             .highlighted = kLast},

            // The points 1, 3 and 2 that the standard-cell views mark too.
            CircuitDrawing::pointLabel("1",
                       {"Label62", "Label66", "Label65", "Label71", "Label74", "Label77", "Label80", "Label84",
                        "Label86", "Label90"},
                       {40, 72}),
            CircuitDrawing::pointLabel("3",
                       {"Label64", "Label68", "Label69", "Label73", "Label76", "Label79", "Label82", "Label85",
                        "Label88", "Label91"},
                       {56, 72}, {{10, {424, 72, 5, 11}}}),
            CircuitDrawing::pointLabel("2",
                       {"Label63", "Label67", "Label70", "Label72", "Label75", "Label78", "Label81", "Label83",
                        "Label87", "Label89"},
                       {56, 32}, {{5, {217, 32, 5, 11}}, {9, {377, 32, 5, 11}}}),
        }};
    // The table is built on the first call and the same object is returned after that. Its step of
    // 40 has to equal the cell step in divisionView(), or the lines miss the cell panels.
    return layout;
}

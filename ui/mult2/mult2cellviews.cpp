/*
 * Describes the pictures of a single cell of multiplication circuit 2 as tables of wires, boxes,
 * texts and live signal levels. The middle cell and the last cell are written out in full. The
 * first cell is a patch on the middle cell, and the only cell of a one-cell circuit is a patch on
 * the first. A change to the middle cell therefore reaches those two as well, but has to be
 * repeated by hand for the last cell. The coordinates are absolute, so a moved box needs its wires
 * and labels moved too.
 */
#include "mult2/mult2cellviews.h"

namespace {

using namespace CellTable;
constexpr auto kSizeable = FormFrame::Border::Sizeable;
// Sizes are a multiple of 8 plus 1, so that the last pixel of a box falls on the same grid as the
// wires. The gate at x = 200 covers 200 to 232, and its output wire starts at 232.
constexpr QSize kAndGate{33, 41};
// Taller than the AND gate. At y = 104 its middle is y = 128, where the output leaves, with the
// two inputs 8 above and 8 below it, at 120 and 136.
constexpr QSize kXorGate{33, 49};

// A cell between two others: its D input comes from the adder of the cell
// before, its adder output goes on to the next cell.
const StandardCellView::Layout &middleCell()
{
    // The wires trace the path of a bit. The incoming bit enters Panel1, clocked by C1, and goes
    // on to Panel2, clocked by C2, whose output is the upper input of the adder Panel3. The lower
    // input is the coefficient ANDed with the input bit in Panel5. As the adder sees only the
    // second flip-flop, a bit taken in on C1 does not reach the next cell before C2. With second
    // flip-flop 1, coefficient 1 and input bit 1, the adder gives 0. Wire lengths include the
    // corner pixel: Shape12 covers x = 144 to 152, where Shape13 begins.
    static const StandardCellView::Layout layout{
        .frame = {.name = "TForm10",
                  // "ясейки" is spelt so by design; kept as designed.
                  .caption = QT_TRANSLATE_NOOP("Design", "Внешний вид стандартной ясейки"),
                  .position = {292, 103},
                  .size = {341, 270},
                  .border = kSizeable},
        .returnItem = StandardCellView::kReturnItem,
        .wires = {{.name = "Shape6", .geometry = {16, 1, 297, 7}},
                  {.name = "Shape1", .geometry = {16, 96, 289, 1}, .clock = true},
                  {.name = "Shape2", .geometry = {16, 176, 289, 1}, .clock = true},
                  {.name = "Shape3", .geometry = {88, 152, 9, 1}, .clock = true},
                  {.name = "Shape4", .geometry = {88, 152, 1, 25}, .clock = true},
                  {.name = "Shape15", .geometry = {144, 72, 17, 1}, .clock = true},
                  {.name = "Shape16", .geometry = {144, 72, 1, 25}, .clock = true},
                  {.name = "Shape5", .geometry = {16, 192, 289, 1}},
                  {.name = "Shape11", .geometry = {16, 120, 81, 1}},
                  {.name = "Shape12", .geometry = {144, 120, 9, 1}},
                  {.name = "Shape13", .geometry = {152, 40, 1, 81}},
                  {.name = "Shape14", .geometry = {152, 40, 9, 1}},
                  {.name = "Shape17", .geometry = {208, 40, 41, 1}},
                  {.name = "Shape18", .geometry = {248, 40, 1, 81}},
                  {.name = "Shape19", .geometry = {248, 120, 9, 1}},
                  {.name = "Shape20", .geometry = {232, 136, 25, 1}},
                  {.name = "Shape21", .geometry = {184, 152, 17, 1}},
                  {.name = "Shape22", .geometry = {184, 152, 1, 41}},
                  {.name = "Shape23", .geometry = {184, 128, 17, 1}},
                  {.name = "Shape24", .geometry = {288, 128, 17, 1}}},
        .boxes = {Box{.name = "Panel1", .geometry = {{96, 104}, kFlipFlopBox}, .kind = kFlipFlop},
                  Box{.name = "Panel2", .geometry = {{160, 24}, kFlipFlopBox}, .kind = kFlipFlop},
                  Box{.name = "Panel5", .geometry = {{200, 120}, kAndGate}, .symbol = "&&"},
                  Box{.name = "Panel3", .geometry = {{256, 104}, kXorGate}, .symbol = "=1"}},
        .texts = {Text{.name = "Label20", .at = {16, 96}, .caption = "C2"},
                  Text{.name = "Label19", .at = {16, 176}, .caption = "C1"},
                  Text{.name = "Label21", .at = {80, 104}, .caption = "1", .style = kPoint},
                  Text{.name = "Label22", .at = {240, 104}, .caption = "2", .style = kPoint},
                  Text{.name = "Label23", .at = {176, 160}, .caption = "3", .style = kPoint}},
        .levels = {Level{.name = "Label2", .at = {16, 80}, .signal = S::ClockPhase2},
                   Level{.name = "Label7", .at = {16, 160}, .signal = S::ClockPhase1},
                   Level{.name = "Label1", .at = {16, 128}, .signal = S::Incoming},
                   Level{.name = "Label6", .at = {16, 200}, .signal = S::InputBit},
                   Level{.name = "Label3", .at = {152, 128}, .signal = S::FirstFlipFlop},
                   Level{.name = "Label4", .at = {216, 24}, .signal = S::SecondFlipFlop},
                   Level{.name = "Label8", .at = {184, 112}, .signal = S::Coefficient},
                   Level{.name = "Label5", .at = {296, 112}, .signal = S::XorOutput}},
        .names = {Name{.name = "Label18", .geometry = {104, 176, 30, 13}, .flipFlop = kFirst},
                  Name{.name = "Label9", .geometry = {168, 96, 30, 13}, .flipFlop = kSecond}},
    };
    return layout;
}

// Cell 1: its D input is the product of g0 with the input bit, from a
// second AND gate in front of the first flip-flop. The flip-flops are always
// TT11 and TT12, written inside their boxes.
const StandardCellView::Layout &firstCell()
{
    // Names are reused for other things here, so read each entry by its content. Label18 and
    // Label9 named the flip-flops in the middle cell; Label18 is listed as removed and then
    // returns as the fixed text TT11. Label1 and Label7 change roles: Label7 now shows g0 and
    // Label1 the level of C1, which leaves no reading for an incoming bit. Shape6 was the line
    // along the top and is now the riser from the input line at y = 192 to the new gate Panel4.
    // Shape11 is shortened to start at x = 80, where the output of that gate arrives.
    static const StandardCellView::Layout layout = StandardCellView::patched(
        middleCell(),
        {.frame = {.name = "TForm9",
                   .caption = kCaption,
                   .position = {282, 109},
                   .size = {336, 268},
                   .border = kSizeable,
                   .buttons = FormFrame::SystemMenu | FormFrame::Minimize | FormFrame::Maximize | FormFrame::Help},
         .removed = {"Label9", "Label18"},
         .wires = {{.name = "Shape27", .geometry = {8, 1, 305, 7}},
                   {.name = "Shape8", .geometry = {16, 128, 25, 1}},
                   {.name = "Shape6", .geometry = {32, 152, 1, 41}},
                   {.name = "Shape7", .geometry = {32, 152, 9, 1}},
                   {.name = "Shape9", .geometry = {72, 136, 9, 1}},
                   {.name = "Shape10", .geometry = {80, 120, 1, 17}},
                   {.name = "Shape11", .geometry = {80, 120, 17, 1}}},
         .boxes = {Box{.name = "Panel4", .geometry = {{40, 120}, kAndGate}, .symbol = "&&"}},
         .texts = {Text{.name = "Label21", .at = {16, 176}, .caption = "C1"},
                   Text{.name = "Label18", .at = {16, 40}, .caption = " TT11", .box = "Panel1"},
                   Text{.name = "Label19", .at = {16, 40}, .caption = " TT12", .box = "Panel2"},
                   Text{.name = "Label22", .at = {80, 104}, .caption = "1", .style = kPoint},
                   Text{.name = "Label23", .at = {240, 104}, .caption = "2", .style = kPoint},
                   Text{.name = "Label24", .at = {176, 152}, .caption = "3", .style = kPoint}},
         .levels = {Level{.name = "Label7", .at = {16, 112}, .signal = S::SecondCoefficient,
                          .spoken = QT_TRANSLATE_NOOP("Design", "Коэффициент g0")},
                    Level{.name = "Label1", .at = {16, 160}, .signal = S::ClockPhase1}}});
    return layout;
}

// Cell 1 of a one-cell circuit: cell 1 with the output register after its
// adder, clocked by C1.
const StandardCellView::Layout &onlyCell()
{
    // The output register Panel6 gets its clock from Shape32 at x = 304, exactly where the C1 line
    // Shape2, inherited from the middle cell, ends (16 + 289 - 1). Changing that line there would
    // break the joint here. The C2 line and the input line are cut back to their last branches, at
    // x = 144 and x = 184. The texts C1, C2, TT11 and TT12 are removed under their old names and
    // added under new ones, and Label18 now shows the level of the output register.
    static const StandardCellView::Layout layout = StandardCellView::patched(
        firstCell(),
        {.frame = {.name = "TForm15", .caption = kCaption, .position = {233, 131}, .size = {413, 267},
                   .border = kSizeable},
         .removed = {"Label20", "Label21", "Label19", "Label18"},
         .wires = {{.name = "Shape27", .geometry = {8, 1, 377, 7}},
                   {.name = "Shape1", .geometry = {16, 96, 129, 1}, .clock = true},
                   {.name = "Shape5", .geometry = {16, 192, 169, 1}},
                   {.name = "Shape28", .geometry = {256, 128, 17, 1}},
                   {.name = "Shape29", .geometry = {295, 128, 17, 1}},
                   {.name = "Shape32", .geometry = {304, 152, 1, 25}, .clock = true},
                   {.name = "Shape33", .geometry = {304, 152, 9, 1}, .clock = true},
                   {.name = "Shape31", .geometry = {360, 136, 25, 1}}},
         .boxes = {Box{.name = "Panel6", .geometry = {{312, 104}, kFlipFlopBox}, .kind = kFlipFlop}},
         .texts = {Text{.name = "Label24", .at = {16, 96}, .caption = "C2"},
                   Text{.name = "Label25", .at = {16, 176}, .caption = "C1"},
                   Text{.name = "Label22", .at = {16, 40}, .caption = " TT11", .box = "Panel1"},
                   Text{.name = "Label23", .at = {16, 40}, .caption = " TT12", .box = "Panel2"},
                   Text{.name = "Label26", .at = {80, 104}, .caption = "1", .style = kPoint},
                   Text{.name = "Label27", .at = {240, 104}, .caption = "2", .style = kPoint},
                   Text{.name = "Label28", .at = {176, 160}, .caption = "3", .style = kPoint}},
         .levels = {Level{.name = "Label18", .at = {376, 120}, .signal = S::OutputRegister}}});
    return layout;
}

// The last cell k of two or more: a middle cell drawn closer together, with
// the output register after its adder.
const StandardCellView::Layout &lastCell()
{
    // Compared with the middle cell, the flip-flops move 48 to the left and the two gates 64,
    // which makes room for the output register Panel4 at x = 264. C1 clocks both the first
    // flip-flop and this register, while the second flip-flop feeding the adder is on C2. At x =
    // 248 two separate wires share a column: the adder output rises from y = 128 to 120, and the
    // C1 branch rises from 176 to 152. They must not be joined.
    static const StandardCellView::Layout layout{
        .frame = {.name = "TForm11",
                  // "стандатрной" and the trailing blank are kept as designed.
                  .caption = QT_TRANSLATE_NOOP("Design", "Внешний вид стандатрной ячейки "),
                  .position = {204, 102},
                  .size = {355, 263},
                  .border = kSizeable},
        .returnItem = StandardCellView::kReturnItem,
        .wires = {{.name = "Shape28", .geometry = {8, 1, 313, 7}},
                  {.name = "Shape1", .geometry = {16, 96, 81, 1}, .clock = true},
                  {.name = "Shape2", .geometry = {16, 176, 233, 1}, .clock = true},
                  {.name = "Shape3", .geometry = {40, 152, 9, 1}, .clock = true},
                  {.name = "Shape4", .geometry = {40, 152, 1, 25}, .clock = true},
                  {.name = "Shape15", .geometry = {96, 72, 17, 1}, .clock = true},
                  {.name = "Shape16", .geometry = {96, 72, 1, 25}, .clock = true},
                  {.name = "Shape7", .geometry = {248, 152, 1, 25}, .clock = true},
                  {.name = "Shape8", .geometry = {248, 152, 17, 1}, .clock = true},
                  {.name = "Shape5", .geometry = {16, 192, 105, 1}},
                  {.name = "Shape11", .geometry = {16, 120, 33, 1}},
                  {.name = "Shape12", .geometry = {96, 120, 9, 1}},
                  {.name = "Shape13", .geometry = {104, 40, 1, 81}},
                  {.name = "Shape14", .geometry = {104, 40, 9, 1}},
                  {.name = "Shape17", .geometry = {160, 40, 25, 1}},
                  {.name = "Shape18", .geometry = {184, 40, 1, 81}},
                  {.name = "Shape19", .geometry = {184, 120, 9, 1}},
                  {.name = "Shape20", .geometry = {168, 136, 25, 1}},
                  {.name = "Shape21", .geometry = {120, 152, 17, 1}},
                  {.name = "Shape22", .geometry = {120, 152, 1, 41}},
                  {.name = "Shape23", .geometry = {120, 128, 17, 1}},
                  {.name = "Shape24", .geometry = {224, 128, 25, 1}},
                  {.name = "Shape9", .geometry = {248, 120, 17, 1}},
                  {.name = "Shape10", .geometry = {248, 120, 1, 9}},
                  {.name = "Shape27", .geometry = {312, 128, 17, 1}}},
        .boxes = {Box{.name = "Panel1", .geometry = {{48, 104}, kFlipFlopBox}, .kind = kFlipFlop},
                  Box{.name = "Panel2", .geometry = {{112, 16}, kFlipFlopBox}, .kind = kFlipFlop},
                  Box{.name = "Panel5", .geometry = {{136, 120}, kAndGate}, .symbol = "&&"},
                  Box{.name = "Panel3", .geometry = {{192, 104}, kXorGate}, .symbol = "=1"},
                  Box{.name = "Panel4", .geometry = {{264, 104}, kFlipFlopBox}, .kind = kFlipFlop}},
        .texts = {Text{.name = "Label23", .at = {16, 96}, .caption = "C2"},
                  Text{.name = "Label24", .at = {16, 176}, .caption = "C1"},
                  Text{.name = "Label25", .at = {32, 104}, .caption = "1", .style = kPoint},
                  Text{.name = "Label26", .at = {176, 104}, .caption = "2", .style = kPoint},
                  Text{.name = "Label27", .at = {112, 160}, .caption = "3", .style = kPoint}},
        .levels = {Level{.name = "Label2", .at = {16, 80}, .signal = S::ClockPhase2},
                   Level{.name = "Label7", .at = {16, 160}, .signal = S::ClockPhase1},
                   Level{.name = "Label1", .at = {16, 128}, .signal = S::Incoming},
                   Level{.name = "Label6", .at = {16, 200}, .signal = S::InputBit},
                   Level{.name = "Label3", .at = {104, 128}, .signal = S::FirstFlipFlop},
                   Level{.name = "Label4", .at = {168, 24}, .signal = S::SecondFlipFlop},
                   Level{.name = "Label8", .at = {120, 112}, .signal = S::Coefficient},
                   Level{.name = "Label5", .at = {232, 112}, .signal = S::XorOutput},
                   Level{.name = "Label9", .at = {320, 112}, .signal = S::OutputRegister}},
        .names = {Name{.name = "Label21", .geometry = {48, 176, 30, 13}, .flipFlop = kFirst},
                  Name{.name = "Label22", .geometry = {120, 88, 30, 13}, .flipFlop = kSecond}},
    };
    return layout;
}

} // namespace

// Which view a cell gets depends on its place and on k. With k = 1 the single cell uses onlyCell.
// With k = 2 the two cells use firstCell and lastCell, and otherCell is not needed. With k = 10,
// cell 1 uses firstCell, cells 2 to 9 use otherCell and cell 10 uses lastCell.
CircuitWindows::CellViews mult2CellViews()
{
    // The layouts are static objects inside their functions, so they last as long as the program.
    // Asking for onlyCell first also builds the first and middle cells it is patched from.
    return {.onlyCell = onlyCell(), .firstCell = firstCell(), .lastCell = lastCell(), .otherCell = middleCell()};
}

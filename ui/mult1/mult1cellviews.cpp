/*
 * Lays out the schematic of one cell of the circuit: wires, flip-flops, gates and the signal
 * levels written beside them. In each view a bit enters the first flip-flop on C1 and moves to the
 * second on C2; the second's output is weighed by the cell's coefficient in an AND gate and joins
 * the sum in the XOR gate. Three layouts come out of it: cell 1, a patched copy of it for k = 1,
 * and one shared by the cells after the first. Coordinates are absolute in the window, so a box
 * that moves needs its wires and levels moved with it.
 */
#include "mult1/mult1cellviews.h"

namespace {

using namespace CellTable;
// The patch for k = 1 turns the fixed border of cell 1 into this one, so the same cell can be
// resized in one view and not in the other.
constexpr auto kSizeable = FormFrame::Border::Sizeable;
constexpr auto kFixed = FormFrame::Border::Fixed;
// A gate at x = 184 covers the columns 184 to 216. Its input wires end on the first of them and
// its output wire starts on the last, so another size would leave gaps or overlaps in all the
// views.
constexpr QSize kGate{33, 41};
// Counted from the corner of the box. The box of the first flip-flop has its top at 144, and 144 +
// 48 = 192 is the height at which its clock wire comes in.
constexpr QPoint kClockLow{8, 48};
// Also counted from the corner of the box. It serves the fixed names TT11 and TT12 of cell 1; the
// later cells have their names beside the boxes.
constexpr QPoint kFlipFlopName{16, 40};

// Cell 1 when k >= 2: the input goes into TT11 and, weighed by g(k) in
// its own AND gate, into the XOR gate. TT12's output goes to the cell's AND
// gate and on, down and along the bottom, to cell 2, which takes its input
// from there at C1 while TT12 still holds the content before the step.
// The wires without a designed name that the view for k = 1 changes carry
// names of ours, so that its patch can name them.
const StandardCellView::Layout &firstCell()
{
    // The lower clock line, C1, rises at x = 40 to TT11, and the upper one, C2, at x = 104 to
    // TT12, so the two flip-flops never take their inputs in the same phase. The XOR gate gets the
    // input weighed by the leading coefficient at y = 40 and TT12 weighed by the other coefficient
    // at y = 64. With the input, TT12 and both coefficients 1, it gives 1 XOR 1 = 0. The wire to
    // the next cell leaves at y = 160, the height at which the input wire of the later cells
    // begins.
    static const StandardCellView::Layout kFirstCell{
        .frame = {.name = "TForm5", .caption = kCaption, .position = {266, 103}, .size = {326, 236}, .border = kFixed},
        .returnItem = StandardCellView::kReturnItemTwoBlanks,
        .wires = {{.name = nullptr, .geometry = {8, 1, 305, 7}},
                  {.name = nullptr, .geometry = {16, 160, 33, 1}},
                  {.name = nullptr, .geometry = {48, 160, 9, 1}},
                  {.name = nullptr, .geometry = {48, 56, 1, 105}},
                  {.name = nullptr, .geometry = {48, 56, 49, 1}},
                  {.name = nullptr, .geometry = {64, 32, 17, 1}},
                  {.name = nullptr, .geometry = {80, 32, 17, 1}},
                  {.name = nullptr, .geometry = {112, 40, 121, 1}},
                  {.name = nullptr, .geometry = {104, 160, 9, 1}},
                  {.name = "riseToSecond", .geometry = {112, 88, 1, 73}},
                  {.name = "intoSecond", .geometry = {112, 88, 17, 1}},
                  {.name = nullptr, .geometry = {168, 80, 17, 1}},
                  {.name = "toNextCellDown", .geometry = {172, 80, 1, 81}},
                  {.name = "toNextCell", .geometry = {172, 160, 117, 1}},
                  {.name = nullptr, .geometry = {168, 56, 17, 1}},
                  {.name = nullptr, .geometry = {216, 64, 17, 1}},
                  {.name = "xorOut", .geometry = {264, 48, 25, 1}},
                  {.name = "lowerClock", .geometry = {16, 216, 273, 1}, .clock = true},
                  {.name = nullptr, .geometry = {40, 192, 1, 25}, .clock = true},
                  {.name = nullptr, .geometry = {40, 192, 17, 1}, .clock = true},
                  {.name = "upperClock", .geometry = {16, 136, 273, 1}, .clock = true},
                  {.name = nullptr, .geometry = {104, 120, 1, 17}, .clock = true},
                  {.name = nullptr, .geometry = {104, 120, 17, 1}, .clock = true}},
        .boxes = {Box{.name = "Panel1",
                      .geometry = {{56, 144}, kFlipFlopBox},
                      .kind = kFlipFlop,
                      .symbol = " TT11",
                      .symbolAt = kFlipFlopName,
                      .clockAt = kClockLow},
                  Box{.name = "Panel2",
                      .geometry = {{120, 64}, kFlipFlopBox},
                      .kind = kFlipFlop,
                      .symbol = " TT12",
                      .symbolAt = kFlipFlopName,
                      .clockAt = kClockLow},
                  Box{.name = "Panel4", .geometry = {{80, 24}, kGate}, .symbol = "&&", .symbolAt = {11, 8}},
                  Box{.name = "Panel3", .geometry = {{184, 48}, kGate}, .symbol = "&&"},
                  Box{.name = "Panel5", .geometry = {{232, 32}, kGate}, .symbol = "=1"}},
        .texts = {Text{.name = "Label20", .at = {40, 160}, .caption = "1", .style = kPoint},
                  Text{.name = "Label21", .at = {216, 24}, .caption = "2", .style = kPoint},
                  Text{.name = "Label22", .at = {168, 64}, .caption = "3", .style = kPoint}},
        .levels = {Level{.name = "Label16", .at = {16, 144}, .signal = S::InputBit},
                   Level{.name = "Label10", .at = {64, 16}, .signal = S::SecondCoefficient,
                         .spoken = QT_TRANSLATE_NOOP("Design", "Старший коэффициент")},
                   Level{.name = "Label12", .at = {152, 48}, .signal = S::Coefficient},
                   Level{.name = "Label14", .at = {112, 168}, .signal = S::FirstFlipFlop},
                   Level{.name = "Label13", .at = {176, 88}, .signal = S::SecondFlipFlop},
                   Level{.name = "Label11", .at = {280, 32}, .signal = S::XorOutput},
                   Level{.name = "Label15", .at = {16, 200}, .signal = S::ClockPhase1},
                   Level{.name = "Label17", .at = {16, 120}, .signal = S::ClockPhase2}},
    };
    return kFirstCell;
}

// Cell 1 when it is the only cell: the XOR output goes down into the
// output register, and nothing leaves for a next cell.
const StandardCellView::Patch &onlyCellChanges()
{
    // Entries that reuse a name of the first cell's layout give that control its new form, such as
    // "xorOut" or "Panel1"; the others, such as "Panel6", are additions. Wires without a name
    // can't be addressed and stay where they were. "Label21" and "Label22" are removed as point
    // marks and used again for the output register's level and the TT11 symbol, so the removal
    // concerns the base layout and not what is added here. The upper clock line now ends at x =
    // 104, its branch to TT12; at its old length it would cut through the register's box.
    static const StandardCellView::Patch kOnlyCell{
        .frame = {.name = "TForm16", .caption = kCaption, .position = {286, 108}, .size = {334, 282}, .border = kSizeable},
        .removed = {"Label20", "Label21", "Label22", "toNextCellDown", "toNextCell"},
        .wires = {{.name = "riseToSecond", .geometry = {112, 80, 1, 81}},
                  {.name = "intoSecond", .geometry = {112, 80, 9, 1}},
                  {.name = "xorOut", .geometry = {264, 48, 17, 1}},
                  {.name = "lowerClock", .geometry = {8, 216, 177, 1}, .clock = true},
                  {.name = "upperClock", .geometry = {16, 136, 89, 1}, .clock = true},
                  {.name = nullptr, .geometry = {280, 48, 1, 65}},
                  {.name = nullptr, .geometry = {184, 112, 97, 1}},
                  {.name = nullptr, .geometry = {184, 112, 1, 33}},
                  {.name = nullptr, .geometry = {184, 144, 9, 1}},
                  {.name = nullptr, .geometry = {184, 176, 1, 41}, .clock = true},
                  {.name = nullptr, .geometry = {184, 176, 9, 1}, .clock = true},
                  {.name = nullptr, .geometry = {240, 160, 33, 1}}},
        .boxes = {Box{.name = "Panel1",
                      .geometry = {{56, 144}, kFlipFlopBox},
                      .kind = kFlipFlop,
                      .symbol = " TT11",
                      .symbolLabel = "Label22",
                      .symbolAt = kFlipFlopName},
                  Box{.name = "Panel2",
                      .geometry = {{120, 64}, kFlipFlopBox},
                      .kind = kFlipFlop,
                      .symbol = " TT12",
                      .symbolLabel = "Label23",
                      .symbolAt = {16, 48}},
                  Box{.name = "Panel6", .geometry = {{192, 128}, kFlipFlopBox}, .kind = kFlipFlop}},
        .texts = {Text{.name = "Label24", .at = {40, 144}, .caption = "1", .style = kPoint},
                  Text{.name = "Label25", .at = {216, 24}, .caption = "2", .style = kPoint},
                  Text{.name = "Label26", .at = {168, 64}, .caption = "3", .style = kPoint}},
        .levels = {Level{.name = "Label11", .at = {272, 32}, .signal = S::XorOutput},
                   Level{.name = "Label15", .at = {8, 200}, .signal = S::ClockPhase1},
                   Level{.name = "Label21", .at = {264, 144}, .signal = S::OutputRegister}},
    };
    // The output register hangs on the lower line, C1: it takes the XOR output in the phase in
    // which TT11 takes the next input, while TT12 still holds its old content.
    return kOnlyCell;
}

// Cells 2..10: the input comes from TT2 of the cell before, the running
// sum along the top. The last cell k has no wire to a next cell but the
// output register, and its clock lines stop short.
const StandardCellView::Layout &otherCell()
{
    // One table serves middle and last cells, told apart by the flags on its entries. In the last
    // cell the XOR output runs down to y = 136 and back left to the output register, along the
    // very line where C2 runs in a middle cell; that is why "Shape5" stops at 24 + 81 - 1 = 104,
    // its branch to the second flip-flop. The register's own wires lie at y = 160, where the wire
    // to the next cell would be, so that one is left out. "Shape6" still reaches x = 184, as the
    // register needs C1 from it.
    static const StandardCellView::Layout kOtherCell{
        .frame = {.name = "TForm8",
                  .caption = kCaption,
                  .position = {304, 111},
                  .size = {334, 292},
                  .border = kSizeable,
                  .buttons = FormFrame::SystemMenu | FormFrame::Minimize},
        .returnItem = {"G1", QT_TRANSLATE_NOOP("Design", "Показать принципиальную схему")},
        .wires = {{.name = nullptr, .geometry = {8, 1, 305, 7}},
                  {.name = nullptr, .geometry = {40, 40, 193, 1}},
                  {.name = nullptr, .geometry = {24, 160, 33, 1}},
                  {.name = "Shape8", .geometry = {104, 160, 9, 1}},
                  {.name = nullptr, .geometry = {112, 88, 1, 73}},
                  {.name = nullptr, .geometry = {112, 88, 9, 1}},
                  {.name = nullptr, .geometry = {168, 80, 17, 1}},
                  {.name = "toNextCellDown", .geometry = {172, 80, 1, 81}, .exceptLastCell = true},
                  {.name = "toNextCell", .geometry = {172, 160, 117, 1}, .exceptLastCell = true},
                  {.name = nullptr, .geometry = {168, 56, 17, 1}},
                  {.name = nullptr, .geometry = {216, 64, 17, 1}},
                  {.name = nullptr, .geometry = {264, 48, 25, 1}},
                  {.name = "Shape5", .geometry = {24, 136, 265, 1}, .clock = true, .atLastCell = {24, 136, 81, 1}},
                  {.name = nullptr, .geometry = {104, 112, 17, 1}, .clock = true},
                  {.name = nullptr, .geometry = {104, 112, 1, 25}, .clock = true},
                  {.name = "Shape6", .geometry = {24, 216, 265, 1}, .clock = true, .atLastCell = {24, 216, 161, 1}},
                  {.name = nullptr, .geometry = {40, 192, 1, 25}, .clock = true},
                  {.name = nullptr, .geometry = {40, 192, 17, 1}, .clock = true},
                  {.name = "Shape20", .geometry = {288, 48, 1, 89}, .onlyLastCell = true},
                  {.name = "Shape21", .geometry = {176, 136, 113, 1}, .onlyLastCell = true},
                  {.name = "Shape22", .geometry = {176, 136, 1, 25}, .onlyLastCell = true},
                  {.name = "Shape23", .geometry = {176, 160, 17, 1}, .onlyLastCell = true},
                  {.name = "Shape24", .geometry = {184, 192, 1, 25}, .clock = true, .onlyLastCell = true},
                  {.name = "Shape25", .geometry = {184, 192, 9, 1}, .clock = true, .onlyLastCell = true},
                  {.name = "Shape26", .geometry = {240, 160, 49, 1}, .onlyLastCell = true}},
        .boxes = {Box{.name = "Panel1", .geometry = {{56, 144}, kFlipFlopBox}, .kind = kFlipFlop, .clockAt = kClockLow},
                  Box{.name = "Panel2", .geometry = {{120, 64}, kFlipFlopBox}, .kind = kFlipFlop, .clockAt = kClockLow},
                  Box{.name = "Panel3", .geometry = {{184, 48}, kGate}, .symbol = "&&"},
                  Box{.name = "Panel4", .geometry = {{232, 32}, kGate}, .symbol = "=1"},
                  Box{.name = "Panel5", .geometry = {{192, 144}, kFlipFlopBox}, .kind = kFlipFlop, .onlyLastCell = true}},
        .texts = {Text{.name = "Label25", .at = {24, 160}, .caption = "1", .style = kPoint},
                  Text{.name = "Label26", .at = {216, 24}, .caption = "2", .style = kPoint},
                  Text{.name = "Label27", .at = {168, 64}, .caption = "3", .style = kPoint},
                  // The lower line clocks the first flip-flop, so it is C1, as
                  // in every other view and in the help figures.
                  Text{.name = "Label22", .at = {24, 216}, .caption = "C1"},
                  Text{.name = "Label21", .at = {40, 120}, .caption = "C2"}},
        .levels = {Level{.name = "Label11", .at = {24, 144}, .signal = S::Incoming},
                   Level{.name = "Label7", .at = {40, 24}, .signal = S::SumIn},
                   Level{.name = "Label8", .at = {160, 48}, .signal = S::Coefficient},
                   Level{.name = "Label10", .at = {112, 168}, .signal = S::FirstFlipFlop},
                   Level{.name = "Label9", .at = {176, 88}, .signal = S::SecondFlipFlop},
                   Level{.name = "Label13", .at = {288, 32}, .signal = S::XorOutput},
                   Level{.name = "Label12", .at = {24, 200}, .signal = S::ClockPhase1},
                   Level{.name = "Label14", .at = {24, 120}, .signal = S::ClockPhase2},
                   Level{.name = "Label18", .at = {280, 144}, .signal = S::OutputRegister, .onlyLastCell = true}},
        .names = {Name{.name = "Label20", .geometry = {64, 216, 38, 13}, .flipFlop = kFirst, .centred = true},
                  Name{.name = "Label19", .geometry = {128, 136, 38, 13}, .flipFlop = kSecond, .centred = true}},
    };
    // The flip-flops carry no fixed symbol here, unlike TT11 and TT12: the layout is shared by
    // many cells, so .names says only which of the two flip-flops a label belongs to. With a sum
    // of 1 coming in, coefficient 1 and second flip-flop 0, the AND gate gives 0 and the XOR gate
    // passes on 1.
    return kOtherCell;
}

} // namespace

CircuitWindows::CellViews mult1CellViews()
{
    // The patch is applied once, on the first call, and yields a layout of its own. firstCell()
    // stays as it was, which matters because it is handed out below for k of 2 and more.
    static const StandardCellView::Layout kOnly = StandardCellView::patched(firstCell(), onlyCellChanges());
    // The last and the middle cells get the same layout, so a change to otherCell() shows in both
    // unless its entry is flagged for one of them. For k = 4, cell 1 uses firstCell, cells 2 and 3
    // otherCell and cell 4 lastCell; for k = 2 there is no middle cell, and for k = 1 onlyCell
    // stands alone.
    return {.onlyCell = kOnly, .firstCell = firstCell(), .lastCell = otherCell(), .otherCell = otherCell()};
}

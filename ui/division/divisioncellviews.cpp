/*
 * Describes the inside of one cell of the division circuit as tables of wires, gates, flip-flops,
 * captions and signal levels. The front part, which both drawings have in the same place, is kept
 * once in three shared lists. middleCell() and lastCell() each append their own rest to copies of
 * these lists, and divisionCellViews() assigns the two layouts to the four positions a cell can
 * have. Each table is built on its first use and stays constant afterwards.
 */
#include "division/divisioncellviews.h"

namespace {

using namespace CellTable;
constexpr auto kSizeable = FormFrame::Border::Sizeable;
constexpr int kButtons = FormFrame::SystemMenu | FormFrame::Minimize;
// The gate sizes fix where the wires must end. An AND gate at x = 32 covers columns 32 to 64, and
// the wire to the XOR gate starts at 64; the XOR gate at 88 covers 88 to 120, where its output
// wire starts. After a change of size the wires touching the gates have to move in both views.
constexpr QSize kAndGate{33, 41};
constexpr QSize kXorGate{33, 49};

// Appends to a copy, so the shared list stays as it was for the other view. T is deduced from the
// vector alone, which is why the wires can be passed as bare braces without naming their type.
template<typename T>
std::vector<T> joined(const std::vector<T> &front, std::initializer_list<T> rest)
{
    std::vector<T> all = front;
    all.insert(all.end(), rest);
    return all;
}

// What both views share: the AND gate of the cell's coefficient and the
// feedback, the XOR gate with the incoming bit, and the first flip-flop on C1.
const std::vector<StandardCellView::Wire> &frontWires()
{
    // The named wires are one pixel thick, and corners close because their ends share a pixel. The
    // XOR output shows it: Shape17 covers x 120 to 144 at y = 152, Shape22 joins it at x = 144 and
    // climbs to y = 136, and Shape21 goes on to 152, the flip-flop's left edge. Shape12 ends at x
    // = 208, y = 136, where the Shape13 of each view must take over.
    static const std::vector<StandardCellView::Wire> kFrontWires = {
        {.name = nullptr, .geometry = {8, 1, 297, 7}},
                  {.name = "Shape24", .geometry = {16, 168, 17, 1}},
                  {.name = "Shape9", .geometry = {64, 144, 25, 1}},
                  {.name = "Shape10", .geometry = {72, 160, 17, 1}},
                  {.name = "Shape17", .geometry = {120, 152, 25, 1}},
                  {.name = "Shape22", .geometry = {144, 136, 1, 17}},
                  {.name = "Shape21", .geometry = {144, 136, 9, 1}},
                  {.name = "Shape4", .geometry = {144, 168, 1, 25}, .clock = true},
                  {.name = "Shape3", .geometry = {144, 168, 9, 1}, .clock = true},
                  {.name = "Shape12", .geometry = {200, 136, 9, 1}},
    };
    return kFrontWires;
}

// The AND and XOR gates have the same geometry in both views but are listed by each view, because
// they carry a symbolLabel in the middle cell and none in the last. Moving one means changing both
// lists and the front wires.
const std::vector<Box> &frontBoxes()
{
    static const std::vector<Box> kFrontBoxes = {
        Box{.name = "Panel1", .geometry = {{152, 120}, kFlipFlopBox}, .kind = kFlipFlop},
    };
    return kFrontBoxes;
}

// These positions suit both views because the wires beside them are shared. The levels of the
// second flip-flop, the feedback and the clock phases stand elsewhere in each view, so they are
// added there.
const std::vector<Level> &frontLevels()
{
    static const std::vector<Level> kFrontLevels = {
        Level{.name = "Label1", .at = {16, 152}, .signal = S::Coefficient},
        Level{.name = "Label7", .at = {72, 168}, .signal = S::Incoming},
        Level{.name = "Label5", .at = {128, 128}, .signal = S::XorOutput},
        Level{.name = "Label3", .at = {208, 144}, .signal = S::FirstFlipFlop},
    };
    return kFrontLevels;
}

// Every cell but the last: the feedback comes in along the top from the
// right, the cell's output leaves at the right edge.
const StandardCellView::Layout &middleCell()
{
    // The first flip-flop's output rises from y = 136 to 56 and enters the second one, which is
    // clocked from the C2 line at y = 112, while the first is clocked from C1 at y = 192. A bit
    // therefore needs both phases to cross the cell. Point 1 marks the incoming bit, 2 the
    // feedback and 3 the second flip-flop's output, and the last cell keeps this numbering.
    static const StandardCellView::Layout kMiddleCell{
        .frame = {.name = "TForm12", .caption = kCaption,
                  .position = {183, 95}, .size = {338, 269}, .border = kSizeable, .buttons = kButtons},
        .returnItem = StandardCellView::kReturnItem,
        .wires = joined(frontWires(),
                        {{.name = "Shape11", .geometry = {24, 32, 281, 1}},
                         {.name = "Shape5", .geometry = {24, 32, 1, 113}},
                         {.name = "Shape23", .geometry = {24, 144, 9, 1}},
                         {.name = "Shape13", .geometry = {208, 56, 1, 81}},
                         {.name = "Shape14", .geometry = {208, 56, 9, 1}},
                         {.name = "Shape16", .geometry = {200, 88, 1, 25}, .clock = true},
                         {.name = "Shape15", .geometry = {200, 88, 17, 1}, .clock = true},
                         {.name = "Shape19", .geometry = {264, 56, 17, 1}},
                         {.name = "Shape6", .geometry = {280, 56, 1, 89}},
                         {.name = "Shape7", .geometry = {280, 144, 25, 1}},
                         {.name = "Shape1", .geometry = {8, 112, 297, 1}, .clock = true},
                         {.name = "Shape2", .geometry = {8, 192, 297, 1}, .clock = true}}),
        .boxes = joined(frontBoxes(),
                        {Box{.name = "Panel5", .geometry = {{32, 136}, kAndGate}, .symbol = "&&", .symbolLabel = "Label10"},
                         Box{.name = "Panel3", .geometry = {{88, 128}, kXorGate}, .symbol = "=1", .symbolLabel = "Label11"},
                         Box{.name = "Panel2", .geometry = {{216, 40}, kFlipFlopBox}, .kind = kFlipFlop}}),
        .texts = {Text{.name = "Label19", .at = {72, 128}, .caption = "1", .style = kPoint},
                  Text{.name = "Label20", .at = {288, 16}, .caption = "2", .style = kPoint},
                  Text{.name = "Label21", .at = {296, 152}, .caption = "3", .style = kPoint},
                  Text{.name = "Label18", .at = {8, 120}, .caption = "C2"},
                  Text{.name = "label9", .at = {8, 176}, .caption = "C1"}},
        .levels = joined(frontLevels(),
                         {Level{.name = "Label8", .at = {296, 40}, .signal = S::Feedback},
                          Level{.name = "Label4", .at = {296, 128}, .signal = S::SecondFlipFlop},
                          Level{.name = "Label2", .at = {8, 96}, .signal = S::ClockPhase2},
                          Level{.name = "Label6", .at = {8, 200}, .signal = S::ClockPhase1}}),
        .names = {Name{.name = "Label22", .geometry = {24, 40, 38, 13}, .flipFlop = kFirst, .box = "Panel1"},
                  Name{.name = "Label23", .geometry = {24, 40, 38, 13}, .flipFlop = kSecond, .box = "Panel2"}},
    };
    return kMiddleCell;
}

// The last cell k: the same front part, then the multiplier of g_k whose
// output goes up to the feedback line, and the output register.
const StandardCellView::Layout &lastCell()
{
    // The second flip-flop sits above the first here, so the wire between them doubles back along
    // y = 104 to x = 144 and then climbs to 48. At x = 280 the output of the g_k gate splits:
    // upwards it becomes the feedback line, which runs left to x = 8 and down into this cell's own
    // AND gate; downwards it enters the output register, clocked by C1 like the first flip-flop.
    static const StandardCellView::Layout kLastCell{
        .frame = {.name = "TForm13", .caption = kCaption,
                  .position = {210, 105}, .size = {327, 268}, .border = kSizeable, .buttons = kButtons},
        .returnItem = StandardCellView::kReturnItem,
        .wires = joined(frontWires(),
                        {{.name = "Shape11", .geometry = {8, 24, 273, 1}},
                         {.name = "Shape5", .geometry = {8, 24, 1, 121}},
                         {.name = "Shape23", .geometry = {8, 144, 25, 1}},
                         {.name = "Shape13", .geometry = {208, 104, 1, 33}},
                         {.name = "Shape31", .geometry = {144, 104, 65, 1}},
                         {.name = "Shape32", .geometry = {144, 48, 1, 57}},
                         {.name = "Shape14", .geometry = {144, 48, 17, 1}},
                         {.name = "Shape16", .geometry = {152, 80, 1, 33}, .clock = true},
                         {.name = "Shape15", .geometry = {152, 80, 9, 1}, .clock = true},
                         {.name = "Shape33", .geometry = {208, 48, 25, 1}},
                         {.name = "Shape34", .geometry = {216, 72, 17, 1}},
                         {.name = "Shape19", .geometry = {264, 56, 17, 1}},
                         {.name = "Shape6", .geometry = {280, 24, 1, 81}},
                         {.name = "Shape7", .geometry = {224, 104, 57, 1}},
                         {.name = "Shape20", .geometry = {224, 104, 1, 33}},
                         {.name = "Shape27", .geometry = {224, 136, 9, 1}},
                         {.name = "Shape28", .geometry = {224, 168, 1, 25}, .clock = true},
                         {.name = "Shape29", .geometry = {224, 168, 9, 1}, .clock = true},
                         {.name = "Shape30", .geometry = {280, 152, 25, 1}},
                         {.name = "Shape1", .geometry = {16, 112, 137, 1}, .clock = true},
                         {.name = "Shape2", .geometry = {16, 192, 209, 1}, .clock = true}}),
        .boxes = joined(frontBoxes(),
                        {Box{.name = "Panel5", .geometry = {{32, 136}, kAndGate}, .symbol = "&&"},
                         Box{.name = "Panel3", .geometry = {{88, 128}, kXorGate}, .symbol = "=1"},
                         Box{.name = "Panel2", .geometry = {{160, 32}, kFlipFlopBox}, .kind = kFlipFlop},
                         Box{.name = "Panel6", .geometry = {{232, 40}, kAndGate}, .symbol = "&&", .symbolLabel = "Label21"},
                         Box{.name = "Panel4", .geometry = {{232, 120}, kFlipFlopBox}, .kind = kFlipFlop}}),
        .texts = {Text{.name = "Label25", .at = {72, 128}, .caption = "1", .style = kPoint},
                  Text{.name = "Label26", .at = {264, 8}, .caption = "2", .style = kPoint},
                  Text{.name = "Label27", .at = {216, 56}, .caption = "3", .style = kPoint},
                  Text{.name = "Label23", .at = {16, 120}, .caption = "C2"},
                  Text{.name = "Label24", .at = {16, 200}, .caption = "C1"}},
        .levels = joined(frontLevels(),
                         {Level{.name = "Label4", .at = {216, 32}, .signal = S::SecondFlipFlop},
                          Level{.name = "Label22", .at = {216, 80}, .signal = S::SecondCoefficient,
                                .spoken = QT_TRANSLATE_NOOP("Design", "Старший коэффициент")},
                          Level{.name = "Label8", .at = {288, 40}, .signal = S::Feedback},
                          Level{.name = "Label20", .at = {296, 136}, .signal = S::OutputRegister},
                          Level{.name = "Label2", .at = {16, 96}, .signal = S::ClockPhase2},
                          Level{.name = "Label6", .at = {16, 176}, .signal = S::ClockPhase1}}),
        .names = {Name{.name = "Label28", .geometry = {24, 40, 38, 13}, .flipFlop = kFirst, .box = "Panel1"},
                  Name{.name = "Label29", .geometry = {24, 40, 38, 13}, .flipFlop = kSecond, .box = "Panel2"}},
    };
    return kLastCell;
}

} // namespace

CircuitWindows::CellViews divisionCellViews()
{
    // With k = 1 the single cell also closes the feedback loop, so it takes the last cell's
    // drawing and not the first's. With k = 3, cells 1 and 2 show the middle drawing and cell 3
    // the last.
    return {.onlyCell = lastCell(), .firstCell = middleCell(), .lastCell = lastCell(), .otherCell = middleCell()};
}

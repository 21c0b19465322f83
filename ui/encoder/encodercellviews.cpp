#include "encoder/encodercellviews.h"

#include "division/divisioncellviews.h"

namespace {

using namespace CellTable;
constexpr auto kSizeable = FormFrame::Border::Sizeable;
constexpr int kButtons = FormFrame::SystemMenu | FormFrame::Minimize;
constexpr QSize kAndGate{33, 41};
constexpr QSize kXorGate{33, 49};
constexpr QSize kSwitch{41, 57};
// The gate's caption, as the circuit window writes it.
constexpr const char *kGate = QT_TRANSLATE_NOOP("Design", "Ключ");

// Every cell but the last, as in the division; cell 1 takes 0 from the
// left, where the division takes the input.
const StandardCellView::Layout &middleCell()
{
    static const StandardCellView::Layout kMiddleCell = StandardCellView::patched(
        divisionCellViews().otherCell,
        {.frame = {.name = "TForm29", .caption = kCaption,
                   .position = {183, 95}, .size = {338, 269}, .border = kSizeable, .buttons = kButtons}});
    return kMiddleCell;
}

// The last cell k: the division's, but that the product of g_k and the
// cell's output goes on to an XOR gate that adds the input bit, and from
// there through the gate, an AND gate with the control line, to the
// feedback line. The output register takes what the switch, a multiplexer
// on the same control line, passes: the input bit (1) or the cell's output
// (0). The input and the control line come in from the right, as a(x)
// does in the circuit window.
const StandardCellView::Patch &lastCellChanges()
{
    static const StandardCellView::Patch kLastCell{
        .frame = {.name = "TForm30", .caption = kCaption,
                  .position = {140, 105}, .size = {520, 268}, .border = kSizeable, .buttons = kButtons},
        // The division's feedback down into its output register.
        .removed = {"Shape7", "Shape20", "Shape27"},
        .wires = {
            // From the g_k gate into the XOR gate, on through the gate and up
            // to the feedback line.
            {.name = "Shape19", .geometry = {264, 56, 33, 1}},
            {.name = "Shape35", .geometry = {328, 64, 25, 1}},
            {.name = "Shape36", .geometry = {384, 64, 25, 1}},
            {.name = "Shape6", .geometry = {408, 24, 1, 41}},
            {.name = "Shape11", .geometry = {8, 24, 401, 1}},
            // The cell's output, down and on to input 0 of the switch.
            {.name = "Shape37", .geometry = {212, 48, 1, 49}},
            {.name = "Shape38", .geometry = {212, 96, 69, 1}},
            {.name = "Shape39", .geometry = {280, 96, 1, 73}},
            {.name = "Shape40", .geometry = {280, 168, 17, 1}},
            // The input bit from the right, to the XOR gate and to input 1.
            {.name = "Shape41", .geometry = {288, 104, 153, 1}},
            {.name = "Shape42", .geometry = {288, 72, 1, 73}},
            {.name = "Shape43", .geometry = {288, 72, 9, 1}},
            {.name = "Shape44", .geometry = {288, 144, 9, 1}},
            // The control line from the right, up into the gate and down
            // into the switch.
            {.name = "Shape45", .geometry = {316, 120, 125, 1}},
            {.name = "Shape46", .geometry = {340, 88, 1, 33}},
            {.name = "Shape47", .geometry = {340, 88, 13, 1}},
            {.name = "Shape48", .geometry = {316, 120, 1, 9}},
            // The switch into the output register, clocked by C1, and the
            // circuit's output.
            {.name = "Shape49", .geometry = {336, 144, 17, 1}},
            {.name = "Shape2", .geometry = {16, 192, 329, 1}, .clock = true},
            {.name = "Shape28", .geometry = {344, 176, 1, 17}, .clock = true},
            {.name = "Shape29", .geometry = {344, 176, 9, 1}, .clock = true},
            {.name = "Shape30", .geometry = {400, 160, 25, 1}},
        },
        .boxes = {
            Box{.name = "Panel7", .geometry = {{296, 40}, kXorGate}, .symbol = "=1"},
            Box{.name = "Panel8", .geometry = {{352, 56}, kAndGate}, .symbol = "&&"},
            Box{.name = "Panel9", .geometry = {{296, 128}, kSwitch}, .symbol = "MS", .symbolAt = {16, 8}},
            Box{.name = "Panel4", .geometry = {{352, 128}, kFlipFlopBox}, .kind = kFlipFlop},
        },
        .texts = {
            Text{.name = "Label30", .at = {352, 40}, .caption = kGate},
            Text{.name = "Label31", .at = {4, 10}, .caption = "1", .box = "Panel9"},
            Text{.name = "Label32", .at = {4, 34}, .caption = "0", .box = "Panel9"},
            Text{.name = "Label37", .at = {444, 97}, .caption = QT_TRANSLATE_NOOP("Design", "вход")},
            Text{.name = "Label38", .at = {444, 113}, .caption = QT_TRANSLATE_NOOP("Design", "управление")},
        },
        .levels = {
            Level{.name = "Label33", .at = {336, 48}, .signal = S::FeedbackSum},
            Level{.name = "Label8", .at = {416, 40}, .signal = S::Feedback},
            Level{.name = "Label34", .at = {424, 88}, .signal = S::InputBit},
            Level{.name = "Label35", .at = {424, 124}, .signal = S::GateControl},
            Level{.name = "Label36", .at = {340, 128}, .signal = S::SwitchOutput},
            Level{.name = "Label20", .at = {416, 144}, .signal = S::OutputRegister},
        },
    };
    return kLastCell;
}

const StandardCellView::Layout &lastCell()
{
    static const StandardCellView::Layout kLast =
        StandardCellView::patched(divisionCellViews().lastCell, lastCellChanges());
    return kLast;
}

} // namespace

CircuitWindows::CellViews encoderCellViews()
{
    return {.onlyCell = lastCell(), .firstCell = middleCell(), .lastCell = lastCell(), .otherCell = middleCell()};
}

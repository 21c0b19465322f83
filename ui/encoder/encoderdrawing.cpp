#include "encoder/encoderdrawing.h"

#include "division/divisiondrawing.h"

namespace {

using Kind = CircuitDrawing::Kind;
using Row = CircuitDrawing::Row;
constexpr unsigned kMiddle = CircuitDrawing::Middle;
constexpr unsigned kLast = CircuitDrawing::Last;
constexpr unsigned kCell = kMiddle | kLast;

// An element of the last cell's set, one copy for each cell, numbered on
// from the division's names. The pointer on the last cell colours it.
Row lastCell(Kind kind, const char *prefix, int plus, QRect atFirstCell, std::optional<bool> whenLine = std::nullopt)
{
    return {.kind = kind,
            .numbered = {.prefix = prefix, .plus = plus},
            .atFirstCell = atFirstCell,
            .shown = kLast,
            .highlighted = kLast,
            .whenLine = whenLine};
}

Row lastCellLine(int plus, QRect atFirstCell, std::optional<bool> whenLine = std::nullopt)
{
    return lastCell(Kind::Line, "Shape", plus, atFirstCell, whenLine);
}

// A caption of the last cell's set.
Row lastCellLabel(int plus, QPoint at, const char *caption, QColor colour, Appearance::Font font)
{
    return {.kind = Kind::Label,
            .numbered = {.prefix = "Label", .plus = plus},
            .atFirstCell = QRect(at, QSize(5, 11)),
            .shown = kLast,
            .colour = colour,
            .caption = caption,
            .font = font};
}

Row middleOnly(Row row)
{
    row.shown = kMiddle;
    return row;
}

// A point label of the last cell's set.
Row lastCellPoint(const char *caption, int plus, QPoint at)
{
    Row row = CircuitDrawing::pointLabel(caption, {}, at);
    row.numbered = {.prefix = "Label", .plus = plus};
    row.shown = kLast;
    return row;
}

// The gate's caption, which a screen reader hears with the state of the
// gate and of the switch that the one control line sets.
Row gateLabel(int plus, bool lineHigh, const char *spoken)
{
    Row row = lastCellLabel(plus, {80, 34}, QT_TRANSLATE_NOOP("Design", "Ключ"), Qt::black, Appearance::Font::Dialog);
    row.spoken = spoken;
    row.whenLine = lineHigh;
    return row;
}

const CircuitDrawing::Patch &patch()
{
    // The coordinates are those of cell 1 as the last cell: the riser
    // stands at x = 72, a cell step on for every further cell.
    static const CircuitDrawing::Patch kPatch{
        // The division's riser from the last cell to its multiplier of g(k),
        // and its arrow heads into the feedback line, where the gate stands.
        .removed = {"Shape101", "Image12", "Image32"},
        .replaced = {
            // Cell 1's adder takes nothing from the left.
            {.names = {"Shape23", "Shape28", "Shape32", "Shape37", "Shape43", "Shape47", "Shape52", "Shape57",
                       "Shape62", "Shape67"},
             .atFirstCell = {24, 88, 25, 1},
             .shown = kCell,
             .highlighted = kCell},
            // The multipliers of g0..g(k-1) on the feedback line; g(k) stands
            // on the riser.
            {.kind = Kind::Circle,
             .names = {"Shape2", "Shape3", "Shape5", "Shape7", "Shape10", "Shape11", "Shape13", "Shape15", "Shape17",
                       "Shape19"},
             .atFirstCell = {16, 48, 33, 25},
             .exceptions = {{2, {48, 48, 49, 25}}, {7, {248, 48, 49, 25}}},
             .shown = kCell,
             .highlighted = kCell},
            {.kind = Kind::Label,
             .names = {"Label1", "Label2", "Label3", "Label4", "Label5", "Label6", "Label7", "Label8", "Label9",
                       "Label10"},
             .atFirstCell = {32, 56, 6, 13},
             .shown = kCell,
             .colour = Qt::blue,
             .caption = "0",
             .coefficient = CellGate::Own},
            {.names = {"Shape74", "Shape83", "Shape82", "Shape81", "Shape80", "Shape79", "Shape78", "Shape77",
                       "Shape76", "Shape75"},
             .atFirstCell = {32, 32, 1, 17},
             .shown = kCell,
             .highlighted = kCell},
            // The feedback line of every cell but the last; the last one's
            // ends at the riser.
            {.names = {"Shape72", "Shape102", "Shape103", "Shape104", "Shape105", "Shape106", "Shape107", "Shape108",
                       "Shape109"},
             .atFirstCell = {32, 32, 57, 1},
             .shown = kMiddle,
             .highlighted = kMiddle},
            // The last cell's output, on to the riser and to contact 2.
            {.names = {"Shape100", "Shape84", "Shape86", "Shape88", "Shape90", "Shape92", "Shape94", "Shape96",
                       "Shape98", "Shape69"},
             .atFirstCell = {64, 120, 33, 1},
             .shown = kLast,
             .highlighted = kLast},
            // Point 3 of the last cell marks its output on the riser.
            middleOnly(CircuitDrawing::pointLabel("3",
                                                  {"Label64", "Label68", "Label69", "Label73", "Label76", "Label79",
                                                   "Label82", "Label85", "Label88"},
                                                  {56, 72})),
        },
        .added = {
            lastCellLine(110, {32, 32, 41, 1}),
            // The gate: a contact under the feedback line, and the blade up
            // from the adder, on the contact or turned away from it.
            lastCellLine(120, {72, 32, 1, 9}),
            lastCellLine(250, {68, 40, 9, 1}),
            lastCell(Kind::RisingStroke, "Shape", 130, {72, 41, 4, 10}, true),
            lastCell(Kind::FallingStroke, "Shape", 140, {64, 43, 9, 8}, false),
            // From the blade through the adder down to the multiplier, and
            // a(x) from the right into the adder.
            lastCellLine(150, {72, 50, 1, 27}),
            lastCell(Kind::Circle, "Shape", 160, {64, 52, 17, 17}),
            lastCellLine(170, {64, 60, 64, 1}),
            lastCell(Kind::Circle, "Shape", 180, {60, 76, 25, 25}),
            lastCellLine(190, {72, 100, 1, 21}),
            // The switch: contact 1 on the a(x) line, contact 2 on the last
            // cell's output, the blade on one of them, and the output.
            lastCellLine(200, {96, 60, 1, 17}),
            lastCellLine(210, {96, 100, 1, 21}),
            lastCell(Kind::FallingStroke, "Shape", 220, {96, 76, 17, 13}, true),
            lastCell(Kind::RisingStroke, "Shape", 230, {96, 88, 17, 13}, false),
            lastCellLine(240, {112, 88, 16, 1}),

            {.kind = Kind::Label,
             .numbered = {.prefix = "Label", .plus = 91},
             .atFirstCell = {72, 84, 6, 13},
             .shown = kLast,
             .colour = Qt::blue,
             .caption = "0",
             .coefficient = CellGate::Second},
            gateLabel(101, true, QT_TRANSLATE_NOOP("Design", "Ключ открыт, переключатель в положении 1")),
            gateLabel(111, false, QT_TRANSLATE_NOOP("Design", "Ключ закрыт, переключатель в положении 2")),
            lastCellLabel(121, {99, 63}, "1", Qt::black, Appearance::Font::Small9),
            lastCellLabel(131, {99, 109}, "2", Qt::black, Appearance::Font::Small9),
            lastCellPoint("3", 141, {75, 106}),
        },
    };
    return kPatch;
}

} // namespace

const CircuitDrawing::Layout &encoderDrawing()
{
    static const CircuitDrawing::Layout kLayout = CircuitDrawing::patched(divisionDrawing(), patch());
    return kLayout;
}

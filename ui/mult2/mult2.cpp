/*
 * Gathers what the windows of multiplication circuit 2 need into one CircuitWindows object,
 * returned by mult2Windows. The main window is put together from the inside out: result goes into
 * view, and view goes into window, each built on first use. The timing diagram, initial contents
 * and help designs are plain constants beside them. The same object carries a default worksheet
 * and a list of named samples, which set up polynomials, a number of presses and what is opened.
 */
#include "mult2/mult2.h"

#include "core/circuitregistry.h"
#include "mult2/mult2cellviews.h"
#include "mult2/mult2drawing.h"

namespace {

using Opened = CircuitWindows::Opened;
using Border = FormFrame::Border;
// Bit i holds the coefficient of x^i, so bits 3, 1 and 0 are set. The samples use it as g with k =
// 3, where the highest set bit is bit k.
constexpr unsigned kDivisor3 = 0b1011; // x^3 + x + 1
// Eleven ones, bits 0 to 10: a polynomial of degree 10 with no term left out. It serves as a with
// n = 10 and also as g with k = 10.
constexpr unsigned kAllTen = 0b11111111111;

// The designed caption, which the division gives its quotient.
constexpr DisambiguatedText kProduct = QT_TRANSLATE_NOOP3("Design", "Получаемый многочлен:", "the product");

const ResultDisplay::Layout &result()
{
    // These places follow the circuit drawing. The first output at {80, 8} stands above the right
    // end of the wire leaving the adder of cell 1 (x = 80, y = 24), and the input bit at {8, 144}
    // stands just under the start of the input line (x = 8, y = 136). Move them together with the
    // drawing.
    static const ResultDisplay::Layout kResult{
        .outputNames = {"Label22", "label23", "Label24", "Label25", "Label26", "Label27", "Label28", "Label29", "Label30",
                        "Label31"},
        .firstOutput = {80, 8},
        .input = {"Label32", {8, 144, 6, 13}, "0"},
        .product = {.caption = {"Label33", {16, 160, 124, 13}, kProduct.source, "", kProduct.disambiguation},
                    .name = {"Label35", {144, 160, 23, 13}, "b(x)="},
                    .lines = {{"Label37", {168, 160}, ResultRows::kLineCaption, 152, ResultRows::kProductRow},
                              {"Label54", {168, 184}, ResultRows::kSecondLineCaption, 176, ResultRows::kSecondRow}}},
    };
    return kResult;
}

const CircuitView::Design &view()
{
    // Panels are listed by cell, not by number: cell 3 is Panel7 and cell 10 is Panel3. With a
    // step of 40, cell 10 starts at x = 32 + 9 * 40 = 392. The step must equal the cellStep of
    // mult2Drawing, whose wires end at y = 48, the top edge of the panels; otherwise the panels
    // drift away from their wires.
    static const CircuitView::Design kView{
        .size = {453, 245},
        .cells = {.panels = {"Panel1", "Panel2", "Panel7", "Panel5", "Panel8", "Panel10", "Panel11", "Panel12",
                             "Panel13", "Panel3"},
                  .contents = {"Label12", "Label13", "Label14", "Label15", "Label16", "Label17", "Label18", "Label19",
                               "Label20", "Label21"},
                  .firstCell = {32, 48},
                  .step = {40, 0}},
        .result = result(),
        .drawing = mult2Drawing(),
    };
    return kView;
}

const CircuitWindow::Design &window()
{
    // The step button at y = 208 lies below the second product line, which starts at y = 184, and
    // within the view's height of 245. The menu names do not follow the order of the roles, so
    // match them by field.
    static const CircuitWindow::Design kWindow{
        .name = "TForm3",
        .caption = QT_TRANSLATE_NOOP("Design", "Состояние выходов (схема умножения 2)"),
        .position = {104, 94},
        .menu = {.diagram = "N1", .modes = "N2", .allOnes = "N5", .userSet = "N6", .help = "N3", .exit = "N4"},
        .stepButton = {200, 208},
        .view = view(),
    };
    return kWindow;
}

// The three widths depend on each other: the labels start at 536 and 544, beyond the line width of
// 513 and inside the frame width of 592. Longer lines need the labels and the frame moved as well.
const TimingDiagramWindow::Layout kDiagram{
    .frame = {.name = "TForm17",
              .caption = TimingDiagramWindow::kCaption,
              .position = {23, 66},
              .size = {592, 416},
              .border = Border::Sizeable},
    .lineWidth = 513,
    .clockLabelLeft = 544,
    .cellLabelLeft = 536,
};

const InitialContentsDialog::Layout kInitialContents{
    .frame = {.name = "TForm26",
              .caption = InitialContentsDialog::kCaption,
              .position = {170, 139},
              .size = {359, 53}},
    .tabOrder = InitialContentsDialog::TabOrder::FromSecond,
};

constexpr TabbedHelpWindow::Figure kFigure1{.picture = "figure-1.svg", .geometry = {40, 24, 497, 97}};

// Figure 1 ends at y = 24 + 97 = 121 and figure 2 starts at 144, which leaves a gap between them.
// A taller figure 1 needs figure 2 moved down.
const TabbedHelpWindow::Design kHelp{
    .frame = {.name = "TForm22", .caption = TabbedHelpWindow::kCaption, .position = {26, 20}, .size = {585, 408},
              .border = Border::Sizeable},
    .pageControl = {-1, 0},
    .description = {.name = "RichEdit1", .text = "text-f.txt", .geometry = {24, 24, 521, 273}},
    .circuitCaption = QT_TRANSLATE_NOOP("Design", "Схема умножения"),
    .circuit = {.name = "RichEdit2", .text = "text-g.txt", .geometry = {16, 40, 537, 261}},
    .figure1 = kFigure1,
    .figure2 = {.picture = "mult2-2.svg", .geometry = {32, 144, 521, 137}},
    .figure3Caption = QT_TRANSLATE_NOOP("Design", "Рисунок 3"),
    .figure3 = {.picture = "mult2-3.svg", .geometry = {8, 32, 545, 209}},
};

} // namespace

const CircuitWindows &mult2Windows()
{
    // In each sample the highest set bit of g is bit k, and where a is given its highest set bit
    // is bit n. Samples showing the state before the first press write .presses = 0 explicitly,
    // while the "-end" samples leave the field out. In "twenty-terms" g is x^10 + 1, so the
    // product is a shifted by ten places plus a itself: bits 10 to 20 and bits 0 to 10. Bit 10
    // occurs twice and cancels modulo 2, which leaves 20 terms.
    static const CircuitWindows kWindows{
        .circuit = CircuitRegistry::of(Circuit::Multiplication2),
        .window = window(),
        .cells = mult2CellViews(),
        .diagram = kDiagram,
        .initialContents = kInitialContents,
        .help = kHelp,
        .choiceName = "RadioButton2",
        .choiceGeometry = {16, 40, 177, 17},
        .worksheet = {.name = nullptr, .k = 10, .g = 0b11000000011, .n = 10, .a = kAllTen},
        .samples = {
            {.name = "twenty-terms", .k = 10, .g = 0b10000000001, .n = 10, .a = kAllTen},
            {.name = "step-3", .k = 3, .g = kDivisor3, .n = 1, .a = 0b11, .init = 0b101, .presses = 5,
             .report = true},
            {.name = "k3", .k = 3, .g = kDivisor3, .n = 1, .a = 0b11, .presses = 7, .opened = Opened::Diagram},
            {.name = "exercise-checked", .k = 10, .g = kAllTen, .n = 10, .a = kAllTen, .presses = 7,
             .exercise = true},
            {.name = "exercise-predicting", .k = 10, .g = kAllTen, .n = 10, .a = kAllTen, .presses = 8,
             .exercise = true, .flips = 0b11000000101},
            {.name = "exercise-answering", .k = 3, .g = kDivisor3, .n = 4, .a = 0b10010, .exercise = true},
            {.name = "exercise-k10", .k = 10, .g = 0b11000000011, .n = 10, .a = kAllTen, .reportPdf = true,
             .exercise = true},
            {.name = "mid-run", .k = 10, .g = kAllTen, .n = 10, .a = kAllTen, .presses = 20},
            // The report's menu with its keys, once the run has begun.
            {.name = "report-menu", .k = 3, .g = kDivisor3, .n = 4, .a = 0b10010, .presses = 1,
             .opened = Opened::ReportMenu},
            {.name = "task-3", .k = 3, .g = kDivisor3, .n = 4, .a = 0b10010, .presses = 3},
            // Multiplication 2 for one, two and ten cells: before and after a run,
            // cells under the pointer, and all four standard-cell views.
            {.name = "k1-start", .k = 1, .g = 0b11, .presses = 0},
            {.name = "k1-end", .k = 1, .g = 0b11, .n = 10, .a = 0b10101010101, .init = 1},
            {.name = "k1-hover1", .k = 1, .g = 0b11, .presses = 0, .hover = 1},
            {.name = "k1-cell1", .k = 1, .g = 0b11, .n = 1, .a = 0b11, .presses = 2, .openCell = 1},
            {.name = "k1-cell1-odd", .k = 1, .g = 0b11, .n = 1, .a = 0b11, .presses = 1, .openCell = 1},
            {.name = "k2-start", .k = 2, .g = 0b101, .presses = 0},
            {.name = "k2-end", .k = 2, .g = 0b101, .n = 3, .a = 0b1101},
            {.name = "k2-hover2", .k = 2, .g = 0b101, .presses = 0, .hover = 2},
            {.name = "k2-cell1", .k = 2, .g = 0b111, .n = 3, .a = 0b1101, .presses = 3, .openCell = 1},
            {.name = "k2-cell2", .k = 2, .g = 0b111, .n = 3, .a = 0b1101, .presses = 4, .openCell = 2},
            {.name = "k2-cell1-even", .k = 2, .g = 0b111, .n = 3, .a = 0b1101, .presses = 4, .openCell = 1},
            {.name = "k2-cell2-odd", .k = 2, .g = 0b111, .n = 3, .a = 0b1101, .presses = 3, .openCell = 2},
            {.name = "k3-start-init", .k = 3, .g = kDivisor3, .n = 1, .a = 0b11, .init = 0b101, .presses = 0},
            {.name = "k10-start", .k = 10, .g = 0b10000001011, .presses = 0},
            {.name = "k10-end", .k = 10, .g = 0b10100001111, .n = 10, .a = 0b11000010001, .init = 0b110001},
            {.name = "k10-hover1", .k = 10, .g = 0b10000001011, .presses = 0, .hover = 1},
            {.name = "k10-hover6", .k = 10, .g = 0b10000001011, .presses = 0, .hover = 6},
            {.name = "k10-cell5", .k = 10, .g = 0b10000011011, .n = 10, .a = kAllTen, .presses = 9, .openCell = 5},
            {.name = "k10-cell5-even", .k = 10, .g = 0b10000011011, .n = 10, .a = kAllTen, .presses = 10,
             .openCell = 5},
            {.name = "k10-cell10", .k = 10, .g = 0b10000001011, .n = 10, .a = kAllTen, .presses = 14,
             .openCell = 10},
        },
    };
    return kWindows;
}

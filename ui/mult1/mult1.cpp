/*
 * Describes the windows of this multiplication circuit as constant tables: main window, cell
 * views, timing diagram, initial contents, help, and the sample runs. The tables nest:
 * mult1Windows() takes window(), which takes view(), which takes result() and the drawing. Each of
 * these is a static built on the first call, so the inner ones are ready before the outer ones
 * whatever the order of initialisation among the files. Polynomials are written throughout as
 * binary masks.
 */
#include "mult1/mult1.h"

#include "core/circuitregistry.h"
#include "mult1/mult1cellviews.h"
#include "mult1/mult1drawing.h"

namespace {

using Opened = CircuitWindows::Opened;
using Border = FormFrame::Border;
// Bit i is the coefficient of x^i, so the leading 1 stands at the degree: four digits give degree
// 3.
constexpr unsigned kDivisor3 = 0b1011; // x^3 + x + 1
// Eleven ones: every power from x^10 down to 1. With this as both g and a, the sample
// "exercise-answered" squares it. Over GF(2) the cross terms cancel in pairs and leave the squares
// of the terms, x^20 + x^18 + ... + 1, which is the answer given there.
constexpr unsigned kAllTen = 0b11111111111;

// The designed caption, which the division gives its quotient.
constexpr DisambiguatedText kProduct = QT_TRANSLATE_NOOP3("Design", "Получаемый многочлен:", "the product");

const ResultDisplay::Layout &result()
{
    // The caption hands over the source text and its disambiguation together: Qt looks a
    // translation up by both, and the source alone would not tell the product from the quotient.
    // Two lines are laid out because degrees 10 and 10 give a product of degree 20, up to
    // twenty-one terms.
    static const ResultDisplay::Layout kResult{
        .outputNames = {"Label25", "Label23", "Label24", "Label2", "Label26", "Label27", "Label28", "Label29", "Label30",
                        "Label31"},
        .firstOutput = {72, 16},
        .input = {"Label32", {16, 112, 6, 13}, "0"},
        .product = {.caption = {"Label33", {16, 136, 124, 13}, kProduct.source, "", kProduct.disambiguation},
                    .name = {"Label35", {144, 136, 23, 13}, "b(x)="},
                    .lines = {{"Label37", {168, 136}, ResultRows::kLineCaption, 128, ResultRows::kProductRow},
                              {"Label54", {168, 160}, ResultRows::kSecondLineCaption, 152, ResultRows::kSecondRow}}},
    };
    return kResult;
}

// The lists of names go by position, not by the number in the name, so sorting them would give
// cells the wrong controls. From x = 32 in steps of 40, the tenth cell stands at 32 + 9 * 40 =
// 392, inside the width of 447.
const CircuitView::Design &view()
{
    // The panels of cells 4 and 5 are Panel5 and Panel4.
    static const CircuitView::Design kView{
        .size = {447, 230},
        .cells = {.panels = {"Panel1", "Panel2", "Panel3", "Panel5", "Panel4", "Panel6", "Panel7", "Panel8", "Panel9",
                             "Panel10"},
                  .contents = {"Label12", "Label13", "Label14", "Label15", "Label16", "Label17", "Label18", "Label19",
                               "Label20", "Label21"},
                  .firstCell = {32, 96},
                  .step = {40, 0},
                  .contentOnMenuColour = 1,
                  .contentHiddenUntilSetUp = 9},
        .result = result(),
        .drawing = mult1Drawing(),
    };
    return kView;
}

const CircuitWindow::Design &window()
{
    // QT_TRANSLATE_NOOP marks the caption for translation and leaves it in Russian. A text
    // translated here would stay in the language of the first call, as the static is built once.
    static const CircuitWindow::Design kWindow{
        .name = "TForm4",
        .caption = QT_TRANSLATE_NOOP("Design", "Состояние выходов (схема умножения 1)"),
        .position = {120, 114},
        .menu = {.diagram = "N1", .modes = "N2", .allOnes = "N5", .userSet = "N6", .help = "N3", .exit = "N4"},
        .stepButton = {192, 192},
        .view = view(),
    };
    return kWindow;
}

// The columns of labels start at 544 and 552, which leaves them at most 47 and 39 of the frame's
// 591. Change the line width, the columns and the frame together.
const TimingDiagramWindow::Layout kDiagram{
    .frame = {.name = "TForm18",
              .caption = TimingDiagramWindow::kCaption,
              .position = {25, 20},
              .size = {591, 415},
              .border = Border::Sizeable},
    .lineWidth = 521,
    .clockLabelLeft = 552,
    .cellLabelLeft = 544,
};

const InitialContentsDialog::Layout kInitialContents{
    .frame = {.name = "TForm25",
              .caption = InitialContentsDialog::kCaption,
              .position = {167, 146},
              .size = {359, 53}},
    .tabOrder = InitialContentsDialog::TabOrder::FirstToLast,
};

constexpr TabbedHelpWindow::Figure kFigure1{.picture = "figure-1.svg", .geometry = {40, 24, 497, 97}};

// Geometries are left, top, width and height. The widest right edge is that of figure 3, 8 + 545 =
// 553, inside the frame's 584. Figure 1 ends at 24 + 97 = 121, above the top of figure 2 at 144.
const TabbedHelpWindow::Design kHelp{
    .frame = {.name = "TForm23", .caption = TabbedHelpWindow::kCaption, .position = {43, 28}, .size = {584, 407},
              .border = Border::Sizeable},
    .pageControl = {-1, 0},
    .description = {.name = "RichEdit1", .text = "text-d.txt", .geometry = {24, 24, 513, 273}},
    .circuitCaption = QT_TRANSLATE_NOOP("Design", "Схема умножения"),
    .circuit = {.name = "RichEdit2", .text = "text-e.txt", .geometry = {24, 32, 521, 273}},
    .figure1 = kFigure1,
    .figure2 = {.picture = "mult1-2.svg", .geometry = {16, 144, 529, 153}},
    // Without a blank before the number, as designed.
    .figure3Caption = QT_TRANSLATE_NOOP("Design", "Рисунок3"),
    .figure3 = {.picture = "mult1-3.svg", .geometry = {8, 16, 545, 241}},
};

} // namespace

// Every call returns the same object, built on the first one; the caller gets a reference and owns
// nothing.
const CircuitWindows &mult1Windows()
{
    // Wherever a sample gives g or a, the leading 1 of g is at bit k and that of a at bit n; keep
    // the pairs in step when adding one. Cells to open or hover over lie in 1..k, and initial
    // contents have no bit above k - 1. A member left out takes its default: the samples of a
    // start write .presses = 0, those of an end leave it out, so the two are not interchangeable.
    // Designators have to follow the order in which the members are declared, or the table does
    // not compile.
    static const CircuitWindows kWindows{
        .circuit = CircuitRegistry::of(Circuit::Multiplication1),
        .window = window(),
        .cells = mult1CellViews(),
        .diagram = kDiagram,
        .initialContents = kInitialContents,
        .help = kHelp,
        .choiceName = "RadioButton1",
        .choiceGeometry = {16, 16, 169, 17},
        .worksheet = {.name = nullptr, .k = 3, .g = kDivisor3, .n = 10, .a = 0b10110011101},
        .samples = {
            {.name = "result", .k = 3, .g = kDivisor3, .n = 1, .a = 0b11, .report = true},
            {.name = "k10", .k = 10, .g = 0b10100110111, .n = 10, .a = kAllTen, .opened = Opened::Diagram},
            {.name = "exercise-checked", .k = 3, .g = kDivisor3, .n = 4, .a = 0b10010, .presses = 5,
             .exercise = true},
            // A whole run whose last step was predicted again, with its report.
            {.name = "exercise-retaken-end", .k = 3, .g = kDivisor3, .n = 4, .a = 0b10010, .reportPdf = true,
             .exercise = true, .flips = 0b10000000000, .back = 2, .again = 2},
            {.name = "exercise-answered", .k = 10, .g = kAllTen, .n = 10, .a = kAllTen, .reportPdf = true,
             .exercise = true, .answer = "x^20+x^18+x^16+x^14+x^12+x^10+x^8+x^6+x^4+x^2+1"},
            {.name = "exercise-end", .k = 3, .g = kDivisor3, .n = 10, .a = 0b10110011101, .reportPdf = true,
             .exercise = true},
            {.name = "exercise-k8", .k = 8, .g = 0b100011101, .n = 8, .a = 0b111111111, .reportPdf = true,
             .exercise = true},
            {.name = "mid-run", .k = 3, .g = kDivisor3, .n = 4, .a = 0b10010, .presses = 9},
            {.name = "modes", .k = 3, .g = kDivisor3, .presses = 0, .opened = Opened::ModesMenu},
            {.name = "task-3", .k = 3, .g = kDivisor3, .n = 4, .a = 0b10010, .presses = 3},
            // Multiplication circuit 1 for the smallest, a middle and the largest
            // degree: before and after a run, the pointer on cell 1 and on a middle
            // cell, and the views of cell 1, of a middle cell and of the last cell.
            {.name = "k1-start", .k = 1, .g = 0b11, .presses = 0},
            {.name = "k1-end", .k = 1, .g = 0b11, .n = 3, .a = 0b1011},
            {.name = "k1-hover1", .k = 1, .g = 0b11, .presses = 0, .hover = 1},
            {.name = "k1-cell1-odd", .k = 1, .g = 0b11, .presses = 1, .openCell = 1},
            {.name = "k1-cell1-even", .k = 1, .g = 0b11, .presses = 2, .openCell = 1},
            {.name = "k4-start", .k = 4, .g = 0b11011, .presses = 0},
            {.name = "k4-end", .k = 4, .g = 0b11011, .n = 3, .a = 0b1011},
            {.name = "k4-hover1", .k = 4, .g = 0b11011, .presses = 0, .hover = 1},
            {.name = "k4-hover3", .k = 4, .g = 0b11011, .presses = 0, .hover = 3},
            {.name = "k4-cell1", .k = 4, .g = 0b11011, .n = 3, .a = 0b1011, .presses = 3, .openCell = 1},
            {.name = "k4-cell2", .k = 4, .g = 0b11011, .n = 3, .a = 0b1011, .presses = 3, .openCell = 2},
            {.name = "k4-cell3", .k = 4, .g = 0b11011, .n = 3, .a = 0b1011, .presses = 3, .openCell = 3},
            {.name = "k4-cell1-even", .k = 4, .g = 0b11011, .n = 3, .a = 0b1011, .presses = 4, .openCell = 1},
            {.name = "k4-cell2-even", .k = 4, .g = 0b11011, .n = 3, .a = 0b1011, .presses = 4, .openCell = 2},
            {.name = "k4-cell4-odd", .k = 4, .g = 0b11011, .n = 3, .a = 0b1011, .presses = 9, .openCell = 4},
            {.name = "k4-start-init", .k = 4, .g = 0b11011, .n = 3, .a = 0b1011, .init = 0b1011, .presses = 0},
            {.name = "k4-cell4", .k = 4, .g = 0b11011, .n = 3, .a = 0b1011, .presses = 10, .openCell = 4},
            {.name = "k10-start", .k = 10, .g = 0b10100110111, .presses = 0},
            {.name = "k10-end", .k = 10, .g = 0b10100110111, .n = 10, .a = kAllTen},
            // Twenty-one terms on two lines, which only initial contents can give.
            {.name = "k10-twenty-one-terms", .k = 10, .g = 0b10110011011, .n = 10, .a = 0b11000111101,
             .init = 0b1001101010},
            {.name = "k10-hover1", .k = 10, .g = 0b10100110111, .presses = 0, .hover = 1},
            {.name = "k10-hover5", .k = 10, .g = 0b10100110111, .presses = 0, .hover = 5},
            {.name = "k10-cell1", .k = 10, .g = 0b10100110111, .n = 10, .a = kAllTen, .presses = 5, .openCell = 1},
            {.name = "k10-cell5", .k = 10, .g = 0b10100110111, .n = 10, .a = kAllTen, .presses = 13, .openCell = 5},
            {.name = "k10-cell10", .k = 10, .g = 0b10100110111, .n = 10, .a = kAllTen, .presses = 24, .openCell = 10},
        },
    };
    return kWindows;
}

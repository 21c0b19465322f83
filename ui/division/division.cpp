#include "division/division.h"

#include "core/circuitregistry.h"
#include "division/divisioncellviews.h"
#include "division/divisiondrawing.h"

namespace {

using Opened = CircuitWindows::Opened;
constexpr unsigned kDivisor3 = 0b1011; // x^3 + x + 1
constexpr unsigned kAllTen = 0b11111111111;

// The designed caption of the quotient, which the multiplications give
// their product.
constexpr DisambiguatedText kQuotient = QT_TRANSLATE_NOOP3("Design", "Получаемый многочлен:", "the quotient");

const ResultDisplay::Layout &result()
{
    static const ResultDisplay::Layout kResult{
        .outputNames = {"Label22", "Label23", "Label24", "Label25", "Label26", "Label27", "Label28", "Label29", "Label30",
                        "Label31"},
        .firstOutput = {80, 16},
        .input = {"Label32", {16, 96, 6, 13}, "0"},
        .product = {.caption = {"Label33", {16, 152, 124, 13}, kQuotient.source, "", kQuotient.disambiguation},
                    .name = {"Label35", {144, 152, 23, 13}, "b(x)="},
                    .lines = {{"Label37", {168, 152}, ResultRows::kLineCaption, 144, ResultRows::kProductRow}}},
        .remainder = ResultDisplay::Result{
            .caption = {"Label34", {16, 176, 45, 13}, QT_TRANSLATE_NOOP("Design", "Остаток:")},
            .name = {"Label49", {64, 176, 20, 13}, "r(x)="},
            .lines = {{"Label54", {88, 176}, ResultRows::kLineCaption, 168, ResultRows::kSecondRow}}},
    };
    return kResult;
}

const CircuitView::Design &view()
{
    static const CircuitView::Design kView{
        .size = {461, 236},
        .cells = {.panels = {"Panel1", "Panel2", "Panel3", "Panel4", "Panel5", "Panel6", "Panel7", "Panel8", "Panel9",
                             "Panel10"},
                  .contents = {"Label12", "Label13", "Label14", "Label15", "Label16", "Label17", "Label18", "Label19",
                               "Label20", "Label21"},
                  .firstCell = {40, 104},
                  .step = {40, 0}},
        .result = result(),
        .drawing = divisionDrawing(),
    };
    return kView;
}

// The caption's "Co" is a Latin C and o, and it has no blank before "(":
// kept as designed.
const CircuitWindow::Design &window()
{
    static const CircuitWindow::Design kWindow{
        .name = "Tform6",
        .caption = QT_TRANSLATE_NOOP("Design", "Coстояние выходов(схема деления)"),
        .position = {117, 99},
        .menu = {.diagram = "N11", .modes = "N16", .allOnes = "N41", .userSet = "N51", .help = "N21", .exit = "N31"},
        .stepButton = {192, 200},
        .view = view(),
    };
    return kWindow;
}

const TimingDiagramWindow::Layout kDiagram{
    .frame = {.name = "TForm14",
              .caption = TimingDiagramWindow::kCaption,
              .position = {120, 29},
              .size = {463, 415},
              .border = FormFrame::Border::Sizeable},
    .lineWidth = 385,
    .clockLabelLeft = 408,
    .cellLabelLeft = 408,
};

const InitialContentsDialog::Layout kInitialContents{
    .frame = {.name = "TForm27", .caption = InitialContentsDialog::kCaption, .position = {191, 153}, .size = {364, 53}},
    .tabOrder = InitialContentsDialog::TabOrder::FromSecond,
};

// It always opens on the page of the circuit.
const TabbedHelpWindow::Design kHelp{
    .frame = {.name = "TForm21", .caption = TabbedHelpWindow::kCaption, .position = {35, 22}, .size = {579, 362}},
    .pageControl = {0, 0},
    .description = {.name = "RichEdit3", .text = "text-b.txt", .geometry = {24, 24, 521, 273}},
    .circuitCaption = QT_TRANSLATE_NOOP("Design", "Схема деления"),
    .circuit = {.name = "RichEdit2", .text = "text-c.txt", .geometry = {24, 32, 521, 273}},
    .figure1 = {.picture = "figure-1.svg", .geometry = {24, 8, 500, 97}},
    .figure2 = {.picture = "division-2.svg", .geometry = {24, 120, 494, 193}},
    .figure3Caption = QT_TRANSLATE_NOOP("Design", "Рисунок 3"),
    .figure3 = {.picture = "division-3.svg", .geometry = {8, 32, 556, 258}},
    .opensOn = TabbedHelpWindow::Page::Circuit,
};

} // namespace

const CircuitWindows &divisionWindows()
{
    static const CircuitWindows kWindows{
        .circuit = CircuitRegistry::of(Circuit::Division),
        .window = window(),
        .cells = divisionCellViews(),
        .diagram = kDiagram,
        .initialContents = kInitialContents,
        .help = kHelp,
        .choiceName = "RadioButton3",
        .choiceGeometry = {16, 64, 113, 17},
        .worksheet = {.name = nullptr, .k = 5, .g = 0b100011, .n = 6, .a = 0b1101001},
        .samples = {
            {.name = "result", .k = 3, .g = kDivisor3, .n = 4, .a = 0b10010, .report = true},
            {.name = "k10", .k = 10, .g = 0b11000000011, .n = 10, .a = 0b10110011101, .init = 0b1010011011,
             .opened = Opened::Diagram},
            {.name = "k10", .k = 10, .g = 0b10000000001, .n = 1, .a = 0b11, .presses = 0, .opened = Opened::UserSet},
            // "Проверь себя": a step being predicted, a step checked with right and
            // wrong bits, and the menu with the item.
            {.name = "exercise-predicting", .k = 3, .g = kDivisor3, .n = 4, .a = 0b10010, .presses = 6,
             .exercise = true, .flips = 0b10000000110},
            {.name = "exercise-checked", .k = 3, .g = kDivisor3, .n = 4, .a = 0b10010, .presses = 3,
             .exercise = true},
            {.name = "exercise-answering", .k = 3, .g = kDivisor3, .n = 4, .a = 0b10010, .exercise = true},
            // Step 1 predicted wrong, taken back and predicted right: a retake.
            {.name = "exercise-retake", .k = 3, .g = kDivisor3, .n = 4, .a = 0b10010, .presses = 1, .exercise = true,
             .flips = 0b1, .back = 1, .again = 1},
            {.name = "exercise-refused", .k = 3, .g = kDivisor3, .n = 4, .a = 0b10010, .exercise = true,
             .answer = "x|y"},
            {.name = "exercise-answered", .k = 3, .g = kDivisor3, .n = 4, .a = 0b10010, .reportPdf = true,
             .exercise = true, .answer = "x + 1|x^2"},
            {.name = "exercise-modes", .k = 3, .g = kDivisor3, .n = 4, .a = 0b10010, .presses = 2,
             .opened = Opened::ModesMenu, .exercise = true},
            // The reports of runs made in "Проверь себя", each step predicted as it
            // began, so that the steps that change a cell or give out 1 are wrong:
            // the worked division, long runs, and one whose steps continue on a
            // further page; the answered ones above record the result written.
            {.name = "exercise-end", .k = 3, .g = kDivisor3, .n = 4, .a = 0b10010, .reportPdf = true,
             .exercise = true},
            {.name = "exercise-n10", .k = 3, .g = kDivisor3, .n = 10, .a = 0b10110011101, .reportPdf = true,
             .exercise = true},
            // Part-way through a run, for the progress line beside "Шаг", and the
            // menu "Режимы" open with the run controls and their keys.
            {.name = "mid-run", .k = 3, .g = kDivisor3, .n = 4, .a = 0b10010, .presses = 6},
            {.name = "modes", .k = 3, .g = kDivisor3, .n = 4, .a = 0b10010, .presses = 3,
             .opened = Opened::ModesMenu},
            // The task around the circuit three presses into the worked example,
            // and the diagram of the smallest degree with its input and output.
            {.name = "task-3", .k = 3, .g = kDivisor3, .n = 4, .a = 0b10010, .presses = 3},
            {.name = "k1", .k = 1, .g = 0b11, .n = 10, .a = 0b10110011101, .opened = Opened::Diagram},
            // The division circuit for the smallest, the worked and the largest
            // degree: before and after a run, the last cell under the pointer, and
            // the views of a middle and of the last cell.
            {.name = "k1-start", .k = 1, .g = 0b11, .presses = 0},
            {.name = "k1-end", .k = 1, .g = 0b11, .n = 3, .a = 0b1011},
            {.name = "k1-hover", .k = 1, .g = 0b11, .presses = 0, .hover = 1},
            {.name = "k1-cell1", .k = 1, .g = 0b11, .presses = 1, .openCell = 1},
            {.name = "k3-start", .k = 3, .g = kDivisor3, .presses = 0},
            {.name = "k3-hover3", .k = 3, .g = kDivisor3, .presses = 0, .hover = 3},
            {.name = "k3-hover2", .k = 3, .g = kDivisor3, .presses = 0, .hover = 2},
            {.name = "k3-cell1", .k = 3, .g = kDivisor3, .n = 4, .a = 0b10010, .presses = 7, .openCell = 1},
            {.name = "k3-cell3", .k = 3, .g = kDivisor3, .n = 4, .a = 0b10010, .presses = 7, .openCell = 3},
            {.name = "k3-cell2-even", .k = 3, .g = kDivisor3, .n = 4, .a = 0b10010, .presses = 8, .openCell = 2},
            {.name = "k3-cell3-even", .k = 3, .g = kDivisor3, .n = 4, .a = 0b10010, .presses = 8, .openCell = 3},
            // The initial contents show from the moment the menu item sets them.
            {.name = "k3-start-ones", .k = 3, .g = kDivisor3, .n = 4, .a = 0b10010, .presses = 0,
             .opened = Opened::AllOnes},
            {.name = "k10-start", .k = 10, .g = 0b10000001011, .presses = 0},
            {.name = "k10-end", .k = 10, .g = 0b10000001011, .n = 10, .a = kAllTen},
            // The longest lines of the result: a quotient of eleven terms, and a
            // remainder of ten, both from chosen initial contents.
            {.name = "k10-eleven-terms", .k = 10, .g = 0b10100011001, .n = 10, .a = 0b11110001000,
             .init = 0b1100001000},
            {.name = "k10-remainder-ten", .k = 10, .g = 0b11111001111, .n = 10, .a = 0b10000000101,
             .init = 0b1100111010},
            {.name = "k10-hover10", .k = 10, .g = 0b10000001011, .presses = 0, .hover = 10},
            {.name = "k10-hover5", .k = 10, .g = 0b10000001011, .presses = 0, .hover = 5},
            {.name = "k10-cell9", .k = 10, .g = 0b10000001011, .n = 10, .a = kAllTen, .presses = 13, .openCell = 9},
            {.name = "k10-cell10", .k = 10, .g = 0b10000001011, .n = 10, .a = kAllTen, .presses = 14, .openCell = 10},
        },
    };
    return kWindows;
}

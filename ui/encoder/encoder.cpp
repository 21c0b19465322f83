#include "encoder/encoder.h"

#include "core/circuitregistry.h"
#include "encoder/encodercellviews.h"
#include "encoder/encoderdrawing.h"

namespace {

using Opened = CircuitWindows::Opened;
using Border = FormFrame::Border;
constexpr unsigned kGenerator3 = 0b1011; // x^3 + x + 1, of the Hamming code (7, 4)
constexpr unsigned kMessage3 = 0b1101;   // x^3 + x^2 + 1
constexpr unsigned kAllTen = 0b11111111111;

// The exponent labels of the codeword's second line.
constexpr std::array<const char *, 11> kCodewordSecondRow = {
    "Label153", "Label154", "Label155", "Label156", "Label157", "Label158",
    "Label159", "Label160", "Label161", "Label162", "Label163",
};

// The codeword has up to 21 terms, on two lines as a product's; the check
// bits under it, on one.
const ResultDisplay::Layout &result()
{
    static const ResultDisplay::Layout kResult{
        .outputNames = {"Label22", "Label23", "Label24", "Label25", "Label26", "Label27", "Label28", "Label29", "Label30",
                        "Label31"},
        .firstOutput = {131, 82},
        // a(x) comes in from the right of the last cell.
        .input = {"Label32", {131, 54, 6, 13}, "0"},
        .inputStep = {40, 0},
        .product = {.caption = {"Label33", {16, 152, 124, 13}, QT_TRANSLATE_NOOP("Design", "Кодовое слово:")},
                    .name = {"Label35", {144, 152, 23, 13}, "b(x)="},
                    .lines = {{"Label37", {168, 152}, ResultRows::kLineCaption, 144, ResultRows::kProductRow},
                              {"Label152", {168, 176}, ResultRows::kSecondLineCaption, 168, kCodewordSecondRow}}},
        .remainder = ResultDisplay::Result{
            .caption = {"Label34", {16, 200, 124, 13}, QT_TRANSLATE_NOOP("Design", "Проверочные биты:")},
            .name = {"Label49", {144, 200, 20, 13}, "r(x)="},
            .lines = {{"Label54", {168, 200}, ResultRows::kLineCaption, 192, ResultRows::kSecondRow}}},
    };
    return kResult;
}

const CircuitView::Design &view()
{
    static const CircuitView::Design kView{
        .size = {521, 260},
        .cells = {.panels = {"Panel1", "Panel2", "Panel3", "Panel4", "Panel5", "Panel6", "Panel7", "Panel8", "Panel9",
                             "Panel10"},
                  .contents = {"Label12", "Label13", "Label14", "Label15", "Label16", "Label17", "Label18", "Label19",
                               "Label20", "Label21"},
                  .firstCell = {40, 104},
                  .step = {40, 0}},
        .result = result(),
        .drawing = encoderDrawing(),
    };
    return kView;
}

const CircuitWindow::Design &window()
{
    static const CircuitWindow::Design kWindow{
        .name = "TForm28",
        .caption = QT_TRANSLATE_NOOP("Design", "Состояние выходов (кодер циклического кода)"),
        .position = {90, 99},
        .menu = {.diagram = "N11", .modes = "N16", .allOnes = "N41", .userSet = "N51", .help = "N21", .exit = "N31"},
        .stepButton = {192, 224},
        .view = view(),
    };
    return kWindow;
}

// A run gives out n + k + 1 bits, as a multiplication does: the longest
// takes 42 presses.
const TimingDiagramWindow::Layout kDiagram{
    .frame = {.name = "TForm31",
              .caption = TimingDiagramWindow::kCaption,
              .position = {25, 20},
              .size = {591, 415},
              .border = Border::Sizeable},
    .lineWidth = 521,
    .clockLabelLeft = 552,
    .cellLabelLeft = 544,
    .lineCaption = QT_TRANSLATE_NOOP("Design", "Ключ"),
};

const InitialContentsDialog::Layout kInitialContents{
    .frame = {.name = "TForm32", .caption = InitialContentsDialog::kCaption, .position = {191, 153}, .size = {364, 53}},
    .tabOrder = InitialContentsDialog::TabOrder::FromSecond,
};

// It always opens on the page of the circuit, as the division's does.
const TabbedHelpWindow::Design kHelp{
    .frame = {.name = "TForm33", .caption = TabbedHelpWindow::kCaption, .position = {26, 20}, .size = {585, 408},
              .border = Border::Sizeable},
    .pageControl = {-1, 0},
    .description = {.name = "RichEdit1", .text = "text-h.txt", .geometry = {24, 24, 521, 273}},
    .circuitCaption = QT_TRANSLATE_NOOP("Design", "Кодер циклического кода"),
    .circuit = {.name = "RichEdit2", .text = "text-i.txt", .geometry = {16, 40, 537, 261}},
    .figure1 = {.picture = "figure-1.svg", .geometry = {40, 24, 497, 97}},
    .figure2 = {.picture = "encoder-2.svg", .geometry = {4, 128, 552, 198}},
    .figure3Caption = QT_TRANSLATE_NOOP("Design", "Рисунок 3"),
    .figure3 = {.picture = "encoder-3.svg", .geometry = {0, 24, 558, 276}},
    .opensOn = TabbedHelpWindow::Page::Circuit,
};

} // namespace

const CircuitWindows &encoderWindows()
{
    static const CircuitWindows kWindows{
        .circuit = CircuitRegistry::of(Circuit::Encoder),
        .window = window(),
        .cells = encoderCellViews(),
        .diagram = kDiagram,
        .initialContents = kInitialContents,
        .help = kHelp,
        .choiceName = "RadioButton4",
        .choiceGeometry = {16, 88, 153, 17},
        .worksheet = {.name = nullptr, .k = 3, .g = kGenerator3, .n = 10, .a = 0b10110011101},
        .samples = {
            // The worked example: the codeword x^6 + x^5 + x^3 + 1, r(x) = 1.
            {.name = "result", .k = 3, .g = kGenerator3, .n = 3, .a = kMessage3, .report = true},
            // The gate open while the message goes in, and closed from the
            // even press after a_0: the last message step, the first check
            // bit, and the diagram with the gate's row.
            {.name = "k3-message", .k = 3, .g = kGenerator3, .n = 3, .a = kMessage3, .presses = 7},
            {.name = "k3-check-bits", .k = 3, .g = kGenerator3, .n = 3, .a = kMessage3, .presses = 9,
             .report = true},
            {.name = "k3", .k = 3, .g = kGenerator3, .n = 3, .a = kMessage3, .opened = Opened::Diagram},
            {.name = "k10", .k = 10, .g = 0b11000000011, .n = 10, .a = 0b10110011101, .init = 0b1010011011,
             .opened = Opened::Diagram},
            {.name = "k10", .k = 10, .g = 0b10000000001, .n = 1, .a = 0b11, .presses = 0, .opened = Opened::UserSet},
            {.name = "k1", .k = 1, .g = 0b11, .n = 10, .a = 0b10110011101, .opened = Opened::Diagram},
            // "Проверь себя": a step being predicted, a step checked, the
            // result asked for, refused, and answered, a retake, and the menu.
            {.name = "exercise-predicting", .k = 3, .g = kGenerator3, .n = 3, .a = kMessage3, .presses = 6,
             .exercise = true, .flips = 0b10000000110},
            {.name = "exercise-checked", .k = 3, .g = kGenerator3, .n = 3, .a = kMessage3, .presses = 9,
             .exercise = true},
            {.name = "exercise-answering", .k = 3, .g = kGenerator3, .n = 3, .a = kMessage3, .exercise = true},
            {.name = "exercise-retake", .k = 3, .g = kGenerator3, .n = 3, .a = kMessage3, .presses = 1,
             .exercise = true, .flips = 0b1, .back = 1, .again = 1},
            {.name = "exercise-refused", .k = 3, .g = kGenerator3, .n = 3, .a = kMessage3, .exercise = true,
             .answer = "x^6+x^5|y"},
            {.name = "exercise-answered", .k = 3, .g = kGenerator3, .n = 3, .a = kMessage3, .reportPdf = true,
             .exercise = true, .answer = "x^6 + x^5 + x^3 + 1|x"},
            {.name = "exercise-modes", .k = 3, .g = kGenerator3, .n = 3, .a = kMessage3, .presses = 2,
             .opened = Opened::ModesMenu, .exercise = true},
            // Whole runs in "Проверь себя", each step predicted as it began:
            // the worked example, and the longest, whose table of steps goes
            // on to a further page.
            {.name = "exercise-end", .k = 3, .g = kGenerator3, .n = 3, .a = kMessage3, .reportPdf = true,
             .exercise = true},
            {.name = "exercise-k10", .k = 10, .g = 0b11000000011, .n = 10, .a = kAllTen, .reportPdf = true,
             .exercise = true},
            {.name = "mid-run", .k = 3, .g = kGenerator3, .n = 3, .a = kMessage3, .presses = 6},
            {.name = "modes", .k = 3, .g = kGenerator3, .n = 3, .a = kMessage3, .presses = 3,
             .opened = Opened::ModesMenu},
            {.name = "task-3", .k = 3, .g = kGenerator3, .n = 3, .a = kMessage3, .presses = 3},
            // The smallest, the worked and the largest degree: before and
            // after a run, the pointer on the last cell and on a middle one,
            // the views of a middle cell and of the last while the message
            // goes in and while the check bits come out.
            {.name = "k1-start", .k = 1, .g = 0b11, .presses = 0},
            {.name = "k1-end", .k = 1, .g = 0b11, .n = 3, .a = 0b1011},
            {.name = "k1-hover", .k = 1, .g = 0b11, .presses = 0, .hover = 1},
            {.name = "k1-cell1", .k = 1, .g = 0b11, .n = 1, .a = 0b11, .presses = 1, .openCell = 1},
            {.name = "k1-cell1-check", .k = 1, .g = 0b11, .n = 1, .a = 0b11, .presses = 5, .openCell = 1},
            {.name = "k3-start", .k = 3, .g = kGenerator3, .presses = 0},
            {.name = "k3-hover3", .k = 3, .g = kGenerator3, .presses = 0, .hover = 3},
            {.name = "k3-hover2", .k = 3, .g = kGenerator3, .presses = 0, .hover = 2},
            {.name = "k3-cell1", .k = 3, .g = kGenerator3, .n = 3, .a = kMessage3, .presses = 7, .openCell = 1},
            {.name = "k3-cell3", .k = 3, .g = kGenerator3, .n = 3, .a = kMessage3, .presses = 7, .openCell = 3},
            {.name = "k3-cell2-check", .k = 3, .g = kGenerator3, .n = 3, .a = kMessage3, .presses = 9,
             .openCell = 2},
            {.name = "k3-cell3-check", .k = 3, .g = kGenerator3, .n = 3, .a = kMessage3, .presses = 10,
             .openCell = 3},
            {.name = "k3-start-ones", .k = 3, .g = kGenerator3, .n = 3, .a = kMessage3, .presses = 0,
             .opened = Opened::AllOnes},
            {.name = "k10-start", .k = 10, .g = 0b10000001011, .presses = 0},
            {.name = "k10-end", .k = 10, .g = 0b10000001011, .n = 10, .a = kAllTen},
            {.name = "k10-hover10", .k = 10, .g = 0b10000001011, .presses = 0, .hover = 10},
            {.name = "k10-hover5", .k = 10, .g = 0b10000001011, .presses = 0, .hover = 5},
            {.name = "k10-cell9", .k = 10, .g = 0b10000001011, .n = 10, .a = kAllTen, .presses = 13, .openCell = 9},
            {.name = "k10-cell10", .k = 10, .g = 0b10000001011, .n = 10, .a = kAllTen, .presses = 30,
             .openCell = 10},
        },
    };
    return kWindows;
}

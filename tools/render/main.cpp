// lsc-render: draws every window of the program to a PNG file, for looking
// at the windows without a screen. Writes <folder>/<class name>.png, the
// circuit as a report draws it to <folder>/<class name>-<moment>-report.png,
// the whole report of some runs to <folder>/<class name>-<moment>-report.pdf,
// the worksheets of a few variants to <folder>/worksheets.pdf, and the
// dialog asking a report's student to <folder>/studentDialog.png.
//
//   lsc-render [--scale N] [FOLDER]
//   lsc-render --help
//
// N may be fractional: --scale 1.5 draws as a screen of 150 %.

#include "common/circuitwindow.h"
#include "core/clockedengine.h"
#include "core/taskfile.h"
#include "files/wholefile.h"
#include "help/tabbedhelpwindow.h"
#include "report/replayedrun.h"
#include "report/reportdocument.h"
#include "report/studentdialog.h"
#include "report/variantdocuments.h"
#include "shell/windowset.h"
#include "widgets/form.h"
#include "widgets/panel.h"
#include "widgets/returnform.h"

#include <QApplication>
#include <QDateTime>
#include <QMouseEvent>
#include <QDir>
#include <QKeyEvent>
#include <QLineEdit>
#include <QAction>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

namespace {

QStringList visibleForms(WindowSet &windows)
{
    QStringList names;
    for (Form *f : windows.madeForms()) {
        if (f->isVisible())
            names << f->objectName();
    }
    return names;
}

// A circuit window, or a window it opens, part-way through or at the end
// of a run, drawn as <window>-<name>.png.
struct Scene {
    const char *choice; // the radio button of the operation choice
    const char *window;
    const char *name;
    int k;
    unsigned g; // bit i: x^i
    int n = 0;
    unsigned a = 1;
    unsigned init = 0;  // bit i-1: cell i
    int presses = -1;   // -1: to the end of the run
    int hover = 0;      // a cell the pointer rests on
    int openCell = 0;   // a cell clicked, whose standard-cell view is drawn
    const char *openItem = nullptr; // a menu item that opens another window to draw
    const char *openMenu = nullptr; // a menu of the window, drawn open instead of the window
    bool report = false; // also the circuit at that press as a report draws it
    bool reportPdf = false; // also the whole report at that press
    // "Проверь себя" on from the start, each step left as predicted at
    // first; then the predicted bits flipped before the next step, bit i-1
    // for cell i, bit 10 for the output.
    bool exercise = false;
    unsigned flips = 0;
    // At the end of a run in the exercise, the result written and checked:
    // b(x), and r(x) after a bar.
    const char *answer = nullptr;    // The title of the task the run is of, and the file its report was
    // just saved into, as the line above the task shows them.
    const char *title = nullptr;
    const char *saved = nullptr;
};

constexpr unsigned kDivisor3 = 0b1011; // x^3 + x + 1
constexpr unsigned kAllTen = 0b11111111111;

const Scene kScenes[] = {
    {.choice = "RadioButton3", .window = "Tform6", .name = "result", .k = 3, .g = kDivisor3, .n = 4, .a = 0b10010,
     .report = true},
    {.choice = "RadioButton1", .window = "TForm4", .name = "result", .k = 3, .g = kDivisor3, .n = 1, .a = 0b11,
     .report = true},
    {.choice = "RadioButton2", .window = "TForm3", .name = "twenty-terms", .k = 10, .g = 0b10000000001, .n = 10,
     .a = kAllTen},
    {.choice = "RadioButton2", .window = "TForm3", .name = "step-3", .k = 3, .g = kDivisor3, .n = 1, .a = 0b11,
     .init = 0b101, .presses = 5, .report = true},
    {.choice = "RadioButton3", .window = "Tform6", .name = "k10", .k = 10, .g = 0b11000000011, .n = 10,
     .a = 0b10110011101, .init = 0b1010011011, .openItem = "N11"},
    {.choice = "RadioButton1", .window = "TForm4", .name = "k10", .k = 10, .g = 0b10100110111, .n = 10, .a = kAllTen,
     .openItem = "N1"},
    {.choice = "RadioButton2", .window = "TForm3", .name = "k3", .k = 3, .g = kDivisor3, .n = 1, .a = 0b11,
     .presses = 7, .openItem = "N1"},
    {.choice = "RadioButton3", .window = "Tform6", .name = "k10", .k = 10, .g = 0b10000000001, .n = 1, .a = 0b11,
     .presses = 0, .openItem = "N51"},
    // "Проверь себя": a step being predicted, a step checked with right and
    // wrong bits, and the menu with the item.
    {.choice = "RadioButton3", .window = "Tform6", .name = "exercise-predicting", .k = 3, .g = kDivisor3, .n = 4,
     .a = 0b10010, .presses = 6, .exercise = true, .flips = 0b10000000110},
    {.choice = "RadioButton3", .window = "Tform6", .name = "exercise-checked", .k = 3, .g = kDivisor3, .n = 4,
     .a = 0b10010, .presses = 3, .exercise = true},
    {.choice = "RadioButton1", .window = "TForm4", .name = "exercise-checked", .k = 3, .g = kDivisor3, .n = 4,
     .a = 0b10010, .presses = 5, .exercise = true},
    {.choice = "RadioButton2", .window = "TForm3", .name = "exercise-checked", .k = 10, .g = kAllTen, .n = 10,
     .a = kAllTen, .presses = 7, .exercise = true},
    {.choice = "RadioButton2", .window = "TForm3", .name = "exercise-predicting", .k = 10, .g = kAllTen, .n = 10,
     .a = kAllTen, .presses = 8, .exercise = true, .flips = 0b11000000101},
    {.choice = "RadioButton3", .window = "Tform6", .name = "exercise-answering", .k = 3, .g = kDivisor3, .n = 4,
     .a = 0b10010, .exercise = true},
    {.choice = "RadioButton3", .window = "Tform6", .name = "exercise-refused", .k = 3, .g = kDivisor3, .n = 4,
     .a = 0b10010, .exercise = true, .answer = "x|y"},
    {.choice = "RadioButton3", .window = "Tform6", .name = "exercise-answered", .k = 3, .g = kDivisor3, .n = 4,
     .a = 0b10010, .reportPdf = true, .exercise = true, .answer = "x + 1|x^2"},
    {.choice = "RadioButton1", .window = "TForm4", .name = "exercise-answered", .k = 10, .g = kAllTen, .n = 10,
     .a = kAllTen, .reportPdf = true, .exercise = true,
     .answer = "x^20+x^18+x^16+x^14+x^12+x^10+x^8+x^6+x^4+x^2+1"},
    {.choice = "RadioButton2", .window = "TForm3", .name = "exercise-answering", .k = 3, .g = kDivisor3, .n = 4,
     .a = 0b10010, .exercise = true},
    // A task's title above the task, and the file its report was saved
    // into beside it, short and too long for the line.
    {.choice = "RadioButton3", .window = "Tform6", .name = "task-saved", .k = 3, .g = kDivisor3, .n = 4,
     .a = 0b10010, .presses = 3, .title = "Вариант 07", .saved = "Вариант 07 — Иванов Пётр.pdf"},
    {.choice = "RadioButton1", .window = "TForm4", .name = "task-long", .k = 3, .g = kDivisor3, .n = 1, .a = 0b11,
     .presses = 2, .title = "Вариант 02 — Константинопольская-Преображенская Александра Вячеславовна",
     .saved = "Вариант 02 — Константинопольская-Преображенская Александра Вячеславовна.pdf"},
    {.choice = "RadioButton3", .window = "Tform6", .name = "exercise-modes", .k = 3, .g = kDivisor3, .n = 4,
     .a = 0b10010, .presses = 2, .openMenu = "N16", .exercise = true},
    // The reports of runs made in "Проверь себя", each step predicted as it
    // began, so that the steps that change a cell or give out 1 are wrong:
    // the worked division, long runs, and one whose steps continue on a
    // further page; the answered ones above record the result written.
    {.choice = "RadioButton3", .window = "Tform6", .name = "exercise-end", .k = 3, .g = kDivisor3, .n = 4,
     .a = 0b10010, .reportPdf = true, .exercise = true},
    {.choice = "RadioButton1", .window = "TForm4", .name = "exercise-end", .k = 3, .g = kDivisor3, .n = 10,
     .a = 0b10110011101, .reportPdf = true, .exercise = true},
    {.choice = "RadioButton3", .window = "Tform6", .name = "exercise-n10", .k = 3, .g = kDivisor3, .n = 10,
     .a = 0b10110011101, .reportPdf = true, .exercise = true},
    {.choice = "RadioButton2", .window = "TForm3", .name = "exercise-k10", .k = 10, .g = 0b11000000011, .n = 10,
     .a = kAllTen, .reportPdf = true, .exercise = true},
    {.choice = "RadioButton1", .window = "TForm4", .name = "exercise-k8", .k = 8, .g = 0b100011101, .n = 8,
     .a = 0b111111111, .reportPdf = true, .exercise = true},
    // Part-way through a run, for the progress line beside "Шаг", and the
    // menu "Режимы" open with the run controls and their keys.
    {.choice = "RadioButton3", .window = "Tform6", .name = "mid-run", .k = 3, .g = kDivisor3, .n = 4, .a = 0b10010,
     .presses = 6},
    {.choice = "RadioButton1", .window = "TForm4", .name = "mid-run", .k = 3, .g = kDivisor3, .n = 4, .a = 0b10010,
     .presses = 9},
    {.choice = "RadioButton2", .window = "TForm3", .name = "mid-run", .k = 10, .g = kAllTen, .n = 10, .a = kAllTen,
     .presses = 20},
    {.choice = "RadioButton3", .window = "Tform6", .name = "modes", .k = 3, .g = kDivisor3, .n = 4, .a = 0b10010,
     .presses = 3, .openMenu = "N16"},
    {.choice = "RadioButton1", .window = "TForm4", .name = "modes", .k = 3, .g = kDivisor3, .presses = 0,
     .openMenu = "N2"},
    // The task around the circuit three presses into the worked example,
    // and the diagram of the smallest degree with its input and output.
    {.choice = "RadioButton3", .window = "Tform6", .name = "task-3", .k = 3, .g = kDivisor3, .n = 4, .a = 0b10010,
     .presses = 3},
    {.choice = "RadioButton1", .window = "TForm4", .name = "task-3", .k = 3, .g = kDivisor3, .n = 4, .a = 0b10010,
     .presses = 3},
    {.choice = "RadioButton2", .window = "TForm3", .name = "task-3", .k = 3, .g = kDivisor3, .n = 4, .a = 0b10010,
     .presses = 3},
    {.choice = "RadioButton3", .window = "Tform6", .name = "k1", .k = 1, .g = 0b11, .n = 10, .a = 0b10110011101,
     .openItem = "N11"},

    // The division circuit for the smallest, the worked and the largest
    // degree: before and after a run, the last cell under the pointer, and
    // the views of a middle and of the last cell.
    {.choice = "RadioButton3", .window = "Tform6", .name = "k1-start", .k = 1, .g = 0b11, .presses = 0},
    {.choice = "RadioButton3", .window = "Tform6", .name = "k1-end", .k = 1, .g = 0b11, .n = 3, .a = 0b1011},
    {.choice = "RadioButton3", .window = "Tform6", .name = "k1-hover", .k = 1, .g = 0b11, .presses = 0, .hover = 1},
    {.choice = "RadioButton3", .window = "Tform6", .name = "k1-cell1", .k = 1, .g = 0b11, .presses = 1, .openCell = 1},
    {.choice = "RadioButton3", .window = "Tform6", .name = "k3-start", .k = 3, .g = kDivisor3, .presses = 0},
    {.choice = "RadioButton3", .window = "Tform6", .name = "k3-hover3", .k = 3, .g = kDivisor3, .presses = 0,
     .hover = 3},
    {.choice = "RadioButton3", .window = "Tform6", .name = "k3-hover2", .k = 3, .g = kDivisor3, .presses = 0,
     .hover = 2},
    {.choice = "RadioButton3", .window = "Tform6", .name = "k3-cell1", .k = 3, .g = kDivisor3, .n = 4, .a = 0b10010,
     .presses = 7, .openCell = 1},
    {.choice = "RadioButton3", .window = "Tform6", .name = "k3-cell3", .k = 3, .g = kDivisor3, .n = 4, .a = 0b10010,
     .presses = 7, .openCell = 3},
    {.choice = "RadioButton3", .window = "Tform6", .name = "k3-cell2-even", .k = 3, .g = kDivisor3, .n = 4,
     .a = 0b10010, .presses = 8, .openCell = 2},
    {.choice = "RadioButton3", .window = "Tform6", .name = "k3-cell3-even", .k = 3, .g = kDivisor3, .n = 4,
     .a = 0b10010, .presses = 8, .openCell = 3},
    // The initial contents show from the moment the menu item sets them.
    {.choice = "RadioButton3", .window = "Tform6", .name = "k3-start-ones", .k = 3, .g = kDivisor3, .n = 4,
     .a = 0b10010, .presses = 0, .openItem = "N41"},
    {.choice = "RadioButton3", .window = "Tform6", .name = "k10-start", .k = 10, .g = 0b10000001011, .presses = 0},
    {.choice = "RadioButton3", .window = "Tform6", .name = "k10-end", .k = 10, .g = 0b10000001011, .n = 10,
     .a = kAllTen},
    // The longest lines of the result: a quotient of eleven terms, and a
    // remainder of ten, both from chosen initial contents.
    {.choice = "RadioButton3", .window = "Tform6", .name = "k10-eleven-terms", .k = 10, .g = 0b10100011001, .n = 10,
     .a = 0b11110001000, .init = 0b1100001000},
    {.choice = "RadioButton3", .window = "Tform6", .name = "k10-remainder-ten", .k = 10, .g = 0b11111001111, .n = 10,
     .a = 0b10000000101, .init = 0b1100111010},
    {.choice = "RadioButton3", .window = "Tform6", .name = "k10-hover10", .k = 10, .g = 0b10000001011, .presses = 0,
     .hover = 10},
    {.choice = "RadioButton3", .window = "Tform6", .name = "k10-hover5", .k = 10, .g = 0b10000001011, .presses = 0,
     .hover = 5},
    {.choice = "RadioButton3", .window = "Tform6", .name = "k10-cell9", .k = 10, .g = 0b10000001011, .n = 10,
     .a = kAllTen, .presses = 13, .openCell = 9},
    {.choice = "RadioButton3", .window = "Tform6", .name = "k10-cell10", .k = 10, .g = 0b10000001011, .n = 10,
     .a = kAllTen, .presses = 14, .openCell = 10},

    // Multiplication circuit 1 for the smallest, a middle and the largest
    // degree: before and after a run, the pointer on cell 1 and on a middle
    // cell, and the views of cell 1, of a middle cell and of the last cell.
    {.choice = "RadioButton1", .window = "TForm4", .name = "k1-start", .k = 1, .g = 0b11, .presses = 0},
    {.choice = "RadioButton1", .window = "TForm4", .name = "k1-end", .k = 1, .g = 0b11, .n = 3, .a = 0b1011},
    {.choice = "RadioButton1", .window = "TForm4", .name = "k1-hover1", .k = 1, .g = 0b11, .presses = 0, .hover = 1},
    {.choice = "RadioButton1", .window = "TForm4", .name = "k1-cell1-odd", .k = 1, .g = 0b11, .presses = 1,
     .openCell = 1},
    {.choice = "RadioButton1", .window = "TForm4", .name = "k1-cell1-even", .k = 1, .g = 0b11, .presses = 2,
     .openCell = 1},
    {.choice = "RadioButton1", .window = "TForm4", .name = "k4-start", .k = 4, .g = 0b11011, .presses = 0},
    {.choice = "RadioButton1", .window = "TForm4", .name = "k4-end", .k = 4, .g = 0b11011, .n = 3, .a = 0b1011},
    {.choice = "RadioButton1", .window = "TForm4", .name = "k4-hover1", .k = 4, .g = 0b11011, .presses = 0,
     .hover = 1},
    {.choice = "RadioButton1", .window = "TForm4", .name = "k4-hover3", .k = 4, .g = 0b11011, .presses = 0,
     .hover = 3},
    {.choice = "RadioButton1", .window = "TForm4", .name = "k4-cell1", .k = 4, .g = 0b11011, .n = 3, .a = 0b1011,
     .presses = 3, .openCell = 1},
    {.choice = "RadioButton1", .window = "TForm4", .name = "k4-cell2", .k = 4, .g = 0b11011, .n = 3, .a = 0b1011,
     .presses = 3, .openCell = 2},
    {.choice = "RadioButton1", .window = "TForm4", .name = "k4-cell3", .k = 4, .g = 0b11011, .n = 3, .a = 0b1011,
     .presses = 3, .openCell = 3},
    {.choice = "RadioButton1", .window = "TForm4", .name = "k4-cell1-even", .k = 4, .g = 0b11011, .n = 3,
     .a = 0b1011, .presses = 4, .openCell = 1},
    {.choice = "RadioButton1", .window = "TForm4", .name = "k4-cell2-even", .k = 4, .g = 0b11011, .n = 3,
     .a = 0b1011, .presses = 4, .openCell = 2},
    {.choice = "RadioButton1", .window = "TForm4", .name = "k4-cell4-odd", .k = 4, .g = 0b11011, .n = 3,
     .a = 0b1011, .presses = 9, .openCell = 4},
    {.choice = "RadioButton1", .window = "TForm4", .name = "k4-start-init", .k = 4, .g = 0b11011, .n = 3,
     .a = 0b1011, .init = 0b1011, .presses = 0},
    {.choice = "RadioButton1", .window = "TForm4", .name = "k4-cell4", .k = 4, .g = 0b11011, .n = 3, .a = 0b1011,
     .presses = 10, .openCell = 4},
    {.choice = "RadioButton1", .window = "TForm4", .name = "k10-start", .k = 10, .g = 0b10100110111, .presses = 0},
    {.choice = "RadioButton1", .window = "TForm4", .name = "k10-end", .k = 10, .g = 0b10100110111, .n = 10,
     .a = kAllTen},
    // Twenty-one terms on two lines, which only initial contents can give.
    {.choice = "RadioButton1", .window = "TForm4", .name = "k10-twenty-one-terms", .k = 10, .g = 0b10110011011,
     .n = 10, .a = 0b11000111101, .init = 0b1001101010},
    {.choice = "RadioButton1", .window = "TForm4", .name = "k10-hover1", .k = 10, .g = 0b10100110111, .presses = 0,
     .hover = 1},
    {.choice = "RadioButton1", .window = "TForm4", .name = "k10-hover5", .k = 10, .g = 0b10100110111, .presses = 0,
     .hover = 5},
    {.choice = "RadioButton1", .window = "TForm4", .name = "k10-cell1", .k = 10, .g = 0b10100110111, .n = 10,
     .a = kAllTen, .presses = 5, .openCell = 1},
    {.choice = "RadioButton1", .window = "TForm4", .name = "k10-cell5", .k = 10, .g = 0b10100110111, .n = 10,
     .a = kAllTen, .presses = 13, .openCell = 5},
    {.choice = "RadioButton1", .window = "TForm4", .name = "k10-cell10", .k = 10, .g = 0b10100110111, .n = 10,
     .a = kAllTen, .presses = 24, .openCell = 10},

    // Multiplication 2 for one, two and ten cells: before and after a run,
    // cells under the pointer, and all four standard-cell views.
    {.choice = "RadioButton2", .window = "TForm3", .name = "k1-start", .k = 1, .g = 0b11, .presses = 0},
    {.choice = "RadioButton2", .window = "TForm3", .name = "k1-end", .k = 1, .g = 0b11, .n = 10, .a = 0b10101010101,
     .init = 1},
    {.choice = "RadioButton2", .window = "TForm3", .name = "k1-hover1", .k = 1, .g = 0b11, .presses = 0, .hover = 1},
    {.choice = "RadioButton2", .window = "TForm3", .name = "k1-cell1", .k = 1, .g = 0b11, .n = 1, .a = 0b11,
     .presses = 2, .openCell = 1},
    {.choice = "RadioButton2", .window = "TForm3", .name = "k1-cell1-odd", .k = 1, .g = 0b11, .n = 1, .a = 0b11,
     .presses = 1, .openCell = 1},
    {.choice = "RadioButton2", .window = "TForm3", .name = "k2-start", .k = 2, .g = 0b101, .presses = 0},
    {.choice = "RadioButton2", .window = "TForm3", .name = "k2-end", .k = 2, .g = 0b101, .n = 3, .a = 0b1101},
    {.choice = "RadioButton2", .window = "TForm3", .name = "k2-hover2", .k = 2, .g = 0b101, .presses = 0,
     .hover = 2},
    {.choice = "RadioButton2", .window = "TForm3", .name = "k2-cell1", .k = 2, .g = 0b111, .n = 3, .a = 0b1101,
     .presses = 3, .openCell = 1},
    {.choice = "RadioButton2", .window = "TForm3", .name = "k2-cell2", .k = 2, .g = 0b111, .n = 3, .a = 0b1101,
     .presses = 4, .openCell = 2},
    {.choice = "RadioButton2", .window = "TForm3", .name = "k2-cell1-even", .k = 2, .g = 0b111, .n = 3,
     .a = 0b1101, .presses = 4, .openCell = 1},
    {.choice = "RadioButton2", .window = "TForm3", .name = "k2-cell2-odd", .k = 2, .g = 0b111, .n = 3, .a = 0b1101,
     .presses = 3, .openCell = 2},
    {.choice = "RadioButton2", .window = "TForm3", .name = "k3-start-init", .k = 3, .g = kDivisor3, .n = 1,
     .a = 0b11, .init = 0b101, .presses = 0},
    {.choice = "RadioButton2", .window = "TForm3", .name = "k10-start", .k = 10, .g = 0b10000001011, .presses = 0},
    {.choice = "RadioButton2", .window = "TForm3", .name = "k10-end", .k = 10, .g = 0b10100001111, .n = 10,
     .a = 0b11000010001, .init = 0b110001},
    {.choice = "RadioButton2", .window = "TForm3", .name = "k10-hover1", .k = 10, .g = 0b10000001011, .presses = 0,
     .hover = 1},
    {.choice = "RadioButton2", .window = "TForm3", .name = "k10-hover6", .k = 10, .g = 0b10000001011, .presses = 0,
     .hover = 6},
    {.choice = "RadioButton2", .window = "TForm3", .name = "k10-cell5", .k = 10, .g = 0b10000011011, .n = 10,
     .a = kAllTen, .presses = 9, .openCell = 5},
    {.choice = "RadioButton2", .window = "TForm3", .name = "k10-cell5-even", .k = 10, .g = 0b10000011011, .n = 10,
     .a = kAllTen, .presses = 10, .openCell = 5},
    {.choice = "RadioButton2", .window = "TForm3", .name = "k10-cell10", .k = 10, .g = 0b10000001011, .n = 10,
     .a = kAllTen, .presses = 14, .openCell = 10},
};

// An entry window with a polynomial typed on its line and entered, drawn as
// <window>-<name>.png; in this order, so that a refusal shows the entry
// before it left as it was.
struct TypedEntry {
    const char *window;
    const char *name;
    const char *text;
};

const TypedEntry kTypedEntries[] = {
    {.window = "TForm1", .name = "typed", .text = "x^3+x+1"},
    {.window = "TForm1", .name = "refused", .text = "x^3 + y + 1"},
    {.window = "TForm2", .name = "typed-longest", .text = "x10+x9+x8+x7+x6+x5+x4+x3+x2+x+1"},
    {.window = "TForm2", .name = "leading-zero", .text = "00101"},
    {.window = "TForm2", .name = "refused-longest", .text = "1021 0100 101"},
};

// The mouse as the user moves and clicks it, on the panel of a cell.
void pointAt(QWidget *panel, QEvent::Type type)
{
    const QPointF centre(panel->width() / 2.0, panel->height() / 2.0);
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    const Qt::MouseButtons buttons = type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton;
    QMouseEvent event(type, centre, panel->mapToGlobal(centre), button, buttons, Qt::NoModifier);
    QCoreApplication::sendEvent(panel, &event);
}

template<typename T>
T *child(WindowSet &windows, const char *form, const char *name)
{
    return windows.form(QString::fromLatin1(form))->findChild<T *>(QString::fromLatin1(name));
}

// Through the operation choice, as the user would, with g(x) and a(x)
// entered; returns the window drawn.
Form *play(WindowSet &windows, const Scene &scene)
{
    SharedState &state = windows.state();
    state.k = scene.k;
    state.n = scene.n;
    for (int i = 0; i <= 10; ++i) {
        state.g[i] = scene.g >> i & 1;
        state.a[i] = scene.a >> i & 1;
    }
    // Set before the circuit is chosen, so that its cells show them from
    // the start.
    for (int i = 0; i < scene.k; ++i)
        state.initialCells[i] = scene.init >> i & 1;
    windows.form(QStringLiteral("TForm7"))->showForm();
    child<QRadioButton>(windows, "TForm7", scene.choice)->setChecked(true);
    child<QPushButton>(windows, "TForm7", "Button2")->click();

    auto *circuit = static_cast<CircuitWindow *>(windows.form(QString::fromLatin1(scene.window)));
    if (scene.exercise)
        child<QAction>(windows, scene.window, CircuitWindow::kSelfCheckItem)->trigger();
    for (int press = 0; scene.presses < 0 ? !circuit->engine().runEnded() : press < scene.presses; ++press)
        circuit->step();
    for (int cell = 1; cell <= scene.k; ++cell) {
        if (scene.flips >> (cell - 1) & 1) {
            pointAt(circuit->view().cellPanel(cell), QEvent::MouseButtonPress);
            pointAt(circuit->view().cellPanel(cell), QEvent::MouseButtonRelease);
        }
    }
    if (scene.flips >> 10 & 1)
        pointAt(circuit->view().display().outputLabel(scene.k), QEvent::MouseButtonRelease);
    if (scene.answer) {
        const QStringList answer = QString::fromUtf8(scene.answer).split(QLatin1Char('|'));
        child<QLineEdit>(windows, scene.window, "productAnswer")->setText(answer.value(0));
        if (auto *remainder = circuit->findChild<QLineEdit *>(QStringLiteral("remainderAnswer")))
            remainder->setText(answer.value(1));
        child<QPushButton>(windows, scene.window, "checkAnswer")->click();
    }
    if (scene.title)
        circuit->setTaskTitle(QString::fromUtf8(scene.title));
    if (scene.saved)
        circuit->showSaved(QString::fromUtf8(scene.saved));
    if (scene.hover != 0)
        pointAt(circuit->view().cellPanel(scene.hover), QEvent::MouseMove);
    const QStringList before = visibleForms(windows);
    if (scene.openCell != 0) {
        pointAt(circuit->view().cellPanel(scene.openCell), QEvent::MouseButtonPress);
        pointAt(circuit->view().cellPanel(scene.openCell), QEvent::MouseButtonRelease);
    } else if (scene.openItem) {
        child<QAction>(windows, scene.window, scene.openItem)->trigger();
    } else {
        return circuit;
    }
    return windows.form(visibleForms(windows).value(0, before.value(0)));
}

// Typed as the keyboard types it, letter by letter, then Enter.
void typeEntry(WindowSet &windows, const TypedEntry &entry)
{
    windows.form(QString::fromLatin1(entry.window))->showForm();
    auto *line = child<QLineEdit>(windows, entry.window, "polynomialField");
    line->clear();
    for (const QChar letter : QString::fromUtf8(entry.text)) {
        QKeyEvent key(QEvent::KeyPress, 0, Qt::NoModifier, QString(letter));
        QCoreApplication::sendEvent(line, &key);
    }
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QCoreApplication::sendEvent(line, &enter);
}

// Back to the circuit window and out through its exit item.
void leave(WindowSet &windows, const Scene &scene, Form *shown)
{
    if (auto *opened = qobject_cast<ReturnForm *>(shown))
        opened->returnItem()->trigger();
    for (QAction *item : windows.form(QString::fromLatin1(scene.window))->findChildren<QAction *>()) {
        if (item->iconText() == CircuitWindow::tr("Выход"))
            item->trigger();
    }
    windows.form(QStringLiteral("TForm1"))->hideForm();
}

// Draws a menu of the window open, to <folder>/<class name><suffix>.png.
bool saveMenu(Form *form, const char *name, const QString &folder, const QString &suffix)
{
    auto *menu = form->findChild<QMenu *>(QString::fromLatin1(name));
    if (menu == nullptr) {
        std::fprintf(stderr, "lsc-render: %s has no menu %s\n", qPrintable(form->objectName()), name);
        return false;
    }
    menu->popup(form->mapToGlobal(QPoint(0, 0)));
    QApplication::processEvents();
    const QString path = QDir(folder).filePath(form->objectName() + suffix + QStringLiteral(".png"));
    const bool saved = menu->grab().save(path);
    menu->hide();
    if (!saved)
        std::fprintf(stderr, "lsc-render: cannot write %s\n", qPrintable(path));
    return saved;
}

// Saves a widget as drawn to <folder>/<name>.png.
bool saveWidget(QWidget &widget, const QString &folder, const QString &name)
{
    QApplication::processEvents();
    const QString path = QDir(folder).filePath(name + QStringLiteral(".png"));
    if (widget.grab().save(path))
        return true;
    std::fprintf(stderr, "lsc-render: cannot write %s\n", qPrintable(path));
    return false;
}

// Saves the window as the user sees it, menu bar and client area, to
// <folder>/<class name><suffix>.png. Frames and captions belong to the
// window manager and are not drawn here.
bool save(Form *form, const QString &folder, const QString &suffix = {})
{
    return saveWidget(*form, folder, form->objectName() + suffix);
}

// The circuit of the scene's window where its run stands, replayed as a
// report replays it and drawn alone, to <folder>/<class name><suffix>-report.png.
bool saveReportView(WindowSet &windows, const Scene &scene, const QString &folder, const QString &suffix)
{
    const auto *circuit = static_cast<CircuitWindow *>(windows.form(QString::fromLatin1(scene.window)));
    const ReplayedRun run(circuit->engine().circuit(), windows.state(), circuit->engine().pressCount());
    return saveWidget(run.view(), folder, QLatin1String(scene.window) + suffix + QStringLiteral("-report"));
}

// The report of the scene's run where it stands, as the circuit window saves
// it, to <folder>/<class name><suffix>-report.pdf.
bool saveReport(WindowSet &windows, const Scene &scene, const QString &folder, const QString &suffix)
{
    const auto *circuit = static_cast<CircuitWindow *>(windows.form(QString::fromLatin1(scene.window)));
    const ReplayedRun run(circuit->engine().circuit(), windows.state(), circuit->engine().pressCount());
    const ReportHeading heading{.student = QStringLiteral("Иванова Мария"), .group = QStringLiteral("ИУ5-31"),
                                .saved = QDateTime::currentDateTime(), .task = QStringLiteral("Вариант 07")};
    const QString path = QDir(folder).filePath(QLatin1String(scene.window) + suffix + QStringLiteral("-report.pdf"));
    if (const std::optional<QString> failure =
            writeWholeFile(path, ReportDocument(run, heading, &circuit->exercise()).pdf())) {
        std::fprintf(stderr, "lsc-render: cannot write %s: %s\n", qPrintable(path), qPrintable(*failure));
        return false;
    }
    return true;
}

// The worksheets of three variants, each with a table that continues on a
// further page, to <folder>/worksheets.pdf.
bool saveWorksheets(const QString &folder)
{
    const struct {
        Circuit circuit;
        int k;
        unsigned g;
        int n;
        unsigned a;
    } variants[] = {
        {.circuit = Circuit::Division, .k = 5, .g = 0b100011, .n = 6, .a = 0b1101001},
        {.circuit = Circuit::Multiplication1, .k = 3, .g = kDivisor3, .n = 10, .a = 0b10110011101},
        {.circuit = Circuit::Multiplication2, .k = 10, .g = 0b11000000011, .n = 10, .a = kAllTen},
    };
    std::vector<Task> tasks;
    for (const auto &variant : variants) {
        Task task{.circuit = variant.circuit, .entries = {}, .title = "Вариант " + std::to_string(tasks.size() + 1)};
        task.entries.k = variant.k;
        task.entries.n = variant.n;
        for (int i = 0; i <= 10; ++i) {
            task.entries.g[i] = variant.g >> i & 1;
            task.entries.a[i] = variant.a >> i & 1;
        }
        tasks.push_back(task);
    }
    const QString path = QDir(folder).filePath(QStringLiteral("worksheets.pdf"));
    if (const std::optional<QString> failure = writeWholeFile(path, VariantDocuments::worksheets(tasks).pdf())) {
        std::fprintf(stderr, "lsc-render: cannot write %s: %s\n", qPrintable(path), qPrintable(*failure));
        return false;
    }
    return true;
}

// Every page of a tabbed help window, as <window>-<page>.png.
bool saveHelpPages(WindowSet &windows, const char *name, const QString &folder)
{
    using Page = TabbedHelpWindow::Page;
    const struct {
        Page page;
        const char *suffix;
    } pages[] = {
        {Page::Description, "-description"}, {Page::Circuit, "-circuit"}, {Page::Figures, "-figures"},
        {Page::Figure3, "-figure3"},         {Page::About, "-about"},     {Page::Extras, "-extras"},
    };
    auto *help = static_cast<TabbedHelpWindow *>(windows.form(QString::fromLatin1(name)));
    help->showForm();
    for (const auto &p : pages) {
        help->showPage(p.page);
        if (!save(help, folder, QString::fromLatin1(p.suffix)))
            return false;
    }
    help->hideForm();
    return true;
}

constexpr const char *kUsage =
    "usage: lsc-render [--scale N] [--lang ru|en] [FOLDER]\n"
    "       lsc-render --help\n"
    "Draws every window of the program to FOLDER/<window>.png, the circuit\n"
    "windows at chosen moments of a run and the entry windows with typed\n"
    "polynomials to FOLDER/<window>-<moment>.png, and\n"
    "at some of them the circuit as a report draws it to\n"
    "FOLDER/<window>-<moment>-report.png or the whole report to\n"
    "FOLDER/<window>-<moment>-report.pdf, the worksheets of a few variants\n"
    "to FOLDER/worksheets.pdf, and the report's student dialog to\n"
    "FOLDER/studentDialog.png\n"
    "(FOLDER: windows if not given; it may not begin with \"-\").\n"
    "  --scale N   draw as a screen of N device pixels per pixel (1.5, 2, ...)\n"
    "  --lang L    the windows in Russian (ru, the default) or English (en)\n"
    "  -h, --help  print this and exit\n";

struct Options {
    bool help = false;
    QByteArray scale; // empty: the screen's own
    Language::Choice language = Language::Choice::Russian;
    QByteArray folder = "windows";
};

// The options, or nothing where the command line is not one of the
// usage's. A folder may not begin with "-", so that a misspelt option is
// never taken for one.
std::optional<Options> parse(int argc, char *argv[])
{
    Options options;
    bool folderGiven = false;
    for (int i = 1; i < argc; ++i) {
        const QByteArray argument(argv[i]);
        if (argument == "--help" || argument == "-h") {
            options.help = true;
        } else if (argument == "--scale" && i + 1 < argc && options.scale.isEmpty()) {
            options.scale = argv[++i];
            bool number = false;
            const double scale = options.scale.toDouble(&number);
            if (!number || !(scale > 0))
                return std::nullopt;
        } else if (argument == "--lang" && i + 1 < argc) {
            const std::optional<Language::Choice> language = Language::ofCode(QString::fromLatin1(argv[++i]));
            if (!language)
                return std::nullopt;
            options.language = *language;
        } else if (!argument.startsWith('-') && !argument.isEmpty() && !folderGiven) {
            options.folder = argument;
            folderGiven = true;
        } else {
            return std::nullopt;
        }
    }
    return options;
}

} // namespace

int main(int argc, char *argv[])
{
    const std::optional<Options> options = parse(argc, argv);
    if (!options) {
        std::fputs(kUsage, stderr);
        return 2;
    }
    if (options->help) {
        std::fputs(kUsage, stdout);
        return 0;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    if (!options->scale.isEmpty())
        qputenv("QT_SCALE_FACTOR", options->scale);
    // Qt sees none of the arguments: they are all the tool's own.
    int count = 1;
    QApplication app(count, argv);
    const QString folder = QString::fromLocal8Bit(options->folder);
    if (!QDir().mkpath(folder)) {
        std::fprintf(stderr, "lsc-render: cannot create %s\n", qPrintable(folder));
        return 1;
    }

    const std::unique_ptr<WindowSet> windows = startProgram(options->language);
    for (const char *name : WindowSet::names()) {
        Form *form = windows->form(QLatin1String(name));
        form->showForm();
        if (!save(form, folder))
            return 1;
        form->hideForm();
    }
    for (const Scene &scene : kScenes) {
        Form *form = play(*windows, scene);
        const QString suffix = QLatin1Char('-') + QLatin1String(scene.name);
        if (!(scene.openMenu ? saveMenu(form, scene.openMenu, folder, suffix) : save(form, folder, suffix)))
            return 1;
        if (scene.report && !saveReportView(*windows, scene, folder, suffix))
            return 1;
        if (scene.reportPdf && !saveReport(*windows, scene, folder, suffix))
            return 1;
        leave(*windows, scene, form);
    }
    for (const TypedEntry &entry : kTypedEntries) {
        typeEntry(*windows, entry);
        Form *form = windows->form(QString::fromLatin1(entry.window));
        if (!save(form, folder, QLatin1Char('-') + QLatin1String(entry.name)))
            return 1;
        form->hideForm();
    }
    for (const char *help : {"TForm21", "TForm22", "TForm23"}) {
        if (!saveHelpPages(*windows, help, folder))
            return 1;
    }
    StudentDialog student(nullptr, {.name = QStringLiteral("Иванова Мария"), .group = QStringLiteral("ИУ5-31")});
    student.show();
    if (!saveWidget(student, folder, student.objectName()))
        return 1;
    return saveWorksheets(folder) ? 0 : 1;
}

#pragma once

#include "common/circuitwindow.h"
#include "common/initialcontentsdialog.h"
#include "common/standardcellview.h"
#include "common/timingdiagramwindow.h"
#include "help/tabbedhelpwindow.h"
#include "widgets/controls.h"

#include <vector>

struct CircuitDescription;

// Everything the windows know of one circuit, as its folder designs it: the
// circuit window with its view and drawing, the standard-cell views, the
// timing diagram, the initial-contents dialog, the help, and its radio button
// in the operation choice. The window set, the operation choice, the report,
// lsc-render and the window tests read it here, through the registry of
// ui/circuits; none of them names a circuit.
struct CircuitWindows {
    // The standard-cell views by the cell they are opened on. One view may
    // serve several of them.
    struct CellViews {
        const StandardCellView::Layout &onlyCell;  // cell 1 when k = 1
        const StandardCellView::Layout &firstCell; // cell 1 when k >= 2
        const StandardCellView::Layout &lastCell;  // cell k when k >= 2
        const StandardCellView::Layout &otherCell; // every other cell

        // The view that shows cell 1..k.
        const StandardCellView::Layout &of(int cell, int k) const
        {
            if (k == 1)
                return onlyCell;
            if (cell == 1)
                return firstCell;
            return cell == k ? lastCell : otherCell;
        }
    };

    // What lsc-render opens from a moment of a run, besides the circuit
    // window itself: a window, or one of the window's menus drawn open.
    enum class Opened { Nothing, Diagram, AllOnes, UserSet, ModesMenu, ReportMenu };
    static constexpr bool opensMenu(Opened opened)
    {
        return opened == Opened::ModesMenu || opened == Opened::ReportMenu;
    }

    // A moment of a run worth looking at: lsc-render draws the circuit
    // window there to <window>-<name>.png, and what it opens.
    struct Sample {
        const char *name;
        int k;
        unsigned g; // bit i: x^i
        int n = 0;
        unsigned a = 1;
        unsigned init = 0;  // bit i-1: cell i
        int presses = -1;   // -1: to the end of the run
        int hover = 0;      // a cell the pointer rests on
        int openCell = 0;   // a cell clicked, whose standard-cell view is drawn
        Opened opened = Opened::Nothing;
        bool report = false;    // also the circuit at that press as a report draws it
        bool reportPdf = false; // also the whole report at that press
        // "Проверь себя" on from the start, each step left as predicted at
        // first; then the predicted bits flipped before the next step, bit
        // i-1 for cell i, bit 10 for the output.
        bool exercise = false;
        unsigned flips = 0;
        // Presses taken back before the flips, and presses made after them:
        // a step predicted again.
        int back = 0;
        int again = 0;
        // At the end of a run in the exercise, the result written and
        // checked: b(x), and r(x) after a bar.
        const char *answer = nullptr;
    };

    const CircuitDescription &circuit;
    const CircuitWindow::Design &window;
    CellViews cells;
    const TimingDiagramWindow::Layout &diagram;
    const InitialContentsDialog::Layout &initialContents;
    const TabbedHelpWindow::Design &help;
    // The radio button that chooses it in the operation choice, captioned
    // with the circuit's title.
    const char *choiceName;
    QRect choiceGeometry;
    // A task whose worksheet table runs on to a further page.
    Sample worksheet;
    std::vector<Sample> samples;
};

#pragma once

#include "widgets/controls.h"
#include "widgets/returnform.h"

#include <array>
#include <vector>

class ClockedEngine;
class QLabel;
class Shape;
struct SharedState;

// The timing-diagram window of a circuit: a labelled base line per signal,
// with the pulses its engine recorded drawn on them, and under the rows of
// the cells two more, for the circuit's input and output, over the press
// numbers. It reads the engine and never changes it. The pulses are drawn
// whenever the window paints, and again on every mouse move over it.
class TimingDiagramWindow : public ReturnForm {
    Q_OBJECT

public:
    static constexpr const char *kCaption = QT_TRANSLATE_NOOP("Design", "Временная диаграмма");

    // What differs between the three windows.
    struct Layout {
        FormFrame frame;
        int lineWidth;
        int clockLabelLeft; // G1 and G2
        int cellLabelLeft;  // TTc.1 and TTc.2
    };

    // A labelled base line: of G1 and G2, then of the flip-flops of cells
    // 1..10, TTc.1 and TTc.2 each.
    struct RowDesign {
        ControlSpec label;
        ControlSpec line;
    };
    static std::vector<RowDesign> rows(const Layout &layout);

    TimingDiagramWindow(const Layout &layout, const SharedState &state, const ClockedEngine &engine);

    // Shows the rows of cells 1..k, the input and the output under them,
    // and sizes the window for them.
    void setUp(int k);
    // Hides the rows of cells 1..k, the input and the output again; the
    // height stays.
    void undoSetUp(int k);

    // The outer height for k cells, the input, the output and the press
    // numbers.
    static int heightFor(int k);

private:
    class Canvas;
    struct Row {
        QLabel *label;
        Shape *line;
    };

    void setCellRowsVisible(int k, bool visible);
    // The rows of the input and the output under those of k cells.
    void placeInputAndOutput(int k, bool visible);

    std::array<Row, 22> rows_{};
    Row input_{};
    Row output_{};
};

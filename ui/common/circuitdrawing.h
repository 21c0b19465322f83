#pragma once

#include "core/circuitregistry.h"
#include "widgets/appearance.h"
#include "widgets/drawing.h"

#include <QColor>
#include <QPoint>
#include <QRect>
#include <QString>

#include <array>
#include <optional>
#include <vector>

class QLabel;
class QWidget;
struct SharedState;

// The block diagram of a circuit window, built from the circuit's table of
// elements. Each row of the table is one element repeated for every cell:
// cell i's copy stands one cell step further right than cell i-1's, unless
// the row places it elsewhere.
//
// The set-up for degree k shows, for every cell i < k, the middle set of
// cell i and, for cell k, its last set. The pointer on a cell colours that
// cell's set red and reveals its red arrow heads. An element may show only
// while the circuit's own line is high, or only while it is low: a gate
// drawn open or closed, the blade of a switch in either position.
class CircuitDrawing {
public:
    static constexpr int kCopies = 11; // cells 1..10, and one more for the multiplier of g10

    // Which sets of which cells an element belongs to.
    enum Set : unsigned {
        Middle = 1,     // copy i: the middle set of cell i
        Last = 2,       // copy i: the last set of cell i
        NextInLast = 4, // copy i+1: the last set of cell i
        Always = 8,     // shown for every k
        NextInMiddle = 16, // copy i+1: the middle set of cell i
    };

    enum class Kind {
        Line,
        Circle,
        ArrowDown,
        ArrowUp,
        ArrowRight,
        RisingStroke,  // from the bottom left corner of its box to the top right
        FallingStroke, // from the top left corner to the bottom right
        Label, // a caption; with a gate, the coefficient of g(x) at that gate
    };

    // How copy i+1 of a row stands beside copy i.
    enum class Repeat {
        Move,    // one cell step further on
        Stretch, // from the same corner, one cell step longer: lines from a common start
    };

    // Names by a formula of the cell number c: the prefix followed by the
    // number times·c + plus, for the cells from `from` to 10.
    struct Numbered {
        const char *prefix = nullptr;
        int times = 1;
        int plus = 0;
        int from = 1;
    };

    struct Placement {
        int cell;
        QRect geometry;
    };

    struct Row {
        Kind kind = Kind::Line;
        std::array<const char *, kCopies> names{}; // nullptr where a cell has no copy
        // Where it is set, the formula names the copies of its cells; the
        // cells before its first take their names from `names`.
        Numbered numbered = {};
        QRect atFirstCell;
        Repeat repeat = Repeat::Move;
        std::vector<Placement> exceptions = {};
        unsigned shown = 0;       // the sets that show the element
        unsigned highlighted = 0; // the sets whose pointer colours it, or reveals it
        // Arrow heads: a red one starts hidden and is revealed by the pointer.
        QColor colour = Qt::black;
        // Labels.
        const char *caption = "";
        Appearance::Font font = Appearance::Font::Dialog;
        // The gate of cell `cell` whose coefficient copy `cell` shows, or
        // none for a fixed caption.
        std::optional<CellGate> coefficient = std::nullopt;
        // What a screen reader says of a label, where not its caption.
        const char *spoken = nullptr;
        // The level of the circuit's line, one of the whole circuit, while
        // which alone the element shows; none for every level.
        std::optional<bool> whenLine = std::nullopt;
    };

    struct Layout {
        QPoint cellStep;
        std::vector<Row> rows = {};
    };

    // A drawing that is another with differences. Rows are known by the
    // name of their first copy: the removed ones are dropped, each replaced
    // one takes the place of the base's row of its name, and the added ones
    // come after the base's rows, drawn over them.
    struct Patch {
        std::vector<const char *> removed = {};
        std::vector<Row> replaced = {};
        std::vector<Row> added = {};
    };
    static Layout patched(Layout base, const Patch &patch);

    // A green point label "1", "2" or "3" of every cell, marking a point
    // that the standard-cell views number too.
    static Row pointLabel(const char *caption, std::array<const char *, kCopies> names, QPoint at,
                          std::vector<Placement> exceptions = {});

    // One copy of a row, for one cell, where it stands.
    struct Placed {
        const Row *row;
        int cell;
        QString name;
        QRect geometry;
    };
    // Every copy the layout has, row by row and cell by cell.
    static std::vector<Placed> placed(const Layout &layout);

    // The circuit tells which coefficient of g(x) each gate weighs with.
    CircuitDrawing(QWidget *parent, const Layout &layout, const CircuitDescription &circuit);

    Drawing *drawing() const { return drawing_; }

    // Writes g_i into the coefficient labels, for every cell whether shown
    // or not.
    void showCoefficients(const SharedState &state);
    // Shows the sets for degree k; 0 shows only what stands for every k.
    void setDegree(int k);
    // The level of the circuit's line, for the elements that show at one
    // level alone; low until told.
    void showLine(bool high);
    // The pointer on cell 1..k: its last set where it is the last cell (cell
    // 10 always), its middle set otherwise. The colours stay until clear().
    void highlight(int cell);
    void clearHighlight();

private:
    struct Copy {
        const Row *row;
        int cell;
        int element = -1;         // in the drawing; -1 for a label
        QLabel *label = nullptr;
    };

    // The name of copy `cell` of the row; empty where the cell has none.
    static QString nameOf(const Row &row, int cell);
    // The name of the row's first copy, by which a patch finds it.
    static QString rowName(const Row &row);
    // Whether copy `cell` of the row belongs to the given set of `owner`.
    static bool inSet(unsigned sets, const Copy &copy, int owner, bool last);
    // Whether the copy shows for the degree and the line's level.
    bool shownNow(const Copy &copy) const;
    void setShown(const Copy &copy, bool shown);
    bool isRedArrow(const Copy &copy) const;

    const CircuitDescription &circuit_;
    Drawing *drawing_;
    QPoint cellStep_;
    std::vector<Copy> copies_;
    int k_ = 0;
    bool line_ = false;
};

#pragma once

#include "core/cellview.h"
#include "widgets/appearance.h"
#include "widgets/returnform.h"

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QStringList>

#include <vector>

class Drawing;
class Panel;
class QLabel;

// A memory cell of a circuit drawn on TTL elements: AND and exclusive-or
// gates and D flip-flops as raised boxes, the wires between them, and the
// level of each wire written beside it. The whole view is a table; showing a
// cell fills every level label from what the engine says of that cell, and
// the two flip-flop name labels with the cell's flip-flop names. One menu
// item returns to the circuit window.
class StandardCellView : public ReturnForm {
    Q_OBJECT

public:
    // The designed return items: one blank, or two in some windows.
    static constexpr Item kReturnItem{"N1", QT_TRANSLATE_NOOP("Design", "Показать принципиальную схему")};
    static constexpr Item kReturnItemTwoBlanks{"N1", QT_TRANSLATE_NOOP("Design", "Показать принципиальную  схему")};

    // A line one pixel wide or high; larger, an empty rectangle. Clock
    // wires are green. A view that serves the last cell among others may
    // draw a wire elsewhere for it, only for it, or for every cell but it.
    struct Wire {
        const char *name;
        QRect geometry;
        bool clock = false;
        QRect atLastCell = {}; // empty: where it stands for every cell
        bool onlyLastCell = false;
        bool exceptLastCell = false;
    };

    enum class BoxKind {
        Gate,     // its symbol, "&" or "=1", at 8, 8
        FlipFlop, // 49 x 65: "D", "C" and "TT" beside a divider at 16, 0
    };

    struct Box {
        const char *name;
        QRect geometry;
        BoxKind kind = BoxKind::Gate;
        // A gate's symbol, or the name a flip-flop carries inside, if any.
        const char *symbol = "";
        const char *symbolLabel = nullptr; // the designed name of the symbol, where it has one
        QPoint symbolAt = {8, 8};
        QPoint clockAt = {8, 40}; // flip-flops: where "C" stands
        bool onlyLastCell = false;
    };

    enum class TextStyle {
        Plain,
        Point, // a red point number 1, 2 or 3, marking the point the circuit window numbers in green
    };

    // A fixed caption, on the window or inside a box.
    struct Text {
        const char *name;
        QPoint at;
        const char *caption;
        TextStyle style = TextStyle::Plain;
        const char *box = nullptr;
    };

    // A blue label that shows the level of one wire. A screen reader says
    // the wire's name with the level; the signal gives the name, unless the
    // circuit names the wire itself.
    struct Level {
        const char *name;
        QPoint at;
        CellSignal signal;
        const char *box = nullptr;
        bool onlyLastCell = false;
        const char *spoken = nullptr;
    };

    enum class FlipFlop { First, Second };

    // A label that names one of the cell's flip-flops.
    struct Name {
        const char *name;
        QRect geometry;
        FlipFlop flipFlop;
        const char *box = nullptr;
        bool centred = false;
    };

    struct Layout {
        FormFrame frame;
        Item returnItem;
        std::vector<Wire> wires = {};
        std::vector<Box> boxes = {};
        std::vector<Text> texts = {};
        std::vector<Level> levels = {};
        std::vector<Name> names = {};
    };

    // A view that is another view with differences: an element named here
    // replaces the element of that name, or is added where there is none;
    // the removed names are dropped first.
    struct Patch {
        FormFrame frame;
        std::vector<const char *> removed = {};
        std::vector<Wire> wires = {};
        std::vector<Box> boxes = {};
        std::vector<Text> texts = {};
        std::vector<Level> levels = {};
        std::vector<Name> names = {};
    };
    static Layout patched(Layout base, const Patch &patch);

    explicit StandardCellView(const Layout &layout);

    // Fills the view for the cell it is opened on.
    void showCell(const CellView &view);

    const Drawing &wires() const { return *wires_; }

private:
    struct BoundLevel {
        QLabel *label;
        CellSignal signal;
        const char *spoken;
    };
    struct BoundName {
        QLabel *label;
        FlipFlop flipFlop;
    };

    struct LastCellWire {
        int element;
        QRect geometry;
        QRect atLastCell;
        bool onlyLastCell;
        bool exceptLastCell;
    };

    // A label the view made, where the table puts it, and the texts it may
    // show; none for a label whose text is its own.
    struct Caption {
        QLabel *label;
        QPoint designed;
        QStringList texts = {};
    };

    QWidget *parentFor(const char *box) const;
    // Elements that only the last cell shows start hidden.
    void showLastCell(bool last);
    // Moves every caption the least distance that leaves a pixel between
    // its text and the wires and boxes around it; one that is clear stays
    // where it is designed.
    void keepCaptionsClear();
    bool isClear(const QLabel *label, const QRect &text) const;

    Drawing *wires_;
    std::vector<Panel *> boxes_;
    std::vector<BoundLevel> levels_;
    std::vector<BoundName> names_;
    std::vector<LastCellWire> lastCellWires_;
    std::vector<QWidget *> lastCellControls_;
    std::vector<Caption> captions_;
};

// Short names for writing the views' tables.
namespace CellTable {
using Box = StandardCellView::Box;
using Level = StandardCellView::Level;
using Name = StandardCellView::Name;
using Text = StandardCellView::Text;
using Wire = StandardCellView::Wire;
using S = CellSignal;
inline constexpr auto kFlipFlop = StandardCellView::BoxKind::FlipFlop;
inline constexpr auto kPoint = StandardCellView::TextStyle::Point;
inline constexpr auto kFirst = StandardCellView::FlipFlop::First;
inline constexpr auto kSecond = StandardCellView::FlipFlop::Second;
inline constexpr const char *kCaption = QT_TRANSLATE_NOOP("Design", "Внешний вид стандартной ячейки");
inline constexpr QSize kFlipFlopBox{49, 65};
} // namespace CellTable

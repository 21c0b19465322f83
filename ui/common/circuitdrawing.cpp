/*
 * Turns a table of rows into the labels and drawn elements of a block diagram and decides which of
 * them are visible. The constructor expands the rows into copies for single cells and keeps
 * pointers to the rows, so the layout must outlive the object, as must the circuit description.
 * Visibility is worked out anew from the degree and the line's level whenever one of them is set.
 * The pointer's highlight is laid over that result and is not remembered anywhere but in the
 * drawing itself.
 */
#include "common/circuitdrawing.h"

#include "core/sharedstate.h"
#include "widgets/controls.h"

#include <QCoreApplication>
#include <QLabel>

#include <algorithm>

namespace {

Drawing::Kind drawnKind(CircuitDrawing::Kind kind)
{
    switch (kind) {
    case CircuitDrawing::Kind::Circle:
        return Drawing::Kind::Circle;
    case CircuitDrawing::Kind::ArrowDown:
        return Drawing::Kind::ArrowDown;
    case CircuitDrawing::Kind::ArrowUp:
        return Drawing::Kind::ArrowUp;
    case CircuitDrawing::Kind::ArrowRight:
        return Drawing::Kind::ArrowRight;
    case CircuitDrawing::Kind::RisingStroke:
        return Drawing::Kind::RisingStroke;
    case CircuitDrawing::Kind::FallingStroke:
        return Drawing::Kind::FallingStroke;
    // A line is drawn as a rectangle with the row's geometry. Label is listed only to complete the
    // switch, as the constructor makes a QLabel for it and does not ask for a drawn kind.
    case CircuitDrawing::Kind::Line:
    case CircuitDrawing::Kind::Label:
        break;
    }
    return Drawing::Kind::Rectangle;
}

QRect placedAt(const CircuitDrawing::Row &row, QPoint step, int cell)
{
    // An exception is absolute and overrides the repeat rule for its own cell only; later cells
    // are still counted from the first one.
    for (const CircuitDrawing::Placement &exception : row.exceptions) {
        if (exception.cell == cell)
            return exception.geometry;
    }
    // With a step of (50, 0), cell 3 gets 100 pixels: Move shifts the whole box by 100, while
    // Stretch keeps its top left corner and moves only its right edge.
    const QPoint further = step * (cell - 1);
    if (row.repeat == CircuitDrawing::Repeat::Stretch)
        return row.atFirstCell.adjusted(0, 0, further.x(), further.y());
    return row.atFirstCell.translated(further);
}

} // namespace

CircuitDrawing::Row CircuitDrawing::pointLabel(const char *caption, std::array<const char *, kCopies> names, QPoint at,
                                               std::vector<Placement> exceptions)
{
    return {.kind = Kind::Label,
            .names = names,
            .atFirstCell = QRect(at, QSize(5, 11)),
            .exceptions = std::move(exceptions),
            .shown = Middle | Last,
            .colour = Qt::darkGreen,
            .caption = caption,
            .font = Appearance::Font::Small9};
}

CircuitDrawing::Layout CircuitDrawing::patched(Layout base, const Patch &patch)
{
    std::erase_if(base.rows, [&patch](const Row &row) {
        return std::ranges::any_of(patch.removed,
                                   [&row](const char *name) { return rowName(row) == QLatin1String(name); });
    });
    // Assigning in place keeps the row's position in the table. The removals have already run, so
    // a replacement must name a row that survived them, whereas a removed name that matches
    // nothing is simply passed over.
    for (const Row &row : patch.replaced) {
        const auto same = std::ranges::find_if(base.rows, [&row](const Row &r) { return rowName(r) == rowName(row); });
        Q_ASSERT(same != base.rows.end());
        *same = row;
    }
    base.rows.insert(base.rows.end(), patch.added.begin(), patch.added.end());
    return base;
}

std::vector<CircuitDrawing::Placed> CircuitDrawing::placed(const Layout &layout)
{
    // The copies point into the rows of the layout passed in, so they hold only while that vector
    // lives and is not changed.
    std::vector<Placed> copies;
    for (const Row &row : layout.rows) {
        for (int cell = 1; cell <= kCopies; ++cell) {
            const QString name = nameOf(row, cell);
            if (!name.isEmpty())
                copies.push_back({.row = &row, .cell = cell, .name = name, .geometry = placedAt(row, layout.cellStep, cell)});
        }
    }
    return copies;
}

CircuitDrawing::CircuitDrawing(QWidget *parent, const Layout &layout, const CircuitDescription &circuit)
    : circuit_(circuit)
    , drawing_(new Drawing(parent))
    , cellStep_(layout.cellStep)
{
    for (const Placed &placement : placed(layout)) {
        const Row &row = *placement.row;
        Copy copy{&row, placement.cell};
        if (row.kind == Kind::Label) {
            copy.label = Controls::label(drawing_, {placement.name.toLatin1().constData(), placement.geometry, row.caption});
            copy.label->setFont(Appearance::font(row.font));
            Controls::setCaption(copy.label, copy.label->text());
            Controls::setTextColour(copy.label, row.colour);
            if (row.spoken != nullptr)
                copy.label->setAccessibleName(Controls::designed(row.spoken));
        } else {
            copy.element = drawing_->add({placement.name, drawnKind(row.kind), placement.geometry, row.colour});
        }
        // The line's level is read from the engine only for a line of the
        // whole circuit, and a red arrow head shows only under the pointer.
        Q_ASSERT(!row.whenLine || (!circuit.line.eachCell && !isRedArrow(copy)));
        copies_.push_back(copy);
        // The degree is still 0 and the line low, so at first only rows marked Always show, less
        // those that wait for a high line.
        setShown(copy, shownNow(copy));
    }
}

QString CircuitDrawing::rowName(const Row &row)
{
    for (int cell = 1; cell <= kCopies; ++cell) {
        const QString name = nameOf(row, cell);
        if (!name.isEmpty())
            return name;
    }
    return {};
}

QString CircuitDrawing::nameOf(const Row &row, int cell)
{
    const Numbered &numbered = row.numbered;
    // The formula stops at cell 10, so an eleventh copy exists only where `names` lists it. With
    // times 2, plus 1 and from 2, cell 3 gets the number 7, while cell 1 takes names[0]. A nullptr
    // there becomes an empty string, which the callers read as no copy.
    if (numbered.prefix != nullptr && cell >= numbered.from && cell < kCopies)
        return QString::fromLatin1(numbered.prefix) + QString::number(numbered.times * cell + numbered.plus);
    return QString::fromLatin1(row.names[cell - 1]);
}

bool CircuitDrawing::inSet(unsigned sets, const Copy &copy, int owner, bool last)
{
    // For k = 3, owner 2 is a middle cell: Middle takes copy 2 and NextInMiddle copy 3. Owner 3 is
    // the last: Last takes copy 3 and NextInLast copy 4.
    return ((sets & Middle) && !last && copy.cell == owner) || ((sets & Last) && last && copy.cell == owner)
           || ((sets & NextInMiddle) && !last && copy.cell == owner + 1)
           || ((sets & NextInLast) && last && copy.cell == owner + 1);
}

bool CircuitDrawing::isRedArrow(const Copy &copy) const
{
    // Only the colour is tested, so a drawn element of any kind given in red is revealed and
    // hidden by the pointer instead of being recoloured.
    return copy.element >= 0 && copy.row->colour == QColor(Qt::red);
}

void CircuitDrawing::setShown(const Copy &copy, bool shown)
{
    if (copy.label != nullptr)
        copy.label->setVisible(shown);
    else
        drawing_->setVisible(copy.element, shown);
}

void CircuitDrawing::showCoefficients(const SharedState &state)
{
    for (const Copy &copy : copies_) {
        if (copy.label != nullptr && copy.row->coefficient) {
            // Copies beyond cell k are written too, so the index is checked before g is read;
            // outside 0 to kMaxDegree the label shows 0.
            const int i = circuit_.coefficientIndex(*copy.row->coefficient, copy.cell, state.k);
            const bool one = i >= 0 && i <= SharedState::kMaxDegree && state.g[i] != 0;
            const QString text = one ? QStringLiteral("1") : QStringLiteral("0");
            Controls::setCaption(copy.label, text);
            copy.label->setAccessibleName(
                QCoreApplication::translate("CircuitDrawing", "Множитель g%1: %2").arg(i).arg(text));
        }
    }
}

bool CircuitDrawing::shownNow(const Copy &copy) const
{
    const Row &row = *copy.row;
    // The wrong level hides the element even where Always is set.
    if (row.whenLine && *row.whenLine != line_)
        return false;
    bool shown = (row.shown & Always) != 0;
    for (int owner = 1; owner <= k_ && !shown; ++owner)
        shown = inSet(row.shown, copy, owner, owner == k_);
    return shown;
}

void CircuitDrawing::setDegree(int k)
{
    // Red arrow heads revealed by the pointer are hidden again here, unless their sets show them,
    // but colours stay as they are.
    k_ = k;
    for (const Copy &copy : copies_)
        setShown(copy, shownNow(copy));
}

void CircuitDrawing::showLine(bool high)
{
    line_ = high;
    // The rest keeps what the pointer revealed.
    for (const Copy &copy : copies_) {
        if (copy.row->whenLine)
            setShown(copy, shownNow(copy));
    }
}

void CircuitDrawing::highlight(int cell)
{
    // Nothing is cleared first: two calls without clearHighlight between them leave the sets of
    // both cells red.
    const bool last = cell == k_ || cell == kCopies - 1;
    for (const Copy &copy : copies_) {
        if (copy.label != nullptr || !inSet(copy.row->highlighted, copy, cell, last))
            continue;
        if (isRedArrow(copy))
            drawing_->setVisible(copy.element, true);
        else
            drawing_->setColour(copy.element, Qt::red);
    }
}

void CircuitDrawing::clearHighlight()
{
    // Every element is restored from its row, so the highlighted cell need not be known.
    for (const Copy &copy : copies_) {
        if (copy.label != nullptr)
            continue;
        if (isRedArrow(copy))
            drawing_->setVisible(copy.element, false);
        else
            drawing_->setColour(copy.element, copy.row->colour);
    }
}

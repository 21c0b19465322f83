/*
 * Keeps a list of elements and paints the visible ones in list order. Each entry holds its
 * designed box and the box it is painted in, which differ for an arrow head moved back from a
 * circle. Adding or moving a circle or an arrow places every arrow head again, because either side
 * can bring the two together. The setters act only on a real change and mark just the affected
 * area for repaint. Entries are never removed, so an index from add() stays valid.
 */
#include "widgets/drawing.h"

#include "widgets/pixelgrid.h"
#include "widgets/shape.h"

#include <QMouseEvent>
#include <QPainter>

namespace {

// Meant for arrow kinds alone: any other kind would come out as Down, so callers settle the kind
// first.
Glyphs::Direction direction(Drawing::Kind arrow)
{
    switch (arrow) {
    case Drawing::Kind::ArrowUp:
        return Glyphs::Direction::Up;
    case Drawing::Kind::ArrowRight:
        return Glyphs::Direction::Right;
    default:
        return Glyphs::Direction::Down;
    }
}

bool isArrow(Drawing::Kind kind)
{
    return kind == Drawing::Kind::ArrowDown || kind == Drawing::Kind::ArrowUp || kind == Drawing::Kind::ArrowRight;
}

} // namespace

Drawing::Drawing(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("drawing"));
    setGeometry(parent->rect());
    // Without tracking, moves arrive only while a mouse button is held, and backgroundMoved()
    // would miss plain hovering.
    setMouseTracking(true);
    lower();
    // Follow the parent's size: a sizeable window may grow.
    parent->installEventFilter(this);
}

int Drawing::add(const Element &element)
{
    items_.push_back({element, element.geometry});
    if (element.kind == Kind::Circle || isArrow(element.kind))
        placeArrowHeads();
    updateItem(items_.back());
    return static_cast<int>(items_.size()) - 1;
}

// The first element added under the name wins. The pointer leads into the vector, so it is good
// only until the next add().
const Drawing::Element *Drawing::element(const QString &name) const
{
    for (const Item &item : items_) {
        if (item.element.name == name)
            return &item.element;
    }
    return nullptr;
}

void Drawing::setVisible(int index, bool visible)
{
    Item &item = items_[index];
    if (item.element.visible != visible) {
        item.element.visible = visible;
        updateItem(item);
    }
}

void Drawing::setColour(int index, const QColor &colour)
{
    Item &item = items_[index];
    if (item.element.colour != colour) {
        item.element.colour = colour;
        updateItem(item);
    }
}

void Drawing::setBounds(int index, const QRect &geometry)
{
    Item &item = items_[index];
    if (item.element.geometry != geometry) {
        // Marks the old area while the item still holds it; the call at the end marks the new one.
        updateItem(item);
        item.element.geometry = geometry;
        item.painted = geometry;
        const Kind kind = item.element.kind;
        if (kind == Kind::Circle || isArrow(kind))
            placeArrowHeads();
        updateItem(items_[index]);
    }
}

void Drawing::updateItem(const Item &item)
{
    update(item.painted | item.element.geometry);
}

void Drawing::placeArrowHeads()
{
    for (Item &item : items_) {
        if (isArrow(item.element.kind)) {
            const QRect painted = placed(item.element);
            if (painted != item.painted) {
                updateItem(item);
                item.painted = painted;
                updateItem(item);
            }
        }
    }
}

// The first circle in list order whose bounds, grown by one pixel, hold the tip decides the shift;
// hidden circles count too. A down arrow at (10, 20) has its tip at (18, 28); above a circle whose
// top row is 29 it moves by 29 - 2 - 28 = -1, so the tip lands on row 27 and row 28 stays clear.
QRect Drawing::placed(const Element &arrow) const
{
    const Glyphs::Direction towards = direction(arrow.kind);
    const QPoint tip = arrow.geometry.topLeft() + Glyphs::arrowTip(towards);
    for (const Item &item : items_) {
        if (item.element.kind != Kind::Circle)
            continue;
        const QRect circle = Shape::circleIn(item.element.geometry);
        if (!circle.adjusted(-1, -1, 1, 1).contains(tip))
            continue;
        // The point two pixels before the circle's outermost pixel, with
        // one pixel of background between.
        switch (towards) {
        case Glyphs::Direction::Down:
            return arrow.geometry.translated(0, circle.top() - 2 - tip.y());
        case Glyphs::Direction::Up:
            return arrow.geometry.translated(0, circle.bottom() + 2 - tip.y());
        case Glyphs::Direction::Right:
            return arrow.geometry.translated(circle.left() - 2 - tip.x(), 0);
        case Glyphs::Direction::Left:
            return arrow.geometry.translated(circle.right() + 2 - tip.x(), 0);
        }
    }
    return arrow.geometry;
}

void Drawing::paintEvent(QPaintEvent *event)
{
    QPainter p(this);
    for (const auto &[e, painted] : items_) {
        if (!e.visible || !event->rect().intersects(painted))
            continue;
        switch (e.kind) {
        case Kind::Rectangle:
            Shape::paint(p, e.geometry, Shape::Kind::Rectangle, Shape::PenMode::Copy, e.colour);
            break;
        case Kind::Circle:
            Shape::paint(p, e.geometry, Shape::Kind::Circle, Shape::PenMode::Mask, e.colour);
            break;
        case Kind::RisingStroke:
            PixelGrid(p).stroke(e.geometry.bottomLeft(), e.geometry.topRight(), e.colour);
            break;
        case Kind::FallingStroke:
            PixelGrid(p).stroke(e.geometry.topLeft(), e.geometry.bottomRight(), e.colour);
            break;
        case Kind::ArrowDown:
        case Kind::ArrowUp:
        case Kind::ArrowRight:
            // The picture stands at the top left of its box and is cut off
            // where the box is smaller.
            p.setClipRect(painted);
            Glyphs::paintArrowHead(p, painted.topLeft(), direction(e.kind), e.colour);
            // Elements painted after this one must not be held to the arrow's box.
            p.setClipping(false);
            break;
        }
    }
}

void Drawing::mouseMoveEvent(QMouseEvent *event)
{
    const QPoint at = event->position().toPoint();
    // A move that a control on the drawing passed on is not over the
    // background.
    if (childAt(at) != nullptr)
        return;
    for (const Item &item : items_) {
        // The whole designed box counts, even the inside of an empty rectangle, and an arrow head
        // drawn back still answers at its designed place.
        if (item.element.visible && item.element.geometry.contains(at))
            return;
    }
    emit backgroundMoved();
}

bool Drawing::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == parentWidget() && event->type() == QEvent::Resize)
        setGeometry(parentWidget()->rect());
    // False lets the parent handle its own resize as well.
    return false;
}

#include "moc_drawing.cpp"

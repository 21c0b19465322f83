#include "widgets/drawing.h"

#include "widgets/shape.h"

#include <QMouseEvent>
#include <QPainter>

namespace {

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

} // namespace

Drawing::Drawing(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("drawing"));
    setGeometry(parent->rect());
    setMouseTracking(true);
    lower();
    // Follow the parent's size: a sizeable window may grow.
    parent->installEventFilter(this);
}

int Drawing::add(const Element &element)
{
    elements_.push_back(element);
    update(element.geometry);
    return static_cast<int>(elements_.size()) - 1;
}

const Drawing::Element *Drawing::element(const QString &name) const
{
    for (const Element &e : elements_) {
        if (e.name == name)
            return &e;
    }
    return nullptr;
}

void Drawing::setVisible(int index, bool visible)
{
    Element &e = elements_[index];
    if (e.visible != visible) {
        e.visible = visible;
        update(e.geometry);
    }
}

void Drawing::setColour(int index, const QColor &colour)
{
    Element &e = elements_[index];
    if (e.colour != colour) {
        e.colour = colour;
        update(e.geometry);
    }
}

void Drawing::setBounds(int index, const QRect &geometry)
{
    Element &e = elements_[index];
    if (e.geometry != geometry) {
        update(e.geometry);
        e.geometry = geometry;
        update(geometry);
    }
}

void Drawing::paintEvent(QPaintEvent *event)
{
    QPainter p(this);
    for (const Element &e : elements_) {
        if (!e.visible || !event->rect().intersects(e.geometry))
            continue;
        switch (e.kind) {
        case Kind::Rectangle:
            Shape::paint(p, e.geometry, Shape::Kind::Rectangle, Shape::PenMode::Copy, e.colour);
            break;
        case Kind::Circle:
            Shape::paint(p, e.geometry, Shape::Kind::Circle, Shape::PenMode::Mask, e.colour);
            break;
        case Kind::ArrowDown:
        case Kind::ArrowUp:
        case Kind::ArrowRight:
            // The picture stands at the top left of its box and is cut off
            // where the box is smaller.
            p.setClipRect(e.geometry);
            Glyphs::paintArrowHead(p, e.geometry.topLeft(), direction(e.kind), e.colour);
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
    for (const Element &e : elements_) {
        if (e.visible && e.geometry.contains(at))
            return;
    }
    emit backgroundMoved();
}

bool Drawing::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == parentWidget() && event->type() == QEvent::Resize)
        setGeometry(parentWidget()->rect());
    return false;
}

#pragma once

#include "widgets/glyphs.h"

#include <QColor>
#include <QRect>
#include <QString>
#include <QWidget>

#include <vector>

// A picture of named elements one pixel wide: lines, empty rectangles,
// circles, slanted strokes and arrow heads, painted in the order they were
// added. It covers
// its parent and lies beneath the parent's other controls, as drawn shapes
// lie beneath a window's panels and buttons. The elements take no clicks and
// have no widgets of their own; they are found by their names.
//
// An arrow head whose point would touch a circle is painted that much
// further back, box and all, that a pixel of the background stays between
// them: an arrow into an adder reads as an arrow, not as a cross.
class Drawing : public QWidget {
    Q_OBJECT

public:
    enum class Kind {
        Rectangle, // a line where it is one pixel wide or high
        Circle,    // combined with what lies beneath by AND
        ArrowDown,
        ArrowUp,
        ArrowRight,
        // A stroke across its box, from the bottom left corner to the top
        // right one, or from the top left to the bottom right: the blade of
        // a switch.
        RisingStroke,
        FallingStroke,
    };

    struct Element {
        QString name;
        Kind kind = Kind::Rectangle;
        QRect geometry;
        QColor colour = Qt::black;
        bool visible = true;
    };

    explicit Drawing(QWidget *parent);

    // Returns the element's index.
    int add(const Element &element);
    int count() const { return static_cast<int>(items_.size()); }
    const Element &at(int index) const { return items_[index].element; }
    // Where the element is painted: its box, or an arrow head's drawn back
    // from a circle.
    QRect paintedAt(int index) const { return items_[index].painted; }
    // The element of that name, or nullptr.
    const Element *element(const QString &name) const;

    void setVisible(int index, bool visible);
    void setColour(int index, const QColor &colour);
    void setBounds(int index, const QRect &geometry);

signals:
    // The pointer moved over the bare background: over no visible element
    // and no control placed on the drawing.
    void backgroundMoved();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    // An element, and where it is painted: its box, or for an arrow head
    // drawn back from a circle, that box moved back.
    struct Item {
        Element element;
        QRect painted;
    };

    bool eventFilter(QObject *watched, QEvent *event) override;
    void placeArrowHeads();
    QRect placed(const Element &arrow) const;
    void updateItem(const Item &item);

    std::vector<Item> items_;
};

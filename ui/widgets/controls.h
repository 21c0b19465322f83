#pragma once

#include <QRect>
#include <QString>

class QColor;
class QFrame;
class QLabel;
class QPushButton;
class QRadioButton;
class QWidget;

// One designed control: its name, position and size in its window's client
// area, caption and hint. Windows are built from tables of these. A caption
// whose source text stands in several places and is translated by the
// place carries the disambiguation it is marked with.
struct ControlSpec {
    const char *name;
    QRect geometry;
    const char *caption = "";
    const char *hint = "";
    const char *disambiguation = nullptr;
};

// A designed text marked QT_TRANSLATE_NOOP3("Design", text, disambiguation).
struct DisambiguatedText {
    const char *source;
    const char *disambiguation;
};

namespace Controls {

// A designed caption or hint in the language installed. The tables mark
// theirs QT_TRANSLATE_NOOP("Design", ...), or QT_TRANSLATE_NOOP3 with the
// disambiguation; the controls and windows made from them translate it
// here.
QString designed(const char *text, const char *disambiguation = nullptr);

// Gives a widget its designed name, place and hint.
void place(QWidget *widget, const ControlSpec &control);

// A label sizes itself to its caption from its designed top-left corner, as
// the designed labels do.
QLabel *label(QWidget *parent, const ControlSpec &control);
QPushButton *button(QWidget *parent, const ControlSpec &control);
QRadioButton *radioButton(QWidget *parent, const ControlSpec &control);
// An etched frame, as the designed bevels draw.
QFrame *bevel(QWidget *parent, const ControlSpec &control);

// The colour a label's caption is written in.
void setTextColour(QWidget *widget, const QColor &colour);

// Sets a label's caption and sizes it again to fit.
void setCaption(QLabel *label, const QString &caption);

} // namespace Controls

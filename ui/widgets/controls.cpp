/*
 * Builds Qt widgets from ControlSpec entries: each factory creates the widget under its parent and
 * passes it through place() for name, geometry and hint. Captions and hints are translated once,
 * at that moment. A label then gives up its designed size, because setCaption() measures the text.
 */
#include "widgets/controls.h"

#include <QCoreApplication>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace Controls {

namespace {

template<typename Widget>
Widget *placed(Widget *widget, const ControlSpec &control)
{
    place(widget, control);
    return widget;
}

} // namespace

QString designed(const char *text, const char *disambiguation)
{
    return QCoreApplication::translate("Design", text, disambiguation);
}

void place(QWidget *widget, const ControlSpec &control)
{
    widget->setObjectName(QString::fromLatin1(control.name));
    widget->setGeometry(control.geometry);
    if (*control.hint != '\0')
        widget->setToolTip(designed(control.hint));
}

QLabel *label(QWidget *parent, const ControlSpec &control)
{
    auto *l = placed(new QLabel(parent), control);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setCaption(l, designed(control.caption, control.disambiguation));
    return l;
}

void setCaption(QLabel *label, const QString &caption)
{
    label->setText(caption);
    const QSize fit = label->sizeHint();
    // The top-left corner stays and the size follows the text; a size hint of 0 x 16 gives a label
    // 1 x 16.
    label->setGeometry(label->x(), label->y(), std::max(fit.width(), 1), fit.height());
}

void setTextColour(QWidget *widget, const QColor &colour)
{
    QPalette palette = widget->palette();
    // Set without a colour group, the role changes for active, inactive and disabled alike.
    palette.setColor(QPalette::WindowText, colour);
    widget->setPalette(palette);
}

QPushButton *button(QWidget *parent, const ControlSpec &control)
{
    return placed(new QPushButton(designed(control.caption), parent), control);
}

QRadioButton *radioButton(QWidget *parent, const ControlSpec &control)
{
    return placed(new QRadioButton(designed(control.caption), parent), control);
}

QFrame *bevel(QWidget *parent, const ControlSpec &control)
{
    auto *frame = placed(new QFrame(parent), control);
    frame->setFrameStyle(QFrame::Box | QFrame::Sunken);
    // Beneath the siblings that already exist, so the frame does not cover controls created before
    // it.
    frame->lower();
    return frame;
}

} // namespace Controls

#include "controls.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace Controls {

namespace {

template<typename Widget>
Widget *place(Widget *widget, const ControlSpec &spec)
{
    widget->setObjectName(QString::fromLatin1(spec.name));
    widget->setGeometry(spec.geometry);
    if (*spec.hint != '\0')
        widget->setToolTip(QString::fromUtf8(spec.hint));
    return widget;
}

// Where a label's designed right edge lies, kept in a property so that
// later captions keep it.
constexpr const char *kRightEdge = "lscRightEdge";

} // namespace

QLabel *label(QWidget *parent, const ControlSpec &spec, Qt::Alignment alignment)
{
    auto *l = place(new QLabel(parent), spec);
    l->setAlignment(alignment | Qt::AlignTop);
    if (alignment & Qt::AlignRight)
        l->setProperty(kRightEdge, spec.geometry.right());
    setCaption(l, QString::fromUtf8(spec.caption));
    return l;
}

void setCaption(QLabel *label, const QString &caption)
{
    label->setText(caption);
    const QSize fit = label->sizeHint();
    const QVariant rightEdge = label->property(kRightEdge);
    const int width = std::max(fit.width(), 1);
    const int left = rightEdge.isValid() ? rightEdge.toInt() - width + 1 : label->x();
    label->setGeometry(left, label->y(), width, fit.height());
}

QPushButton *button(QWidget *parent, const ControlSpec &spec)
{
    return place(new QPushButton(QString::fromUtf8(spec.caption), parent), spec);
}

QRadioButton *radioButton(QWidget *parent, const ControlSpec &spec)
{
    return place(new QRadioButton(QString::fromUtf8(spec.caption), parent), spec);
}

QFrame *bevel(QWidget *parent, const ControlSpec &spec)
{
    auto *frame = place(new QFrame(parent), spec);
    frame->setFrameStyle(QFrame::Box | QFrame::Sunken);
    frame->lower();
    return frame;
}

} // namespace Controls

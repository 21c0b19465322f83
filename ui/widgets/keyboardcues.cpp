/*
 * Wraps a base style and holds accelerator underlines back until an application-wide event filter
 * sees the first Alt press. That press sets shown_, which styleHint reads from then on, and
 * nothing clears it again. The QApplication must exist before the style is constructed.
 */
#include "widgets/keyboardcues.h"

#include <QApplication>
#include <QKeyEvent>
#include <QStyleOptionFocusRect>
#include <QWidget>

KeyboardCues::KeyboardCues(QStyle *base)
    : QProxyStyle(base)
{
    qApp->installEventFilter(this);
}

int KeyboardCues::styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                            QStyleHintReturn *returnData) const
{
    if (hint == SH_UnderlineShortcut)
        return shown_;
    return QProxyStyle::styleHint(hint, option, widget, returnData);
}

void KeyboardCues::drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                                 const QWidget *widget) const
{
    if (element == PE_FrameFocusRect) {
        // The option is const, so the flag goes on a copy; an option of another type is passed on
        // unchanged.
        if (const auto *focus = qstyleoption_cast<const QStyleOptionFocusRect *>(option)) {
            QStyleOptionFocusRect shown = *focus;
            shown.state |= State_KeyboardFocusChange;
            QProxyStyle::drawPrimitive(element, &shown, painter, widget);
            return;
        }
    }
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}

bool KeyboardCues::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Alt) {
        shown_ = true;
        // One press is enough, so the filter goes; the repaint makes visible widgets draw with the
        // new hint.
        qApp->removeEventFilter(this);
        for (QWidget *widget : QApplication::allWidgets())
            widget->update();
    }
    return QProxyStyle::eventFilter(watched, event);
}

#include "moc_keyboardcues.cpp"

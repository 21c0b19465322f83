#include "widgets/keyboardcues.h"

#include <QApplication>
#include <QKeyEvent>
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

bool KeyboardCues::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Alt) {
        shown_ = true;
        qApp->removeEventFilter(this);
        for (QWidget *widget : QApplication::allWidgets())
            widget->update();
    }
    return QProxyStyle::eventFilter(watched, event);
}

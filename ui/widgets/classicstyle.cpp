#include "widgets/classicstyle.h"

#include "widgets/pixelgrid.h"

#include <QPainter>
#include <QStyleOption>
#include <QWidget>

ClassicStyle::ClassicStyle(QStyle *base)
    : QProxyStyle(base)
{
}

void ClassicStyle::drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                               const QWidget *widget) const
{
    if (element != CE_MenuBarEmptyArea || widget == nullptr || widget->testAttribute(Qt::WA_NoSystemBackground)) {
        QProxyStyle::drawControl(element, option, painter, widget);
        return;
    }
    // The menu bar clips this to where no item stands, so the line runs
    // under the items too.
    const QRect bar = option->rect;
    painter->fillRect(bar, option->palette.button());
    PixelGrid(*painter).line(QRect(bar.left(), bar.bottom(), bar.width(), 1), option->palette.dark().color());
}

#pragma once

#include <QProxyStyle>

// What the classic look draws other than Qt's Windows style does. The menu
// bar's bottom line is one row of its pixels, as wide as a pixel is at
// every scale: the Windows style draws it as a line centred on that row,
// which on a screen of two device pixels per pixel covers half of the row
// above too, and under the items, which clip it there, only half as much.
class ClassicStyle : public QProxyStyle {
public:
    explicit ClassicStyle(QStyle *base);

    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                     const QWidget *widget = nullptr) const override;
};

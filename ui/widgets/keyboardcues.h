#pragma once

#include <QProxyStyle>

// Hides the underlined accelerator letters of menus until the user first
// holds Alt, as the classic desktop does, so that the menus look as
// designed for a user of the mouse. From then on they stay shown. Focus
// rectangles, which the base style would hide along with the letters, are
// always drawn.
class KeyboardCues : public QProxyStyle {
    Q_OBJECT

public:
    explicit KeyboardCues(QStyle *base);

    int styleHint(StyleHint hint, const QStyleOption *option = nullptr, const QWidget *widget = nullptr,
                  QStyleHintReturn *returnData = nullptr) const override;
    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget = nullptr) const override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool shown_ = false;
};

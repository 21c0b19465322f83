#pragma once

#include <QPushButton>

struct ControlSpec;

// A push button with a glyph beside its caption. The glyph is a picture of
// two images side by side, the normal one and the greyed one shown while the
// button is disabled; the colour of an image's bottom-left pixel is
// transparent.
class BitButton : public QPushButton {
    Q_OBJECT

public:
    BitButton(QWidget *parent, const ControlSpec &control, const QImage &glyph);
};

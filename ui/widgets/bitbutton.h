#pragma once

#include "widgets/glyphs.h"

#include <QPushButton>

struct ControlSpec;

// A push button with an arrow glyph beside its caption, greyed while the
// button is disabled, drawn at the resolution of the screen.
class BitButton : public QPushButton {
    Q_OBJECT

public:
    BitButton(QWidget *parent, const ControlSpec &control, Glyphs::Direction arrow);
};

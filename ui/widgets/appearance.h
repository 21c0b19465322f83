#pragma once

#include <QFont>

class QApplication;

// The look of the program: the classic grey desktop, and the four fonts of
// the designed windows mapped to installed fonts with Cyrillic glyphs.
namespace Appearance {

enum class Font {
    Dialog,      // "MS Sans Serif", 11 px: every window's default font
    Small8,      // "Small Fonts", 8 px: exponent labels
    Small9,      // "Small Fonts", 9 px: point labels
    Serif11,     // "Times New Roman", 11 px: result lines
};

// Maps the designed fonts to installed ones; apply() does it too.
void substituteFonts();
void apply(QApplication &app);
QFont font(Font font);

// The system colours the windows are drawn in.
QColor silver();
QColor menuColour();

} // namespace Appearance

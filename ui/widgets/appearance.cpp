/*
 * Gives the whole application its classic grey look and supplies the fonts its windows ask for.
 * apply() registers the font substitutes first, then sets the style, the palette and the default
 * font. font() asks for the designed families by name and relies on those substitutes where a
 * family is not installed.
 */
#include "widgets/appearance.h"

#include "widgets/classicstyle.h"
#include "widgets/keyboardcues.h"

#include <QApplication>
#include <QPalette>
#include <QStyleFactory>

namespace Appearance {

namespace {

// Liberation Sans has the metrics of Arial, which comes closest to the
// bitmap fonts the windows were laid out in; DejaVu Sans is wider.
const QStringList kSansFonts = {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")};
const QStringList kSerifFonts = {QStringLiteral("Liberation Serif"), QStringLiteral("DejaVu Serif")};

QFont pixelFont(const QString &family, int pixels)
{
    QFont f(family);
    // A size in pixels, unlike one in points, does not change with the screen's logical DPI, so
    // texts keep to the designed widths.
    f.setPixelSize(pixels);
    f.setStyleStrategy(QFont::PreferAntialias);
    return f;
}

} // namespace

QColor silver()
{
    return QColor(0xC0, 0xC0, 0xC0);
}

QColor menuColour()
{
    return silver();
}

void substituteFonts()
{
    // Qt adds just the names not yet listed for a family, so a call ahead of apply() does not
    // lengthen the lists.
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"), kSansFonts);
    QFont::insertSubstitutions(QStringLiteral("Small Fonts"), kSansFonts);
    QFont::insertSubstitutions(QStringLiteral("Times New Roman"), kSerifFonts);
}

void apply(QApplication &app)
{
    substituteFonts();

    // Where Qt has no "Windows" style, create() returns null and the style in use stays; the
    // palette and font are still set.
    if (QStyle *style = QStyleFactory::create(QStringLiteral("Windows")))
        app.setStyle(new KeyboardCues(new ClassicStyle(style)));

    QPalette palette;
    palette.setColor(QPalette::Window, silver());
    palette.setColor(QPalette::Button, silver());
    palette.setColor(QPalette::Base, Qt::white);
    palette.setColor(QPalette::AlternateBase, silver());
    palette.setColor(QPalette::WindowText, Qt::black);
    palette.setColor(QPalette::ButtonText, Qt::black);
    palette.setColor(QPalette::Text, Qt::black);
    palette.setColor(QPalette::Light, Qt::white);
    palette.setColor(QPalette::Midlight, QColor(0xDF, 0xDF, 0xDF));
    palette.setColor(QPalette::Mid, QColor(0x80, 0x80, 0x80));
    palette.setColor(QPalette::Dark, QColor(0x80, 0x80, 0x80));
    palette.setColor(QPalette::Shadow, Qt::black);
    palette.setColor(QPalette::Highlight, QColor(0x00, 0x00, 0x80));
    palette.setColor(QPalette::HighlightedText, Qt::white);
    palette.setColor(QPalette::ToolTipBase, QColor(0xFF, 0xFF, 0xE1));
    palette.setColor(QPalette::ToolTipText, Qt::black);
    // Setting a role without a group covers the disabled group too, so these greys must follow the
    // general colours or be overwritten.
    palette.setColor(QPalette::Disabled, QPalette::WindowText, QColor(0x80, 0x80, 0x80));
    palette.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(0x80, 0x80, 0x80));
    palette.setColor(QPalette::Disabled, QPalette::Text, QColor(0x80, 0x80, 0x80));
    palette.setColor(QPalette::Disabled, QPalette::Light, Qt::white);
    app.setPalette(palette);

    app.setFont(font(Font::Dialog));
}

QFont font(Font which)
{
    switch (which) {
    case Font::Dialog:
        // The bitmap face of 11 pixels is narrower than Liberation Sans of
        // the same height; at 10 pixels every designed caption fits its
        // designed width.
        return pixelFont(QStringLiteral("MS Sans Serif"), 10);
    case Font::Small8:
        return pixelFont(QStringLiteral("Small Fonts"), 8);
    case Font::Small9:
        return pixelFont(QStringLiteral("Small Fonts"), 9);
    case Font::Serif11:
        return pixelFont(QStringLiteral("Times New Roman"), 11);
    }
    // Reached just by a value outside the enumeration; it gives Qt's default font.
    return {};
}

} // namespace Appearance

#pragma once

#include <QJsonObject>
#include <QString>

#include <vector>

class Form;
class WindowSet;

// Every window's design as data, for any reader other than the windows
// themselves: lsc-render --designs writes it, and the web edition draws from
// it. Each window is one JSON object:
//
//   format, version  "lsc-design", 1
//   name, kind       the designed name and what the window is: "start",
//                    "entry", "choice", "circuit", "cellView", "diagram",
//                    "initialContents", "tabbedHelp" or "simpleHelp"
//   circuit          for a circuit's windows, the circuit as lsc-trace names it
//   frame            caption, position, client size, border, caption buttons
//   design           the tables the window is built from, as they stand in
//                    its source: for a circuit window the menu names, "Шаг",
//                    the cells, the result layout and every element of the
//                    drawing for every cell with the sets that show it
//   menus            the menu bar as the window builds it: names, captions,
//                    keys, and the items of each menu
//   controls         every named control as the window first shows it, in
//                    client-area coordinates: kind, geometry, text, hint,
//                    font, colours, and whether it is visible
//
// Texts from the tables are {"context", "source"}: the Russian source and
// the context under which translations/lsc_en.ts translates it. Geometry is
// [left, top, width, height] in pixels. The index (index()) names the
// fixed windows, every circuit's windows by their role, the fonts and the
// colours.
namespace WindowDesigns {

inline constexpr const char *kFormat = "lsc-design";
inline constexpr const char *kStateFormat = "lsc-state";
inline constexpr int kVersion = 1;

struct Design {
    QString name;
    QJsonObject json;
};

// Every window of the set, made if it is not yet, in the designed order.
std::vector<Design> all(WindowSet &windows);
// The fixed windows and the circuits' windows by role, and the look.
QJsonObject index();

// What a window shows where it stands, for another drawing of the same
// window to be compared with:
//
//   format, version  "lsc-state", 1
//   name             the window's designed name
//   controls         every named control visible on the client area, as
//                    `controls` of its design has them, with the text and
//                    the colours as shown
//   drawings         each drawing on it, in the order of the client area's
//                    children: its visible elements, in the order painted,
//                    each {name, kind, geometry, colour}, the geometry in
//                    client-area coordinates where the element is painted
//   menus            the menu bar's items, as `menus` of its design has
//                    them, with whether each is enabled and, where it can
//                    be, checked
QJsonObject state(const Form &form);

} // namespace WindowDesigns

/*
 * Writes the program's windows out as JSON, from two sources: the constant design tables and the
 * widgets built from them. Small converters turn each kind of table into an object, and entries()
 * pairs each window's name with its kind, frame and a function that runs the right converter.
 * all() walks the window set's names, finds the entry of each and joins its design to the menus
 * and controls of the built form. index() tells which windows belong to which circuit and lists
 * the samples, while state() describes one form as it stands at the moment of the call, with its
 * visible controls and drawings only.
 */
#include "designs/windowdesigns.h"

#include "circuits/circuitwindowregistry.h"
#include "common/circuitwindows.h"
#include "core/circuitregistry.h"
#include "core/cellview.h"
#include "help/aboutpage.h"
#include "help/helpwindows.h"
#include "input/operationchoicewindow.h"
#include "input/polynomialentrywindow.h"
#include "shell/startwindow.h"
#include "shell/windowset.h"
#include "widgets/appearance.h"
#include "widgets/bitbutton.h"
#include "widgets/drawing.h"
#include "widgets/form.h"
#include "widgets/panel.h"
#include "widgets/shape.h"

#include <QAction>
#include <QJsonArray>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTextEdit>

#include <functional>

namespace {

// The order x, y, width, height holds for every rectangle written here, whether it comes from a
// table or from a widget.
QJsonArray rect(const QRect &r)
{
    return {r.x(), r.y(), r.width(), r.height()};
}

QJsonArray point(const QPoint &p)
{
    return {p.x(), p.y()};
}

// A null pointer becomes JSON null, so a reader can tell an element without a name from one whose
// name is an empty string. Names are read as Latin-1, while captions go through UTF-8.
QJsonValue name(const char *n)
{
    return n == nullptr ? QJsonValue() : QJsonValue(QLatin1String(n));
}

// A text of a design table, to be translated under its context and, where
// the same source says different things, its disambiguation; null for none.
QJsonValue text(const char *source, const char *disambiguation = nullptr)
{
    // An empty caption counts as none, like a null pointer, so both are written as null.
    if (source == nullptr || *source == '\0')
        return {};
    // The source is written untranslated. The context is the one the tables give in
    // QT_TRANSLATE_NOOP, so that a lookup with this pair finds the same translation.
    QJsonObject text{{"context", "Design"}, {"source", QString::fromUtf8(source)}};
    if (disambiguation != nullptr)
        text["disambiguation"] = QLatin1String(disambiguation);
    return text;
}

// Written as "#rrggbb", which leaves out the alpha: red 0, green 128, blue 0 gives "#008000".
QString colour(const QColor &c)
{
    return c.name(QColor::HexRgb);
}

QJsonObject frame(const FormFrame &f)
{
    QJsonArray buttons;
    // The names appear in the order of this table, whatever the bits' values. A frame with the
    // system menu and help bits set gives ["systemMenu", "help"], and one with no bit set gives an
    // empty array.
    const std::pair<int, const char *> kButtons[] = {{FormFrame::SystemMenu, "systemMenu"},
                                                      {FormFrame::Minimize, "minimize"},
                                                      {FormFrame::Maximize, "maximize"},
                                                      {FormFrame::Help, "help"}};
    for (const auto &[bit, label] : kButtons) {
        if (f.buttons & bit)
            buttons.append(QLatin1String(label));
    }
    // These values come from the design table and not from the form, so a window that was moved or
    // resized still reports its designed place and size.
    return {{"name", name(f.name)},
            {"caption", text(f.caption)},
            {"position", point(f.position)},
            {"size", QJsonArray{f.size.width(), f.size.height()}},
            {"border", f.border == FormFrame::Border::Fixed ? "fixed" : "sizeable"},
            {"buttons", buttons},
            {"hasMenu", f.hasMenu}};
}

QJsonObject control(const ControlSpec &c)
{
    // The disambiguation goes with the caption only; the hint is translated by its source and
    // context alone.
    return {{"name", name(c.name)}, {"geometry", rect(c.geometry)}, {"caption", text(c.caption, c.disambiguation)},
            {"hint", text(c.hint)}};
}

// Converts the items one by one and keeps their order, so an index in the array is the index in
// the table. An empty table gives an empty array, not null.
template<typename T, typename F>
QJsonArray each(const T &items, F &&make)
{
    QJsonArray array;
    for (const auto &item : items)
        array.append(make(item));
    return array;
}

QJsonArray names(const auto &list)
{
    // A null entry becomes null in its own place instead of being dropped, which keeps the later
    // names at their indexes.
    return each(list, [](const char *n) { return name(n); });
}

QJsonObject returnItem(const ReturnForm::Item &item)
{
    return {{"name", name(item.name)}, {"caption", text(item.caption)}};
}

// The drawing of a circuit window, every element of every cell it has,
// where it stands.
QJsonObject drawing(const CircuitDrawing::Layout &layout)
{
    // The switch has no default, so a compiler that warns about unhandled enumerators points here
    // when a kind is added. The empty string after it is for a value outside the enumeration.
    const auto kind = [](CircuitDrawing::Kind k) -> const char * {
        switch (k) {
        case CircuitDrawing::Kind::Line: return "line";
        case CircuitDrawing::Kind::Circle: return "circle";
        case CircuitDrawing::Kind::ArrowDown: return "arrowDown";
        case CircuitDrawing::Kind::ArrowUp: return "arrowUp";
        case CircuitDrawing::Kind::ArrowRight: return "arrowRight";
        case CircuitDrawing::Kind::RisingStroke: return "risingStroke";
        case CircuitDrawing::Kind::FallingStroke: return "fallingStroke";
        case CircuitDrawing::Kind::Label: return "label";
        }
        return "";
    };
    // Turns a mask into the list of the sets whose bits are in it. A mask of Middle | Last gives
    // ["middle", "last"]; a mask of 0 gives an empty array.
    const auto sets = [](unsigned s) {
        QJsonArray array;
        const std::pair<unsigned, const char *> kSets[] = {{CircuitDrawing::Middle, "middle"},
                                                           {CircuitDrawing::Last, "last"},
                                                           {CircuitDrawing::NextInMiddle, "nextInMiddle"},
                                                           {CircuitDrawing::NextInLast, "nextInLast"},
                                                           {CircuitDrawing::Always, "always"}};
        for (const auto &[bit, label] : kSets) {
            if (s & bit)
                array.append(QLatin1String(label));
        }
        return array;
    };
    QJsonArray copies;
    // One row of the table can stand for several elements. Name, cell and geometry are taken from
    // the copy; kind, colour and the conditions from the row it points to.
    for (const CircuitDrawing::Placed &copy : CircuitDrawing::placed(layout)) {
        const CircuitDrawing::Row &row = *copy.row;
        // whenLine is written as null where the row has no such condition, so the key is there for
        // every element.
        QJsonObject element{{"name", copy.name},
                            {"cell", copy.cell},
                            {"kind", kind(row.kind)},
                            {"geometry", rect(copy.geometry)},
                            {"colour", colour(row.colour)},
                            {"shown", sets(row.shown)},
                            {"highlighted", sets(row.highlighted)},
                            {"whenLine", row.whenLine ? QJsonValue(*row.whenLine) : QJsonValue()}};
        // Only labels carry the keys below. The caption is written as a plain string, not as a
        // text to translate, while the spoken form is one to translate.
        if (row.kind == CircuitDrawing::Kind::Label) {
            element["caption"] = QString::fromUtf8(row.caption);
            // Written as the enumerator's number, so reordering the font enumeration changes the
            // meaning of files already written.
            element["font"] = static_cast<int>(row.font);
            // Unlike whenLine, this key is left out altogether where the row names no coefficient.
            if (row.coefficient)
                element["coefficient"] = *row.coefficient == CellGate::Own ? "own" : "second";
            element["spoken"] = text(row.spoken);
        }
        copies.append(element);
    }
    return {{"cellStep", point(layout.cellStep)}, {"elements", copies}};
}

QJsonArray polynomial(const ResultDisplay::Polynomial &lines)
{
    // The caption is the designed one as a plain string, and the exponents are the names of their
    // controls, in the table's order.
    return each(lines, [](const ResultDisplay::Line &line) {
        return QJsonObject{{"name", name(line.name)},
                           {"position", point(line.position)},
                           {"caption", QString::fromUtf8(line.designCaption)},
                           {"exponentTop", line.exponentTop},
                           {"exponents", names(line.exponents)}};
    });
}

QJsonObject resultLine(const ResultDisplay::Result &r)
{
    return {{"caption", control(r.caption)}, {"name", control(r.name)}, {"lines", polynomial(r.lines)}};
}

QJsonObject view(const CircuitView::Design &v)
{
    // A circuit without a remainder has null under that key, so a reader must test it before
    // reading the lines inside. The product is written in the same form and is there for every
    // circuit.
    const ResultDisplay::Layout &result = v.result;
    return {{"size", QJsonArray{v.size.width(), v.size.height()}},
            {"cells",
             QJsonObject{{"panels", names(v.cells.panels)},
                         {"contents", names(v.cells.contents)},
                         {"firstCell", point(v.cells.firstCell)},
                         {"step", point(v.cells.step)},
                         {"contentOnMenuColour", v.cells.contentOnMenuColour},
                         {"contentHiddenUntilSetUp", v.cells.contentHiddenUntilSetUp}}},
            {"result",
             QJsonObject{{"outputNames", names(result.outputNames)},
                         {"firstOutput", point(result.firstOutput)},
                         {"input", control(result.input)},
                         {"inputStep", point(result.inputStep)},
                         {"product", resultLine(result.product)},
                         {"remainder", result.remainder ? QJsonValue(resultLine(*result.remainder)) : QJsonValue()}}},
            {"drawing", drawing(v.drawing)}};
}

QJsonObject circuitWindow(const CircuitWindow::Design &d)
{
    // The menu object holds only the names of the actions. Their captions, shortcuts and nesting
    // are under "menus", which is read from the built form, and the names join the two.
    const CircuitWindow::Menu &m = d.menu;
    return {{"menu", QJsonObject{{"diagram", name(m.diagram)}, {"modes", name(m.modes)}, {"allOnes", name(m.allOnes)},
                                 {"userSet", name(m.userSet)}, {"help", name(m.help)}, {"exit", name(m.exit)}}},
            {"stepButton", point(d.stepButton)},
            {"view", view(d.view)}};
}

QJsonObject cellView(const StandardCellView::Layout &layout)
{
    using V = StandardCellView;
    // Writes the five tables of the layout separately. A text, level or name that stands inside a
    // box refers to it by the box's name, and null there means that it stands on the window
    // itself.
    return {
        {"returnItem", returnItem(layout.returnItem)},
        {"wires", each(layout.wires,
                       [](const V::Wire &w) {
                           // An empty rectangle in the table means that the wire keeps its place
                           // for the last cell too; it is written as null, so that a reader does
                           // not take it for a wire of no size.
                           return QJsonObject{{"name", name(w.name)},
                                              {"geometry", rect(w.geometry)},
                                              {"clock", w.clock},
                                              {"atLastCell", w.atLastCell.isEmpty() ? QJsonValue() : rect(w.atLastCell)},
                                              {"onlyLastCell", w.onlyLastCell},
                                              {"exceptLastCell", w.exceptLastCell}};
                       })},
        {"boxes", each(layout.boxes,
                       [](const V::Box &b) {
                           // A missing symbol stays an empty string, while a missing symbolLabel
                           // becomes null. clockAt is written for gates as well, though only
                           // flip-flops have a "C" to place.
                           return QJsonObject{{"name", name(b.name)},
                                              {"geometry", rect(b.geometry)},
                                              {"kind", b.kind == V::BoxKind::Gate ? "gate" : "flipFlop"},
                                              {"symbol", QString::fromUtf8(b.symbol)},
                                              {"symbolLabel", name(b.symbolLabel)},
                                              {"symbolAt", point(b.symbolAt)},
                                              {"clockAt", point(b.clockAt)},
                                              {"onlyLastCell", b.onlyLastCell}};
                       })},
        {"texts", each(layout.texts,
                       [](const V::Text &t) {
                           return QJsonObject{{"name", name(t.name)},
                                              {"at", point(t.at)},
                                              {"caption", QString::fromUtf8(t.caption)},
                                              {"style", t.style == V::TextStyle::Plain ? "plain" : "point"},
                                              {"box", name(t.box)}};
                       })},
        {"levels", each(layout.levels,
                        [](const V::Level &l) {
                            // The signal is written by name and not by number, so the order of the
                            // enumeration does not matter to a reader. A null in "spoken" means
                            // that the signal gives the name a screen reader says.
                            return QJsonObject{{"name", name(l.name)},
                                               {"at", point(l.at)},
                                               {"signal", QLatin1String(cellSignalName(l.signal))},
                                               {"box", name(l.box)},
                                               {"onlyLastCell", l.onlyLastCell},
                                               {"spoken", text(l.spoken)}};
                        })},
        {"names", each(layout.names, [](const V::Name &n) {
             // The label holds no caption of its own here: "flipFlop" tells which of the cell's
             // two names fills it.
             return QJsonObject{{"name", name(n.name)},
                                {"geometry", rect(n.geometry)},
                                {"flipFlop", n.flipFlop == V::FlipFlop::First ? "first" : "second"},
                                {"box", name(n.box)},
                                {"centred", n.centred}};
         })}};
}

QJsonObject diagram(const TimingDiagramWindow::Layout &layout, const CircuitDescription &circuit)
{
    // The window as drawn, its menu bar and client area, for k = 1..10.
    QJsonArray heights;
    // heightFor gives the outer height; two borders, top and bottom, and the caption bar come off
    // it. Entry k - 1 of the array belongs to k cells.
    for (int k = 1; k <= SharedState::kMaxDegree; ++k)
        heights.append(TimingDiagramWindow::heightFor(k, circuit.line.drawnInDiagram) - 2 * Form::kSizeableBorder
                       - Form::kCaptionHeight);
    return {{"heights", heights},
            {"lineWidth", layout.lineWidth},
            {"clockLabelLeft", layout.clockLabelLeft},
            {"cellLabelLeft", layout.cellLabelLeft},
            {"lineCaption", text(layout.lineCaption)},
            {"rows", each(TimingDiagramWindow::rows(layout), [](const TimingDiagramWindow::RowDesign &row) {
                 // control() writes the caption as a text to translate, but a row's caption is a
                 // signal name that stays the same in every language, so a plain string replaces
                 // it. rows() encoded it as Latin-1, and it is read back the same way.
                 QJsonObject label = control(row.label);
                 label["caption"] = QLatin1String(row.label.caption);
                 return QJsonObject{{"label", label}, {"line", control(row.line)}};
             })}};
}

QJsonObject initialContents(const InitialContentsDialog::Layout &layout)
{
    // The bevel comes from a function without arguments and is the same for every circuit, while
    // the buttons are worked out from the layout.
    return {{"tabOrder", layout.tabOrder == InitialContentsDialog::TabOrder::FirstToLast ? "firstToLast" : "fromSecond"},
            {"bevel", control(InitialContentsDialog::bevel())},
            {"buttons", each(InitialContentsDialog::buttons(layout), control)}};
}

QJsonObject font(const QFont &f)
{
    // Qt reports a pixel size of -1 for a font whose size was set in points, so the fonts written
    // here need a pixel size for the number to be of use.
    return {{"family", f.family()}, {"pixelSize", f.pixelSize()}, {"bold", f.bold()}, {"italic", f.italic()}};
}

// The about page, the fifth: the version, the date and the contacts are
// the build's.
QJsonObject about()
{
    // Adds the page to the plain control object. The other pages get theirs from tabbedHelp, which
    // passes the page's name in.
    const auto onPage = [](const ControlSpec &c) {
        QJsonObject placed = control(c);
        placed["box"] = QLatin1String("TabSheet5");
        return placed;
    };
    // The design is fetched without reference to a circuit, so each tabbed help window carries the
    // same about object.
    const AboutPage::Design &d = AboutPage::design();
    return {{"emblem", onPage(d.emblem)},
            {"mailIcon", onPage(d.mailIcon)},
            {"title", each(d.title, onPage)},
            {"titleFont", font(AboutPage::titleFont())},
            {"version", onPage(d.version)},
            {"contacts", each(d.contacts, onPage)},
            {"textFont", font(AboutPage::textFont())}};
}

QJsonObject tabbedHelp(const TabbedHelpWindow::Design &d)
{
    using H = TabbedHelpWindow;
    // Each stands on a page of its own: TabSheet1 .. TabSheet4 in the order
    // of the pages.
    const auto box = [](const H::TextBox &b, const char *page) {
        return QJsonObject{{"name", name(b.name)}, {"text", QLatin1String(b.text)}, {"geometry", rect(b.geometry)},
                           {"box", QLatin1String(page)}};
    };
    // The table holds only the picture and the geometry of a figure, so the caller supplies the
    // control's name along with the page.
    const auto figure = [](const H::Figure &f, const char *figureName, const char *page) {
        return QJsonObject{{"name", QLatin1String(figureName)}, {"picture", QLatin1String(f.picture)},
                           {"geometry", rect(f.geometry)}, {"box", QLatin1String(page)}};
    };
    // Indexed by the value of opensOn below, so the order must be that of its enumeration, and a
    // page added there needs its word here.
    const char *const kPages[] = {"description", "circuit", "figures", "figure3", "about", "extras"};
    // A null in "opensOn" means that the design names no page to open on. The extras text is the
    // class's own and is repeated for each window.
    return {{"pageControl", point(d.pageControl)},
            {"description", box(d.description, "TabSheet1")},
            {"circuitCaption", text(d.circuitCaption)},
            {"circuit", box(d.circuit, "TabSheet2")},
            {"figure1", figure(d.figure1, "Figure1", "TabSheet3")},
            {"figure2", figure(d.figure2, "Figure2", "TabSheet3")},
            {"figure3Caption", text(d.figure3Caption)},
            {"figure3", figure(d.figure3, "Figure3", "TabSheet4")},
            {"opensOn", d.opensOn ? QJsonValue(QLatin1String(kPages[static_cast<int>(*d.opensOn)])) : QJsonValue()},
            {"extras", QJsonObject{{"text", QLatin1String(TabbedHelpWindow::kExtrasText)}}},
            {"about", about()}};
}

QJsonObject simpleHelp(const SimpleHelpWindow::Design &d)
{
    // The text is shared by the simple help windows; the polynomial, the panel and the box come
    // from the design of each.
    return {{"panel", rect(d.panel)},
            {"box", control(d.box)},
            {"text", QLatin1String(SimpleHelpWindow::kText)},
            {"polynomial", QLatin1String(d.polynomial)}};
}

QJsonObject entry(const PolynomialEntryWindow::Layout &l)
{
    QJsonArray labels;
    QJsonArray buttons;
    // Labels and buttons are filled in step, so entry i of both arrays belongs to the same
    // coefficient. Their geometry is worked out from the layout by the window's own functions, not
    // read from a table.
    for (int i = 0; i < PolynomialEntryWindow::kCoefficients; ++i) {
        labels.append(control(PolynomialEntryWindow::coefficientLabel(l, i)));
        buttons.append(control(PolynomialEntryWindow::coefficientButton(l, i)));
    }
    // The letter is made into a string of one character, since a bare char would be stored as a
    // number.
    return {{"letter", QString(QLatin1Char(l.letter))},
            {"bevel", control(l.bevel)},
            {"degreeCaption", control(l.degreeCaption)},
            {"degreeDisplay", control(l.degreeDisplay)},
            {"degreeDown", control(l.degreeDown)},
            {"degreeUp", control(l.degreeUp)},
            {"accept", control(l.accept)},
            {"back", control(l.back)},
            {"coefficientLabels", labels},
            {"coefficientButtons", buttons},
            {"nothingSetMessage", text(l.nothingSetMessage)},
            {"typed", QJsonObject{{"caption", control(l.typed.caption)},
                                  {"line", control(l.typed.line)},
                                  {"message", control(l.typed.message)}}}};
}

QJsonObject choice(const OperationChoiceWindow::Layout &l)
{
    return {{"choices", each(l.choices,
                             [](const OperationChoiceWindow::Choice &c) {
                                 // The caption is taken from the circuit's description, so the
                                 // choice shows the title the registry holds. The trace name
                                 // serves as the circuit's key here and in the index.
                                 const CircuitDescription &circuit = CircuitRegistry::of(c.circuit);
                                 return QJsonObject{{"circuit", QLatin1String(circuit.traceName)},
                                                    {"name", name(c.name)},
                                                    {"geometry", rect(c.geometry)},
                                                    {"caption", text(circuit.title)}};
                             })},
            {"accept", control(l.accept)},
            {"back", control(l.back)}};
}

QJsonObject start(const StartWindow::Design &d)
{
    // Each part is a single control with its own name, so none of them needs a list.
    return {{"picture", control(d.picture)},
            {"enter", control(d.enter)},
            {"exit", control(d.exit)},
            {"openTask", control(d.openTask)},
            {"language", control(d.language)}};
}

// The menu bar's items as the window builds them; with `shown`, also
// whether each is enabled and checked where it stands.
QJsonArray menuItems(const QList<QAction *> &actions, bool shown)
{
    QJsonArray items;
    // Keeps the order of the menu. A separator has no name or caption and is written as an object
    // with that one key, so it still holds its place among the items.
    for (const QAction *action : actions) {
        if (action->isSeparator()) {
            items.append(QJsonObject{{"separator", true}});
            continue;
        }
        // The caption as it stands, and without its accelerator: the
        // source that the translation translates.
        QString source = action->text();
        // The first pass drops each ampersand not followed by another, the second halves the pairs
        // left. "&File" gives "File"; "A && B" is already "A & B" after the first pass; "&&&File"
        // becomes "&&File" and then "&File". Swapping the passes would lose the ampersands meant
        // to be seen.
        source.remove(QRegularExpression(QStringLiteral("&(?!&)"))).replace(QLatin1String("&&"), QLatin1String("&"));
        // PortableText writes a shortcut the same on every platform and in every language; an
        // action without one gets an empty string.
        QJsonObject item{{"name", action->objectName()},
                         {"caption", action->text()},
                         {"source", source},
                         {"keys", action->shortcut().toString(QKeySequence::PortableText)},
                         {"checkable", action->isCheckable()}};
        // These change while the program runs, so they are written only for a snapshot. "checked"
        // is left out for an action that cannot be checked.
        if (shown) {
            item["enabled"] = action->isEnabled();
            if (action->isCheckable())
                item["checked"] = action->isChecked();
        }
        // Descends into submenus with the same setting of `shown`. An action that opens no menu
        // has no "items" key at all.
        if (const QMenu *menu = action->menu())
            item["items"] = menuItems(menu->actions(), shown);
        items.append(item);
    }
    return items;
}

QJsonArray menus(const Form &form, bool shown = false)
{
    // Only a direct child counts, so a menu bar nested deeper in the form is not taken for the
    // form's own. A form without one gives an empty array.
    const QMenuBar *bar = form.findChild<QMenuBar *>(QString(), Qt::FindDirectChildrenOnly);
    return bar == nullptr ? QJsonArray() : menuItems(bar->actions(), shown);
}

QString kindOf(const QWidget *w)
{
    // The first match wins, so a derived class has to be tested before its base. In Qt both
    // QTextEdit and QLabel are frames; were QFrame tested earlier, text boxes and labels would
    // come out as "bevel".
    if (qobject_cast<const BitButton *>(w))
        return QStringLiteral("bitButton");
    if (qobject_cast<const QRadioButton *>(w))
        return QStringLiteral("radio");
    if (qobject_cast<const QPushButton *>(w))
        return QStringLiteral("button");
    if (qobject_cast<const QLineEdit *>(w))
        return QStringLiteral("line");
    if (qobject_cast<const QTabWidget *>(w))
        return QStringLiteral("pages");
    if (qobject_cast<const QTextEdit *>(w))
        return QStringLiteral("textBox");
    if (qobject_cast<const Drawing *>(w))
        return QStringLiteral("drawing");
    if (qobject_cast<const Panel *>(w))
        return QStringLiteral("panel");
    if (qobject_cast<const Shape *>(w))
        return QStringLiteral("shape");
    // The same class serves for texts and pictures; a label that holds a pixmap is a picture.
    if (const auto *label = qobject_cast<const QLabel *>(w))
        return label->pixmap().isNull() ? QStringLiteral("label") : QStringLiteral("picture");
    // What reaches this test is a frame of none of the kinds above.
    if (qobject_cast<const QFrame *>(w))
        return QStringLiteral("bevel");
    return QStringLiteral("widget");
}

// Every named control on `client` as it stands, parents before their
// children, in its coordinates; `shown` adds what the design leaves to the
// window: a panel's caption, a line's placeholder.
QJsonArray controls(const QWidget *client, bool shown = false)
{
    QJsonArray list;
    // The search goes through all levels, so a control inside a panel or on a page is listed as
    // well.
    for (const QWidget *w : client->findChildren<QWidget *>()) {
        // Qt gives names beginning with "qt_" to helper widgets inside its own controls, such as
        // the viewport of a scroll area; they are no part of the design.
        if (w->objectName().isEmpty() || w->objectName().startsWith(QLatin1String("qt_")))
            continue;
        // Positions are mapped to `client` because a widget's own position is relative to its
        // parent. isVisibleTo() tells whether the widget would show if `client` did, so the answer
        // is right even for a window that is not on the screen.
        QJsonObject c{{"name", w->objectName()},
                      {"kind", kindOf(w)},
                      {"geometry", rect(QRect(w->mapTo(client, QPoint(0, 0)), w->size()))},
                      {"visible", w->isVisibleTo(client)},
                      {"enabled", w->isEnabled()},
                      {"font", font(w->font())},
                      {"colour", colour(w->palette().color(w->foregroundRole()))},
                      {"background", colour(w->palette().color(w->backgroundRole()))}};
        // Left out for a control directly on `client` and for one whose parent has no name. The
        // geometry does not depend on it, being in the client's coordinates either way.
        if (w->parentWidget() != client && !w->parentWidget()->objectName().isEmpty())
            c["parent"] = w->parentWidget()->objectName();
        // A control of another kind gets no "text" key here; a text box, for instance, is listed
        // without its contents.
        if (const auto *label = qobject_cast<const QLabel *>(w))
            c["text"] = label->text();
        else if (const auto *button = qobject_cast<const QAbstractButton *>(w))
            c["text"] = button->text();
        else if (const auto *line = qobject_cast<const QLineEdit *>(w))
            c["text"] = line->text();
        if (const auto *panel = qobject_cast<const Panel *>(w); shown && panel != nullptr)
            c["text"] = panel->caption();
        // An empty placeholder is left out even from a snapshot, so the key means that there is
        // something to show.
        if (const auto *line = qobject_cast<const QLineEdit *>(w); shown && line != nullptr && !line->placeholderText().isEmpty())
            c["placeholder"] = line->placeholderText();
        if (!w->toolTip().isEmpty())
            c["hint"] = w->toolTip();
        // The elements of a drawing are the design's, and none is shown
        // before the set-up but those of every degree.
        if (const auto *drawn = qobject_cast<const Drawing *>(w)) {
            // Inside this block the name stands for the array and hides the parameter `shown`.
            QJsonArray shown;
            for (int i = 0; i < drawn->count(); ++i) {
                if (drawn->at(i).visible)
                    shown.append(drawn->at(i).name);
            }
            c["shownElements"] = shown;
        }
        list.append(c);
    }
    return list;
}

// The visible elements of a drawing where they are painted, in the client
// area's coordinates.
QJsonObject drawn(const Drawing &drawing, const QWidget *client)
{
    // Uses the same words as the design's drawing, with Rectangle written as "line", so that the
    // elements of a snapshot can be compared with those of the table.
    const auto kind = [](Drawing::Kind k) -> const char * {
        switch (k) {
        case Drawing::Kind::Rectangle: return "line";
        case Drawing::Kind::Circle: return "circle";
        case Drawing::Kind::ArrowDown: return "arrowDown";
        case Drawing::Kind::ArrowUp: return "arrowUp";
        case Drawing::Kind::ArrowRight: return "arrowRight";
        case Drawing::Kind::RisingStroke: return "risingStroke";
        case Drawing::Kind::FallingStroke: return "fallingStroke";
        }
        return "";
    };
    // Elements are placed relative to their drawing. Adding the drawing's origin in the client
    // brings them into the coordinates of the controls: an element at 5, 5 in a drawing at 20, 30
    // is written at 25, 35.
    const QPoint origin = drawing.mapTo(client, QPoint(0, 0));
    QJsonArray elements;
    for (int i = 0; i < drawing.count(); ++i) {
        const Drawing::Element &e = drawing.at(i);
        // Hidden elements are skipped, so a position in this array is not the element's index in
        // the drawing; the name identifies it.
        if (e.visible)
            elements.append(QJsonObject{{"name", e.name},
                                        {"kind", kind(e.kind)},
                                        {"geometry", rect(drawing.paintedAt(i).translated(origin))},
                                        {"colour", colour(e.colour)}});
    }
    return {{"elements", elements}};
}

// What the exporter knows of a window before it is made.
struct Entry {
    // The key by which all() finds the entry, so it has to be the name the window set uses.
    QString name;
    const char *kind;
    const char *circuit; // trace name, or nullptr
    FormFrame frame;
    // Run only when all() reaches the window. It is called after entries() has returned, so it may
    // refer to the design tables but not to locals of that function.
    std::function<QJsonObject()> design;
};

std::vector<Entry> entries()
{
    std::vector<Entry> list;
    const StartWindow::Design &startDesign = StartWindow::design();
    list.push_back({QLatin1String(startDesign.frame.name), "start", nullptr, startDesign.frame,
                    [&startDesign] { return start(startDesign); }});
    // The lambda copies the pointer and not the layout, so the layouts must live as long as the
    // list; the window classes hand them out by reference.
    for (const PolynomialEntryWindow::Layout *layout : {&GEntryWindow::layout(), &AEntryWindow::layout()})
        list.push_back({QLatin1String(layout->frame.name), "entry", nullptr, layout->frame,
                        [layout] { return entry(*layout); }});
    // This layout is a local copy, so the lambda below captures it by value; a reference to it
    // would dangle once the function returns.
    const OperationChoiceWindow::Layout choiceLayout = WindowSet::choiceLayout();
    list.push_back({QLatin1String(choiceLayout.frame.name), "choice", nullptr, choiceLayout.frame,
                    [choiceLayout] { return choice(choiceLayout); }});
    for (const SimpleHelpWindow::Design *help : {&GEntryHelpWindow::design(), &AEntryHelpWindow::design()})
        list.push_back({QLatin1String(help->frame.name), "simpleHelp", nullptr, help->frame,
                        [help] { return simpleHelp(*help); }});

    for (const CircuitWindows *c : CircuitWindowRegistry::all()) {
        const char *trace = c->circuit.traceName;
        const CircuitWindow::Design &window = c->window;
        // A circuit window's design holds no FormFrame, so one is put together from its parts. The
        // border, the buttons and the menu flag keep the defaults of FormFrame.
        list.push_back({QLatin1String(window.name), "circuit", trace,
                        {.name = window.name, .caption = window.caption, .position = window.position,
                         .size = window.view.size},
                        [&window] { return circuitWindow(window); }});
        for (const StandardCellView::Layout *v :
             {&c->cells.onlyCell, &c->cells.firstCell, &c->cells.lastCell, &c->cells.otherCell}) {
            const QString n = QLatin1String(v->frame.name);
            // Several of the four roles may share one window. If the only and the first cell name
            // the same frame, the second finds the name in the list and adds nothing, so the entry
            // keeps the layout met first.
            if (std::ranges::none_of(list, [&n](const Entry &e) { return e.name == n; }))
                list.push_back({n, "cellView", trace, v->frame, [v] { return cellView(*v); }});
        }
        // The lambda copies the pointer `c`, which changes with every turn of the loop; a
        // reference to the loop variable would not outlast it.
        list.push_back({QLatin1String(c->diagram.frame.name), "diagram", trace, c->diagram.frame,
                        [c] { return diagram(c->diagram, c->circuit); }});
        list.push_back({QLatin1String(c->initialContents.frame.name), "initialContents", trace,
                        c->initialContents.frame, [c] { return initialContents(c->initialContents); }});
        list.push_back({QLatin1String(c->help.frame.name), "tabbedHelp", trace, c->help.frame,
                        [c] { return tabbedHelp(c->help); }});
    }
    return list;
}

} // namespace

namespace WindowDesigns {

// Returns one design per window, in the order of WindowSet::names(). The forms come from the
// window set and are only read here.
std::vector<Design> all(WindowSet &windows)
{
    const std::vector<Entry> known = entries();
    std::vector<Design> designs;
    for (const QString &n : WindowSet::names()) {
        const auto found = std::ranges::find(known, n, &Entry::name);
        // Each name of the window set needs an entry, so a window added there has to be added to
        // entries() too. The assertion checks this only in builds where Qt's assertions are on.
        Q_ASSERT(found != known.end());
        Form *form = windows.form(n);
        // "design" is what the table says and "controls" what the form made of it, so the two can
        // be compared. Menus and controls are read without `shown`, which leaves out enabled and
        // checked states, panel captions and placeholders.
        QJsonObject json{{"format", QLatin1String(kFormat)},
                         {"version", kVersion},
                         {"name", n},
                         {"kind", QLatin1String(found->kind)},
                         {"frame", frame(found->frame)},
                         {"design", found->design()},
                         {"menus", menus(*form)},
                         {"controls", controls(form->client())}};
        // Windows that belong to no circuit, such as the start window, lack this key.
        if (found->circuit != nullptr)
            json["circuit"] = QLatin1String(found->circuit);
        designs.push_back({n, json});
    }
    return designs;
}

QJsonObject index()
{
    QJsonArray circuits;
    for (const CircuitWindows *c : CircuitWindowRegistry::all()) {
        const auto sample = [](const CircuitWindows::Sample &s) {
            // Indexed by the value of s.opened, so the words must stay in the order of that
            // enumeration, and a new value needs a word here.
            const char *const kOpened[] = {"nothing", "diagram", "allOnes", "userSet", "modesMenu", "reportMenu"};
            // The casts to int settle which number type is stored; QJsonValue has no constructor
            // for unsigned values, and such a call would be ambiguous. An absent answer is null,
            // which differs from an empty one.
            return QJsonObject{{"name", name(s.name)},
                               {"k", s.k},
                               {"g", static_cast<int>(s.g)},
                               {"n", s.n},
                               {"a", static_cast<int>(s.a)},
                               {"init", static_cast<int>(s.init)},
                               {"presses", s.presses},
                               {"hover", s.hover},
                               {"openCell", s.openCell},
                               {"opened", QLatin1String(kOpened[static_cast<int>(s.opened)])},
                               {"exercise", s.exercise},
                               {"flips", static_cast<int>(s.flips)},
                               {"back", s.back},
                               {"again", s.again},
                               {"answer", s.answer == nullptr ? QJsonValue() : QJsonValue(QString::fromUtf8(s.answer))}};
        };
        // Refers to the windows by frame name, the same key all() writes as "name". Cell roles
        // that share a window repeat its name here, though the window has only one design.
        circuits.append(QJsonObject{
            {"circuit", QLatin1String(c->circuit.traceName)},
            {"window", name(c->window.name)},
            {"cells", QJsonObject{{"onlyCell", name(c->cells.onlyCell.frame.name)},
                                  {"firstCell", name(c->cells.firstCell.frame.name)},
                                  {"lastCell", name(c->cells.lastCell.frame.name)},
                                  {"otherCell", name(c->cells.otherCell.frame.name)}}},
            {"diagram", name(c->diagram.frame.name)},
            {"initialContents", name(c->initialContents.frame.name)},
            {"help", name(c->help.frame.name)},
            {"choice", name(c->choiceName)},
            {"samples", each(c->samples, sample)}});
    }
    const auto fontOf = [](Appearance::Font f) { return font(Appearance::font(f)); };
    // The window list has the order in which all() returns the designs. For the choice window only
    // the frame's name is wanted, so its layout is asked for with an empty argument.
    return {{"format", QLatin1String(kFormat)},
            {"version", kVersion},
            {"windows", QJsonArray::fromStringList(WindowSet::names())},
            {"fixed", QJsonObject{{"start", name(StartWindow::design().frame.name)},
                                  {"gEntry", name(GEntryWindow::layout().frame.name)},
                                  {"aEntry", name(AEntryWindow::layout().frame.name)},
                                  {"choice", name(OperationChoiceWindow::layout({}).frame.name)},
                                  {"gHelp", name(GEntryHelpWindow::design().frame.name)},
                                  {"aHelp", name(AEntryHelpWindow::design().frame.name)}}},
            {"circuits", circuits},
            {"fonts", QJsonArray{fontOf(Appearance::Font::Dialog), fontOf(Appearance::Font::Small8),
                                 fontOf(Appearance::Font::Small9), fontOf(Appearance::Font::Serif11)}},
            {"colours", QJsonObject{{"silver", colour(Appearance::silver())},
                                    {"menu", colour(Appearance::menuColour())}}}};
}

QJsonObject state(const Form &form)
{
    // What fills the window under its menu bar: the client area, or the
    // frame that holds it with more around it.
    const QWidget *shown = form.centralWidget();
    // Controls are listed in the coordinates of the central widget, so where a frame surrounds the
    // client area they differ from those all() writes by the client's place in that frame.
    QJsonArray visible;
    for (const QJsonValue &c : controls(shown, true)) {
        // A control inside a hidden parent counts as hidden too. Drawings are kept out because
        // they follow in an array of their own, with the elements they show.
        if (c[QLatin1String("visible")].toBool() && c[QLatin1String("kind")] != QLatin1String("drawing"))
            visible.append(c);
    }
    QJsonArray drawings;
    // The search covers descendants at any depth and not the central widget itself; a drawing that
    // is hidden, or whose parent is, is passed over.
    for (const Drawing *d : shown->findChildren<Drawing *>()) {
        if (d->isVisibleTo(shown))
            drawings.append(drawn(*d, shown));
    }
    // A snapshot has a format name of its own, by which a reader tells it from a design, but
    // shares the version number. The menus are read with `shown`, so they include what is enabled
    // and checked.
    return {{"format", QLatin1String(kStateFormat)},
            {"version", kVersion},
            {"name", form.objectName()},
            {"controls", visible},
            {"drawings", drawings},
            {"menus", menus(form, true)}};
}

} // namespace WindowDesigns

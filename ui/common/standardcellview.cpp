/*
 * Builds the picture of a circuit cell from a layout of wires, boxes, texts, levels and names,
 * then fills it with the values of the cell asked for. The constructor creates the boxes before
 * the labels, because parentFor() finds a label's parent among the boxes already made. It also
 * records what changes later: the parts that differ at the last cell, the level and name labels,
 * and the designed position of the captions. showCell() uses these records to switch the wires,
 * write the values and finally move captions off the lines.
 */
#include "common/standardcellview.h"

#include "widgets/controls.h"
#include "widgets/drawing.h"
#include "widgets/panel.h"
#include "widgets/shape.h"

#include <QCoreApplication>
#include <QImage>
#include <QLabel>

#include <algorithm>
#include <cstring>

namespace {

// Clock wires are drawn in this green, as on the circuit windows.
const QColor kClockGreen = Qt::darkGreen;

QLabel *caption(QWidget *parent, const char *name, QPoint at, const char *text)
{
    return Controls::label(parent, {name, QRect(at, QSize(1, 1)), text});
}

// The pixels the text covers where the label stands, in its parent's
// coordinates. The font's metrics say where a line of text goes, not which
// of its pixels the glyphs ink, so a label like this one draws the text
// and the inked pixels are read back.
QRect textRect(const QLabel *label, const QString &text)
{
    // The probe copies font, alignment and size so that its glyphs fall on the same pixels as the
    // label's. It has no parent and is never shown, so measuring does not disturb the window.
    QLabel probe;
    probe.setFont(label->font());
    probe.setAlignment(label->alignment());
    probe.setText(text);
    probe.resize(label->size());
    QImage image(probe.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    // The empty flags leave out the window background, which the default flags would paint; its
    // pixels would then count as ink.
    probe.render(&image, {}, {}, QWidget::RenderFlags());
    QRect inked;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(image.pixel(x, y)) != 0)
                inked |= QRect(x, y, 1, 1);
        }
    }
    // Text without ink leaves the rectangle null, and moving it keeps it null, which
    // keepCaptionsClear() relies on.
    return inked.translated(label->pos());
}

// How far a caption may move to clear its lines, in pixels; beyond that it
// would stand by another wire than the one it names.
constexpr int kFurthestMove = 4;

// Unnamed elements match nothing.
bool named(const char *name, const char *wanted)
{
    return name != nullptr && wanted != nullptr && std::strcmp(name, wanted) == 0;
}

// Removal comes first, then a change replaces the element of the same name where it stands, or is
// appended if there is none. A replacement is whole, not field by field, so a change must carry
// the unchanged values too. A name both removed and changed therefore ends up at the end of the
// list, and a change with a null name is appended.
template<typename Element>
void patch(std::vector<Element> &elements, const std::vector<Element> &changes,
           const std::vector<const char *> &removed)
{
    std::erase_if(elements, [&](const Element &e) {
        return std::ranges::any_of(removed, [&](const char *name) { return named(e.name, name); });
    });
    for (const Element &change : changes) {
        const auto same = std::ranges::find_if(elements, [&](const Element &e) { return named(e.name, change.name); });
        if (same != elements.end())
            *same = change;
        else
            elements.push_back(change);
    }
}

// What a screen reader calls a wire, where the circuit gives no name of
// its own; the flip-flops are called by the names the cell gives them.
QString spokenName(CellSignal signal, const CellView &view)
{
    switch (signal) {
    case CellSignal::ClockPhase1:
        return QCoreApplication::translate("StandardCellView", "Такт C1");
    case CellSignal::ClockPhase2:
        return QCoreApplication::translate("StandardCellView", "Такт C2");
    case CellSignal::InputBit:
        return QCoreApplication::translate("StandardCellView", "Вход a(x)");
    case CellSignal::Incoming:
        return QCoreApplication::translate("StandardCellView", "Вход ячейки");
    case CellSignal::Feedback:
        return QCoreApplication::translate("StandardCellView", "Обратная связь");
    case CellSignal::Coefficient:
        return QCoreApplication::translate("StandardCellView", "Коэффициент ячейки");
    case CellSignal::SecondCoefficient:
        return QCoreApplication::translate("StandardCellView", "Второй коэффициент");
    case CellSignal::SumIn:
        return QCoreApplication::translate("StandardCellView", "Сумма на входе");
    case CellSignal::XorOutput:
        return QCoreApplication::translate("StandardCellView", "Выход сумматора");
    case CellSignal::FirstFlipFlop:
        return QCoreApplication::translate("StandardCellView", "Триггер %1")
            .arg(QString::fromStdString(view.firstFlipFlop));
    case CellSignal::SecondFlipFlop:
        return QCoreApplication::translate("StandardCellView", "Триггер %1")
            .arg(QString::fromStdString(view.secondFlipFlop));
    case CellSignal::OutputRegister:
        return QCoreApplication::translate("StandardCellView", "Выход схемы");
    case CellSignal::FeedbackSum:
        return QCoreApplication::translate("StandardCellView", "Обратная связь до ключа");
    case CellSignal::GateControl:
        return QCoreApplication::translate("StandardCellView", "Управление ключом");
    case CellSignal::SwitchOutput:
        return QCoreApplication::translate("StandardCellView", "Выход переключателя");
    }
    return {};
}

} // namespace

// The base is taken by value, so the caller's layout stays as it was and can serve for further
// patches. One list of removed names is applied to all five kinds of element, so a name shared
// between kinds is removed from each. The frame comes from the patch, while the return item stays
// that of the base.
StandardCellView::Layout StandardCellView::patched(Layout base, const Patch &changes)
{
    base.frame = changes.frame;
    patch(base.wires, changes.wires, changes.removed);
    patch(base.boxes, changes.boxes, changes.removed);
    patch(base.texts, changes.texts, changes.removed);
    patch(base.levels, changes.levels, changes.removed);
    patch(base.names, changes.names, changes.removed);
    return base;
}

StandardCellView::StandardCellView(const Layout &layout)
    : ReturnForm(layout.frame, layout.returnItem)
    , wires_(new Drawing(client()))
{
    for (const Wire &wire : layout.wires) {
        const int element = wires_->add({QString::fromLatin1(wire.name), Drawing::Kind::Rectangle, wire.geometry,
                                         wire.clock ? kClockGreen : QColor(Qt::black)});
        // A wire that looks the same in all cells is not recorded, so showLastCell() leaves it
        // alone.
        if (wire.onlyLastCell || wire.exceptLastCell || !wire.atLastCell.isEmpty())
            lastCellWires_.push_back(
                {element, wire.geometry, wire.atLastCell, wire.onlyLastCell, wire.exceptLastCell});
    }

    for (const Box &box : layout.boxes) {
        auto *panel = new Panel(client(), box.name, box.geometry);
        if (box.kind == BoxKind::FlipFlop) {
            // The dividing line is a Shape directly inside the panel, which is how isClear() finds
            // it when it places the letters beside it.
            new Shape(panel, "", QRect(16, 0, 1, 65));
            for (QLabel *label : {caption(panel, "", QPoint(8, 8), "D"), caption(panel, "", box.clockAt, "C"),
                                  caption(panel, "", QPoint(24, 8), "TT")})
                captions_.push_back({label, label->pos()});
        }
        // An empty string means a box without a symbol; the pointer itself must not be null.
        if (*box.symbol != '\0') {
            // "&&" is how a label is told to show one ampersand.
            const QString symbol = QString::fromUtf8(box.symbol).replace(QStringLiteral("&&"), QStringLiteral("&"));
            QLabel *label = caption(panel, box.symbolLabel != nullptr ? box.symbolLabel : "", box.symbolAt, "");
            Controls::setCaption(label, symbol);
            captions_.push_back({label, label->pos()});
        }
        boxes_.push_back(panel);
        if (box.onlyLastCell)
            lastCellControls_.push_back(panel);
    }

    for (const Text &text : layout.texts) {
        QLabel *label = caption(parentFor(text.box), text.name, text.at, text.caption);
        if (text.style == TextStyle::Point) {
            label->setFont(Appearance::font(Appearance::Font::Small9));
            Controls::setCaption(label, label->text());
            Controls::setTextColour(label, Qt::red);
        }
        captions_.push_back({label, label->pos()});
    }

    for (const Level &level : layout.levels) {
        QLabel *label = caption(parentFor(level.box), level.name, level.at, "0");
        Controls::setTextColour(label, Qt::blue);
        levels_.push_back({label, level.signal, level.spoken});
        // Both digits are given, so the place found is clear for either and the caption does not
        // shift when only its level flips.
        captions_.push_back({label, label->pos(), {QStringLiteral("0"), QStringLiteral("1")}});
        if (level.onlyLastCell)
            lastCellControls_.push_back(label);
    }

    for (const Name &name : layout.names) {
        QLabel *label = Controls::label(parentFor(name.box), {name.name, name.geometry, ""});
        if (name.centred) {
            // The alignment is also the mark by which showCell() recognises a centred name and
            // sets its text with setText() instead of Controls::setCaption().
            label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
            label->setGeometry(name.geometry);
        }
        names_.push_back({label, name.flipFlop});
        captions_.push_back({label, label->pos()});
    }
    // The view starts in the form of an ordinary cell. This has to precede the placing of
    // captions, since hidden wires and boxes do not count as obstacles.
    showLastCell(false);
    keepCaptionsClear();
}

void StandardCellView::showLastCell(bool last)
{
    for (const LastCellWire &wire : lastCellWires_) {
        // At the last cell a wire shows unless it is excepted there; at other cells it shows
        // unless it belongs to the last only. An empty atLastCell rectangle means that the wire
        // keeps its ordinary place.
        wires_->setVisible(wire.element, last ? !wire.exceptLastCell : !wire.onlyLastCell);
        wires_->setBounds(wire.element, last && !wire.atLastCell.isEmpty() ? wire.atLastCell : wire.geometry);
    }
    for (QWidget *control : lastCellControls_)
        control->setVisible(last);
}

void StandardCellView::keepCaptionsClear()
{
    // Nearest first; at equal distance down and right before up and left,
    // as a caption mostly stands below or right of the line it names.
    const QPoint directions[] = {{0, 1}, {1, 0}, {0, -1}, {-1, 0}};
    for (const Caption &c : captions_) {
        // Starting again from the designed place keeps moves from adding up over repeated calls.
        // It is also where the caption stays if no clear place is found.
        c.label->move(c.designed);
        QRect text;
        for (const QString &shown : c.texts.isEmpty() ? QStringList{c.label->text()} : c.texts)
            text |= textRect(c.label, shown);
        if (text.isNull())
            continue;
        for (int distance = 0; distance <= kFurthestMove; ++distance) {
            // With ink in rows 10 to 18 and a long horizontal wire in row 19, the margin reaches
            // the wire at distance 0. At distance 1, down and right still touch it, while up
            // covers rows 8 to 18 with its margin and is taken. At distance 0 the four directions
            // are the same place.
            const auto clear = std::ranges::find_if(directions, [&](QPoint direction) {
                return isClear(c.label, text.translated(direction * distance));
            });
            if (clear != std::end(directions)) {
                c.label->move(c.designed + *clear * distance);
                break;
            }
        }
    }
}

bool StandardCellView::isClear(const QLabel *label, const QRect &text) const
{
    // The margin asks for at least one blank pixel between the ink and any line.
    const QRect around = text.adjusted(-1, -1, 1, 1);
    QWidget *parent = label->parentWidget();
    if (parent != client()) {
        // In a box: inside its border, and clear of the lines drawn in it.
        if (!parent->rect().adjusted(1, 1, -1, -1).contains(around))
            return false;
        const auto lines = parent->findChildren<Shape *>(Qt::FindDirectChildrenOnly);
        return std::ranges::none_of(lines, [&](const Shape *line) { return line->geometry().intersects(around); });
    }
    for (int i = 0; i < wires_->count(); ++i) {
        const Drawing::Element &wire = wires_->at(i);
        if (wire.visible && wire.geometry.intersects(around))
            return false;
    }
    return std::ranges::none_of(boxes_, [&](const Panel *box) {
        // Visibility is asked relative to the client area because the constructor already places
        // captions, when the window is not yet on screen and isVisible() would be false for all
        // boxes.
        return box->isVisibleTo(client()) && box->geometry().intersects(around);
    });
}

// The parent also decides the coordinates: a label that names a box is positioned from that box's
// corner, one with a null box from the client area's.
QWidget *StandardCellView::parentFor(const char *box) const
{
    if (box == nullptr)
        return client();
    for (Panel *panel : boxes_) {
        if (panel->objectName() == QLatin1String(box))
            return panel;
    }
    // Where assertions are compiled out, the label lands on the client area, so callers still get
    // a parent.
    Q_ASSERT_X(false, "StandardCellView::parentFor", "a label names a box the view does not have");
    return client();
}

void StandardCellView::showCell(const CellView &view)
{
    // The wires are switched first, as the placing of captions at the end tests against those of
    // this cell.
    showLastCell(view.lastCell);
    for (const BoundLevel &level : levels_) {
        const std::optional<bool> high = view.level(level.signal);
        // A signal for which the view has no level leaves its label's text and spoken name as they
        // were.
        if (!high)
            continue;
        const QString text = *high ? QStringLiteral("1") : QStringLiteral("0");
        Controls::setCaption(level.label, text);
        // A name given in the layout takes precedence over the general one for the signal.
        const QString wire =
            level.spoken != nullptr ? Controls::designed(level.spoken) : spokenName(level.signal, view);
        level.label->setAccessibleName(QStringLiteral("%1: %2").arg(wire, text));
    }
    for (const BoundName &name : names_) {
        const std::string &text = name.flipFlop == FlipFlop::First ? view.firstFlipFlop : view.secondFlipFlop;
        const QString caption = QString::fromStdString(text);
        if (name.label->alignment() & Qt::AlignHCenter)
            name.label->setText(caption);
        else
            Controls::setCaption(name.label, caption);
    }
    // The names differ from cell to cell, and the last cell's wires stand
    // elsewhere.
    keepCaptionsClear();
}

#include "moc_standardcellview.cpp"

// The windows' designs as data: every control and drawing element that a
// design table places stands where the exported design says, in the window
// the program builds; every window and circuit of the program is in the
// index; and what a window shows where it stands is described as the user
// sees it.

#include "designs/windowdesigns.h"
#include "namedcircuits.h"
#include "program.h"
#include "widgets/drawing.h"
#include "widgets/glyphs.h"
#include "widgets/shape.h"

#include <QJsonArray>
#include <QLabel>
#include <QTest>

namespace {

QRect rectOf(const QJsonValue &value)
{
    const QJsonArray a = value.toArray();
    return {a[0].toInt(), a[1].toInt(), a[2].toInt(), a[3].toInt()};
}

// The objects of a described list by their names.
QMap<QString, QJsonObject> byName(const QJsonValue &list)
{
    QMap<QString, QJsonObject> named;
    for (const QJsonValue &value : list.toArray())
        named.insert(value[QLatin1String("name")].toString(), value.toObject());
    return named;
}

// A menu item of a described menu bar, at any depth; empty where there is
// none.
QJsonObject menuItem(const QJsonValue &items, const QString &name)
{
    for (const QJsonValue &item : items.toArray()) {
        if (item[QLatin1String("name")] == name)
            return item.toObject();
        if (const QJsonObject inner = menuItem(item[QLatin1String("items")], name); !inner.isEmpty())
            return inner;
    }
    return {};
}

class Designs : public QObject {
    Q_OBJECT

private slots:
    void everyPlacedControlStandsWhereTheDesignSays();
    void theIndexNamesEveryWindowAndCircuit();
    void theStateIsWhatTheWindowShows();

private:
    // Walks a design's tables for every object with a name and a geometry.
    void check(const QJsonValue &value, const Form *form, const QString &path, int &checked);
    void checkDrawing(const QJsonObject &drawing, const Form *form, int &checked);
};

void Designs::check(const QJsonValue &value, const Form *form, const QString &path, int &checked)
{
    if (value.isArray()) {
        const QJsonArray array = value.toArray();
        for (qsizetype i = 0; i < array.size(); ++i)
            check(array[i], form, path + QStringLiteral("[%1]").arg(i), checked);
        return;
    }
    if (!value.isObject())
        return;
    const QJsonObject object = value.toObject();
    if (path.endsWith(QLatin1String(".drawing"))) {
        checkDrawing(object, form, checked);
        return;
    }
    const QString name = object.value(QLatin1String("name")).toString();
    if (!name.isEmpty() && object.contains(QLatin1String("geometry"))) {
        const QRect designed = rectOf(object.value(QLatin1String("geometry")));
        const auto *widget = form->client()->findChild<QWidget *>(name);
        // A wire is an element of the window's drawing.
        if (widget == nullptr) {
            const auto *drawn = form->client()->findChild<Drawing *>();
            const Drawing::Element *element = drawn != nullptr ? drawn->element(name) : nullptr;
            QVERIFY2(element != nullptr, qPrintable(form->objectName() + path + QLatin1Char(' ') + name));
            QCOMPARE(element->geometry, designed);
            ++checked;
            return;
        }
        // Inside a box, it stands where the box puts it.
        const QString box = object.value(QLatin1String("box")).toString();
        const QWidget *within = box.isEmpty() ? form->client() : form->client()->findChild<QWidget *>(box);
        QVERIFY2(within != nullptr, qPrintable(box));
        const QRect built(widget->mapTo(within, QPoint(0, 0)), widget->size());
        // A label sizes itself to its caption from its designed corner.
        if (qobject_cast<const QLabel *>(widget))
            QCOMPARE(built.topLeft(), designed.topLeft());
        else
            QCOMPARE(built, designed);
        ++checked;
    }
    for (auto it = object.begin(); it != object.end(); ++it)
        check(it.value(), form, path + QLatin1Char('.') + it.key(), checked);
}

void Designs::checkDrawing(const QJsonObject &drawing, const Form *form, int &checked)
{
    const auto *drawn = form->client()->findChild<Drawing *>();
    QVERIFY(drawn != nullptr);
    for (const QJsonValue &value : drawing.value(QLatin1String("elements")).toArray()) {
        const QJsonObject element = value.toObject();
        const QString name = element.value(QLatin1String("name")).toString();
        const QRect designed = rectOf(element.value(QLatin1String("geometry")));
        if (element.value(QLatin1String("kind")).toString() == QLatin1String("label")) {
            const auto *label = drawn->findChild<QLabel *>(name);
            QVERIFY2(label != nullptr, qPrintable(name));
            QCOMPARE(label->pos(), designed.topLeft());
        } else {
            const Drawing::Element *e = drawn->element(name);
            QVERIFY2(e != nullptr, qPrintable(name));
            QCOMPARE(e->geometry, designed);
        }
        ++checked;
    }
}

void Designs::everyPlacedControlStandsWhereTheDesignSays()
{
    Program p;
    for (const WindowDesigns::Design &design : WindowDesigns::all(p.windows())) {
        const Form *form = p.windows().form(design.name);
        QCOMPARE(design.json.value(QLatin1String("name")).toString(), form->objectName());
        const QJsonArray size = design.json.value(QLatin1String("frame")).toObject().value(QLatin1String("size")).toArray();
        // Fixed windows have their designed client area; sizeable ones their
        // outer size.
        if (design.json.value(QLatin1String("frame")).toObject().value(QLatin1String("border")) == QLatin1String("fixed"))
            QCOMPARE(form->client()->width(), size[0].toInt());
        int checked = 0;
        check(design.json.value(QLatin1String("design")), form, QString(), checked);
        if (QTest::currentTestFailed())
            return;
        QVERIFY2(checked > 0, qPrintable(design.name));
    }
}

void Designs::theIndexNamesEveryWindowAndCircuit()
{
    const QJsonObject index = WindowDesigns::index();
    QStringList windows;
    for (const QJsonValue &name : index.value(QLatin1String("windows")).toArray())
        windows << name.toString();
    QCOMPARE(windows, WindowSet::names());
    QStringList circuits;
    for (const QJsonValue &value : index.value(QLatin1String("circuits")).toArray()) {
        const QJsonObject circuit = value.toObject();
        circuits << circuit.value(QLatin1String("window")).toString();
        for (const char *role : {"diagram", "initialContents", "help"})
            QVERIFY(windows.contains(circuit.value(QLatin1String(role)).toString()));
    }
    QStringList expected;
    for (const Program::Circuit &circuit : Program::circuits())
        expected << QLatin1String(circuit.window);
    QCOMPARE(circuits, expected);
}

// A circuit window of degree 3 with the pointer on its last cell: what it
// shows, as lsc-render --states writes it for the web edition's test to
// hold the page against.
void Designs::theStateIsWhatTheWindowShows()
{
    Program p;
    p.openCircuit(Circuits::division(), 3, 0b1011, 4, 0b10010);
    const Form *window = p.form("Tform6");
    QTest::mouseMove(window->client(), QPoint(300, 120));
    QTest::mouseMove(p.control<QWidget>("Tform6", "Panel3"), QPoint(2, 2));
    QJsonObject state = WindowDesigns::state(*window);
    QCOMPARE(state[QLatin1String("name")].toString(), QStringLiteral("Tform6"));

    // The visible controls alone, in the window's coordinates under its
    // menu bar: the task around the designed client area too.
    const QMap<QString, QJsonObject> controls = byName(state[QLatin1String("controls")]);
    QVERIFY(controls.contains("Panel3"));
    QVERIFY(!controls.contains("Panel4"));
    const QPoint client = window->client()->pos();
    QVERIFY(client != QPoint(0, 0));
    QCOMPARE(rectOf(controls["Panel1"][QLatin1String("geometry")]), QRect(QPoint(40, 104) + client, QSize(25, 25)));
    QCOMPARE(controls["gPolynomial"][QLatin1String("text")].toString(), QStringLiteral("g(x) = x<sup>3</sup> + x + 1"));
    QCOMPARE(controls["Label12"][QLatin1String("colour")].toString(), QStringLiteral("#0000ff"));

    // The drawing's visible elements: the highlight in red, the red arrow
    // heads it reveals, none of another cell's, and an arrow head into an
    // adder where it is painted, its point a pixel clear of the circle.
    const QJsonArray drawings = state[QLatin1String("drawings")].toArray();
    QCOMPARE(drawings.size(), 1);
    const QMap<QString, QJsonObject> elements = byName(drawings[0][QLatin1String("elements")]);
    QCOMPARE(elements["Shape6"][QLatin1String("colour")].toString(), QStringLiteral("#ff0000"));
    QCOMPARE(elements["Image23"][QLatin1String("colour")].toString(), QStringLiteral("#ff0000"));
    QVERIFY(!elements.contains("Image31"));
    QCOMPARE(elements["Image1"][QLatin1String("kind")].toString(), QStringLiteral("arrowDown"));
    const QPoint tip = rectOf(elements["Image1"][QLatin1String("geometry")]).topLeft()
                       + Glyphs::arrowTip(Glyphs::Direction::Down);
    const QRect adder = Shape::circleIn(rectOf(elements["Shape2"][QLatin1String("geometry")]));
    QCOMPARE(tip.y(), adder.top() - 2);

    // The menu items as enabled as they are where the run stands.
    QCOMPARE(menuItem(state[QLatin1String("menus")], "stepBack")[QLatin1String("enabled")], false);
    QCOMPARE(menuItem(state[QLatin1String("menus")], "selfCheck")[QLatin1String("checked")], false);
    p.press("Tform6");
    state = WindowDesigns::state(*window);
    QCOMPARE(menuItem(state[QLatin1String("menus")], "stepBack")[QLatin1String("enabled")], true);
}

} // namespace

QTEST_MAIN(Designs)
#include "tst_designs.moc"

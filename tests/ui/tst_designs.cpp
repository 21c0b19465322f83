// The windows' designs as data: every control and drawing element that a
// design table places stands where the exported design says, in the window
// the program builds; and every window and circuit of the program is in the
// index.

#include "designs/windowdesigns.h"
#include "program.h"
#include "widgets/drawing.h"

#include <QJsonArray>
#include <QLabel>
#include <QTest>

namespace {

QRect rectOf(const QJsonValue &value)
{
    const QJsonArray a = value.toArray();
    return {a[0].toInt(), a[1].toInt(), a[2].toInt(), a[3].toInt()};
}

class Designs : public QObject {
    Q_OBJECT

private slots:
    void everyPlacedControlStandsWhereTheDesignSays();
    void theIndexNamesEveryWindowAndCircuit();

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

} // namespace

QTEST_MAIN(Designs)
#include "tst_designs.moc"

// The division window, driven as a student drives it: polynomials entered
// by clicks, "Шаг" pressed, the pointer moved over cells and background,
// cells clicked. Its standard-cell views are in tst_cellviews.

#include "namedcircuits.h"
#include "program.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>

namespace {

constexpr unsigned kG = 0b1011;     // x^3 + x + 1
constexpr unsigned kA = 0b10010;    // x^4 + x
constexpr unsigned kG10 = 0b10000001011;

const Program::Circuit &kDivision = Circuits::division();

} // namespace

class Division : public QObject {
    Q_OBJECT

private slots:
    void workedExample();
    void firstDegree();
    void hover_data();
    void hover();
    void hoverEndsWithTheWindow();
    void exitTakesDownTheDegree();
    void nothingBeforeTheFirstPress();

private:
    static void moveOver(Program &p, QWidget *widget, QPoint at);
};

void Division::moveOver(Program &p, QWidget *widget, QPoint at)
{
    QTest::mouseMove(widget, at);
    QVERIFY(p.visible() == QStringList{"Tform6"});
}

void Division::workedExample()
{
    Program p;
    p.openCircuit(kDivision, 3, kG, 4, kA);

    const char *multipliers[] = {"Label1", "Label2", "Label3", "Label4"};
    const char *expected[] = {"1", "1", "0", "1"};
    for (int i = 0; i < 4; ++i) {
        QVERIFY2(p.shows("Tform6", multipliers[i]), multipliers[i]);
        QCOMPARE(p.text("Tform6", multipliers[i]), expected[i]);
    }
    QVERIFY(!p.shows("Tform6", "Label5"));
    QVERIFY(p.shows("Tform6", "Label24"));
    QCOMPARE(p.control<QLabel>("Tform6", "Label24")->pos(), QPoint(160, 16));

    p.press("Tform6", 7);
    QCOMPARE(p.text("Tform6", "Label12"), "0");
    QCOMPARE(p.text("Tform6", "Label13"), "1");
    QCOMPARE(p.text("Tform6", "Label14"), "0");
    QCOMPARE(p.text("Tform6", "Label32"), "1");
    QCOMPARE(p.text("Tform6", "Label24"), "1");

    p.press("Tform6");
    p.press("Tform6");
    QVERIFY(p.control<QPushButton>("Tform6", "Button1")->isEnabled());
    p.press("Tform6");
    QVERIFY(!p.control<QPushButton>("Tform6", "Button1")->isEnabled());
    QCOMPARE(p.text("Tform6", "Label37"), "X");
    QCOMPARE(p.text("Tform6", "label48"), "1");
    QCOMPARE(p.control<QLabel>("Tform6", "label48")->pos(), QPoint(176, 144));
    QCOMPARE(p.text("Tform6", "Label54"), "X");
    QCOMPARE(p.text("Tform6", "Label61"), "2");
    QCOMPARE(p.control<QLabel>("Tform6", "Label61")->pos(), QPoint(96, 168));
}

void Division::firstDegree()
{
    Program p;
    p.openCircuit(kDivision, 1, 0b11, 0, 1);

    // The riser of cell 1 goes up at 72 through the multiplier of g1 to the
    // feedback line, whose left end drops at 32 into the multiplier of g0.
    const struct {
        const char *name;
        QRect geometry;
    } shown[] = {
        {"Shape101", {72, 72, 1, 41}}, {"Shape3", {48, 48, 49, 25}}, {"Shape83", {72, 32, 1, 17}},
        {"Shape72", {32, 32, 57, 1}},  {"Shape74", {32, 32, 1, 17}}, {"Shape2", {16, 48, 33, 25}},
        {"Image12", {64, 32, 20, 10}}, {"Image1", {24, 40, 20, 10}},
    };
    for (const auto &s : shown) {
        QVERIFY2(p.element("Tform6", s.name).visible, s.name);
        QCOMPARE(p.element("Tform6", s.name).geometry, s.geometry);
    }
    // Cell 1 is the last cell: no link to a next adder, no down arrow head
    // on the drop to g1.
    for (const char *hidden : {"Shape25", "Shape26", "Image2"})
        QVERIFY2(!p.element("Tform6", hidden).visible, hidden);
    QVERIFY(p.shows("Tform6", "Label22"));
    QCOMPARE(p.control<QLabel>("Tform6", "Label22")->pos(), QPoint(80, 16));
    QCOMPARE(p.text("Tform6", "Label2"), "1");
}

void Division::hover_data()
{
    QTest::addColumn<int>("cell");
    QTest::addColumn<QStringList>("red");
    QTest::addColumn<QStringList>("revealed");
    QTest::addColumn<QStringList>("black");

    // The last cell: its drawing with the riser and the multiplier of g3.
    QTest::newRow("last cell") << 3
                               << QStringList{"Shape6", "Shape33", "Shape32", "Shape34", "Shape5", "Shape82",
                                              "Shape103", "Shape86", "Shape87", "Shape7", "Shape81"}
                               << QStringList{"Image23", "Image34"}
                               << QStringList{"Shape35", "Shape1", "Shape4", "Shape2"};
    // A middle cell: its link to the next adder, not the riser.
    QTest::newRow("middle cell") << 2
                                 << QStringList{"Shape4", "Shape27", "Shape28", "Shape29", "Shape3", "Shape83",
                                                "Shape102", "Shape30", "Shape31"}
                                 << QStringList{"Image31"}
                                 << QStringList{"Shape5", "Shape6", "Shape86", "Shape1", "Image33"};
}

void Division::hover()
{
    QFETCH(int, cell);
    QFETCH(QStringList, red);
    QFETCH(QStringList, revealed);
    QFETCH(QStringList, black);

    Program p;
    p.openCircuit(kDivision, 3, kG, 4, kA);
    const char *panels[] = {"Panel1", "Panel2", "Panel3"};
    auto *panel = p.control<QWidget>("Tform6", panels[cell - 1]);
    // From the background, so that the pointer has entered the window and
    // leaves what it rested on.
    QWidget *client = p.form("Tform6")->client();
    moveOver(p, client, QPoint(300, 120));
    moveOver(p, panel, {2, 2});

    auto check = [&](bool highlighted) {
        for (const QString &name : red)
            QCOMPARE(p.element("Tform6", qPrintable(name)).colour,
                     highlighted ? QColor(Qt::red) : QColor(Qt::black));
        for (const QString &name : revealed)
            QCOMPARE(p.element("Tform6", qPrintable(name)).visible, highlighted);
    };
    check(true);
    // What belongs to other cells stays black; their red arrow heads hidden.
    for (const QString &name : black) {
        if (name.startsWith("Image"))
            QVERIFY2(!p.element("Tform6", qPrintable(name)).visible, qPrintable(name));
        else
            QVERIFY2(p.element("Tform6", qPrintable(name)).colour == QColor(Qt::black), qPrintable(name));
    }

    // Over the cell's content label the pointer is still on the cell.
    moveOver(p, panel, panel->rect().center());
    check(true);

    // Off the cell, over a line, a circle or a label of the drawing, the
    // highlight ends.
    const struct {
        QWidget *widget;
        QPoint at;
    } offTheCell[] = {
        {client, QPoint(40, 32)}, // the feedback line
        {client, QPoint(30, 60)}, // the multiplier of g0
        {p.control<QWidget>("Tform6", "Label33"), {5, 5}},
        {p.control<QWidget>("Tform6", "Label62"), {1, 1}}, // a point label on the drawing
    };
    for (const auto &off : offTheCell) {
        moveOver(p, panel, {2, 2});
        check(true);
        moveOver(p, off.widget, off.at);
        check(false);
    }

    // From one panel straight onto another: only the other is red.
    moveOver(p, panel, {2, 2});
    auto *other = p.control<QWidget>("Tform6", cell == 3 ? "Panel1" : "Panel3");
    moveOver(p, other, {2, 2});
    check(false);

    // The bare background clears everything.
    moveOver(p, client, QPoint(300, 120));
    check(false);
    for (const QString &name : black) {
        if (!name.startsWith("Image"))
            QCOMPARE(p.element("Tform6", qPrintable(name)).colour, QColor(Qt::black));
    }
}

// The pointer leaving the window from a cell, or the window closed for the
// cell's view while the pointer rests on it, takes the highlight away: on
// the way back the circuit is black.
void Division::hoverEndsWithTheWindow()
{
    Program p;
    p.openCircuit(kDivision, 3, kG, 4, kA);
    p.press("Tform6");
    QWidget *client = p.form("Tform6")->client();
    auto *panel = p.control<QWidget>("Tform6", "Panel2");
    const auto red = [&] { return p.element("Tform6", "Shape4").colour == QColor(Qt::red); };
    moveOver(p, client, QPoint(300, 120));
    moveOver(p, panel, {2, 2});
    QVERIFY(red());
    // What the window system tells the window as the pointer goes.
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(p.form("Tform6")->windowHandle(), &leave);
    QVERIFY(!red());

    moveOver(p, client, QPoint(300, 120));
    moveOver(p, panel, {2, 2});
    QVERIFY(red());
    p.click("Tform6", "Panel2");
    QCOMPARE(p.visible(), QStringList{"TForm12"});
    p.choose("TForm12", "N1");
    QCOMPARE(p.visible(), QStringList{"Tform6"});
    QVERIFY(!red());
}

void Division::exitTakesDownTheDegree()
{
    Program p;
    p.openCircuit(kDivision, 10, kG10, 1, 0b11);
    auto *panel10 = p.control<QWidget>("Tform6", "Panel10");
    moveOver(p, panel10, panel10->rect().center());
    p.choose("Tform6", kDivision.menu.exit);
    p.enterPolynomials(4, 0b10011, 1, 0b11);
    p.click("TForm7", kDivision.radio);
    p.click("TForm7", "Button2");

    // Cell 4 is the last: its riser and the multiplier of g4 show, nothing of
    // cells 5 to 10; the arrow head over g0 stands for every degree.
    for (const char *name : {"Shape89", "Shape88", "Shape10", "Shape80", "Image15", "Image1", "Shape38"})
        QVERIFY2(p.element("Tform6", name).visible, name);
    for (const char *name : {"Shape9", "Shape42", "Shape43", "Shape106", "Shape11", "Shape79", "Shape20", "Shape70", "Shape21",
                             "Shape73", "Shape40", "Shape41", "Image5", "Image16", "Image21", "Image41", "Image30"})
        QVERIFY2(!p.element("Tform6", name).visible, name);
    for (const char *name : {"Label12", "Label15", "Label5", "Label25", "Label73"})
        QVERIFY2(p.shows("Tform6", name), name);
    for (const char *name : {"Label16", "Label6", "Label11", "Label26", "Label31", "Label76", "Label91"})
        QVERIFY2(!p.shows("Tform6", name), name);
    QVERIFY2(!p.control<QWidget>("Tform6", "Panel5")->isVisible(), "Panel5");
    // The highlight of the first run is gone with it.
    QCOMPARE(p.element("Tform6", "Shape70").colour, QColor(Qt::black));
    QCOMPARE(p.element("Tform6", "Shape21").colour, QColor(Qt::black));
    QCOMPARE(p.text("Tform6", "Label5"), "1");
}

void Division::nothingBeforeTheFirstPress()
{
    Program p;
    p.openCircuit(kDivision, 3, kG, 4, kA);
    p.click("Tform6", "Panel2");
    p.click("Tform6", "Label14");
    p.choose("Tform6", kDivision.menu.diagram);
    QCOMPARE(p.visible(), QStringList{"Tform6"});
}

QTEST_MAIN(Division)
#include "tst_division.moc"

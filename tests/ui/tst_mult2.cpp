// The window of multiplication circuit 2 and its standard-cell views, driven
// as the user drives them: the drawing for the smallest and the largest
// degree, hover, runs to the end, and the levels of every view.

#include "common/circuitwindow.h"
#include "program.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>

namespace {

constexpr unsigned kG = 0b1011; // x^3 + x + 1
const char *const kRadio = "RadioButton2";
const char *const kRefusal = "Начальные условия не могут быть изменены в процессе работы программы.";

// The panels and content labels of cells 1..10.
const char *const kPanels[] = {"Panel1",  "Panel2",  "Panel7",  "Panel5",  "Panel8",
                               "Panel10", "Panel11", "Panel12", "Panel13", "Panel3"};
const char *const kContents[] = {"Label12", "Label13", "Label14", "Label15", "Label16",
                                 "Label17", "Label18", "Label19", "Label20", "Label21"};
const char *const kOutputs[] = {"Label22", "label23", "Label24", "Label25", "Label26",
                                "Label27", "Label28", "Label29", "Label30", "Label31"};
const char *const kFirstRow[] = {"label48", "label38", "Label39", "Label40", "Label41", "Label42",
                                 "Label43", "Label44", "Label45", "Label46", "Label47"};
const char *const kSecondRow[] = {"Label61", "Label55", "Label53", "Label52", "Label51", "Label50",
                                  "Label56", "Label57", "Label58", "Label59", "Label60"};

CircuitWindow *window(Program &p)
{
    return static_cast<CircuitWindow *>(p.form("TForm3"));
}

const Drawing::Element *element(Program &p, const QString &name)
{
    return window(p)->circuitDrawing().drawing()->element(name);
}

QLabel *label(Program &p, const char *name)
{
    return p.control<QLabel>("TForm3", name);
}

QString text(Program &p, const char *name)
{
    return label(p, name)->text();
}

// The drawn elements and the labels of the drawing that the set-up shows for
// cell c.
struct Group {
    QStringList elements;
    QStringList labels;
};

Group groupOf(int c)
{
    const auto n = [](const char *prefix, int number) { return QString::fromLatin1(prefix) + QString::number(number); };
    if (c == 1) {
        return {{"Image1", "Image2", "Image12", "Shape22", "Shape11", "Shape12", "Shape1", "Shape32", "Shape33",
                 "Shape34", "Shape35", "Shape36", "Shape37", "Shape38"},
                {"Label1", "Label2", "Label34", "Label49", "Label62", "Label12"}};
    }
    Group group{{n("Image", 1 + c), n("Image", 11 + c), n("Shape", 21 + c), n("Shape", 11 + c), n("Shape", c)},
                {n("Label", 1 + c), n("Label", 11 + c)}};
    for (int b = 5 * c + 29; b <= 5 * c + 33; ++b)
        group.elements << n("Shape", b);
    for (int l = 3 * c + 57; l <= 3 * c + 59; ++l)
        group.labels << n("Label", l);
    return group;
}

void checkGroupShown(Program &p, int c, bool shown)
{
    const Group group = groupOf(c);
    for (const QString &name : group.elements) {
        const Drawing::Element *e = element(p, name);
        QVERIFY2(e, qPrintable(name));
        QVERIFY2(e->visible == shown, qPrintable(name));
    }
    for (const QString &name : group.labels) {
        auto *l = label(p, name.toLatin1().constData());
        QVERIFY2(l, qPrintable(name));
        QVERIFY2(l->isVisibleTo(p.form("TForm3")) == shown, qPrintable(name));
    }
    QCOMPARE(p.control<QWidget>("TForm3", kPanels[c - 1])->isVisibleTo(p.form("TForm3")), shown);
}

// The contents of cells 1..k as the panels show them, cell 1 first.
QString shownCells(Program &p, int k)
{
    QString cells;
    for (int i = 0; i < k; ++i)
        cells += text(p, kContents[i]);
    return cells;
}

void openWithAllOnes(Program &p, int k, unsigned g, int n, unsigned a)
{
    p.openCircuit(kRadio, k, g, n, a);
    p.choose("TForm3", "N5");
}

void pressTimes(Program &p, int presses)
{
    for (int i = 0; i < presses; ++i)
        p.press("TForm3");
}

void pressToTheEnd(Program &p)
{
    for (int press = 0; press < 50 && p.control<QPushButton>("TForm3", "Button1")->isEnabled(); ++press)
        p.press("TForm3");
}

// The exponents the two rows of exponent labels show, in term order.
QList<int> shownExponents(Program &p)
{
    QList<int> exponents;
    for (const auto *row : {&kFirstRow, &kSecondRow}) {
        for (const char *name : *row) {
            if (label(p, name)->isVisibleTo(p.form("TForm3")))
                exponents << text(p, name).toInt();
        }
    }
    return exponents;
}

using Labels = QMap<QString, QString>;

} // namespace

class Mult2 : public QObject {
    Q_OBJECT

private slots:
    void oneCell();
    void tenCells();
    void beforeTheFirstPress();
    void allOnesItem();
    void exitThenSmallerDegree();
    void hoverColoursTheCellsSet_data();
    void hoverColoursTheCellsSet();
    void runs_data();
    void runs();
    void twoLineResults_data();
    void twoLineResults();
    void cellViews_data();
    void cellViews();
};

void Mult2::oneCell()
{
    Program p;
    p.openCircuit(kRadio, 1, 0b11, 0, 1);
    QCOMPARE(p.control<QWidget>("TForm3", "Panel1")->geometry(), QRect(32, 48, 25, 25));
    checkGroupShown(p, 1, true);
    checkGroupShown(p, 2, false);
    QCOMPARE(element(p, "Shape11")->geometry, QRect(8, 88, 33, 25));
    QCOMPARE(element(p, "Shape12")->geometry, QRect(48, 88, 33, 25));
    QCOMPARE(element(p, "Shape1")->geometry, QRect(56, 8, 17, 33));
    QCOMPARE(element(p, "Image12")->geometry, QRect(48, 16, 10, 20));
    QCOMPARE(element(p, "Image1")->geometry, QRect(16, 112, 20, 10));
    QCOMPARE(element(p, "Shape22")->geometry, QRect(8, 136, 65 - 8, 1));
    QCOMPARE(text(p, "Label1"), "1");
    QCOMPARE(text(p, "Label2"), "1");
    QCOMPARE(label(p, "Label22")->pos(), QPoint(80, 8));
    QVERIFY(label(p, "Label22")->isVisible());
    QVERIFY(!label(p, "label23")->isVisibleTo(p.form("TForm3")));

    p.press("TForm3");
    p.click("TForm3", "Panel1");
    QCOMPARE(p.visible(), QStringList{"TForm15"});
}

void Mult2::tenCells()
{
    Program p;
    p.openCircuit(kRadio, 10, 0b10000000001, 0, 1);
    for (int c = 1; c <= 10; ++c)
        checkGroupShown(p, c, true);
    QCOMPARE(label(p, "Label31")->pos(), QPoint(440, 8));
    QVERIFY(label(p, "Label31")->isVisible());
    for (int i = 0; i < 9; ++i)
        QVERIFY2(!label(p, kOutputs[i])->isVisibleTo(p.form("TForm3")), kOutputs[i]);
    QCOMPARE(p.control<QWidget>("TForm3", "Panel3")->geometry(), QRect(392, 48, 25, 25));
    // The elements of cell 10 named by their formulas.
    QCOMPARE(element(p, "Shape79")->geometry, QRect(400, 24, 1, 25));
    QCOMPARE(element(p, "Shape81")->geometry, QRect(408, 24, 33, 1));
    QCOMPARE(element(p, "Shape83")->geometry, QRect(424, 112, 1, 25));
    QCOMPARE(element(p, "Shape31")->geometry, QRect(8, 136, 425 - 8, 1));
    QCOMPARE(label(p, "Label87")->pos(), QPoint(392, 32));
    QCOMPARE(label(p, "Label89")->pos(), QPoint(416, 120));
    QCOMPARE(text(p, "Label11"), "1");
    QCOMPARE(text(p, "Label10"), "0");

    p.press("TForm3");
    const struct {
        const char *panel;
        const char *view;
    } clicks[] = {{"Panel3", "TForm11"}, {"Panel13", "TForm10"}, {"Label13", "TForm10"}, {"Panel1", "TForm9"}};
    for (const auto &click : clicks) {
        p.click("TForm3", click.panel);
        QCOMPARE(p.visible(), QStringList{click.view});
        p.choose(click.view, "N1");
        QCOMPARE(p.visible(), QStringList{"TForm3"});
    }
}

void Mult2::beforeTheFirstPress()
{
    Program p;
    p.openCircuit(kRadio, 3, kG, 1, 0b11);
    p.click("TForm3", "Panel1");
    p.click("TForm3", "Label14");
    p.choose("TForm3", "N1");
    QCOMPARE(p.visible(), QStringList{"TForm3"});
    QVERIFY(p.messages.isEmpty());
    p.choose("TForm3", "N3");
    QCOMPARE(p.visible(), QStringList{"TForm22"});
}

void Mult2::allOnesItem()
{
    Program p;
    p.openCircuit(kRadio, 2, 0b101, 0, 1);
    p.choose("TForm3", "N5");
    QVERIFY(p.messages.isEmpty());
    QCOMPARE(p.state().initialCells[0], 1);
    QCOMPARE(p.state().initialCells[1], 1);
    QCOMPARE(p.state().initialCells[2], 0);
    QCOMPARE(shownCells(p, 2), "00");

    p.press("TForm3");
    QCOMPARE(shownCells(p, 2), "11");
    QCOMPARE(text(p, "Label24"), "0");

    // Once the run has begun the item changes nothing.
    p.state().initialCells[0] = 0;
    const SharedState before = p.state();
    p.choose("TForm3", "N5");
    QCOMPARE(p.messages, QStringList{kRefusal});
    QCOMPARE(p.state().initialCells, before.initialCells);
    QCOMPARE(shownCells(p, 2), "11");
}

void Mult2::exitThenSmallerDegree()
{
    Program p;
    p.openCircuit(kRadio, 10, 0b11111111111, 2, 0b101);
    pressTimes(p, 5);
    p.choose("TForm3", "N4");
    QCOMPARE(p.visible(), QStringList{"TForm1"});

    p.enterPolynomials(3, kG, 1, 0b11);
    p.click("TForm7", kRadio);
    p.click("TForm7", "Button2");
    QCOMPARE(p.visible(), QStringList{"TForm3"});
    for (int c = 1; c <= 10; ++c)
        checkGroupShown(p, c, c <= 3);
    for (int i = 0; i < 10; ++i)
        QCOMPARE(label(p, kOutputs[i])->isVisibleTo(p.form("TForm3")), i == 2);
    QCOMPARE(shownCells(p, 3), "000");
    QCOMPARE(text(p, "Label24"), "0");
}

void Mult2::hoverColoursTheCellsSet_data()
{
    QTest::addColumn<int>("k");
    QTest::addColumn<int>("cell");
    QTest::addColumn<int>("presses");
    QTest::addColumn<QStringList>("set");
    const QStringList first = {"Shape32", "Shape11", "Shape33", "Shape34", "Shape35",
                               "Shape36", "Shape1",  "Shape37", "Shape12", "Shape38"};
    QTest::newRow("cell 1 before the first press") << 3 << 1 << 0 << first;
    QTest::newRow("cell 1 of one") << 1 << 1 << 0 << first;
    QTest::newRow("cell 3 of 4, during the run")
        << 4 << 3 << 3 << QStringList{"Shape44", "Shape45", "Shape46", "Shape3", "Shape47", "Shape14", "Shape48"};
    QTest::newRow("cell 10")
        << 10 << 10 << 0 << QStringList{"Shape79", "Shape80", "Shape81", "Shape10", "Shape82", "Shape21", "Shape83"};
}

void Mult2::hoverColoursTheCellsSet()
{
    QFETCH(int, k);
    QFETCH(int, cell);
    QFETCH(int, presses);
    QFETCH(QStringList, set);
    Program p;
    p.openCircuit(kRadio, k, (1u << (k + 1)) - 1, 1, 0b11);
    pressTimes(p, presses);

    // From the background, so that the pointer moves whatever it last
    // rested on.
    QWidget *background = window(p)->circuitDrawing().drawing();
    QTest::mouseMove(background, QPoint(440, 200));
    QTest::mouseMove(p.control<QWidget>("TForm3", kPanels[cell - 1]), QPoint(12, 4));
    for (int i = 1; i <= 83; ++i) {
        const QString name = QStringLiteral("Shape%1").arg(i);
        const Drawing::Element *e = element(p, name);
        QVERIFY2(e, qPrintable(name));
        QVERIFY2(e->colour == (set.contains(name) ? QColor(Qt::red) : QColor(Qt::black)), qPrintable(name));
    }
    for (int i = 1; i <= 21; ++i)
        QCOMPARE(element(p, QStringLiteral("Image%1").arg(i))->colour, QColor(Qt::black));

    // Over the content label the highlight stays; over the bare background
    // every set turns black again.
    QTest::mouseMove(p.control<QWidget>("TForm3", kContents[cell - 1]));
    QCOMPARE(element(p, set.first())->colour, QColor(Qt::red));
    QTest::mouseMove(background, QPoint(440, 200));
    for (int i = 1; i <= 83; ++i)
        QCOMPARE(element(p, QStringLiteral("Shape%1").arg(i))->colour, QColor(Qt::black));
}

void Mult2::runs_data()
{
    QTest::addColumn<int>("k");
    QTest::addColumn<unsigned>("g");
    QTest::addColumn<int>("n");
    QTest::addColumn<unsigned>("a");
    QTest::addColumn<bool>("allOnes");
    QTest::addColumn<QStringList>("cells");  // after each step, cell 1 first
    QTest::addColumn<QString>("outputs");    // of each step
    QTest::addColumn<QString>("inputs");     // fed at each step
    QTest::addColumn<QString>("line");
    QTest::addColumn<QList<int>>("exponents");
    QTest::newRow("(1 + x + x^3)(1 + x)") << 3 << kG << 1 << 0b11u << false
                                          << QStringList{"110", "101", "010", "001", "000"} << "11101" << "11000"
                                          << "X + X + X + X" << QList<int>{4, 3, 2, 0};
    QTest::newRow("a = 1 gives g") << 3 << kG << 0 << 1u << false << QStringList{"110", "011", "001", "000"}
                                   << "1011" << "1000" << "X + X + X" << QList<int>{3, 1, 0};
    QTest::newRow("g3 = 0") << 3 << 0b0011u << 1 << 0b11u << false
                            << QStringList{"110", "101", "010", "001", "000"} << "00101" << "11000" << "X + X"
                            << QList<int>{2, 0};
    QTest::newRow("all ones, 1 + x^2") << 2 << 0b101u << 0 << 1u << true << QStringList{"11", "01", "00"} << "011"
                                       << "100" << "X + X" << QList<int>{1, 0};
}

void Mult2::runs()
{
    QFETCH(int, k);
    QFETCH(unsigned, g);
    QFETCH(int, n);
    QFETCH(unsigned, a);
    QFETCH(bool, allOnes);
    QFETCH(QStringList, cells);
    QFETCH(QString, outputs);
    QFETCH(QString, inputs);
    QFETCH(QString, line);
    QFETCH(QList<int>, exponents);
    Program p;
    if (allOnes)
        openWithAllOnes(p, k, g, n, a);
    else
        p.openCircuit(kRadio, k, g, n, a);
    const char *output = kOutputs[k - 1];
    auto *step = p.control<QPushButton>("TForm3", "Button1");

    for (int s = 0; s < cells.size(); ++s) {
        p.press("TForm3");
        QCOMPARE(shownCells(p, k), cells[s]);
        QCOMPARE(text(p, output), QString(outputs[s]));
        QCOMPARE(text(p, "Label32"), QString(inputs[s]));
        // The second press of a step changes nothing here but the end.
        p.press("TForm3");
        QCOMPARE(shownCells(p, k), cells[s]);
        QCOMPARE(text(p, output), QString(outputs[s]));
        QCOMPARE(text(p, "Label32"), QString(inputs[s]));
        QCOMPARE(step->isEnabled(), s + 1 < cells.size());
        QCOMPARE(label(p, "Label37")->isVisible(), s + 1 == cells.size());
    }
    QCOMPARE(text(p, "Label37"), line);
    QVERIFY(!label(p, "Label54")->isVisibleTo(p.form("TForm3")));
    QCOMPARE(shownExponents(p), exponents);
}

void Mult2::twoLineResults_data()
{
    QTest::addColumn<int>("k");
    QTest::addColumn<unsigned>("g");
    QTest::addColumn<int>("n");
    QTest::addColumn<unsigned>("a");
    QTest::addColumn<QList<int>>("setCells"); // empty: all ones
    QTest::addColumn<QString>("second");
    QTest::addColumn<int>("terms");
    // (1 + x)(1 + x^2 + ... + x^10) is 1 + x^11; the contents 1 of cell 1
    // add x^1 .. x^10 as they leave.
    QTest::newRow("11 terms") << 1 << 0b11u << 10 << 0b10101010101u << QList<int>{} << "+ X" << 11;
    QTest::newRow("21 terms") << 10 << 0b10100001111u << 10 << 0b11000010001u << QList<int>{1, 5, 6}
                              << "+ X + X + X + X + X + X + X + X + X + X + X" << 21;
}

void Mult2::twoLineResults()
{
    QFETCH(int, k);
    QFETCH(unsigned, g);
    QFETCH(int, n);
    QFETCH(unsigned, a);
    QFETCH(QList<int>, setCells);
    QFETCH(QString, second);
    QFETCH(int, terms);
    Program p;
    p.openCircuit(kRadio, k, g, n, a);
    if (setCells.isEmpty()) {
        p.choose("TForm3", "N5");
    } else {
        p.choose("TForm3", "N6");
        for (int cell : setCells)
            p.click("TForm26", QByteArray("Button" + QByteArray::number(cell)).constData());
        p.choose("TForm26", "N1");
    }
    pressToTheEnd(p);

    QCOMPARE(text(p, "Label37"), "X + X + X + X + X + X + X + X + X + X +");
    QCOMPARE(text(p, "Label54"), second);
    QVERIFY(label(p, "Label54")->isVisible());
    QList<int> descending;
    for (int e = terms - 1; e >= 0; --e)
        descending << e;
    QCOMPARE(shownExponents(p), descending);
}

void Mult2::cellViews_data()
{
    QTest::addColumn<int>("k");
    QTest::addColumn<unsigned>("g");
    QTest::addColumn<int>("n");
    QTest::addColumn<unsigned>("a");
    QTest::addColumn<bool>("allOnes");
    QTest::addColumn<int>("presses");
    QTest::addColumn<int>("cell");
    QTest::addColumn<QString>("view");
    QTest::addColumn<Labels>("labels");

    // k = 1 from content 1: at the step the flip-flops hold it, the adder
    // gives 1 + g1·a1 = 0 and the register still 0.
    QTest::newRow("TForm15 at a step")
        << 1 << 0b11u << 1 << 0b11u << true << 1 << 1 << "TForm15"
        << Labels{{"Label1", "1"}, {"Label2", "0"}, {"Label18", "0"}, {"Label7", "1"}, {"Label8", "1"},
                  {"Label6", "1"}, {"Label3", "1"}, {"Label4", "1"}, {"Label5", "0"}, {"Label22", " TT11"},
                  {"Label23", " TT12"}};
    // After it the flip-flops hold g0·a1 = 1, the adder g1·a0 = 0, the
    // register the output bit 1.
    QTest::newRow("TForm15 after the step")
        << 1 << 0b11u << 1 << 0b10u << false << 2 << 1 << "TForm15"
        << Labels{{"Label1", "0"}, {"Label2", "1"}, {"Label18", "1"}, {"Label7", "1"}, {"Label8", "1"},
                  {"Label6", "1"}, {"Label3", "1"}, {"Label4", "1"}, {"Label5", "0"}};
    // (1 + x + x^3)(1 + x), step 2 feeding a0 = 1 into cells 1, 1, 0.
    QTest::newRow("TForm9 at step 2")
        << 3 << kG << 1 << 0b11u << false << 3 << 1 << "TForm9"
        << Labels{{"Label1", "1"}, {"Label2", "0"}, {"Label7", "1"}, {"Label8", "1"}, {"Label6", "1"},
                  {"Label3", "1"}, {"Label4", "1"}, {"Label5", "0"}, {"Label18", " TT11"}, {"Label19", " TT12"}};
    QTest::newRow("TForm10 after step 1")
        << 3 << kG << 1 << 0b11u << false << 2 << 2 << "TForm10"
        << Labels{{"Label18", "TT21"}, {"Label9", "TT22"}, {"Label7", "0"}, {"Label2", "1"}, {"Label1", "1"},
                  {"Label3", "1"}, {"Label4", "1"}, {"Label8", "0"}, {"Label5", "0"}, {"Label6", "1"}};
    // 1 + x^2 times 1 from all-ones contents: step 2 feeds 0 and puts out
    // the 1 of cell 2.
    QTest::newRow("TForm11 at step 2")
        << 2 << 0b101u << 0 << 1u << true << 3 << 2 << "TForm11"
        << Labels{{"Label21", "TT21"}, {"Label22", "TT22"}, {"Label7", "1"}, {"Label2", "0"}, {"Label9", "0"},
                  {"Label1", "1"}, {"Label3", "1"}, {"Label4", "1"}, {"Label5", "1"}, {"Label6", "0"},
                  {"Label8", "1"}};
    QTest::newRow("TForm11 after step 2")
        << 2 << 0b101u << 0 << 1u << true << 4 << 2 << "TForm11"
        << Labels{{"Label7", "0"}, {"Label2", "1"}, {"Label9", "1"}, {"Label1", "0"}, {"Label3", "1"},
                  {"Label4", "1"}, {"Label5", "0"}, {"Label6", "0"}, {"Label8", "1"}};
    QTest::newRow("TForm11 of cell 10")
        << 10 << 0b10000000001u << 0 << 1u << false << 1 << 10 << "TForm11"
        << Labels{{"Label21", "TT10.1"}, {"Label22", "TT10.2"}, {"Label7", "1"}, {"Label2", "0"},
                  {"Label9", "0"}, {"Label1", "0"}, {"Label3", "0"}, {"Label4", "0"}, {"Label5", "1"},
                  {"Label6", "1"}, {"Label8", "1"}};
}

void Mult2::cellViews()
{
    QFETCH(int, k);
    QFETCH(unsigned, g);
    QFETCH(int, n);
    QFETCH(unsigned, a);
    QFETCH(bool, allOnes);
    QFETCH(int, presses);
    QFETCH(int, cell);
    QFETCH(QString, view);
    QFETCH(Labels, labels);
    Program p;
    if (allOnes)
        openWithAllOnes(p, k, g, n, a);
    else
        p.openCircuit(kRadio, k, g, n, a);
    pressTimes(p, presses);

    p.click("TForm3", kPanels[cell - 1]);
    QCOMPARE(p.visible(), QStringList{view});
    const QByteArray v = view.toLatin1();
    for (auto it = labels.cbegin(); it != labels.cend(); ++it) {
        auto *shown = p.control<QLabel>(v.constData(), it.key().toLatin1().constData());
        QVERIFY2(shown, qPrintable(it.key()));
        QVERIFY2(shown->isVisible(), qPrintable(it.key()));
        QVERIFY2(shown->text() == it.value(), qPrintable(it.key() + ": " + shown->text()));
    }
}

QTEST_MAIN(Mult2)
#include "tst_mult2.moc"

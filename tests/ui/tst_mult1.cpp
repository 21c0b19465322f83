// The window of multiplication circuit 1, driven through the real window
// set: the drawing for a degree, the pointer on the cells, the steps, the
// result, and the wires of its standard-cell view. The levels each view
// shows are in tst_cellviews.

#include "common/standardcellview.h"
#include "namedcircuits.h"
#include "program.h"
#include "widgets/appearance.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <set>

namespace {

using Names = std::set<QString>;

// The circuit's description supplies what the tests would otherwise spell out: the names of the
// content labels in cell order, a background point, the menu entries and the radio button that
// opens the window.
const Program::Circuit &kMult1 = Circuits::mult1();
// Bit i is the coefficient of x^i, so the degree passed beside a polynomial to openCircuit is the
// position of its top bit: 3 for this one, 1 for kA.
constexpr unsigned kG = 0b1011; // 1 + x + x^3
constexpr unsigned kA = 0b11;   // 1 + x

// The drawn elements of the window that are visible, or red.
Names elements(const Program &p, bool red)
{
    // A set makes the comparisons independent of drawing order. The red query ignores visibility,
    // so an element that is hidden but still red is reported too.
    Names names;
    const Drawing &d = p.drawing("TForm4");
    for (int i = 0; i < d.count(); ++i) {
        const Drawing::Element &e = d.at(i);
        if (red ? e.colour == QColor(Qt::red) : e.visible)
            names.insert(e.name);
    }
    return names;
}

QStringList cellTexts(const Program &p, int k)
{
    // Cell 1 comes first. The label texts are read whether or not the labels are visible, so k may
    // exceed the degree of the open circuit but not the number of content labels.
    QStringList texts;
    for (int i = 0; i < k; ++i)
        texts << p.text("TForm4", kMult1.contents[i]);
    return texts;
}

void pointAt(Program &p, const char *panel)
{
    // Without a position, mouseMove aims at the centre of the widget. No button is pressed, so
    // only the hover behaviour is exercised.
    QTest::mouseMove(p.control<QWidget>("TForm4", panel));
}

void pointAtBackground(Program &p)
{
    QTest::mouseMove(p.form("TForm4")->client(), kMult1.background);
}

} // namespace

// Each test function builds its own Program, so no window state passes from one test to the next.
// A test about leftovers has to reopen the circuit within a single Program.
class Mult1 : public QObject {
    Q_OBJECT

private slots:
    void degreeOneHasOneCell();
    void panelsOfCellsFourAndFiveSwapNames();
    void contentLabelsOfCellsOneAndNine();
    void workedExample();
    void allOnesInitialContents();
    void fifteenTermsOnTwoLines();
    void tenthCellShowsItsContent();
    void pointerColoursTheRowOfTheCell_data();
    void pointerColoursTheRowOfTheCell();
    void pointerOffTheCellEndsTheHighlight();
    void exitAfterTenThenTwo();
    void viewOfCellsTwoToTenTakesTheLastCellsLookBack();
};

void Mult1::degreeOneHasOneCell()
{
    Program p;
    p.openCircuit(kMult1, 1, 0b11, 0, 0b1);
    // Comparing the whole set also catches elements of further cells that should be hidden, which
    // separate checks of expected names would miss.
    const Names visible = elements(p, false);
    const Names expected = {"Image1", "Image11", "Shape8", "Shape1", "Shape3", "Shape4", "Shape6",
                            "Shape12", "Shape5", "Shape9", "Shape7", "Shape41", "Shape74"};
    QCOMPARE(visible, expected);
    QVERIFY(p.shows("TForm4", "Panel1"));
    QVERIFY(!p.shows("TForm4", "Panel2"));
    QVERIFY(p.shows("TForm4", "Label25"));
    QVERIFY(!p.shows("TForm4", "Label23"));
    QCOMPARE(p.text("TForm4", "Label22"), "1"); // g1 on the input
    QCOMPARE(p.text("TForm4", "Label1"), "1");  // g0 after the cell
}

void Mult1::panelsOfCellsFourAndFiveSwapNames()
{
    Program p;
    p.openCircuit(kMult1, 4, 0b11011, 0, 0b1);
    // Cell 4 is Panel5 and cell 5 is Panel4. With degree 4 the panel at x = 152 must be visible
    // and the one 40 pixels to its right hidden; taking the names in numeric order would show the
    // wrong one.
    auto *fourth = p.control<QWidget>("TForm4", "Panel5");
    QVERIFY(fourth->isVisible());
    QCOMPARE(fourth->geometry(), QRect(152, 96, 25, 25));
    QCOMPARE(p.control<QLabel>("TForm4", "Label15")->parentWidget(), fourth);
    QVERIFY(!p.shows("TForm4", "Panel4"));
    QCOMPARE(p.control<QWidget>("TForm4", "Panel4")->pos(), QPoint(192, 96));
    QVERIFY(p.shows("TForm4", "Label2")); // the output after cell 4

    // Its click opens the view of cell 4, the last one.
    p.press("TForm4");
    p.click("TForm4", "Panel5");
    QCOMPARE(p.visible(), QStringList{"TForm8"});
    QCOMPARE(p.text("TForm8", "Label20"), "TT41");
    QCOMPARE(p.text("TForm8", "Label19"), "TT42");
    QVERIFY(p.shows("TForm8", "Panel5"));
    // The click left TForm8 as the only visible window, so the cell view is left before the
    // pointer can act on the circuit window again.
    p.choose("TForm8", "G1");

    // Its pointer colours the shapes of cell 4.
    pointAt(p, "Panel5");
    // Shape34 belongs to the row of Panel5 and Shape35 to that of Panel4, so this pair tells
    // whether the swap also holds for the highlight.
    QVERIFY(elements(p, true).contains("Shape34"));
    QVERIFY(!elements(p, true).contains("Shape35"));
}

void Mult1::contentLabelsOfCellsOneAndNine()
{
    Program p;
    auto *first = p.control<QLabel>("TForm4", "Label12");
    QVERIFY(first->autoFillBackground());
    QCOMPARE(first->palette().color(QPalette::Window), Appearance::menuColour());
    // The window has not been opened yet, so isVisible would be false for every label. isHidden
    // tells a label hidden explicitly from one that merely waits for its window; Label19 serves as
    // the contrast.
    QVERIFY(p.control<QLabel>("TForm4", "Label20")->isHidden());
    QVERIFY(!p.control<QLabel>("TForm4", "Label19")->isHidden());

    p.openCircuit(kMult1, 9, 0b1000000001, 0, 0b1);
    QVERIFY(p.shows("TForm4", "Label20"));
    p.choose("TForm4", kMult1.menu.exit);
    QVERIFY(p.control<QLabel>("TForm4", "Label20")->isHidden());
}

void Mult1::workedExample()
{
    Program p;
    p.openCircuit(kMult1, 3, kG, 1, kA);
    p.press("TForm4");
    // The highest coefficient enters first: a1 = 1 is now in cell 1, and the output is g3*a1 = 1,
    // the coefficient of x^4.
    QCOMPARE(cellTexts(p, 3), (QStringList{"1", "0", "0"}));
    QCOMPARE(p.text("TForm4", "Label32"), "1");
    QCOMPARE(p.text("TForm4", "Label24"), "1");
    QVERIFY(p.shows("TForm4", "Label24"));

    // A step takes two presses, and there are 3 + 1 + 1 = 5 steps. After press 9 the last output
    // bit is present, g0 times the 1 that cell 3 held, but the result appears only with press 10.
    p.press("TForm4", 8); // presses 2 to 9
    QCOMPARE(cellTexts(p, 3), (QStringList{"0", "0", "0"}));
    QCOMPARE(p.text("TForm4", "Label24"), "1");
    QVERIFY(!p.shows("TForm4", "Label37"));

    p.press("TForm4");
    QVERIFY(!p.control<QPushButton>("TForm4", "Button1")->isEnabled());
    QVERIFY(p.shows("TForm4", "Label37"));
    // The label holds an X for each term, the constant one included; the exponents are checked
    // through shownTerms. (1 + x)(1 + x + x^3) = x^4 + x^3 + x^2 + 1, since the two x terms cancel
    // modulo 2.
    QCOMPARE(p.text("TForm4", "Label37").trimmed(), "X + X + X + X");
    QCOMPARE(p.shownTerms("TForm4", 0), (std::vector<int>{4, 3, 2, 0}));
    QVERIFY(!p.shows("TForm4", "Label54"));
}

void Mult1::allOnesInitialContents()
{
    Program p;
    p.openCircuit(kMult1, 3, kG, 1, kA);
    p.choose("TForm4", kMult1.menu.allOnes);
    QStringList outputs;
    // The output is read after the first press of each step; the second completes the step. With
    // ones in the cells, step 1 gives g3*1 + g2*1 + g1*1 + g0*1 = 1 + 0 + 1 + 1 = 1 modulo 2, and
    // step 3, where the input is 0, gives 0 + 0 + 1 + 1 = 0.
    for (int step = 1; step <= 5; ++step) {
        p.press("TForm4");
        outputs << p.text("TForm4", "Label24");
        p.press("TForm4");
    }
    QCOMPARE(outputs, (QStringList{"1", "1", "0", "0", "1"}));
    QVERIFY(!p.control<QPushButton>("TForm4", "Button1")->isEnabled());
    // The outputs run from x^4 down to x^0, so 1, 1, 0, 0, 1 reads as x^4 + x^3 + 1. It differs
    // from the plain product because the initial ones are added in.
    QCOMPARE(p.shownTerms("TForm4", 0), (std::vector<int>{4, 3, 0}));
}

void Mult1::fifteenTermsOnTwoLines()
{
    // (x^10 + x^4 + x^3 + x^2 + x)(x^10 + x^5 + 1)
    Program p;
    p.openCircuit(kMult1, 10, 0b10000011110, 10, 0b10000100001);
    p.pressToTheEnd("TForm4");
    QVERIFY(p.shows("TForm4", "Label37"));
    QVERIFY(p.shows("TForm4", "Label54"));
    // The 5 * 3 partial products have distinct exponents, so nothing cancels and 15 terms remain:
    // ten fill the first line and five go to the second.
    QCOMPARE(p.shownTerms("TForm4", 0), (std::vector<int>{20, 15, 14, 13, 12, 11, 10, 9, 8, 7}));
    QCOMPARE(p.shownTerms("TForm4", 1), (std::vector<int>{6, 4, 3, 2, 1}));
}

void Mult1::tenthCellShowsItsContent()
{
    // a(x) = x^10 + 1 reaches cell 10 at step 10, a0 at step 20.
    Program p;
    p.openCircuit(kMult1, 10, 0b10000000001, 10, 0b10000000001);
    QStringList tenth;
    for (int step = 1; step <= 21; ++step) {
        p.press("TForm4");
        tenth << p.text("TForm4", "Label21");
        p.press("TForm4");
    }
    // The list index is the step minus one. a10 enters cell 1 at step 1 and a0 at step 11; each
    // needs nine more steps to reach cell 10.
    QStringList expected(21, "0");
    expected[9] = "1";
    expected[19] = "1";
    QCOMPARE(tenth, expected);
}

void Mult1::pointerColoursTheRowOfTheCell_data()
{
    QTest::addColumn<QString>("panel");
    QTest::addColumn<QStringList>("red");
    // Neighbouring rows from cell 2 on share the two shapes that link them, such as Shape16 and
    // Shape18 for cells 2 and 3. Cell 10 has no successor and therefore two shapes fewer than cell
    // 9.
    QTest::newRow("1") << "Panel1"
                       << QStringList{"Shape8", "Shape7", "Shape41", "Shape74", "Shape9", "Shape5",
                                      "Shape6", "Shape12", "Shape4", "Shape3", "Shape1"};
    QTest::newRow("2") << "Panel2"
                       << QStringList{"Shape2", "Shape15", "Shape17", "Shape10", "Shape13",
                                      "Shape11", "Shape14", "Shape16", "Shape18"};
    QTest::newRow("3") << "Panel3"
                       << QStringList{"Shape16", "Shape18", "Shape42", "Shape33", "Shape59",
                                      "Shape58", "Shape50", "Shape19", "Shape20"};
    QTest::newRow("4") << "Panel5"
                       << QStringList{"Shape19", "Shape20", "Shape43", "Shape34", "Shape60",
                                      "Shape67", "Shape51", "Shape21", "Shape22"};
    QTest::newRow("5") << "Panel4"
                       << QStringList{"Shape21", "Shape22", "Shape44", "Shape35", "Shape61",
                                      "Shape68", "Shape52", "Shape23", "Shape24"};
    QTest::newRow("9") << "Panel9"
                       << QStringList{"Shape29", "Shape30", "Shape48", "Shape39", "Shape65",
                                      "Shape72", "Shape56", "Shape31", "Shape32"};
    QTest::newRow("10") << "Panel10"
                        << QStringList{"Shape31", "Shape32", "Shape49", "Shape40", "Shape66", "Shape73", "Shape57"};
}

void Mult1::pointerColoursTheRowOfTheCell()
{
    QFETCH(QString, panel);
    QFETCH(QStringList, red);
    Program p;
    p.openCircuit(kMult1, 10, 0b11111111111, 0, 0b1);
    // The temporary behind qPrintable lives until the end of this statement, which is long enough
    // because pointAt uses the name at once.
    pointAt(p, qPrintable(panel));
    QCOMPARE(elements(p, true), Names(red.begin(), red.end()));
}

void Mult1::pointerOffTheCellEndsTheHighlight()
{
    Program p;
    p.openCircuit(kMult1, 3, kG, 1, kA);
    // From the background, so that the pointer has entered the window.
    pointAtBackground(p);
    pointAt(p, "Panel1");
    const Names first = {"Shape8", "Shape7", "Shape41", "Shape74", "Shape9", "Shape5", "Shape6", "Shape12",
                         "Shape4", "Shape3", "Shape1"};
    QCOMPARE(elements(p, true), first);
    // Over its content label the pointer is still on the cell.
    QTest::mouseMove(p.control<QWidget>("TForm4", "Label12"));
    QCOMPARE(elements(p, true), first);

    // Straight onto the next cell, only that one is red; over a drawn
    // element the highlight ends.
    pointAt(p, "Panel3");
    const Names third = {"Shape16", "Shape18", "Shape42", "Shape33", "Shape59",
                         "Shape58", "Shape50", "Shape19", "Shape20"};
    QCOMPARE(elements(p, true), third);
    // Drawn elements are not widgets, so the pointer is sent to the client area at the centre of
    // the shape.
    QTest::mouseMove(p.form("TForm4")->client(), p.element("TForm4", "Shape41").geometry.center());
    QCOMPARE(elements(p, true), Names{});
    QCOMPARE(p.element("TForm4", "Shape41").colour, QColor(Qt::black));
}

void Mult1::exitAfterTenThenTwo()
{
    Program p;
    p.openCircuit(kMult1, 10, 0b11111111111, 10, 0b11111111111);
    p.pressToTheEnd("TForm4");
    // The pointer is left on cell 10 when the circuit is closed, so that its red row would show up
    // later if the highlight outlived the exit.
    pointAt(p, "Panel10");
    p.choose("TForm4", kMult1.menu.exit);
    // The second circuit is opened in the same Program, because only a reused window can carry
    // over elements, labels or the disabled button from the degree 10 run.
    p.enterPolynomials(2, 0b101, 0, 0b1);
    p.click("TForm7", kMult1.radio);
    p.click("TForm7", "Button2");
    QCOMPARE(p.visible(), QStringList{"TForm4"});

    // Shape16 and Shape18 belong to the row of cell 2 but are absent here: they lead on to cell 3,
    // which degree 2 does not have.
    const Names expected = {"Image1", "Image11", "Shape8", "Shape1", "Shape3", "Shape4", "Shape6", "Shape12",
                            "Shape5", "Shape9", "Shape7", "Shape41", "Shape74", "Image2", "Image12", "Shape2",
                            "Shape15", "Shape17", "Shape10", "Shape13", "Shape11", "Shape14"};
    QCOMPARE(elements(p, false), expected);
    QCOMPARE(elements(p, true), Names{});
    for (const char *panel : {"Panel3", "Panel5", "Panel4", "Panel6", "Panel7", "Panel8", "Panel9", "Panel10"})
        QVERIFY2(!p.shows("TForm4", panel), panel);
    for (const char *label : {"Label4", "Label11", "Label65", "Label66", "Label67", "Label86", "Label87", "Label88",
                              "Label24", "Label31", "Label37", "Label54"})
        QVERIFY2(!p.shows("TForm4", label), label);
    for (const char *label : {"Label1", "Label3", "Label22", "Label34", "Label36", "Label49", "Label62", "Label63",
                              "Label64", "Label23"})
        QVERIFY2(p.shows("TForm4", label), label);
    QCOMPARE(cellTexts(p, 10), QStringList(10, "0"));
    QVERIFY(p.control<QPushButton>("TForm4", "Button1")->isEnabled());
}

void Mult1::viewOfCellsTwoToTenTakesTheLastCellsLookBack()
{
    Program p;
    p.openCircuit(kMult1, 3, kG, 1, kA);
    p.press("TForm4");
    // The reference is taken once and read after both openings, so the test relies on the view
    // keeping one drawing and updating it in place. The cast is unchecked: TForm8 must be a
    // StandardCellView.
    const Drawing &wires = static_cast<StandardCellView *>(p.form("TForm8"))->wires();
    const char *const registerWires[] = {"Shape20", "Shape21", "Shape22", "Shape23", "Shape24", "Shape25", "Shape26"};
    const char *const linkWires[] = {"toNextCellDown", "toNextCell"};

    // The last cell is opened first on purpose. Its shortened wires and extra register wires must
    // then be undone when the same window shows a middle cell.
    p.click("TForm4", "Panel3");
    QCOMPARE(wires.element("Shape5")->geometry, QRect(24, 136, 81, 1));
    QCOMPARE(wires.element("Shape6")->geometry, QRect(24, 216, 161, 1));
    for (const char *wire : registerWires)
        QVERIFY2(wires.element(wire)->visible, wire);
    for (const char *wire : linkWires)
        QVERIFY2(!wires.element(wire)->visible, wire);
    QCOMPARE(p.text("TForm8", "Label18"), "1"); // the output bit of step 1
    p.choose("TForm8", "G1");

    p.click("TForm4", "Panel2");
    // Both wires now run on to x = 288; for the last cell they ended at x = 104 and x = 184.
    QCOMPARE(wires.element("Shape5")->geometry, QRect(24, 136, 265, 1));
    QCOMPARE(wires.element("Shape6")->geometry, QRect(24, 216, 265, 1));
    for (const char *wire : registerWires)
        QVERIFY2(!wires.element(wire)->visible, wire);
    for (const char *wire : linkWires)
        QVERIFY2(wires.element(wire)->visible, wire);
    // The output belongs to the last cell alone, so its panel and its bit must disappear again for
    // cell 2.
    QVERIFY(!p.shows("TForm8", "Panel5"));
    QVERIFY(!p.shows("TForm8", "Label18"));
}

// The class is declared in this source file, so its moc output has to be included here, after the
// declaration.
QTEST_MAIN(Mult1)
#include "tst_mult1.moc"

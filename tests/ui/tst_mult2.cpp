// The window of multiplication circuit 2, driven as the user drives it: the
// drawing for the smallest and the largest degree, hover, and runs to the
// end. The levels of its standard-cell views are in tst_cellviews.

#include "namedcircuits.h"
#include "program.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>

namespace {

// Bit i is the coefficient of x^i in the polynomials passed here, so a literal reads from the
// highest power down. With bit 3 on top, kG goes with k = 3.
constexpr unsigned kG = 0b1011; // x^3 + x + 1
const Program::Circuit &kMult2 = Circuits::mult2();
// Compared whole with the message the window gives, so it has to match letter for letter.
const char *const kRefusal = "Начальные условия не могут быть изменены в процессе работы программы.";

// The output labels after cells 1..10.
const char *const kOutputs[] = {"Label22", "label23", "Label24", "Label25", "Label26",
                                "Label27", "Label28", "Label29", "Label30", "Label31"};
QLabel *label(Program &p, const char *name)
{
    return p.control<QLabel>("TForm3", name);
}

// The drawn elements and the labels of the drawing that the set-up shows for
// cell c.
struct Group {
    QStringList elements;
    QStringList labels;
};

// Cells 2 to 10 follow one numbering and are built by formula; c has to stay within 1 to 10. Cell
// 10 gives Image11, Image21, Shape31, Shape21, Shape10 and Shape79 to Shape83, with Label11,
// Label21 and Label87 to Label89.
Group groupOf(int c)
{
    const auto n = [](const char *prefix, int number) { return QString::fromLatin1(prefix) + QString::number(number); };
    // Cell 1 has more than the formulas would give, such as Image1, Shape11 and Label1, and labels
    // out of sequence, so it is listed by name.
    if (c == 1) {
        return {{"Image1", "Image2", "Image12", "Shape22", "Shape11", "Shape12", "Shape1", "Shape32", "Shape33",
                 "Shape34", "Shape35", "Shape36", "Shape37", "Shape38"},
                {"Label1", "Label2", "Label34", "Label49", "Label62", "Label12"}};
    }
    Group group{{n("Image", 1 + c), n("Image", 11 + c), n("Shape", 21 + c), n("Shape", 11 + c), n("Shape", c)},
                {n("Label", 1 + c), n("Label", 11 + c)}};
    // Five shapes a cell, without overlap: 39 to 43 for cell 2, 44 to 48 for cell 3, and so on up
    // to 79 to 83 for cell 10.
    for (int b = 5 * c + 29; b <= 5 * c + 33; ++b)
        group.elements << n("Shape", b);
    // Three labels a cell in the same way: 63 to 65 for cell 2, 87 to 89 for cell 10.
    for (int l = 3 * c + 57; l <= 3 * c + 59; ++l)
        group.labels << n("Label", l);
    return group;
}

// A failed check returns from this helper alone: the calling test runs on but is still reported as
// failed. The name given to QVERIFY2 tells which element it was.
void checkGroupShown(Program &p, int c, bool shown)
{
    const Group group = groupOf(c);
    for (const QString &name : group.elements)
        QVERIFY2(p.element("TForm3", qPrintable(name)).visible == shown, qPrintable(name));
    for (const QString &name : group.labels)
        QVERIFY2(p.shows("TForm3", qPrintable(name)) == shown, qPrintable(name));
    // Cells are counted from 1 and the arrays of kMult2 from 0, hence c - 1.
    QCOMPARE(p.shows("TForm3", kMult2.panels[c - 1]), shown);
}

// The contents of cells 1..k as the panels show them, cell 1 first.
QString shownCells(Program &p, int k)
{
    // "110" means that cells 1 and 2 hold 1 and cell 3 holds 0.
    QString cells;
    for (int i = 0; i < k; ++i)
        cells += p.text("TForm3", kMult2.contents[i]);
    return cells;
}

// The item has to be chosen between opening the circuit and the first press: once the run has
// begun it is refused, as allOnesItem checks.
void openWithAllOnes(Program &p, int k, unsigned g, int n, unsigned a)
{
    p.openCircuit(kMult2, k, g, n, a);
    p.choose("TForm3", kMult2.menu.allOnes);
}

} // namespace

// Each test makes its own Program, so no run leaks into the next. Qt Test calls a slot ending in
// _data first and then the slot of the same name once for each row.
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
};

void Mult2::oneCell()
{
    Program p;
    // The arguments are k, g, n and a, with n the degree of a: here one cell, g = x + 1 and a = 1.
    p.openCircuit(kMult2, 1, 0b11, 0, 1);
    QCOMPARE(p.control<QWidget>("TForm3", "Panel1")->geometry(), QRect(32, 48, 25, 25));
    checkGroupShown(p, 1, true);
    checkGroupShown(p, 2, false);
    QCOMPARE(p.element("TForm3", "Shape11").geometry, QRect(8, 88, 33, 25));
    QCOMPARE(p.element("TForm3", "Shape12").geometry, QRect(48, 88, 33, 25));
    QCOMPARE(p.element("TForm3", "Shape1").geometry, QRect(56, 8, 17, 33));
    QCOMPARE(p.element("TForm3", "Image12").geometry, QRect(48, 16, 10, 20));
    QCOMPARE(p.element("TForm3", "Image1").geometry, QRect(16, 112, 20, 10));
    // The width is written as right end minus left end. The right end moves by 40 a cell: 65 for k
    // = 1 and 65 + 9 * 40 = 425 for k = 10, as in tenCells.
    QCOMPARE(p.element("TForm3", "Shape22").geometry, QRect(8, 136, 65 - 8, 1));
    QCOMPARE(p.text("TForm3", "Label1"), "1");
    QCOMPARE(p.text("TForm3", "Label2"), "1");
    QCOMPARE(label(p, "Label22")->pos(), QPoint(80, 8));
    QVERIFY(label(p, "Label22")->isVisible());
    // isVisibleTo leaves aside whether the window itself is on the screen, so false here means
    // that the label is hidden within its form.
    QVERIFY(!label(p, "label23")->isVisibleTo(p.form("TForm3")));

    // Without this press the click on the cell would open nothing; see beforeTheFirstPress.
    p.press("TForm3");
    p.click("TForm3", "Panel1");
    QCOMPARE(p.visible(), QStringList{"TForm15"});
}

void Mult2::tenCells()
{
    Program p;
    p.openCircuit(kMult2, 10, 0b10000000001, 0, 1);
    for (int c = 1; c <= 10; ++c)
        checkGroupShown(p, c, true);
    QCOMPARE(label(p, "Label31")->pos(), QPoint(440, 8));
    QVERIFY(label(p, "Label31")->isVisible());
    // Index 9, Label31, belongs to cell k = 10 and is left out; the output labels of the cells
    // before it must be hidden.
    for (int i = 0; i < 9; ++i)
        QVERIFY2(!label(p, kOutputs[i])->isVisibleTo(p.form("TForm3")), kOutputs[i]);
    // Panel names do not follow the cell numbers: Panel3 is the panel of cell 10, at x = 32 + 9 *
    // 40 = 392.
    QCOMPARE(p.control<QWidget>("TForm3", "Panel3")->geometry(), QRect(392, 48, 25, 25));
    // The elements of cell 10 named by their formulas.
    QCOMPARE(p.element("TForm3", "Shape79").geometry, QRect(400, 24, 1, 25));
    QCOMPARE(p.element("TForm3", "Shape81").geometry, QRect(408, 24, 33, 1));
    QCOMPARE(p.element("TForm3", "Shape83").geometry, QRect(424, 112, 1, 25));
    QCOMPARE(p.element("TForm3", "Shape31").geometry, QRect(8, 136, 425 - 8, 1));
    QCOMPARE(label(p, "Label87")->pos(), QPoint(392, 32));
    QCOMPARE(label(p, "Label89")->pos(), QPoint(416, 120));
    // g = x^10 + 1, so the label in the group of cell 10 reads 1 and the one in the group of cell
    // 9 reads 0.
    QCOMPARE(p.text("TForm3", "Label11"), "1");
    QCOMPARE(p.text("TForm3", "Label10"), "0");

    p.press("TForm3");
    const struct {
        const char *panel;
        const char *view;
    } clicks[] = {{"Panel3", "TForm11"}, {"Panel13", "TForm10"}, {"Label13", "TForm10"}, {"Panel1", "TForm9"}};
    // A view takes the place of the circuit window, so it is left by its N1 before the next cell
    // can be clicked. Label13 stands in the table because a label opens the view just as a panel
    // does.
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
    p.openCircuit(kMult2, 3, kG, 1, 0b11);
    // With no press yet, the cells and the diagram item must do nothing, and do it without a
    // message. Help, tried last because it leaves the window, opens all the same.
    p.click("TForm3", "Panel1");
    p.click("TForm3", "Label14");
    p.choose("TForm3", kMult2.menu.diagram);
    QCOMPARE(p.visible(), QStringList{"TForm3"});
    QVERIFY(p.messages.isEmpty());
    p.choose("TForm3", kMult2.menu.help);
    QCOMPARE(p.visible(), QStringList{"TForm22"});
}

void Mult2::allOnesItem()
{
    Program p;
    p.openCircuit(kMult2, 2, 0b101, 0, 1);
    p.choose("TForm3", kMult2.menu.allOnes);
    QVERIFY(p.messages.isEmpty());
    QCOMPARE(p.state().initialCells[0], 1);
    QCOMPARE(p.state().initialCells[1], 1);
    // With k = 2 the item fills two entries; the one after them must stay 0.
    QCOMPARE(p.state().initialCells[2], 0);
    // The cells show the contents from the moment they are set.
    QCOMPARE(shownCells(p, 2), "11");

    // The contents stay 11 in this step: the input 1 and the 1 leaving cell 2 add to the output 0,
    // cell 1 takes g0 = 1, and cell 2 takes the old 1 of cell 1 plus g1 = 0.
    p.press("TForm3");
    QCOMPARE(shownCells(p, 2), "11");
    QCOMPARE(p.text("TForm3", "Label24"), "0");

    // Once the run has begun the item changes nothing.
    p.state().initialCells[0] = 0;
    // The copy is taken after cell 1 was set to 0 by hand. Were the item to fill the cells again,
    // that entry would become 1 and differ from the copy; had it still been 1, the comparison
    // could not tell.
    const SharedState before = p.state();
    p.choose("TForm3", kMult2.menu.allOnes);
    QCOMPARE(p.messages, QStringList{kRefusal});
    QCOMPARE(p.state().initialCells, before.initialCells);
    QCOMPARE(shownCells(p, 2), "11");
}

void Mult2::exitThenSmallerDegree()
{
    Program p;
    // A ten-cell run broken off after five presses, so that anything left of it would show in the
    // three-cell circuit opened next.
    p.openCircuit(kMult2, 10, 0b11111111111, 2, 0b101);
    p.press("TForm3", 5);
    p.choose("TForm3", kMult2.menu.exit);
    QCOMPARE(p.visible(), QStringList{"TForm1"});

    p.enterPolynomials(3, kG, 1, 0b11);
    p.click("TForm7", kMult2.radio);
    p.click("TForm7", "Button2");
    QCOMPARE(p.visible(), QStringList{"TForm3"});
    // Cells 4 to 10 were on show in the first run and must be hidden again.
    for (int c = 1; c <= 10; ++c)
        checkGroupShown(p, c, c <= 3);
    for (int i = 0; i < 10; ++i)
        QCOMPARE(label(p, kOutputs[i])->isVisibleTo(p.form("TForm3")), i == 2);
    QCOMPARE(shownCells(p, 3), "000");
    QCOMPARE(p.text("TForm3", "Label24"), "0");
}

void Mult2::hoverColoursTheCellsSet_data()
{
    QTest::addColumn<int>("k");
    QTest::addColumn<int>("cell");
    QTest::addColumn<int>("presses");
    QTest::addColumn<QStringList>("set");
    // Of a cell's shapes, the one numbered 21 + c is not in the set: Shape22 for cell 1, Shape24
    // for cell 3, Shape31 for cell 10.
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
    // Makes k + 1 ones, a g of degree k with no zero coefficient: k = 3 gives 16 - 1 = 0b1111.
    p.openCircuit(kMult2, k, (1u << (k + 1)) - 1, 1, 0b11);
    p.press("TForm3", presses);

    // From the background, so that the pointer moves whatever it last
    // rested on.
    QWidget *background = &p.drawing("TForm3");
    QTest::mouseMove(background, QPoint(440, 200));
    QTest::mouseMove(p.control<QWidget>("TForm3", kMult2.panels[cell - 1]), QPoint(12, 4));
    // Goes through the shapes of all ten cells, so a highlight that reached a neighbour or a cell
    // beyond k would fail too.
    for (int i = 1; i <= 83; ++i) {
        const QString name = QStringLiteral("Shape%1").arg(i);
        const QColor expected = set.contains(name) ? QColor(Qt::red) : QColor(Qt::black);
        QVERIFY2(p.element("TForm3", qPrintable(name)).colour == expected, qPrintable(name));
    }
    for (int i = 1; i <= 21; ++i)
        QCOMPARE(p.element("TForm3", qPrintable(QStringLiteral("Image%1").arg(i))).colour, QColor(Qt::black));

    // Over the content label the highlight stays; over the bare background
    // every set turns black again.
    QTest::mouseMove(p.control<QWidget>("TForm3", kMult2.contents[cell - 1]));
    QCOMPARE(p.element("TForm3", qPrintable(set.first())).colour, QColor(Qt::red));
    QTest::mouseMove(background, QPoint(440, 200));
    for (int i = 1; i <= 83; ++i)
        QCOMPARE(p.element("TForm3", qPrintable(QStringLiteral("Shape%1").arg(i))).colour, QColor(Qt::black));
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
    // Step 1 feeds 1 into empty cells: the output is g3 = 1 and the cells take g0, g1, g2 = 1, 1,
    // 0. Step 2 feeds 1 again: the output is 0 + 1, and the cells become 1, 1 + 1 = 0, 1 + 0 = 1.
    // Three zeros then push out 1, 0, 1. A run has n + k + 1 steps, here 5, and the first output
    // belongs to x^(n + k).
    QTest::newRow("(1 + x + x^3)(1 + x)") << 3 << kG << 1 << 0b11u << false
                                          << QStringList{"110", "101", "010", "001", "000"} << "11101" << "11000"
                                          << "X + X + X + X" << QList<int>{4, 3, 2, 0};
    QTest::newRow("a = 1 gives g") << 3 << kG << 0 << 1u << false << QStringList{"110", "011", "001", "000"}
                                   << "1011" << "1000" << "X + X + X" << QList<int>{3, 1, 0};
    // k stays 3 although g has degree 1, so the output starts with zeros: (1 + x)(1 + x) = 1 + x^2
    // modulo 2, written 00101 over five steps.
    QTest::newRow("g3 = 0") << 3 << 0b0011u << 1 << 0b11u << false
                            << QStringList{"110", "101", "010", "001", "000"} << "00101" << "11000" << "X + X"
                            << QList<int>{2, 0};
    // The product alone would put out 101. The 1 of cell 2 leaves in the first step and the 1 of
    // cell 1 in the second, adding 110, which makes 011.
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
        p.openCircuit(kMult2, k, g, n, a);
    const char *output = kOutputs[k - 1];
    auto *step = p.control<QPushButton>("TForm3", "Button1");

    // A step takes two presses, and contents, output and input are already in place after the
    // first.
    for (int s = 0; s < cells.size(); ++s) {
        p.press("TForm3");
        QCOMPARE(shownCells(p, k), cells[s]);
        QCOMPARE(p.text("TForm3", output), QString(outputs[s]));
        QCOMPARE(p.text("TForm3", "Label32"), QString(inputs[s]));
        // The second press of a step changes nothing here but the end.
        p.press("TForm3");
        QCOMPARE(shownCells(p, k), cells[s]);
        QCOMPARE(p.text("TForm3", output), QString(outputs[s]));
        QCOMPARE(p.text("TForm3", "Label32"), QString(inputs[s]));
        // The end comes with the second press of the last step: the button goes dead and Label37
        // with the result appears, neither of them a step earlier.
        QCOMPARE(step->isEnabled(), s + 1 < cells.size());
        QCOMPARE(label(p, "Label37")->isVisible(), s + 1 == cells.size());
    }
    QCOMPARE(p.text("TForm3", "Label37"), line);
    QVERIFY(!label(p, "Label54")->isVisibleTo(p.form("TForm3")));
    QCOMPARE(p.productTerms("TForm3"), std::vector<int>(exponents.cbegin(), exponents.cend()));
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
    // The contents of cell c leave as x^(n + c). This product lacks just x^11, x^15 and x^16,
    // which cells 1, 5 and 6 supply with n = 10, so all powers from x^20 to 1 are there.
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
    p.openCircuit(kMult2, k, g, n, a);
    // An empty list means all ones, here the one cell of k = 1. Its 1 leaves in the first step
    // together with the top term of the product and cancels x^11, which leaves x^10 to 1, 11
    // terms.
    if (setCells.isEmpty()) {
        p.choose("TForm3", kMult2.menu.allOnes);
    } else {
        // The dialog has to be opened before the first press; a click on its button with the
        // cell's number sets that cell, and N1 goes back to the circuit.
        p.choose("TForm3", kMult2.menu.userSet);
        for (int cell : setCells)
            p.click(kMult2.dialog, QByteArray("Button" + QByteArray::number(cell)).constData());
        p.choose(kMult2.dialog, "N1");
    }
    p.pressToTheEnd("TForm3");

    // The first line takes ten terms and ends in a plus, and the second starts with one: 10 + 1
    // terms in the first row, 10 + 11 in the second.
    QCOMPARE(p.text("TForm3", "Label37"), "X + X + X + X + X + X + X + X + X + X +");
    QCOMPARE(p.text("TForm3", "Label54"), second);
    QVERIFY(label(p, "Label54")->isVisible());
    QList<int> descending;
    // No power is missing in either row, so the exponents run from terms - 1 down to 0.
    for (int e = terms - 1; e >= 0; --e)
        descending << e;
    QCOMPARE(p.productTerms("TForm3"), std::vector<int>(descending.cbegin(), descending.cend()));
}

QTEST_MAIN(Mult2)
#include "tst_mult2.moc"

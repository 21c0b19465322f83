// The entry windows, the operation choice and the exit item, driven through
// the real window set.

#include "common/circuitwindow.h"
#include "core/clockedengine.h"
#include "program.h"
#include "widgets/panel.h"

#include <QAbstractButton>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace {

const char *const kNothingInG = "Не определён ни один коэффициент многочлена g(x)";
const char *const kNothingInA = "Не определён ни один коэффициент многочлена a(x)";
const char *const kLeadingOne = "Последний коэффициент многочлена g(x), должен быть установлен в 1";
const char *const kNoCells = "Степень многочлена g(x) должна быть не меньше 1";

QString degreeShown(Program &p, const char *form)
{
    return p.control<Panel>(form, "Panel1")->caption();
}

QString caption(Program &p, const char *form, const char *button)
{
    return p.control<QPushButton>(form, button)->text();
}

} // namespace

class Input : public QObject {
    Q_OBJECT

private slots:
    void degreeStaysWithinRange();
    void loweringTheDegreeKeepsCoefficients();
    void coefficientIsTheParityOfClicksSinceShown();
    void acceptRefusesAnEmptyPolynomial_data();
    void acceptRefusesAnEmptyPolynomial();
    void acceptCountsCoefficientsAboveTheDegree();
    void choiceRefusals_data();
    void choiceRefusals();
    void choiceKeepsTheSelection();
    void exitResetsEverything();
    void stepShowsCellsAndBits();
};

void Input::degreeStaysWithinRange()
{
    Program p;
    p.click("TForm24", "BitBtn1");
    p.click("TForm1", "BitBtn1");
    QCOMPARE(degreeShown(p, "TForm1"), "0");
    QCOMPARE(p.state().k, 0);
    QVERIFY(p.control<QPushButton>("TForm1", "Button1")->isEnabled());
    QVERIFY(!p.control<QPushButton>("TForm1", "Button2")->isEnabled());

    for (int i = 0; i < 12; ++i)
        p.click("TForm1", "BitBtn2");
    QCOMPARE(degreeShown(p, "TForm1"), "10");
    QCOMPARE(p.state().k, 10);
    QVERIFY(p.control<QPushButton>("TForm1", "Button22")->isEnabled());
    QVERIFY(p.control<QLabel>("TForm1", "Label12")->isEnabled());
    QCOMPARE(p.control<QLabel>("TForm1", "Label12")->text(), "Коэффициент g10");
}

void Input::loweringTheDegreeKeepsCoefficients()
{
    Program p;
    p.click("TForm24", "BitBtn1");
    for (int i = 0; i < 3; ++i)
        p.click("TForm1", "BitBtn2");
    p.click("TForm1", "Button4");
    p.click("TForm1", "BitBtn1");
    auto *g3 = p.control<QPushButton>("TForm1", "Button4");
    QVERIFY(!g3->isEnabled());
    QVERIFY(!p.control<QLabel>("TForm1", "Label4")->isEnabled());
    QCOMPARE(g3->text(), "1");
    QCOMPARE(p.state().g[3], 1);
    p.click("TForm1", "BitBtn2");
    QVERIFY(g3->isEnabled());
    QCOMPARE(g3->text(), "1");
}

void Input::coefficientIsTheParityOfClicksSinceShown()
{
    Program p;
    p.click("TForm24", "BitBtn1");
    p.click("TForm1", "BitBtn2");
    p.click("TForm1", "BitBtn2");
    QStringList seen;
    for (int i = 0; i < 3; ++i) {
        p.click("TForm1", "Button3");
        seen << caption(p, "TForm1", "Button3");
    }
    QCOMPARE(seen, (QStringList{"1", "0", "1"}));

    // Over to the a(x) entry and back: the counters start again, so the next
    // click leaves the "1", and the one after clears it.
    p.click("TForm1", "Button21");
    p.click("TForm2", "Button2");
    p.click("TForm1", "Button3");
    QCOMPARE(caption(p, "TForm1", "Button3"), "1");
    QCOMPARE(p.state().g[2], 1);
    p.click("TForm1", "Button3");
    QCOMPARE(caption(p, "TForm1", "Button3"), "0");
    QCOMPARE(p.state().g[2], 0);

    // The same when the window becomes active again without being hidden.
    p.click("TForm1", "Button3");
    Form *g = p.form("TForm1");
    QWidget elsewhere;
    elsewhere.show();
    elsewhere.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&elsewhere));
    g->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(g));
    p.click("TForm1", "Button3");
    QCOMPARE(caption(p, "TForm1", "Button3"), "1");
}

void Input::acceptRefusesAnEmptyPolynomial_data()
{
    QTest::addColumn<bool>("aWindow");
    QTest::newRow("g(x)") << false;
    QTest::newRow("a(x)") << true;
}

void Input::acceptRefusesAnEmptyPolynomial()
{
    QFETCH(bool, aWindow);
    Program p;
    p.click("TForm24", "BitBtn1");
    if (aWindow) {
        p.click("TForm1", "Button1");
        p.click("TForm1", "Button21");
        p.click("TForm2", "Button23");
    } else {
        p.click("TForm1", "Button21");
    }
    QCOMPARE(p.messages, QStringList{QString::fromUtf8(aWindow ? kNothingInA : kNothingInG)});
    QCOMPARE(p.visible(), QStringList{aWindow ? "TForm2" : "TForm1"});
}

void Input::acceptCountsCoefficientsAboveTheDegree()
{
    Program p;
    p.click("TForm24", "BitBtn1");
    for (int i = 0; i < 5; ++i)
        p.click("TForm1", "BitBtn2");
    p.click("TForm1", "Button6");
    for (int i = 0; i < 3; ++i)
        p.click("TForm1", "BitBtn1");
    p.click("TForm1", "Button21");
    QVERIFY(p.messages.isEmpty());
    QCOMPARE(p.visible(), QStringList{"TForm2"});
}

void Input::choiceRefusals_data()
{
    QTest::addColumn<Program::Circuit>("circuit");
    QTest::addColumn<int>("k");
    QTest::addColumn<unsigned>("g");
    QTest::addColumn<QString>("message");

    QTest::newRow("division, g3 = 0") << Program::division << 3 << 0b0100u << kLeadingOne;
    QTest::newRow("division, k = 0") << Program::division << 0 << 0b1u << kNoCells;
    QTest::newRow("multiplication 1, k = 0") << Program::mult1 << 0 << 0b1u << kNoCells;
    QTest::newRow("multiplication 2, k = 0") << Program::mult2 << 0 << 0b1u << kNoCells;
}

void Input::choiceRefusals()
{
    QFETCH(Program::Circuit, circuit);
    QFETCH(int, k);
    QFETCH(unsigned, g);
    QFETCH(QString, message);

    Program p;
    p.openCircuit(circuit, k, g, 1, 0b11);
    QCOMPARE(p.messages, QStringList{message});
    QCOMPARE(p.visible(), QStringList{"TForm1"});
    // The entries are as they were.
    QCOMPARE(p.state().k, k);
    QCOMPARE(degreeShown(p, "TForm1"), QString::number(k));
    for (int i = 0; i <= k; ++i)
        QCOMPARE(p.state().g[i], int(g >> i & 1));
    QCOMPARE(caption(p, "TForm1", "Button1"), QString::number(g & 1));
}

void Input::choiceKeepsTheSelection()
{
    Program p;
    p.openCircuit(Program::mult1, 2, 0b101, 4, 0b10001);
    QCOMPARE(p.visible(), QStringList{"TForm4"});
    QCOMPARE(p.state().n, 4);
    p.choose("TForm4", Program::mult1.menu.exit);
    p.enterPolynomials(1, 0b10, 0, 0b1);
    QVERIFY(p.control<QRadioButton>("TForm7", Program::mult1.radio)->isChecked());
}

void Input::exitResetsEverything()
{
    Program p;
    p.openCircuit(Program::division, 3, 0b1011, 4, 0b10010);
    auto *division = static_cast<CircuitWindow *>(p.form("Tform6"));
    auto *step = p.control<QPushButton>("Tform6", "Button1");
    p.press("Tform6", 10);
    QVERIFY(division->engine().runEnded());
    QVERIFY(!step->isEnabled());
    QVERIFY(p.control<QLabel>("Tform6", "Label37")->isVisible());

    p.choose("Tform6", Program::division.menu.exit);
    QCOMPARE(p.visible(), QStringList{"TForm1"});
    const SharedState &s = p.state();
    QCOMPARE(s.k, 0);
    QCOMPARE(s.n, 0);
    const SharedState::Coefficients zero{};
    QCOMPARE(s.g, zero);
    QCOMPARE(s.a, zero);
    QCOMPARE(s.initialCells, zero);
    QVERIFY(!division->engine().runBegun());
    QVERIFY(step->isEnabled());
    QVERIFY(p.control<QLabel>("Tform6", "Label37")->isHidden());
    QVERIFY(p.control<QLabel>("Tform6", "Label54")->isHidden());

    for (const char *form : {"TForm1", "TForm2"}) {
        QCOMPARE(degreeShown(p, form), "0");
        for (QPushButton *b : p.form(form)->client()->findChildren<QPushButton *>(QRegularExpression("^Button\\d+$"))) {
            const bool coefficient = b->text() == "0" || b->text() == "1";
            if (!coefficient)
                continue;
            QCOMPARE(b->text(), "0");
            QCOMPARE(b->isEnabled(), b->objectName() == "Button1");
        }
    }
}

void Input::stepShowsCellsAndBits()
{
    Program p;
    p.openCircuit(Program::division, 3, 0b1011, 4, 0b10010);
    for (const char *panel : {"Panel1", "Panel2", "Panel3"})
        QVERIFY2(p.control<QWidget>("Tform6", panel)->isVisible(), panel);
    QVERIFY(!p.control<QWidget>("Tform6", "Panel4")->isVisible());
    QVERIFY(p.control<QLabel>("Tform6", "Label24")->isVisible());
    QCOMPARE(p.control<QLabel>("Tform6", "Label24")->pos(), QPoint(160, 16));

    p.press("Tform6", 7);
    QStringList cells;
    for (const char *label : {"Label12", "Label13", "Label14"})
        cells << p.control<QLabel>("Tform6", label)->text();
    QCOMPARE(cells, (QStringList{"0", "1", "0"}));
    QCOMPARE(p.control<QLabel>("Tform6", "Label32")->text(), "1");
    QCOMPARE(p.control<QLabel>("Tform6", "Label24")->text(), "1");

    // The exit item takes the cells down again and clears them.
    p.choose("Tform6", Program::division.menu.exit);
    QVERIFY(!p.control<QWidget>("Tform6", "Panel1")->isVisibleTo(p.form("Tform6")));
    QCOMPARE(p.control<QLabel>("Tform6", "Label13")->text(), "0");
    QCOMPARE(p.control<QLabel>("Tform6", "Label32")->text(), "0");
}

QTEST_MAIN(Input)
#include "tst_input.moc"

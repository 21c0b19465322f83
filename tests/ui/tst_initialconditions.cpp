// The initial-condition items of the circuit windows and their dialogs.

#include "common/circuitwindow.h"
#include "core/clockedengine.h"
#include "namedcircuits.h"
#include "program.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>

namespace {

// Checks through the real windows how the starting contents of a circuit's cells are set, shown,
// refused and cleared. Each test builds its own Program, opens a circuit with the polynomials it
// needs, picks the all-ones or user-set menu item, then compares the shared initialCells, the
// cells on screen or the computed result. Setting comes before the first step, because a press
// begins the run and both items are refused from then on. Cells are numbered from 1 in widget
// names and from 0 in initialCells.
constexpr unsigned kG = 0b1011; // x^3 + x + 1
// Compared word for word with the recorded messages, so new wording in the program has to be
// repeated here.
const char *const kRefusal = "Начальные условия не могут быть изменены в процессе работы программы.";

// Initialized before main, and so before QTEST_MAIN creates the application: the circuit
// descriptions must not need one.
const Program::Circuit &kMult1 = Circuits::mult1();
const Program::Circuit &kMult2 = Circuits::mult2();

QPushButton *toggle(Program &p, const char *dialog, int cell)
{
    // The temporary byte array lives until the end of this full expression, long enough for the
    // lookup; a pointer to it kept for later would dangle.
    return p.control<QPushButton>(dialog, QByteArray("Button" + QByteArray::number(cell)).constData());
}

// The contents of cells 1..k as the circuit window shows them, cell 1
// first, and how a screen reader names the cells that show otherwise.
QString shownCells(Program &p, const Program::Circuit &circuit, int k)
{
    QStringList shown;
    for (int cell = 1; cell <= k; ++cell) {
        const QString text = p.text(circuit.window, circuit.contents[cell - 1]);
        const QString spoken = p.control<QWidget>(circuit.window, circuit.panels[cell - 1])->accessibleName();
        const QString expected = QStringLiteral("Ячейка %1: %2").arg(cell).arg(text);
        // A cell whose accessible name disagrees adds that name to the result, so comparing with a
        // plain "0 1 0" checks both. Cell 2 showing 1 must be named "Ячейка 2: 1".
        shown << (spoken == expected ? text : text + QStringLiteral(" read as \"") + spoken + QLatin1Char('"'));
    }
    return shown.join(QLatin1Char(' '));
}

} // namespace

// Qt Test calls a slot ending in _data first, then runs the test of the same name once per row;
// renaming one of a pair breaks the link.
class InitialConditions : public QObject {
    Q_OBJECT

private slots:
    void allOnesFeedsTheFirstStep();
    void dialogAlwaysOpensFromZero_data();
    void dialogAlwaysOpensFromZero();
    void dialogButtonsFlipTheCells();
    void contentsShowFromTheMomentTheyAreSet_data();
    void contentsShowFromTheMomentTheyAreSet();
    void refusedOnceTheRunHasBegun_data();
    void refusedOnceTheRunHasBegun();
    void tabOrders();
    void nextPassStartsFromZero();
    void degreeZeroHasNoCells();
};

void InitialConditions::allOnesFeedsTheFirstStep()
{
    Program p;
    p.openCircuit(kMult1, 3, kG, 1, 0b11);
    p.choose("TForm4", kMult1.menu.allOnes);
    QCOMPARE(p.visible(), QStringList{"TForm4"});
    p.pressToTheEnd("TForm4");
    // From zero the product (x^3 + x + 1)(x + 1) is x^4 + x^3 + x^2 + 1. The initial ones cancel
    // in pairs at the first two steps, as g1 = g0 = 1, but at the third the 1 that began in cell 1
    // reaches cell 3 alone and turns x^2 off.
    QCOMPARE(p.shownTerms("TForm4", 0), (std::vector<int>{4, 3, 0}));
    QCOMPARE(p.control<QLabel>("TForm4", "Label37")->text(), "X + X + X");
    QCOMPARE(p.control<QLabel>("TForm4", "Label39")->text(), "0");
}

void InitialConditions::dialogAlwaysOpensFromZero_data()
{
    Program::addCircuitRows();
}

void InitialConditions::dialogAlwaysOpensFromZero()
{
    QFETCH(Program::Circuit, circuit);
    Program p;
    p.openCircuit(circuit, 3, kG, 1, 0b11);
    p.choose(circuit.window, circuit.menu.allOnes);
    // Without a 1 here first, the zeros expected below would prove nothing about the dialog's
    // opening.
    QCOMPARE(p.state().initialCells[2], 1);

    p.choose(circuit.window, circuit.menu.userSet);
    QCOMPARE(p.visible(), QStringList{circuit.dialog});
    for (int cell = 1; cell <= 10; ++cell) {
        // The dialog holds ten buttons whatever k is; those above k are hidden but keep their
        // place in the row, cell 10 at x = 312.
        QCOMPARE(toggle(p, circuit.dialog, cell)->isVisible(), cell <= 3);
        QCOMPARE(toggle(p, circuit.dialog, cell)->text(), "0");
        QCOMPARE(toggle(p, circuit.dialog, cell)->geometry(), QRect(24 + 32 * (cell - 1), 8, 25, 25));
    }
    QCOMPARE(p.state().initialCells, SharedState::Coefficients{});
}

void InitialConditions::dialogButtonsFlipTheCells()
{
    Program p;
    p.openCircuit(kMult1, 3, kG, 1, 0b11);
    p.choose("TForm4", kMult1.menu.userSet);
    // An odd number of clicks: 0, 1, 0, 1.
    for (int i = 0; i < 3; ++i)
        p.click("TForm25", "Button2");
    QCOMPARE(toggle(p, "TForm25", 2)->text(), "1");
    QCOMPARE(p.state().initialCells[1], 1);

    // Leave and come back: the dialog starts from zero again.
    p.choose("TForm25", "N1");
    p.choose("TForm4", kMult1.menu.userSet);
    QCOMPARE(toggle(p, "TForm25", 2)->text(), "0");
    QCOMPARE(p.state().initialCells[1], 0);
    p.click("TForm25", "Button3");
    p.choose("TForm25", "N1");
    QCOMPARE(p.visible(), QStringList{"TForm4"});

    // The first step shifts a1 into cell 1 and cell 2's 0 into cell 3; the
    // 1 of cell 3 leaves the chain weighted by g0.
    p.press("TForm4");
    QCOMPARE(shownCells(p, kMult1, 3), "1 0 0");
    // One 1 is cell 3 times g0, the other a1 times g3; cells 1 and 2 held 0 and add nothing.
    QCOMPARE(p.text("TForm4", "Label24"), QString::number(1 ^ 1));
}

void InitialConditions::contentsShowFromTheMomentTheyAreSet_data()
{
    Program::addCircuitRows();
}

// At "Шаг 0" the cells show the contents the first step starts from: set
// by either item, and again after a new start or a press taken back.
// Leaving the circuit clears them.
void InitialConditions::contentsShowFromTheMomentTheyAreSet()
{
    QFETCH(Program::Circuit, circuit);
    Program p;
    p.openCircuit(circuit, 3, kG, 1, 0b11);
    const QString start = p.text(circuit.window, "progressLabel");
    QVERIFY2(start.startsWith(QStringLiteral("Шаг 0 из ")) && !start.contains(QLatin1Char(',')), qPrintable(start));
    QCOMPARE(shownCells(p, circuit, 3), "0 0 0");

    p.choose(circuit.window, circuit.menu.allOnes);
    QCOMPARE(shownCells(p, circuit, 3), "1 1 1");
    QCOMPARE(p.text(circuit.window, "progressLabel"), start);

    p.choose(circuit.window, circuit.menu.userSet);
    // Only cell 2 is clicked, so "0 1 0" below also shows that opening the dialog dropped the
    // earlier ones.
    p.click(circuit.dialog, "Button2");
    p.choose(circuit.dialog, "N1");
    QCOMPARE(p.visible(), QStringList{circuit.window});
    QCOMPARE(shownCells(p, circuit, 3), "0 1 0");

    p.press(circuit.window, 3);
    p.choose(circuit.window, CircuitWindow::kRestartItem);
    QCOMPARE(shownCells(p, circuit, 3), "0 1 0");
    QCOMPARE(p.text(circuit.window, "progressLabel"), start);
    p.press(circuit.window);
    p.choose(circuit.window, CircuitWindow::kStepBackItem);
    QCOMPARE(shownCells(p, circuit, 3), "0 1 0");
    QCOMPARE(p.text(circuit.window, "progressLabel"), start);

    // Another circuit, and back to this one: from zero again.
    p.choose(circuit.window, CircuitWindow::kOtherCircuitItem);
    QCOMPARE(p.visible(), QStringList{"TForm7"});
    QCOMPARE(shownCells(p, circuit, 3), "0 0 0");
    // This item keeps the polynomials, so the circuit is chosen again without entering them; after
    // the exit item further down they must be entered anew.
    p.click("TForm7", circuit.radio);
    p.click("TForm7", "Button2");
    QCOMPARE(shownCells(p, circuit, 3), "0 0 0");

    // Ones are set again so that the zeros after the exit item are its own doing.
    p.choose(circuit.window, circuit.menu.allOnes);
    p.choose(circuit.window, circuit.menu.exit);
    QCOMPARE(shownCells(p, circuit, 3), "0 0 0");
    p.enterPolynomials(3, kG, 1, 0b11);
    p.click("TForm7", circuit.radio);
    p.click("TForm7", "Button2");
    QCOMPARE(shownCells(p, circuit, 3), "0 0 0");
}

void InitialConditions::refusedOnceTheRunHasBegun_data()
{
    // Shares the rows of the other test: a row added there runs here as well.
    dialogAlwaysOpensFromZero_data();
}

void InitialConditions::refusedOnceTheRunHasBegun()
{
    QFETCH(Program::Circuit, circuit);
    Program p;
    p.openCircuit(circuit, 3, kG, 1, 0b11);
    p.press(circuit.window);
    // A copy, not a reference, which could follow later changes and make the comparison below hold
    // trivially.
    const SharedState before = p.state();
    const QString cellsBefore = shownCells(p, circuit, 3);

    p.choose(circuit.window, circuit.menu.allOnes);
    p.choose(circuit.window, circuit.menu.userSet);
    // One refusal for each item, and the dialog stays closed.
    QCOMPARE(p.messages, (QStringList{kRefusal, kRefusal}));
    QCOMPARE(p.visible(), QStringList{circuit.window});
    QCOMPARE(p.state().initialCells, before.initialCells);
    QCOMPARE(shownCells(p, circuit, 3), cellsBefore);
}

void InitialConditions::tabOrders()
{
    Program p;
    // nextInFocusChain also counts hidden widgets, so no dialog has to be opened first.
    QCOMPARE(toggle(p, "TForm25", 1)->nextInFocusChain(), toggle(p, "TForm25", 2));
    for (const char *dialog : {"TForm26", "TForm27"}) {
        QCOMPARE(toggle(p, dialog, 10)->nextInFocusChain(), toggle(p, dialog, 1));
        QCOMPARE(toggle(p, dialog, 2)->nextInFocusChain(), toggle(p, dialog, 3));
    }
}

void InitialConditions::nextPassStartsFromZero()
{
    Program p;
    p.openCircuit(kMult2, 3, kG, 1, 0b11);
    p.choose("TForm3", kMult2.menu.allOnes);
    p.choose("TForm3", kMult2.menu.exit);
    QCOMPARE(p.state().initialCells, SharedState::Coefficients{});
    p.enterPolynomials(1, 0b10, 0, 0b1);
    // No radio button is clicked: the choice window still has the second multiplication circuit
    // selected from the first pass.
    p.click("TForm7", "Button2");
    // The cast is unchecked, so the name must be that of a circuit window.
    auto *circuit = static_cast<CircuitWindow *>(p.form(kMult2.window));
    p.press("TForm3");
    // The second flip-flop still gives out the initial content at the first step.
    QVERIFY(!circuit->engine().secondFlipFlop(1));
}

// The choice refuses k = 0, so no circuit window is reached that way; the
// items still behave when a window is shown without cells.
void InitialConditions::degreeZeroHasNoCells()
{
    Program p;
    // The start window is hidden by hand, or it would still be among the visible windows compared
    // below.
    p.form("TForm24")->hideForm();
    p.form("TForm3")->showForm();
    p.choose("TForm3", kMult2.menu.allOnes);
    // With k = 0 there is no cell for the all-ones item to set, so the whole array stays 0.
    QCOMPARE(p.state().initialCells, SharedState::Coefficients{});
    p.choose("TForm3", kMult2.menu.userSet);
    QCOMPARE(p.visible(), QStringList{"TForm26"});
    for (int cell = 1; cell <= 10; ++cell)
        QVERIFY(!toggle(p, "TForm26", cell)->isVisible());
}

QTEST_MAIN(InitialConditions)
#include "tst_initialconditions.moc"

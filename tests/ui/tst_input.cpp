// The entry windows, the operation choice and the exit item, driven through
// the real window set.

#include "common/circuitwindow.h"
#include "core/clockedengine.h"
#include "namedcircuits.h"
#include "program.h"
#include "widgets/panel.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace {

// Expected from the division when g(x) has a 0 at its degree k; tests compare the whole text.
const char *const kLeadingOne = "Последний коэффициент многочлена g(x), должен быть установлен в 1";
// Expected from all three circuits when k is 0.
const char *const kNoCells = "Степень многочлена g(x) должна быть не меньше 1";

// Both entry windows show their degree on a panel of the same name, so one helper serves both.
QString degreeShown(Program &p, const char *form)
{
    return p.control<Panel>(form, "Panel1")->caption();
}

QString caption(Program &p, const char *form, const char *button)
{
    return p.control<QPushButton>(form, button)->text();
}

// The g(x) or a(x) entry window, with what it enters.
struct Entry {
    const Program::EntryWindow *window;
    // Pointers to members, applied to the shared state with .*, let the same checks run on k and g
    // or on n and a.
    int SharedState::*degree;
    SharedState::Coefficients SharedState::*coefficients;
};
// The window pointer also tells the entries apart: openEntry compares it with the address of
// Program::aEntry.
const Entry kG = {.window = &Program::gEntry, .degree = &SharedState::k, .coefficients = &SharedState::g};
const Entry kA = {.window = &Program::aEntry, .degree = &SharedState::n, .coefficients = &SharedState::a};

// The entry window of e shows and holds degree and the coefficients of
// bits, highest first, with every coefficient above the degree 0; it shows
// the polynomial typed as text.
void checkEntered(Program &p, const Entry &e, int degree, const QString &bits, const QString &text)
{
    const char *form = e.window->form;
    // A failed QCOMPARE returns from this helper only; the calling test goes on to its next line,
    // though it is already marked as failed.
    QCOMPARE(degreeShown(p, form), QString::number(degree));
    QCOMPARE(p.state().*e.degree, degree);
    for (int i = 0; i <= 10; ++i) {
        // bits must hold degree + 1 characters. For "1011" and degree 3, i = 0 reads bits[3] = '1'
        // and i = 2 reads bits[1] = '0'. The test i <= degree comes first, so that the index
        // cannot go negative.
        const int value = i <= degree && bits[degree - i] == QLatin1Char('1') ? 1 : 0;
        QCOMPARE(caption(p, form, e.window->buttons[i]), QString::number(value));
        // The parentheses are needed, since [] binds tighter than .*.
        QCOMPARE((p.state().*e.coefficients)[i], value);
        QCOMPARE(p.control<QPushButton>(form, e.window->buttons[i])->isEnabled(), i <= degree);
        QCOMPARE(p.control<QLabel>(form, e.window->labels[i])->isEnabled(), i <= degree);
    }
    QCOMPARE(p.control<QLineEdit>(form, e.window->line)->text(), text);
}

QString messageShown(Program &p, const Entry &e)
{
    return p.text(e.window->form, e.window->message);
}

// Through the start window to the entry window of e, with nothing entered.
void openEntry(Program &p, const Entry &e)
{
    p.click("TForm24", "BitBtn1");
    if (e.window == &Program::aEntry) {
        // The g(x) window does not let an all-zero polynomial through, so g0 is set to 1 before
        // its accept button is clicked.
        p.click("TForm1", "Button1");
        p.click("TForm1", "Button21");
    }
}

// The window that "Принять" of the entry window of e shows, and its
// "Вернуться".
const char *nextWindow(const Entry &e)
{
    return e.window == &Program::gEntry ? "TForm2" : "TForm7";
}

void comeBack(Program &p, const Entry &e)
{
    p.click(nextWindow(e), e.window == &Program::gEntry ? "Button2" : "Button1");
    QCOMPARE(p.visible(), QStringList{e.window->form});
}

// Typed and entered with Enter, which accepts the window, then back to it.
void typeAndComeBack(Program &p, const Entry &e, const QString &text)
{
    p.type(e.window->form, e.window->line, text);
    QCOMPARE(p.visible(), QStringList{nextWindow(e)});
    comeBack(p, e);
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
    void acceptCountsCoefficientsAboveTheDegree_data();
    void acceptCountsCoefficientsAboveTheDegree();
    void choiceRefusals_data();
    void choiceRefusals();
    void choiceKeepsTheSelection();
    void exitResetsEverything();
    void stepShowsCellsAndBits();
    void typedPolynomialIsEntered_data();
    void typedPolynomialIsEntered();
    void wrongTypingChangesNothing_data();
    void wrongTypingChangesNothing();
    void typingClearsTheMessage();
    void lineFollowsTheButtons();
    void clicksAfterATypedPolynomialCountFromTheShowing();
    void typingClearsCoefficientsAboveTheDegree();
    void acceptEntersWhatWasTyped();
    void acceptRefusesWhatWasTyped();
    void typedAllTheWayAndBack();
};

// Lets test data columns carry a pointer to an Entry. The rows point at kG and kA, which outlive
// them.
Q_DECLARE_METATYPE(const Entry *)

void Input::degreeStaysWithinRange()
{
    Program p;
    p.click("TForm24", "BitBtn1");
    // Lowering at degree 0 has no effect; g0 stays the one coefficient that can be set.
    p.click("TForm1", "BitBtn1");
    QCOMPARE(degreeShown(p, "TForm1"), "0");
    QCOMPARE(p.state().k, 0);
    QVERIFY(p.control<QPushButton>("TForm1", "Button1")->isEnabled());
    QVERIFY(!p.control<QPushButton>("TForm1", "Button2")->isEnabled());

    // Twelve raises from 0 are two more than the range allows, so the degree must stop at 10.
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
    // Sets g3 at degree 3; the next click lowers the degree to 2 and leaves g3 outside it.
    p.click("TForm1", "Button4");
    p.click("TForm1", "BitBtn1");
    auto *g3 = p.control<QPushButton>("TForm1", "Button4");
    QVERIFY(!g3->isEnabled());
    QVERIFY(!p.control<QLabel>("TForm1", "Label4")->isEnabled());
    QCOMPARE(g3->text(), "1");
    // The shared state keeps the 1 above the degree too, so code that reads g has to stop at k by
    // itself.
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
        // A click shows the parity of the clicks counted so far, so three of them give 1, 0, 1.
        p.click("TForm1", "Button3");
        seen << caption(p, "TForm1", "Button3");
    }
    QCOMPARE(seen, (QStringList{"1", "0", "1"}));

    // Over to the a(x) entry and back: the counters start again, so the next
    // click leaves the "1", and the one after clears it.
    p.click("TForm1", "Button21");
    p.click("TForm2", "Button2");
    // The count is back at 0 while the button still reads "1": this click makes it 1, which is
    // odd, and the "1" stays. The next makes it 2 and clears the coefficient.
    p.click("TForm1", "Button3");
    QCOMPARE(caption(p, "TForm1", "Button3"), "1");
    QCOMPARE(p.state().g[2], 1);
    p.click("TForm1", "Button3");
    QCOMPARE(caption(p, "TForm1", "Button3"), "0");
    QCOMPARE(p.state().g[2], 0);

    // The same when the window becomes active again without being hidden.
    p.click("TForm1", "Button3");
    Form *g = p.form("TForm1");
    // A bare window outside the program takes the activation, so TForm1 becomes inactive while
    // still visible.
    QWidget elsewhere;
    elsewhere.show();
    elsewhere.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&elsewhere));
    g->activateWindow();
    // Activation arrives asynchronously; a click before it would still be counted with the old
    // ones.
    QVERIFY(QTest::qWaitForWindowActive(g));
    p.click("TForm1", "Button3");
    // Without a new count this would be the fourth click since the window was shown, and the
    // button would read "0".
    QCOMPARE(caption(p, "TForm1", "Button3"), "1");
}

// "Принять" of an entry window, by its button or as Enter on the typed
// line, with nothing typed there.
void accept(Program &p, const Entry &e, bool byEnter)
{
    if (byEnter)
        QTest::keyClick(p.control<QLineEdit>(e.window->form, e.window->line), Qt::Key_Return);
    else
        p.click(e.window->form, e.window == &Program::gEntry ? "Button21" : "Button23");
}

void Input::acceptRefusesAnEmptyPolynomial_data()
{
    QTest::addColumn<bool>("aWindow");
    QTest::addColumn<bool>("english");
    QTest::addColumn<bool>("byEnter");
    QTest::addColumn<QString>("message");
    QTest::newRow("g(x)") << false << false << false << "Не определён ни один коэффициент многочлена g(x)";
    QTest::newRow("a(x)") << true << false << false << "Не определён ни один коэффициент многочлена a(x)";
    QTest::newRow("g(x), English") << false << true << false << "No coefficient of the polynomial g(x) has been set";
    QTest::newRow("a(x), English") << true << true << false << "No coefficient of the polynomial a(x) has been set";
    QTest::newRow("g(x), Enter") << false << false << true << "Не определён ни один коэффициент многочлена g(x)";
    QTest::newRow("a(x), Enter") << true << false << true << "Не определён ни один коэффициент многочлена a(x)";
}

void Input::acceptRefusesAnEmptyPolynomial()
{
    QFETCH(bool, aWindow);
    QFETCH(bool, english);
    QFETCH(bool, byEnter);
    QFETCH(QString, message);
    Program p(english ? Language::Choice::English : Language::Choice::Russian);
    p.click("TForm24", "BitBtn1");
    if (aWindow) {
        p.click("TForm1", "Button1");
        p.click("TForm1", "Button21");
    }
    accept(p, aWindow ? kA : kG, byEnter);
    QCOMPARE(p.messages, QStringList{message});
    QCOMPARE(p.visible(), QStringList{aWindow ? "TForm2" : "TForm1"});
}

void Input::acceptCountsCoefficientsAboveTheDegree_data()
{
    QTest::addColumn<bool>("byEnter");
    QTest::newRow("Принять") << false;
    QTest::newRow("Enter on the empty line") << true;
}

// g5 = 1 above the degree 2: the line is empty, as no coefficient up to the
// degree is 1, and the window is accepted all the same.
void Input::acceptCountsCoefficientsAboveTheDegree()
{
    QFETCH(bool, byEnter);
    Program p;
    p.click("TForm24", "BitBtn1");
    for (int i = 0; i < 5; ++i)
        p.click("TForm1", "BitBtn2");
    p.click("TForm1", "Button6");
    for (int i = 0; i < 3; ++i)
        p.click("TForm1", "BitBtn1");
    QCOMPARE(p.control<QLineEdit>("TForm1", Program::gEntry.line)->text(), QString());
    accept(p, kG, byEnter);
    QVERIFY(p.messages.isEmpty());
    QCOMPARE(p.visible(), QStringList{"TForm2"});
}

void Input::choiceRefusals_data()
{
    QTest::addColumn<Program::Circuit>("circuit");
    QTest::addColumn<int>("k");
    QTest::addColumn<unsigned>("g");
    QTest::addColumn<QString>("message");

    QTest::newRow("division, g3 = 0") << Circuits::division() << 3 << 0b0100u << kLeadingOne;
    QTest::newRow("division, k = 0") << Circuits::division() << 0 << 0b1u << kNoCells;
    QTest::newRow("multiplication 1, k = 0") << Circuits::mult1() << 0 << 0b1u << kNoCells;
    QTest::newRow("multiplication 2, k = 0") << Circuits::mult2() << 0 << 0b1u << kNoCells;
}

void Input::choiceRefusals()
{
    QFETCH(Program::Circuit, circuit);
    QFETCH(int, k);
    QFETCH(unsigned, g);
    QFETCH(QString, message);

    Program p;
    // Here the call ends in the refusal and not in a circuit window; the program goes back to the
    // g(x) entry.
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
    p.openCircuit(Circuits::mult1(), 2, 0b101, 4, 0b10001);
    QCOMPARE(p.visible(), QStringList{"TForm4"});
    QCOMPARE(p.state().n, 4);
    p.choose("TForm4", Circuits::mult1().menu.exit);
    p.enterPolynomials(1, 0b10, 0, 0b1);
    QVERIFY(p.control<QRadioButton>("TForm7", Circuits::mult1().radio)->isChecked());
}

void Input::exitResetsEverything()
{
    Program p;
    p.openCircuit(Circuits::division(), 3, 0b1011, 4, 0b10010);
    auto *division = static_cast<CircuitWindow *>(p.form("Tform6"));
    auto *step = p.control<QPushButton>("Tform6", "Button1");
    p.press("Tform6", 10);
    QVERIFY(division->engine().runEnded());
    QVERIFY(!step->isEnabled());
    QVERIFY(p.control<QLabel>("Tform6", "Label37")->isVisible());

    p.choose("Tform6", Circuits::division().menu.exit);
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
    p.openCircuit(Circuits::division(), 3, 0b1011, 4, 0b10010);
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
    p.choose("Tform6", Circuits::division().menu.exit);
    QVERIFY(!p.control<QWidget>("Tform6", "Panel1")->isVisibleTo(p.form("Tform6")));
    QCOMPARE(p.control<QLabel>("Tform6", "Label13")->text(), "0");
    QCOMPARE(p.control<QLabel>("Tform6", "Label32")->text(), "0");
}

void Input::typedPolynomialIsEntered_data()
{
    QTest::addColumn<const Entry *>("entry");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("degree");
    QTest::addColumn<QString>("bits"); // highest first
    QTest::addColumn<QString>("shown"); // on the line once entered

    // Typing "x^3+x+1" and Enter gives degree 3 with g0 = g1 = g3 = 1.
    QTest::newRow("g, carets") << &kG << "x^3+x+1" << 3 << "1011" << "x^3 + x + 1";
    QTest::newRow("g, no carets") << &kG << "x3 + x + 1" << 3 << "1011" << "x^3 + x + 1";
    // The letter here is the Cyrillic one, which looks the same but has another code; the line is
    // rewritten with the Latin x.
    QTest::newRow("g, Cyrillic x") << &kG << QStringLiteral("х3+х+1") << 3 << "1011" << "x^3 + x + 1";
    QTest::newRow("g, bits") << &kG << "1011" << 3 << "1011" << "x^3 + x + 1";
    QTest::newRow("g, any order") << &kG << "1 + x^10" << 10 << "10000000001" << "x^10 + 1";
    // The leading 0 counts towards the degree, so four digits mean degree 3. The line keeps the
    // bits, since "x^2 + x" would lose that degree.
    QTest::newRow("a, leading zero") << &kA << "0110" << 3 << "0110" << "0110";
    QTest::newRow("a, constant") << &kA << " 1 " << 0 << "1" << "1";
    QTest::newRow("a, degree 10") << &kA << "x^10+x^9+x^8+x^7+x^6+x^5+x^4+x^3+x^2+x+1" << 10 << "11111111111"
                                  << "x^10 + x^9 + x^8 + x^7 + x^6 + x^5 + x^4 + x^3 + x^2 + x + 1";
}

// Enter takes what was typed as the degree and the buttons, and accepts
// the window as "Принять" does; back in it, the polynomial is on the line
// as the program writes it.
void Input::typedPolynomialIsEntered()
{
    QFETCH(const Entry *, entry);
    QFETCH(QString, typed);
    QFETCH(int, degree);
    QFETCH(QString, bits);
    QFETCH(QString, shown);

    Program p;
    openEntry(p, *entry);
    p.type(entry->window->form, entry->window->line, typed);
    QCOMPARE(p.visible(), QStringList{nextWindow(*entry)});
    QVERIFY(p.messages.isEmpty());
    comeBack(p, *entry);
    checkEntered(p, *entry, degree, bits, shown);
    QCOMPARE(messageShown(p, *entry), QString());
}

void Input::wrongTypingChangesNothing_data()
{
    QTest::addColumn<const Entry *>("entry");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message");

    QTest::newRow("not a term") << &kG << "x^2 + y" << QStringLiteral("«y» — не член многочлена вида 1, x или x^3");
    QTest::newRow("a coefficient") << &kA << "2x+1" << QStringLiteral("«2x» — не член многочлена вида 1, x или x^3");
    QTest::newRow("degree above 10") << &kG << "x^12 + 1" << QStringLiteral("Степень 12 больше 10");
    // The highest of twelve digits stands for x^11, one above the limit.
    QTest::newRow("twelve bits") << &kA << "100000000001" << QStringLiteral("Степень 11 больше 10");
    // A text of digits alone is read as bits, so the complaint is about the digit and not about a
    // term.
    QTest::newRow("a digit 2") << &kG << "1021"
                               << QStringLiteral("В строке битов «1021» есть цифра 2, а коэффициенты — только 0 и 1");
    QTest::newRow("a term twice") << &kA << "x + x" << QStringLiteral("Член «x» встречается дважды");
    QTest::newRow("no coefficient 1") << &kG << "000" << QStringLiteral("Ни один коэффициент не равен 1");
    QTest::newRow("nothing") << &kA << "" << QStringLiteral("Многочлен не задан");
}

// A wrong polynomial is refused in the window, under the line, with what
// is wrong; the entry stays as it was, and the text stays to be mended.
void Input::wrongTypingChangesNothing()
{
    QFETCH(const Entry *, entry);
    QFETCH(QString, typed);
    QFETCH(QString, message);

    Program p;
    openEntry(p, *entry);
    const char *form = entry->window->form;
    typeAndComeBack(p, *entry, "x^2 + 1");
    p.type(form, entry->window->line, typed);
    checkEntered(p, *entry, 2, "101", typed);
    QCOMPARE(messageShown(p, *entry), message);
    QCOMPARE(p.control<QLabel>(form, entry->window->message)->accessibleName(), message);
    QVERIFY(p.messages.isEmpty());
    QCOMPARE(p.visible(), QStringList{form});
}

void Input::typingClearsTheMessage()
{
    Program p;
    openEntry(p, kG);
    p.type("TForm1", Program::gEntry.line, "x^2 + y");
    QVERIFY(!messageShown(p, kG).isEmpty());
    // Backspace leaves "x^2 + ", which is still no complete polynomial, so the message goes
    // because of the edit and not because the text became valid.
    QTest::keyClick(p.control<QLineEdit>("TForm1", Program::gEntry.line), Qt::Key_Backspace);
    QCOMPARE(messageShown(p, kG), QString());
}

// What the buttons hold is on the line: algebraic, as bits where the
// leading coefficient is 0, and nothing while no coefficient is 1.
void Input::lineFollowsTheButtons()
{
    Program p;
    openEntry(p, kG);
    auto line = [&] { return p.control<QLineEdit>("TForm1", Program::gEntry.line)->text(); };
    QCOMPARE(line(), QString());
    for (int i = 0; i < 3; ++i)
        p.click("TForm1", "BitBtn2");
    QCOMPARE(line(), QString());
    p.click("TForm1", "Button4");
    QCOMPARE(line(), "x^3");
    p.click("TForm1", "Button1");
    QCOMPARE(line(), "x^3 + 1");
    p.click("TForm1", "BitBtn2");
    // At degree 4 the leading g4 is 0, so the line turns to bits: 0 1 0 0 1 for g4 down to g0.
    // Lowering the degree brings the algebraic form back.
    QCOMPARE(line(), "01001");
    p.click("TForm1", "BitBtn1");
    QCOMPARE(line(), "x^3 + 1");
    p.click("TForm1", "Button4");
    QCOMPARE(line(), "0001");
}

// Back in the window after a typed polynomial, the clicks count from the
// window's showing as for coefficients set by clicks: the first click on
// a 1 leaves it 1, the next makes it 0; the line follows.
void Input::clicksAfterATypedPolynomialCountFromTheShowing()
{
    Program p;
    openEntry(p, kA);
    typeAndComeBack(p, kA, "x^2 + 1");
    p.click("TForm2", Program::aEntry.buttons[2]);
    checkEntered(p, kA, 2, "101", "x^2 + 1");
    p.click("TForm2", Program::aEntry.buttons[2]);
    checkEntered(p, kA, 2, "001", "001");
    p.click("TForm2", Program::aEntry.buttons[1]);
    checkEntered(p, kA, 2, "011", "011");
}

// A typed polynomial is the whole of it: a coefficient left at 1 above the
// old degree goes, so that "Принять" cannot pass on it.
void Input::typingClearsCoefficientsAboveTheDegree()
{
    Program p;
    openEntry(p, kG);
    for (int i = 0; i < 5; ++i)
        p.click("TForm1", "BitBtn2");
    p.click("TForm1", "Button6");
    for (int i = 0; i < 4; ++i)
        p.click("TForm1", "BitBtn1");
    QCOMPARE(p.state().g[5], 1);
    typeAndComeBack(p, kG, "x+1");
    checkEntered(p, kG, 1, "11", "x + 1");
    p.click("TForm1", "BitBtn2");
    checkEntered(p, kG, 2, "011", "011");
}

// "Принять" takes a polynomial typed but not entered, as Enter would.
void Input::acceptEntersWhatWasTyped()
{
    Program p;
    openEntry(p, kG);
    p.type("TForm1", Program::gEntry.line, "x^3+x+1", false);
    p.click("TForm1", "Button21");
    QCOMPARE(p.visible(), QStringList{"TForm2"});
    // The g(x) window is hidden by now; texts and enabled flags can still be read from it.
    checkEntered(p, kG, 3, "1011", "x^3 + x + 1");
    QVERIFY(p.messages.isEmpty());
}

// ...and refuses one it cannot read, in the window, where it stays.
void Input::acceptRefusesWhatWasTyped()
{
    Program p;
    openEntry(p, kA);
    typeAndComeBack(p, kA, "x^3 + 1");
    p.type("TForm2", Program::aEntry.line, "x^3 + x^", false);
    p.click("TForm2", "Button23");
    QCOMPARE(p.visible(), QStringList{"TForm2"});
    checkEntered(p, kA, 3, "1001", "x^3 + x^");
    QCOMPARE(messageShown(p, kA), QStringLiteral("«x^» — не член многочлена вида 1, x или x^3"));
    QVERIFY(p.messages.isEmpty());
}

// A division typed from the start window to the circuit, with the keyboard
// on the line from the moment each entry window shows; the exit item
// clears both lines again.
void Input::typedAllTheWayAndBack()
{
    Program p;
    p.click("TForm24", "BitBtn1");
    QCOMPARE(p.form("TForm1")->focusWidget(), p.control<QWidget>("TForm1", Program::gEntry.line));
    p.type("TForm1", Program::gEntry.line, "x^3+x+1");
    QCOMPARE(p.form("TForm2")->focusWidget(), p.control<QWidget>("TForm2", Program::aEntry.line));
    p.type("TForm2", Program::aEntry.line, "x^4+x");
    p.click("TForm7", Circuits::division().radio);
    p.click("TForm7", "Button2");
    QCOMPARE(p.visible(), QStringList{"Tform6"});
    QCOMPARE(p.pressToTheEnd("Tform6"), 10);
    QCOMPARE(p.shownTerms("Tform6", 0), std::vector<int>{1});
    QCOMPARE(p.shownTerms("Tform6", 1), std::vector<int>{2});

    p.choose("Tform6", Circuits::division().menu.exit);
    QCOMPARE(p.visible(), QStringList{"TForm1"});
    for (const Entry *e : {&kG, &kA}) {
        checkEntered(p, *e, 0, "0", QString());
        QCOMPARE(messageShown(p, *e), QString());
    }
    QCOMPARE(p.form("TForm1")->focusWidget(), p.control<QWidget>("TForm1", Program::gEntry.line));
}

QTEST_MAIN(Input)
#include "tst_input.moc"

// What a screen reader says of the controls a student reads or acts on:
// the names follow the values shown, before and after each press of "Шаг"
// and each click on a coefficient, and say which coefficient the arrow
// marks beside the circuit.

#include "program.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QPushButton>
#include <QTest>


namespace {

// Asks Qt for the widget's accessible interface, the route a screen reader takes, so the test
// covers the spoken name and not the widget's text. The interface belongs to Qt's accessibility
// cache and must not be deleted here. A widget without one yields "(none)", which turns into a
// readable mismatch instead of a crash.
QString spokenName(QWidget *widget)
{
    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(widget);
    return face != nullptr ? face->text(QAccessible::Name) : QStringLiteral("(none)");
}

// Finds the control by its window's name and its own, then reads its name as above. A control that
// is not found ends the whole test program through qFatal, since a misspelt name is a mistake in
// the table and not a failed expectation.
QString spokenName(Program &p, const char *form, const char *control)
{
    auto *widget = p.control<QWidget>(form, control);
    if (widget == nullptr)
        qFatal("no control %s in %s", control, form);
    return spokenName(widget);
}

// One action of a student, written as words:
//   enter                          "Вход" on the start window
//   click FORM CONTROL [TIMES]
//   choose FORM ITEM
//   open WINDOW k g n a             polynomials entered (g, a in binary)
//                                   and the circuit of that window chosen
//   press FORM [TIMES]
//   finish FORM                     "Шаг" until the run ends
//   type FORM LINE TEXT            TEXT, which may hold blanks, typed on
//                                   the line and entered
void perform(Program &p, const QString &action)
{
    // Splits at each single blank and keeps empty parts, so a doubled blank inside an action
    // shifts the words after it. In typed text it does no harm, because joining the parts again
    // restores the blanks.
    const QStringList w = action.split(QLatin1Char(' '));
    // Gives a temporary byte array that lives until the end of the call it is passed to; don't
    // keep a pointer into it.
    const auto arg = [&](int i) { return w.at(i).toLatin1(); };
    // A count left out means 1. A word that is not a number converts to 0, and a click would then
    // not happen at all.
    const auto times = [&](int i) { return w.size() > i ? w.at(i).toInt() : 1; };
    if (w[0] == QLatin1String("enter")) {
        p.click("TForm24", "BitBtn1");
    } else if (w[0] == QLatin1String("click")) {
        for (int i = 0; i < times(3); ++i)
            p.click(arg(1), arg(2));
    } else if (w[0] == QLatin1String("choose")) {
        p.choose(arg(1), arg(2));
    } else if (w[0] == QLatin1String("open")) {
        // The degrees k and n are decimal, the polynomials binary with the highest power first:
        // "open Tform6 3 1011 4 10010" passes k = 3, g = 11, n = 4, a = 18.
        p.openCircuit(Program::circuitOf(w[1]), w[2].toInt(), w[3].toUInt(nullptr, 2), w[4].toInt(),
                      w[5].toUInt(nullptr, 2));
    } else if (w[0] == QLatin1String("press")) {
        // A press is half a step, one of its two phases, so "press Tform6 7" stops in the middle
        // of step 4.
        p.press(arg(1), times(2));
    } else if (w[0] == QLatin1String("finish")) {
        p.pressToTheEnd(arg(1));
    } else if (w[0] == QLatin1String("type")) {
        // Everything from the fourth word on is the text: "type TForm1 polynomialField x^3 + x +
        // 1" enters "x^3 + x + 1".
        p.type(arg(1), arg(2), w.mid(3).join(QLatin1Char(' ')));
    } else {
        // Stops the program, so that a misspelt verb cannot pass as an action that did nothing.
        qFatal("unknown action %s", qPrintable(action));
    }
}

// The worked examples: division of x^4 + x by x^3 + x + 1, and the product
// of x^3 + x + 1 and x + 1 in both multiplications.
const QString kDivision = QStringLiteral("open Tform6 3 1011 4 10010");
// Here k = 3 and n = 1. The product is x^4 + x^3 + x^2 + 1, as the two x terms cancel modulo 2.
// Both multiplications get the same polynomials, so their product rows expect the same name.
const QString kMult1 = QStringLiteral("open TForm4 3 1011 1 11");
const QString kMult2 = QStringLiteral("open TForm3 3 1011 1 11");

// The columns of a table of names: what to do, the window, the control,
// and the name it must have then.
void addNameColumns()
{
    // The order and types of these columns must match what row() streams in, and their names what
    // checkName() fetches.
    QTest::addColumn<QStringList>("actions");
    QTest::addColumn<QString>("form");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("name");
}

// Adds one row to the table that addNameColumns() has set up, so that must have been called first.
// The expected name is read as UTF-8 because it holds Cyrillic; window and control names are plain
// ASCII. All are turned into QString, since Qt Test checks the type of each streamed value against
// its column.
void row(const char *tag, const QStringList &actions, const char *form, const char *control, const char *name)
{
    QTest::newRow(tag) << actions << QString::fromLatin1(form) << QString::fromLatin1(control)
                       << QString::fromUtf8(name);
}

} // namespace

// Checks accessible names in two ways. The tables of names run a list of actions in a new Program
// and compare one control's name with a fixed text, in Russian or in English. The last test walks
// each circuit through a whole run and compares the names with the values shown at that moment. Qt
// Test pairs a slot with its table by the suffix _data; checkName() is no slot, so it is not run
// as a test of its own.
class ScreenReader : public QObject {
    Q_OBJECT

private slots:
    void names_data();
    void names();
    void namesInEnglish_data();
    void namesInEnglish();
    void circuitNamesFollowEveryPress_data();
    void circuitNamesFollowEveryPress();

private:
    // The name the row of data expects, said in that language.
    void checkName(Language::Choice language);
};

// Rows don't build on each other: each starts from a new Program, so its actions must begin with
// "enter" or with an "open" line. The window named in the row must also be the one in view after
// the last action, or checkName() fails.
void ScreenReader::names_data()
{
    addNameColumns();

    // The entry windows.
    row("g degree at start", {"enter"}, "TForm1", "Panel1", "Степень g(x): 0");
    row("g0 at start", {"enter"}, "TForm1", "Button1", "Коэффициент g0: 0");
    row("degree down", {"enter"}, "TForm1", "BitBtn1", "Уменьшить степень");
    row("degree up", {"enter"}, "TForm1", "BitBtn2", "Увеличить степень");
    row("g degree raised", {"enter", "click TForm1 BitBtn2 3"}, "TForm1", "Panel1", "Степень g(x): 3");
    // Up three times from 0 and down once gives 2, so the name has to follow both buttons.
    row("g degree lowered", {"enter", "click TForm1 BitBtn2 3", "click TForm1 BitBtn1"}, "TForm1", "Panel1",
        "Степень g(x): 2");
    // The buttons' numbers don't follow the exponents by one rule: in TForm1 g3 is Button4 but g10
    // is Button22, and in TForm2 a2 is Button5. Look up the control before adding a row.
    row("g3 set", {"enter", "click TForm1 BitBtn2 3", "click TForm1 Button4"}, "TForm1", "Button4",
        "Коэффициент g3: 1");
    row("g3 set and cleared", {"enter", "click TForm1 BitBtn2 3", "click TForm1 Button4 2"}, "TForm1", "Button4",
        "Коэффициент g3: 0");
    row("g10 set", {"enter", "click TForm1 BitBtn2 10", "click TForm1 Button22"}, "TForm1", "Button22",
        "Коэффициент g10: 1");
    // Sets g0, so that g(x) = 1, and goes on to the window of a(x) with Button21.
    row("a degree", {"enter", "click TForm1 Button1", "click TForm1 Button21", "click TForm2 BitBtn2 2"}, "TForm2",
        "Panel1", "Степень a(x): 2");
    row("a2 set",
        {"enter", "click TForm1 Button1", "click TForm1 Button21", "click TForm2 BitBtn2 2", "click TForm2 Button5"},
        "TForm2", "Button5", "Коэффициент a2: 1");
    // The worked division had set g3 to 1. Leaving it clears the coefficient, and the name must go
    // back to 0 with it.
    row("g3 after the exit item", {kDivision, "choose Tform6 N31"}, "TForm1", "Button4", "Коэффициент g3: 0");
    row("g degree after the exit item", {kMult1, "choose TForm4 N4"}, "TForm1", "Panel1", "Степень g(x): 0");
    // The typed line, and what it enters, back in the window that Enter
    // accepted.
    const QStringList typed = {"enter", "type TForm1 polynomialField x^3 + x + 1", "click TForm2 Button2"};
    // The name tells what the line is for and stays the same whatever has been typed on it.
    row("g typed: the line", typed, "TForm1", "polynomialField", "Многочлен g(x)");
    row("g typed: degree", typed, "TForm1", "Panel1", "Степень g(x): 3");
    row("g typed: g3", typed, "TForm1", "Button4", "Коэффициент g3: 1");
    row("g typed: g2", typed, "TForm1", "Button3", "Коэффициент g2: 0");
    row("g typed: no message", typed, "TForm1", "polynomialMessage", "");
    // The refused line keeps TForm2 in view, which checkName() relies on, and the message quotes
    // the part that is no term.
    row("a typed wrong: the message", {"enter", "click TForm1 Button1", "click TForm1 Button21",
                                       "type TForm2 polynomialField x^2 + z"},
        "TForm2", "polynomialMessage", "«z» — не член многочлена вида 1, x или x^3");
    row("a typed wrong: the line", {"enter", "click TForm1 Button1", "click TForm1 Button21",
                                    "type TForm2 polynomialField x^2 + z"},
        "TForm2", "polynomialField", "Многочлен a(x)");
    // The multiplication had a(x) = x + 1, so a1 was 1 before the exit. The way back to TForm2
    // leads through g(x) again.
    row("a1 after the exit item", {kMult2, "choose TForm3 N4", "click TForm1 Button1", "click TForm1 Button21"},
        "TForm2", "Button3", "Коэффициент a1: 0");

    // The division window.
    row("division: cell before the run", {kDivision}, "Tform6", "Panel2", "Ячейка 2: 0");
    row("division: input before the run", {kDivision}, "Tform6", "Label32", "Вход: 0");
    row("division: output before the run", {kDivision}, "Tform6", "Label24", "Выход: 0");
    row("division: multiplier g3", {kDivision}, "Tform6", "Label4", "Множитель g3: 1");
    row("division: multiplier g2", {kDivision}, "Tform6", "Label3", "Множитель g2: 0");
    // Press 7 is the first phase of step 4. Three steps have moved the leading 1 of a(x) into cell
    // 3; now it comes out and is fed back while a1 = 1 goes in. Cell 2 takes 0 from cell 1 plus
    // the feedback times g1 = 1, which makes 1.
    row("division: cell 2 after press 7", {kDivision, "press Tform6 7"}, "Tform6", "Panel2", "Ячейка 2: 1");
    row("division: input after press 7", {kDivision, "press Tform6 7"}, "Tform6", "Label32", "Вход: 1");
    row("division: output after press 7", {kDivision, "press Tform6 7"}, "Tform6", "Label24", "Выход: 1");
    // The five output bits are 0, 0, 0, 1, 0 for x^4 down to x^0, hence the quotient x.
    row("division: quotient", {kDivision, "finish Tform6"}, "Tform6", "Label37", "b(x) = x");
    row("division: remainder", {kDivision, "finish Tform6"}, "Tform6", "Label54", "r(x) = x^2");
    // The dividend x + 1 has a lower degree than g(x), so it is itself the remainder. It needs two
    // terms to show the order, which is the reverse of that used for b(x).
    row("division: remainder lowest term first", {"open Tform6 3 1011 1 11", "finish Tform6"}, "Tform6",
        "Label54", "r(x) = 1 + x");

    // The multiplication windows.
    row("mult 1: input multiplier", {kMult1}, "TForm4", "Label22", "Множитель g3: 1");
    // Label numbers differ between the circuits: Label1 belongs to g2 here and to g0 in the second
    // multiplication.
    row("mult 1: multiplier after cell 1", {kMult1}, "TForm4", "Label1", "Множитель g2: 0");
    row("mult 1: cell 1 after press 1", {kMult1, "press TForm4"}, "TForm4", "Panel1", "Ячейка 1: 1");
    // The first bit out is the coefficient of x^4, g3 times a1 = 1, and it is there from the first
    // press.
    row("mult 1: output after press 1", {kMult1, "press TForm4"}, "TForm4", "Label24", "Выход: 1");
    row("mult 1: product", {kMult1, "finish TForm4"}, "TForm4", "Label37", "b(x) = x^4 + x^3 + x^2 + 1");
    // (x^10 + x^4 + x^3 + x^2 + x)(x^10 + x^5 + 1): fifteen terms on two lines.
    row("mult 1: two lines, the first", {"open TForm4 10 10000011110 10 10000100001", "finish TForm4"},
        "TForm4", "Label37",
        "b(x) = x^20 + x^15 + x^14 + x^13 + x^12 + x^11 + x^10 + x^9 + x^8 + x^7 + x^6 + x^4 + x^3 + x^2 + x");
    // The first label's name holds all fifteen terms, though they are drawn on two lines; the
    // second label's name holds just its own five. The terms from x^6 down are therefore expected
    // in both.
    row("mult 1: two lines, the second", {"open TForm4 10 10000011110 10 10000100001", "finish TForm4"},
        "TForm4", "Label54", "+ x^6 + x^4 + x^3 + x^2 + x");
    row("mult 2: multiplier g0", {kMult2}, "TForm3", "Label1", "Множитель g0: 1");
    row("mult 2: multiplier g2", {kMult2}, "TForm3", "Label3", "Множитель g2: 0");
    row("mult 2: cell 3 before the run", {kMult2}, "TForm3", "Panel7", "Ячейка 3: 0");
    row("mult 2: input after press 1", {kMult2, "press TForm3"}, "TForm3", "Label32", "Вход: 1");
    row("mult 2: product", {kMult2, "finish TForm3"}, "TForm3", "Label37", "b(x) = x^4 + x^3 + x^2 + 1");

    // The task around the circuit.
    row("division: g(x)", {kDivision}, "Tform6", "gPolynomial", "g(x) = x^3 + x + 1");
    row("division: a(x)", {kDivision}, "Tform6", "aPolynomial", "a(x) = x^4 + x");
    // Press 3 begins step 2. Step 1 fed a4, so a3 is the one marked now, and a4 in the next row
    // has lost its mark but keeps its value.
    row("division: a(x)'s coefficient fed", {kDivision, "press Tform6 3"}, "Tform6", "aCoefficient3",
        "Коэффициент a3: 0, подан на вход");
    row("division: a(x)'s coefficient fed before", {kDivision, "press Tform6 3"}, "Tform6", "aCoefficient4",
        "Коэффициент a4: 1");
    // The division takes five steps, so step 2 gives out the coefficient of x^3 and b2 is still to
    // come.
    row("division: b(x)'s latest coefficient", {kDivision, "press Tform6 3"}, "Tform6", "bCoefficient3",
        "Коэффициент b3: 0, только что с выхода");
    row("division: b(x)'s coefficient to come", {kDivision, "press Tform6 3"}, "Tform6", "bCoefficient2",
        "Коэффициент b2: ещё не получен");
    // Two bits have come out, both 0, so there is no term to say before the dots. In the
    // multiplication below both are 1 and give two terms.
    row("division: b(x) before any term", {kDivision, "press Tform6 3"}, "Tform6", "bPolynomial", "b(x) = …");
    row("mult 1: b(x) so far", {kMult1, "press TForm4 3"}, "TForm4", "bPolynomial", "b(x) = x^4 + x^3 + …");
    row("mult 2: b(x) at the end", {kMult2, "finish TForm3"}, "TForm3", "bPolynomial",
        "b(x) = x^4 + x^3 + x^2 + 1");

    // "Проверь себя": what to do next, a step predicted again, an answer
    // written again.
    const QStringList exercise = {kDivision, "choose Tform6 selfCheck"};
    // Checks a prediction, takes the press back and checks again. The score must still count one
    // prediction, with the second try listed as a retake.
    const QStringList retake = exercise + QStringList{"press Tform6", "choose Tform6 stepBack", "press Tform6"};
    // The right answers for the worked division: x^4 + x = x(x^3 + x + 1) + x^2.
    const QStringList answered = {"type Tform6 productAnswer x", "type Tform6 remainderAnswer x^2"};
    row("exercise: what to do first", exercise, "Tform6", "exerciseHint",
        "Предскажите ячейки и выход после шага (щелчок меняет бит) и нажмите «Шаг»");
    row("exercise: what to do after a check", exercise + QStringList{"press Tform6"}, "Tform6", "exerciseHint",
        "Нажмите «Шаг»: фаза 2 закончит шаг");
    row("exercise: the score with a retake", retake, "Tform6", "scoreLabel", "Верно: 0 из 1 (повторов: 1)");
    // Taking back the last press and making it again brings the run to its end a second time, so
    // the same answers now count as a repeat.
    row("exercise: the answer written again",
        exercise + QStringList{"finish Tform6"} + answered + QStringList{"choose Tform6 stepBack", "press Tform6"}
            + answered,
        "Tform6", "answerMarks", "Ответ (повтор): b(x) = x, верно; r(x) = x^2, верно");

    // The standard-cell views.
    const QStringList cell1 = {kDivision, "press Tform6 7", "click Tform6 Panel1"};
    row("division cell: incoming", cell1, "TForm12", "Label7", "Вход ячейки: 1");
    row("division cell: feedback", cell1, "TForm12", "Label8", "Обратная связь: 1");
    row("division cell: coefficient", cell1, "TForm12", "Label1", "Коэффициент ячейки: 1");
    // The adder works modulo 2: the incoming 1 plus the feedback 1 times the coefficient 1 gives
    // 0.
    row("division cell: adder", cell1, "TForm12", "Label5", "Выход сумматора: 0");
    row("division cell: first flip-flop", cell1, "TForm12", "Label3", "Триггер T11: 0");
    row("division cell: second flip-flop", cell1, "TForm12", "Label4", "Триггер T12: 0");
    // An odd press is the phase with C1 at 1 and C2 at 0; after press 8, in the rows of the last
    // cell, C1 is back at 0.
    row("division cell: C1", cell1, "TForm12", "Label6", "Такт C1: 1");
    row("division cell: C2", cell1, "TForm12", "Label2", "Такт C2: 0");
    // The same moment seen in cell 3. The last cell has a view of its own, TForm13, where cell 1
    // opens TForm12.
    const QStringList cell3 = {kDivision, "press Tform6 7", "click Tform6 Panel3"};
    row("division last cell: leading coefficient", cell3, "TForm13", "Label22", "Старший коэффициент: 1");
    row("division last cell: flip-flop", cell3, "TForm13", "Label4", "Триггер T32: 1");
    row("division last cell: output", cell3, "TForm13", "Label20", "Выход схемы: 1");
    // The second phase of step 4 must leave the output at the bit which that step gave out.
    row("division last cell after press 8: output", {kDivision, "press Tform6 8", "click Tform6 Panel3"}, "TForm13",
        "Label20", "Выход схемы: 1");
    row("division last cell after press 8: C1", {kDivision, "press Tform6 8", "click Tform6 Panel3"}, "TForm13",
        "Label6", "Такт C1: 0");
    row("mult 1 cell 1: leading coefficient", {kMult1, "press TForm4", "click TForm4 Panel1"}, "TForm5", "Label10",
        "Старший коэффициент: 1");
    row("mult 1 cell 1: input", {kMult1, "press TForm4", "click TForm4 Panel1"}, "TForm5", "Label16",
        "Вход a(x): 1");
    row("mult 2 cell 1: g0", {kMult2, "press TForm3", "click TForm3 Panel1"}, "TForm9", "Label7",
        "Коэффициент g0: 1");
    row("mult 2 cell 1: input", {kMult2, "press TForm3", "click TForm3 Panel1"}, "TForm9", "Label6",
        "Вход a(x): 1");

    // The dialog of initial contents.
    const QStringList dialog = {kDivision, "choose Tform6 N51"};
    row("initial contents: at start", dialog, "TForm27", "Button2", "Ячейка 2: 0");
    row("initial contents: set", dialog + QStringList{"click TForm27 Button2"}, "TForm27", "Button2", "Ячейка 2: 1");
    row("initial contents: set and cleared", dialog + QStringList{"click TForm27 Button2 2"}, "TForm27", "Button2",
        "Ячейка 2: 0");
    // Leaves the dialog with cell 3 set and opens it again, so a name kept from the first visit
    // would show up here.
    row("initial contents: cleared on the next visit",
        dialog + QStringList{"click TForm27 Button3", "choose TForm27 N1", "choose Tform6 N51"}, "TForm27", "Button3",
        "Ячейка 3: 0");
}

void ScreenReader::names()
{
    checkName(Language::Choice::Russian);
}

// The circuit windows, their cell views and the dialog of initial contents
// say the same in English.
void ScreenReader::namesInEnglish_data()
{
    // Uses the same columns and the same kind of actions as the Russian table. Actions find
    // controls by object name, which does not depend on the language, so just the expected names
    // are translated.
    addNameColumns();
    row("cell", {kDivision, "press Tform6 7"}, "Tform6", "Panel2", "Cell 2: 1");
    row("input", {kDivision, "press Tform6 7"}, "Tform6", "Label32", "Input: 1");
    row("output", {kDivision, "press Tform6 7"}, "Tform6", "Label24", "Output: 1");
    row("multiplier", {kDivision}, "Tform6", "Label4", "Multiplier g3: 1");
    row("coefficient fed", {kDivision, "press Tform6 3"}, "Tform6", "aCoefficient3",
        "Coefficient a3: 0, fed to the input");
    row("coefficient just out", {kDivision, "press Tform6 3"}, "Tform6", "bCoefficient3",
        "Coefficient b3: 0, just output");
    row("coefficient to come", {kDivision, "press Tform6 3"}, "Tform6", "bCoefficient2",
        "Coefficient b2: not obtained yet");
    const QStringList cell1 = {kDivision, "press Tform6 7", "click Tform6 Panel1"};
    row("cell view: incoming", cell1, "TForm12", "Label7", "Cell input: 1");
    // The designations T11, C1 and g3 stay as they are in both languages; the words around them
    // change.
    row("cell view: flip-flop", cell1, "TForm12", "Label3", "Flip-flop T11: 0");
    row("cell view: clock", cell1, "TForm12", "Label6", "Clock C1: 1");
    row("last cell view: leading coefficient", {kDivision, "press Tform6 7", "click Tform6 Panel3"}, "TForm13",
        "Label22", "Leading coefficient: 1");
    row("mult 2 cell view: g0", {kMult2, "press TForm3", "click TForm3 Panel1"}, "TForm9", "Label7",
        "Coefficient g0: 1");
    row("initial contents", {kDivision, "choose Tform6 N51", "click TForm27 Button2"}, "TForm27", "Button2",
        "Cell 2: 1");
    const QStringList exercise = {kDivision, "choose Tform6 selfCheck"};
    row("exercise: what to do first", exercise, "Tform6", "exerciseHint",
        "Predict the cells and the output after the step (a click flips a bit) and press “Step”");
    row("exercise: the score with a retake",
        exercise + QStringList{"press Tform6", "choose Tform6 stepBack", "press Tform6"}, "Tform6", "scoreLabel",
        "Right: 0 of 1 (retakes: 1)");
}

void ScreenReader::namesInEnglish()
{
    checkName(Language::Choice::English);
}

// Plays the current row in a new Program and compares the name. A failed check returns from this
// method but not from its caller, so names() and namesInEnglish() should do nothing after calling
// it.
void ScreenReader::checkName(Language::Choice language)
{
    QFETCH(QStringList, actions);
    QFETCH(QString, form);
    QFETCH(QString, control);
    QFETCH(QString, name);
    // The language is chosen as the program is built, before any action, so every window a row
    // opens is tested in it.
    Program p(language);
    for (const QString &action : actions)
        perform(p, action);
    // A control can be found and have the right name while its window is hidden, where no student
    // would hear it. On failure the message lists the windows that are in view.
    QVERIFY2(p.visible().contains(form), qPrintable(p.visible().join(' ')));
    QCOMPARE(spokenName(p, form.toLatin1(), control.toLatin1()), name);
}

void ScreenReader::circuitNamesFollowEveryPress_data()
{
    Program::addCircuitRows();
}

// Walks a whole run of the circuit. The expected names are built from the texts on screen, so this
// proves that names and values agree, not that the values are right.
void ScreenReader::circuitNamesFollowEveryPress()
{
    QFETCH(Program::Circuit, circuit);
    const char *const window = circuit.window;
    const char *const output = "Label24"; // after cell 3
    Program p;
    p.openCircuit(circuit, 3, 0b1011, 4, 0b10010);
    auto *step = p.control<QPushButton>(window, "Button1");
    // The division needs 10 presses and the multiplications 16 here; 50 is a limit that keeps a
    // run which does not end from looping forever. Names are compared before each press, so the
    // state before the run and the one after the last press are both covered.
    for (int press = 0; press < 50; ++press) {
        for (int cell = 1; cell <= 3; ++cell) {
            QCOMPARE(spokenName(p, window, circuit.panels[cell - 1]),
                     QStringLiteral("Ячейка %1: %2").arg(cell).arg(p.text(window, circuit.contents[cell - 1])));
        }
        QCOMPARE(spokenName(p, window, "Label32"), "Вход: " + p.text(window, "Label32"));
        QCOMPARE(spokenName(p, window, output), "Выход: " + p.text(window, output));
        // The coefficients beside the circuit, the one the arrow marks said
        // as marked.
        const struct {
            // The object name of the column; the letter below begins the object names of its
            // coefficients and is also spoken.
            const char *column;
            const char *letter;
            QString marked;
            QString unknown;
        } columns[] = {
            {.column = "aColumn", .letter = "a", .marked = QStringLiteral(", подан на вход"), .unknown = {}},
            {.column = "bColumn", .letter = "b", .marked = QStringLiteral(", только что с выхода"),
             .unknown = QStringLiteral("ещё не получен")},
        };
        // For a(x) the text for an unknown coefficient is empty, as all its coefficients are given
        // from the start; b(x) fills up as the run goes on.
        for (const auto &c : columns) {
            const Program::Column shown = p.column(window, c.column);
            for (int row = 0; row < shown.coefficients.size(); ++row) {
                // Rows go from the highest power down: with five coefficients, row 0 is exponent 4
                // and row 4 is exponent 0.
                const int e = int(shown.coefficients.size()) - 1 - row;
                const QString coefficient = shown.coefficients[row];
                const QByteArray name = c.letter + QByteArray("Coefficient") + QByteArray::number(e);
                // An empty text on screen means the coefficient has not come out yet and is spoken
                // in words. The mark is added for the exponent the arrow points at; when nothing
                // is marked, no exponent matches and no mark is expected.
                QCOMPARE(spokenName(p, window, name),
                         QStringLiteral("Коэффициент %1%2: %3%4")
                             .arg(QLatin1String(c.letter))
                             .arg(e)
                             .arg(coefficient.isEmpty() ? c.unknown : coefficient,
                                  e == shown.marked ? c.marked : QString()));
            }
        }
        // "Шаг" is disabled at the end of the run. Leaving here, after the comparisons, lets the
        // final state be checked too.
        if (!step->isEnabled())
            break;
        p.press(window);
    }
    // Fails if the loop used up its limit with the run still going.
    QVERIFY(!step->isEnabled());
}

// Supplies main() with a QApplication, which widgets need. The moc file has to be included after
// it because the class with Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(ScreenReader)
#include "tst_screenreader.moc"

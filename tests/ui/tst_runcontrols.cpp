// The run controls of the circuit windows: "Шаг назад", "Начать заново",
// "До конца" and "Другая схема…" in the menu "Режимы", their keys, and the
// progress line beside "Шаг".

#include "circuitoracle.h"
#include "common/circuitview.h"
#include "common/circuitwindow.h"
#include "common/pulsediagram.h"
#include "core/circuitregistry.h"
#include "program.h"
#include "widgets/panel.h"
#include "widgets/returnform.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QTest>

#include <algorithm>

Q_DECLARE_METATYPE(gf2::Problem)

namespace {

constexpr unsigned kG = 0b1011;  // x^3 + x + 1
constexpr unsigned kA = 0b10010; // x^4 + x
constexpr gf2::Problem kWorked{.k = 3, .g = kG, .n = 4, .a = kA};

const char *const kProgress = "progressLabel";

// The progress line after that many presses of a run of that many steps.
QString progressAfter(int presses, int steps)
{
    if (presses == 0)
        return QStringLiteral("Шаг 0 из %1").arg(steps);
    return QStringLiteral("Шаг %1 из %2, фаза %3").arg((presses + 1) / 2).arg(steps).arg(presses % 2 == 1 ? 1 : 2);
}

QString progressShown(Program &p, const Program::Circuit &circuit)
{
    auto *line = p.control<QLabel>(circuit.window, kProgress);
    if (line == nullptr)
        qFatal("%s has no progress line", circuit.window);
    // A screen reader reads what the eye reads.
    if (line->accessibleName() != line->text())
        return QStringLiteral("reads \"%1\", shows \"%2\"").arg(line->accessibleName(), line->text());
    return line->text();
}

QString list(const std::vector<int> &terms)
{
    QStringList text;
    for (int e : terms)
        text << QString::number(e);
    return text.join(QLatin1Char(' '));
}

QString enabled(bool on)
{
    return on ? QStringLiteral("enabled") : QStringLiteral("disabled");
}

// Everything the user sees of a run, a line each: the circuit window with
// the task around it, the standard-cell view of every cell and the rows of
// the timing diagram. The
// views and the diagram are opened as the user opens them, where they
// open, and left through their return items.
QStringList seen(Program &p, const Program::Circuit &circuit)
{
    auto *window = static_cast<CircuitWindow *>(p.form(circuit.window));
    const int k = p.state().k;
    QStringList lines;
    for (int cell = 1; cell <= k; ++cell)
        lines << QStringLiteral("cell %1: %2, read \"%3\"")
                     .arg(cell)
                     .arg(p.text(circuit.window, circuit.contents[cell - 1]),
                          p.control<QWidget>(circuit.window, circuit.panels[cell - 1])->accessibleName());
    const QLabel *output = window->view().display().outputLabel(k);
    lines << QStringLiteral("input %1, output %2").arg(p.text(circuit.window, "Label32"), output->text());
    lines << QStringLiteral("Шаг ") + enabled(p.control<QWidget>(circuit.window, "Button1")->isEnabled());
    lines << QStringLiteral("first line: ") + list(p.shownTerms(circuit.window, 0));
    lines << QStringLiteral("second line: ") + list(p.shownTerms(circuit.window, 1));
    lines << QStringLiteral("progress: ") + progressShown(p, circuit);
    for (const char *item : {CircuitWindow::kStepBackItem, CircuitWindow::kToTheEndItem})
        lines << QLatin1String(item) + QLatin1Char(' ') + enabled(p.control<QAction>(circuit.window, item)->isEnabled());
    for (const char *line : {"gPolynomial", "aPolynomial", "bPolynomial"})
        lines << QStringLiteral("%1: %2").arg(QLatin1String(line), p.text(circuit.window, line));
    for (const char *name : {"aColumn", "bColumn"}) {
        const Program::Column column = p.column(circuit.window, name);
        lines << QStringLiteral("%1: %2, marked %3")
                     .arg(QLatin1String(name), column.coefficients.join(QLatin1Char('|')))
                     .arg(column.marked);
    }

    for (int cell = 1; cell <= k; ++cell) {
        p.click(circuit.window, circuit.panels[cell - 1]);
        const QByteArray view = p.visible().value(0).toLatin1();
        if (view == circuit.window)
            continue; // before the first press
        const QMap<QString, QString> texts = p.cellView(view);
        for (auto t = texts.cbegin(); t != texts.cend(); ++t)
            lines << QStringLiteral("cell %1 in %2: %3 \"%4\"").arg(cell).arg(QLatin1String(view), t.key(), t.value());
        static_cast<ReturnForm *>(p.form(view))->returnItem()->trigger();
    }

    p.choose(circuit.window, circuit.menu.diagram);
    if (p.visible() == QStringList{circuit.diagram}) {
        Form *diagram = p.form(circuit.diagram);
        const QImage drawn = diagram->client()->grab().toImage();
        // The flip-flops of cells 1..k, then the input and the output.
        for (int row = 0; row < PulseDiagram::inputRow(k) + 2; ++row) {
            QString pulses;
            for (int column = 1; column <= 42; ++column) {
                const QRect box = PulseDiagram::pulseBox(row, column);
                pulses += drawn.pixelColor(box.center()) == Qt::white ? QLatin1Char('1') : QLatin1Char('0');
            }
            lines << QStringLiteral("row %1 %2").arg(row).arg(pulses);
        }
        static_cast<ReturnForm *>(diagram)->returnItem()->trigger();
    }
    if (p.visible() != QStringList{circuit.window})
        lines << QStringLiteral("left in ") + p.visible().join(QLatin1Char(' '));
    return lines;
}

// The result the window shows against the model: b(x), and r(x) lowest
// term first where the division leaves one.
void compareResult(Program &p, const Program::Circuit &circuit, const gf2::Problem &problem)
{
    const gf2::Expected expected = expectedRun(circuit.id, problem);
    if (CircuitRegistry::of(circuit.id).leavesRemainder()) {
        QCOMPARE(p.shownTerms(circuit.window, 0), gf2::exponents(expected.b));
        std::vector<int> lowestFirst = gf2::exponents(expected.r);
        std::ranges::reverse(lowestFirst);
        QCOMPARE(p.shownTerms(circuit.window, 1), lowestFirst);
    } else {
        QCOMPARE(p.productTerms(circuit.window), gf2::exponents(expected.b));
    }
}

// Every named control of the window and of its diagram, where it stands,
// whether it shows and what it says, and the state of every menu item.
QStringList look(Program &p, const Program::Circuit &circuit)
{
    QStringList lines;
    for (const char *name : {circuit.window, circuit.diagram}) {
        Form *form = p.form(name);
        for (const QWidget *w : form->findChildren<QWidget *>()) {
            if (w->objectName().isEmpty())
                continue;
            QString line = QStringLiteral("%1 %2 at %3,%4 %5 %6")
                               .arg(QLatin1String(name), w->objectName())
                               .arg(w->x())
                               .arg(w->y())
                               .arg(w->isVisibleTo(form) ? "shown" : "hidden", enabled(w->isEnabled()));
            if (const auto *label = qobject_cast<const QLabel *>(w))
                line += QStringLiteral(" \"%1\"").arg(label->text());
            lines << line;
        }
        for (const QAction *a : form->findChildren<QAction *>())
            lines << QStringLiteral("%1 item %2 %3").arg(QLatin1String(name), a->objectName(), enabled(a->isEnabled()));
        lines << QStringLiteral("%1 height %2").arg(QLatin1String(name)).arg(form->height());
    }
    return lines;
}

// The window, once it is the active one, takes keys through its focus
// widget; the offscreen platform may take a moment to activate it.
QWidget *keyTarget(Program &p, const char *window)
{
    Form *form = p.form(window);
    if (!QTest::qWaitForWindowActive(form) || !form->isActiveWindow())
        qFatal("%s did not become active", window);
    return form->focusWidget() != nullptr ? form->focusWidget() : form;
}

} // namespace

class RunControls : public QObject {
    Q_OBJECT

private slots:
    void stepBackShowsThePressBefore_data() { Program::addCircuitRows(); }
    void stepBackShowsThePressBefore();
    void stepBackFromTheEnd_data() { Program::addCircuitRows(); }
    void stepBackFromTheEnd();
    void startAgainWithNewInitialContents_data() { Program::addCircuitRows(); }
    void startAgainWithNewInitialContents();
    void toTheEndAgainstTheModel_data();
    void toTheEndAgainstTheModel();
    void anotherCircuitKeepsTheEntries_data();
    void anotherCircuitKeepsTheEntries();
    void progressLine_data() { Program::addCircuitRows(); }
    void progressLine();
    void progressLineStandsClear_data() { Program::addCircuitRows(); }
    void progressLineStandsClear();
    void keys_data();
    void keys();
    void keysOnlyInTheCircuitWindow_data() { Program::addCircuitRows(); }
    void keysOnlyInTheCircuitWindow();
    void inEnglish_data() { Program::addCircuitRows(); }
    void inEnglish();
};

// Every press of a run taken back, from the end to the start: each time the
// window, its cell views and its diagram show what they showed after the
// press before.
void RunControls::stepBackShowsThePressBefore()
{
    QFETCH(Program::Circuit, circuit);
    Program p;
    p.openCircuit(circuit, 3, kG, 4, kA);
    p.choose(circuit.window, circuit.menu.allOnes);
    std::vector<QStringList> after = {seen(p, circuit)};
    while (p.control<QWidget>(circuit.window, "Button1")->isEnabled() && after.size() < 50) {
        p.press(circuit.window);
        after.push_back(seen(p, circuit));
    }
    QCOMPARE(int(after.size()) - 1,
             expectedRun(circuit.id, {.k = 3, .g = kG, .n = 4, .a = kA, .init = 0b111}).presses);

    for (int press = int(after.size()) - 1; press > 0; --press) {
        p.choose(circuit.window, CircuitWindow::kStepBackItem);
        QCOMPARE(seen(p, circuit), after[press - 1]);
    }
    QVERIFY(!p.control<QAction>(circuit.window, CircuitWindow::kStepBackItem)->isEnabled());
    QVERIFY(p.messages.isEmpty());
}

// At the end "Шаг" is disabled and the result shown; a press taken back
// enables "Шаг" with the focus on it and hides the result, and pressing it
// again ends the run as before.
void RunControls::stepBackFromTheEnd()
{
    QFETCH(Program::Circuit, circuit);
    Program p;
    p.openCircuit(circuit, 3, kG, 4, kA);
    const int presses = p.pressToTheEnd(circuit.window);
    const QStringList ended = seen(p, circuit);
    compareResult(p, circuit, kWorked);

    p.choose(circuit.window, CircuitWindow::kStepBackItem);
    auto *step = p.control<QWidget>(circuit.window, "Button1");
    QVERIFY(step->isEnabled());
    QCOMPARE(p.form(circuit.window)->focusWidget(), step);
    QVERIFY(p.shownTerms(circuit.window, 0).empty());
    QVERIFY(p.shownTerms(circuit.window, 1).empty());
    QCOMPARE(progressShown(p, circuit), progressAfter(presses - 1, presses / 2));

    QTest::keyClick(keyTarget(p, circuit.window), Qt::Key_Space);
    QCOMPARE(seen(p, circuit), ended);
}

// "Начать заново" goes back to before the first press with the same
// entries and initial contents, which the cells show; the initial contents
// may be set again, and the next run starts from them.
void RunControls::startAgainWithNewInitialContents()
{
    QFETCH(Program::Circuit, circuit);
    Program p;
    p.openCircuit(circuit, 3, kG, 4, kA);
    const QStringList before = seen(p, circuit);
    p.pressToTheEnd(circuit.window);
    compareResult(p, circuit, kWorked);

    p.choose(circuit.window, CircuitWindow::kRestartItem);
    QCOMPARE(seen(p, circuit), before);
    p.choose(circuit.window, circuit.menu.userSet);
    QCOMPARE(p.visible(), QStringList{circuit.dialog});
    p.click(circuit.dialog, "Button1");
    p.click(circuit.dialog, "Button3");
    p.choose(circuit.dialog, "N1");
    QCOMPARE(p.visible(), QStringList{circuit.window});
    // The cells show the contents set; nothing else has changed.
    const QStringList set = seen(p, circuit);
    QCOMPARE(set.mid(0, 3), (QStringList{QStringLiteral("cell 1: 1, read \"Ячейка 1: 1\""),
                                         QStringLiteral("cell 2: 0, read \"Ячейка 2: 0\""),
                                         QStringLiteral("cell 3: 1, read \"Ячейка 3: 1\"")}));
    QCOMPARE(set.mid(3), before.mid(3));
    p.pressToTheEnd(circuit.window);
    compareResult(p, circuit, {.k = 3, .g = kG, .n = 4, .a = kA, .init = 0b101});

    // From the middle of a run as well, here to all ones.
    p.choose(circuit.window, CircuitWindow::kRestartItem);
    p.press(circuit.window, 3);
    p.choose(circuit.window, CircuitWindow::kRestartItem);
    QCOMPARE(seen(p, circuit), set);
    p.choose(circuit.window, circuit.menu.allOnes);
    p.pressToTheEnd(circuit.window);
    compareResult(p, circuit, {.k = 3, .g = kG, .n = 4, .a = kA, .init = 0b111});
    QVERIFY(p.messages.isEmpty());

    // Once the run has begun the initial contents are refused, as designed.
    p.choose(circuit.window, circuit.menu.allOnes);
    QCOMPARE(p.messages,
             QStringList{QStringLiteral("Начальные условия не могут быть изменены в процессе работы программы.")});
}

void RunControls::toTheEndAgainstTheModel_data()
{
    QTest::addColumn<Program::Circuit>("circuit");
    QTest::addColumn<gf2::Problem>("problem");
    QTest::addColumn<int>("pressedBefore");
    const struct {
        const char *name;
        gf2::Problem problem; // init is 0 or all ones
        int pressedBefore;
    } cases[] = {
        {.name = "worked example from the start", .problem = kWorked, .pressedBefore = 0},
        {.name = "k = n = 10, all ones, from press 5",
         .problem = {.k = 10, .g = 0b10100110111, .n = 10, .a = 0b11111111111, .init = 0b1111111111},
         .pressedBefore = 5},
        {.name = "k = 1, n = 0, from the last step", .problem = {.k = 1, .g = 0b11, .n = 0, .a = 0b1},
         .pressedBefore = 1},
    };
    for (const Program::Circuit &circuit : Program::circuits()) {
        for (const auto &c : cases)
            QTest::addRow("%s: %s", circuit.name, c.name) << circuit << c.problem << c.pressedBefore;
    }
}

// "До конца" ends the run with the result of the model, and leaves
// everything as pressing "Шаг" to the end leaves it.
void RunControls::toTheEndAgainstTheModel()
{
    QFETCH(Program::Circuit, circuit);
    QFETCH(gf2::Problem, problem);
    QFETCH(int, pressedBefore);
    auto arrange = [&](Program &p) {
        p.openCircuit(circuit, problem.k, unsigned(problem.g), problem.n, unsigned(problem.a));
        if (problem.init != 0)
            p.choose(circuit.window, circuit.menu.allOnes);
        p.press(circuit.window, pressedBefore);
    };
    QStringList pressed;
    {
        Program byHand;
        arrange(byHand);
        byHand.pressToTheEnd(circuit.window);
        pressed = seen(byHand, circuit);
    }

    Program p;
    arrange(p);
    p.choose(circuit.window, CircuitWindow::kToTheEndItem);
    compareResult(p, circuit, problem);
    const int steps = expectedRun(circuit.id, problem).presses / 2;
    QCOMPARE(progressShown(p, circuit), QStringLiteral("Шаг %1 из %1, фаза 2").arg(steps));
    QVERIFY(!p.control<QWidget>(circuit.window, "Button1")->isEnabled());
    QVERIFY(!p.control<QAction>(circuit.window, CircuitWindow::kToTheEndItem)->isEnabled());
    QCOMPARE(seen(p, circuit), pressed);
}

void RunControls::anotherCircuitKeepsTheEntries_data()
{
    QTest::addColumn<Program::Circuit>("from");
    QTest::addColumn<Program::Circuit>("to");
    for (std::size_t i = 0; i < Program::circuits().size(); ++i) {
        const Program::Circuit &from = Program::circuits()[i];
        const Program::Circuit &to = Program::circuits()[(i + 1) % Program::circuits().size()];
        QTest::addRow("%s to %s", from.name, to.name) << from << to;
    }
}

// "Другая схема…" leaves the circuit window and its diagram as the exit
// item does, keeps g(x) and a(x) in their entry windows, and shows the
// operation choice, from which another circuit runs on the same entries.
void RunControls::anotherCircuitKeepsTheEntries()
{
    QFETCH(Program::Circuit, from);
    QFETCH(Program::Circuit, to);
    auto arrange = [&](Program &p) {
        p.openCircuit(from, 3, kG, 4, kA);
        p.choose(from.window, from.menu.allOnes);
        p.press(from.window, 3);
    };
    QStringList leftByExit;
    {
        Program exited;
        arrange(exited);
        exited.choose(from.window, from.menu.exit);
        leftByExit = look(exited, from);
    }

    Program p;
    arrange(p);
    p.choose(from.window, CircuitWindow::kOtherCircuitItem);
    QCOMPARE(p.visible(), QStringList{"TForm7"});
    QCOMPARE(look(p, from), leftByExit);

    // The initial contents stay with the circuit left: the next one starts
    // from empty cells.
    p.click("TForm7", to.radio);
    p.click("TForm7", "Button2");
    QCOMPARE(p.visible(), QStringList{to.window});
    QCOMPARE(progressShown(p, to), progressAfter(0, expectedRun(to.id, kWorked).presses / 2));
    p.pressToTheEnd(to.window);
    compareResult(p, to, kWorked);

    // Back through the choice, the entry windows show what was entered.
    p.choose(to.window, CircuitWindow::kOtherCircuitItem);
    p.click("TForm7", "Button1");
    QCOMPARE(p.visible(), QStringList{"TForm2"});
    const struct {
        const Program::EntryWindow &entry;
        int degree;
        unsigned coefficients;
    } entries[] = {{.entry = Program::aEntry, .degree = 4, .coefficients = kA},
                   {.entry = Program::gEntry, .degree = 3, .coefficients = kG}};
    for (const auto &e : entries) {
        QCOMPARE(p.visible(), QStringList{e.entry.form});
        QCOMPARE(p.control<Panel>(e.entry.form, "Panel1")->caption(), QString::number(e.degree));
        for (int i = 0; i <= 10; ++i) {
            auto *button = p.control<QAbstractButton>(e.entry.form, e.entry.buttons[i]);
            QCOMPARE(button->text(), QString::number(e.coefficients >> i & 1));
            QCOMPARE(button->isEnabled(), i <= e.degree);
        }
        p.click(e.entry.form, e.entry.form == Program::aEntry.form ? "Button2" : "Button21");
    }

    // And on again without entering anything, to the circuit first run.
    p.click("TForm2", "Button23");
    p.click("TForm7", from.radio);
    p.click("TForm7", "Button2");
    p.pressToTheEnd(from.window);
    compareResult(p, from, kWorked);
    QVERIFY(p.messages.isEmpty());
}

// The progress line counts the steps made of the steps of the run and
// names the phase of the latest press, at the start, in the middle and at
// the end, after a press taken back and after a new start.
void RunControls::progressLine()
{
    QFETCH(Program::Circuit, circuit);
    Program p;
    p.openCircuit(circuit, 3, kG, 4, kA);
    const int steps = expectedRun(circuit.id, kWorked).presses / 2;
    QCOMPARE(progressShown(p, circuit), QStringLiteral("Шаг 0 из %1").arg(steps));
    p.press(circuit.window);
    QCOMPARE(progressShown(p, circuit), QStringLiteral("Шаг 1 из %1, фаза 1").arg(steps));
    p.press(circuit.window);
    QCOMPARE(progressShown(p, circuit), QStringLiteral("Шаг 1 из %1, фаза 2").arg(steps));
    p.press(circuit.window, 3);
    QCOMPARE(progressShown(p, circuit), QStringLiteral("Шаг 3 из %1, фаза 1").arg(steps));
    p.choose(circuit.window, CircuitWindow::kStepBackItem);
    QCOMPARE(progressShown(p, circuit), QStringLiteral("Шаг 2 из %1, фаза 2").arg(steps));
    p.choose(circuit.window, CircuitWindow::kToTheEndItem);
    QCOMPARE(progressShown(p, circuit), QStringLiteral("Шаг %1 из %1, фаза 2").arg(steps));
    p.choose(circuit.window, CircuitWindow::kRestartItem);
    QCOMPARE(progressShown(p, circuit), QStringLiteral("Шаг 0 из %1").arg(steps));

    // Written like the window's captions.
    auto *line = p.control<QLabel>(circuit.window, kProgress);
    auto *caption = p.control<QLabel>(circuit.window, "Label33");
    QVERIFY(line->isVisibleTo(p.form(circuit.window)));
    QCOMPARE(line->font(), caption->font());
    QCOMPARE(line->palette().color(QPalette::WindowText), caption->palette().color(QPalette::WindowText));
    QCOMPARE(line->height(), caption->height());
}

// At its longest, at the end of a run of 21 steps, the progress line lies
// inside the window and overlaps no control and no element of the drawing,
// shown or hidden.
void RunControls::progressLineStandsClear()
{
    QFETCH(Program::Circuit, circuit);
    Program p;
    p.openCircuit(circuit, 10, 0b10100110111, 10, 0b11111111111);
    p.pressToTheEnd(circuit.window);
    QWidget *client = p.form(circuit.window)->client();
    auto *line = p.control<QLabel>(circuit.window, kProgress);
    QVERIFY(line->text().startsWith(QStringLiteral("Шаг ")));
    const QRect at = line->geometry();
    QVERIFY2(client->rect().contains(at), qPrintable(QStringLiteral("%1,%2 %3x%4").arg(at.x()).arg(at.y()).arg(at.width()).arg(at.height())));

    // The circuit's view spans the client area beneath the line; what counts
    // are the controls in it.
    for (const QWidget *w : client->findChildren<QWidget *>()) {
        if (w == line || w == &p.drawing(circuit.window) || qobject_cast<const CircuitView *>(w))
            continue;
        const QRect other(w->mapTo(client, QPoint(0, 0)), w->size());
        QVERIFY2(!other.intersects(at), qPrintable(w->objectName()));
    }
    const Drawing &drawing = p.drawing(circuit.window);
    for (int i = 0; i < drawing.count(); ++i)
        QVERIFY2(!drawing.at(i).geometry.intersects(at), qPrintable(drawing.at(i).name));
}

void RunControls::keys_data()
{
    QTest::addColumn<Program::Circuit>("circuit");
    QTest::addColumn<QString>("item");
    QTest::addColumn<QKeySequence>("key");
    QTest::addColumn<int>("pressedBefore");
    QTest::addColumn<int>("pressedAfter"); // -1: the end of the run
    const struct {
        const char *name;
        const char *item;
        QKeySequence key;
        int pressedBefore;
        int pressedAfter;
    } cases[] = {
        {.name = "Backspace", .item = CircuitWindow::kStepBackItem, .key = Qt::Key_Backspace, .pressedBefore = 3,
         .pressedAfter = 2},
        {.name = "Backspace before the first press", .item = CircuitWindow::kStepBackItem, .key = Qt::Key_Backspace,
         .pressedBefore = 0, .pressedAfter = 0},
        {.name = "Ctrl+R", .item = CircuitWindow::kRestartItem, .key = Qt::CTRL | Qt::Key_R, .pressedBefore = 3,
         .pressedAfter = 0},
        {.name = "Ctrl+End", .item = CircuitWindow::kToTheEndItem, .key = Qt::CTRL | Qt::Key_End,
         .pressedBefore = 3, .pressedAfter = -1},
    };
    for (const Program::Circuit &circuit : Program::circuits()) {
        for (const auto &c : cases)
            QTest::addRow("%s: %s", circuit.name, c.name)
                << circuit << QString::fromLatin1(c.item) << c.key << c.pressedBefore << c.pressedAfter;
    }
}

// Each key, typed in the circuit window, does what its item does, and the
// menu shows it beside the item; "Шаг" keeps the focus.
void RunControls::keys()
{
    QFETCH(Program::Circuit, circuit);
    QFETCH(QString, item);
    QFETCH(QKeySequence, key);
    QFETCH(int, pressedBefore);
    QFETCH(int, pressedAfter);
    QStringList expected;
    const int presses = expectedRun(circuit.id, kWorked).presses;
    {
        Program byHand;
        byHand.openCircuit(circuit, 3, kG, 4, kA);
        if (pressedAfter < 0)
            byHand.pressToTheEnd(circuit.window);
        else
            byHand.press(circuit.window, pressedAfter);
        expected = seen(byHand, circuit);
    }

    Program p;
    p.openCircuit(circuit, 3, kG, 4, kA);
    p.press(circuit.window, pressedBefore);
    QCOMPARE(p.control<QAction>(circuit.window, item.toLatin1())->shortcut(), key);
    QTest::keyClick(keyTarget(p, circuit.window), key[0].key(), key[0].keyboardModifiers());
    QCOMPARE(progressShown(p, circuit), progressAfter(pressedAfter < 0 ? presses : pressedAfter, presses / 2));
    if (pressedAfter >= 0)
        QCOMPARE(p.form(circuit.window)->focusWidget(), p.control<QWidget>(circuit.window, "Button1"));
    QCOMPARE(seen(p, circuit), expected);
}

// In a window the circuit window opened, its keys do nothing.
void RunControls::keysOnlyInTheCircuitWindow()
{
    QFETCH(Program::Circuit, circuit);
    Program p;
    p.openCircuit(circuit, 3, kG, 4, kA);
    p.press(circuit.window, 3);
    p.choose(circuit.window, circuit.menu.diagram);
    QCOMPARE(p.visible(), QStringList{circuit.diagram});
    for (const QKeySequence &key : {QKeySequence(Qt::Key_Backspace), QKeySequence(Qt::CTRL | Qt::Key_R),
                                   QKeySequence(Qt::CTRL | Qt::Key_End)})
        QTest::keyClick(keyTarget(p, circuit.diagram), key[0].key(), key[0].keyboardModifiers());
    QCOMPARE(p.visible(), QStringList{circuit.diagram});
    static_cast<ReturnForm *>(p.form(circuit.diagram))->returnItem()->trigger();
    QCOMPARE(progressShown(p, circuit), progressAfter(3, expectedRun(circuit.id, kWorked).presses / 2));
}

// The progress line and the refusal of initial contents in English.
void RunControls::inEnglish()
{
    QFETCH(Program::Circuit, circuit);
    Program p(Language::Choice::English);
    p.openCircuit(circuit, 3, kG, 4, kA);
    const int steps = expectedRun(circuit.id, kWorked).presses / 2;
    QCOMPARE(progressShown(p, circuit), QStringLiteral("Step 0 of %1").arg(steps));
    p.press(circuit.window, 3);
    QCOMPARE(progressShown(p, circuit), QStringLiteral("Step 2 of %1, phase 1").arg(steps));
    p.choose(circuit.window, circuit.menu.allOnes);
    QCOMPARE(p.messages,
             QStringList{QStringLiteral("The initial conditions cannot be changed while the program is running.")});
}

QTEST_MAIN(RunControls)
#include "tst_runcontrols.moc"

// Every move between the windows, each from a fresh start of the program,
// checking after it that exactly the expected window is visible.

#include "namedcircuits.h"
#include "program.h"
#include "shell/startwindow.h"

#include <QAbstractButton>
#include <QAction>
#include <QFile>
#include <QSignalSpy>
#include <QTest>

#include <algorithm>
#include <functional>

using Arrange = std::function<void(Program &)>;
// Lets an Arrange travel in a column of a test table and be fetched again by move.
Q_DECLARE_METATYPE(Arrange)

namespace {

// Bit i is the coefficient of x^i. The degrees have to agree with the k = 3 and n = 4 passed
// beside these two.
constexpr unsigned kG = 0b1011;   // x^3 + x + 1
constexpr unsigned kA = 0b10010;  // x^4 + x

// Nothing to do: a fresh Program already shows TForm24.
void atStart(Program &) {}
void atGEntry(Program &p) { p.click("TForm24", "BitBtn1"); }
// The functions from here to atAEntryWithA build on one another, each going one click further.
// Button1 enters something into g; without it Button21 would stay on TForm1, as the "nothing set"
// row checks.
void atGEntryWithG(Program &p)
{
    atGEntry(p);
    p.click("TForm1", "Button1");
}
void atAEntry(Program &p)
{
    atGEntryWithG(p);
    p.click("TForm1", "Button21");
}
// As with g, the click makes the entry one that Button23 accepts.
void atAEntryWithA(Program &p)
{
    atAEntry(p);
    p.click("TForm2", "Button1");
}
void atChoice(Program &p) { p.enter(3, kG, 4, kA); }

// Stops with the circuit selected but not yet accepted, so that the row itself presses Button2 and
// can expect either the circuit or a refusal.
Arrange choiceOf(const Program::Circuit &circuit, int k, unsigned g)
{
    // Captures by copy, the circuit included, because the function is called when the row runs,
    // long after choiceOf has returned.
    return [=](Program &p) {
        p.enter(k, g, 4, kA);
        p.click("TForm7", circuit.radio);
    };
}

// With presses = 0 the circuit is open but its run has not begun, a state in which several items
// and the cells behave differently.
Arrange inCircuit(const Program::Circuit &circuit, int presses, int k = 3, unsigned g = kG)
{
    return [=](Program &p) {
        p.openCircuit(circuit, k, g, 4, kA);
        p.press(circuit.window, presses);
    };
}

// Inside a secondary window, opened from a circuit by a menu item: the
// initial-contents dialog before the first press, the others after it.
Arrange inSecondary(const Program::Circuit &circuit, const char *item)
{
    return [=](Program &p) {
        // The items are compared by their text, not by pointer. The initial-contents dialog is
        // refused once the run has begun and the diagram does not open before it, so the first
        // gets no press and the rest get one.
        inCircuit(circuit, item == QByteArray(circuit.menu.userSet) ? 0 : 1)(p);
        p.choose(circuit.window, item);
    };
}

// Inside a standard-cell view, opened by a click on a cell of a running
// circuit.
Arrange inCellView(const Program::Circuit &circuit, const char *panel, int k)
{
    return [=](Program &p) {
        // g has to have the degree k: x + 1 for one cell, kG otherwise. So k is 1 or 3 here.
        inCircuit(circuit, 1, k, k == 1 ? 0b11 : kG)(p);
        p.click(circuit.window, panel);
    };
}

} // namespace

// Most of the work is in the table of move; the remaining tests cover what a table of single
// clicks cannot express, such as close boxes, making windows on demand and their children. Each
// row and each test starts its own Program.
class Navigation : public QObject {
    Q_OBJECT

private slots:
    void move_data();
    void move();
    void startWindowEndsTheProgram_data();
    void startWindowEndsTheProgram();
    void cellViewCloseBoxReturns_data();
    void cellViewCloseBoxReturns();
    void startUpMakesOnlyTheStartWindow();
    void everyWindowHasItsDesignedChildren_data();
    void everyWindowHasItsDesignedChildren();
};

// A row holds how to get to a window, that window, the control to use in it and the window
// expected afterwards. Where the two windows are the same, the row checks that the control leads
// nowhere.
void Navigation::move_data()
{
    QTest::addColumn<Arrange>("arrange");
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("shown");

    // Takes the plain names and turns them into the QString columns that move fetches.
    auto row = [](const QByteArray &name, Arrange arrange, const char *window, const char *control,
                  const char *shown) {
        QTest::newRow(name.constData()) << arrange << QString::fromLatin1(window)
                                        << QString::fromLatin1(control) << QString::fromLatin1(shown);
    };
    row("start: Вход", atStart, "TForm24", "BitBtn1", "TForm1");
    row("g entry: Принять", atGEntryWithG, "TForm1", "Button21", "TForm2");
    row("g entry: Принять, nothing set", atGEntry, "TForm1", "Button21", "TForm1");
    row("g entry: Вернуться", atGEntry, "TForm1", "Button11", "TForm24");
    row("g entry: Справка", atGEntry, "TForm1", "N1", "TForm19");
    // The help window has to be opened on the way, since the move under test is the one back from
    // it.
    row("g help: Убрать справку", [](Program &p) { atGEntry(p); p.choose("TForm1", "N1"); }, "TForm19", "N1", "TForm1");
    row("a entry: Принять", atAEntryWithA, "TForm2", "Button23", "TForm7");
    row("a entry: Принять, nothing set", atAEntry, "TForm2", "Button23", "TForm2");
    row("a entry: Вернуться", atAEntry, "TForm2", "Button2", "TForm1");
    row("a entry: Справка", atAEntry, "TForm2", "N1", "TForm20");
    row("a help: Убрать справку", [](Program &p) { atAEntry(p); p.choose("TForm2", "N1"); }, "TForm20", "N1", "TForm2");
    row("choice: Вернуться", atChoice, "TForm7", "Button1", "TForm2");
    row("choice: none selected", atChoice, "TForm7", "Button2", "TForm7");
    row("choice: division", choiceOf(Circuits::division(), 3, kG), "TForm7", "Button2", "Tform6");
    // g = x^2 with k = 3 lacks both the x^3 and the constant term. The division sends the user
    // back to TForm1, while both multiplications below open with the same g.
    row("choice: division refused", choiceOf(Circuits::division(), 3, 0b0100), "TForm7", "Button2", "TForm1");
    row("choice: multiplication 1", choiceOf(Circuits::mult1(), 3, 0b0100), "TForm7", "Button2", "TForm4");
    row("choice: multiplication 2", choiceOf(Circuits::mult2(), 3, 0b0100), "TForm7", "Button2", "TForm3");
    // A circuit needs at least one cell, so k = 0 leads back to the entry of g.
    row("choice: degree 0 refused", choiceOf(Circuits::mult2(), 0, 0b1), "TForm7", "Button2", "TForm1");

    // The three kinds of window around a circuit are reached by the same items in each, so one set
    // of rows serves them all, with the names taken from the circuit's record.
    for (const Program::Circuit &c : Program::circuits()) {
        const QByteArray w(c.window);
        const CircuitWindow::Menu &m = c.menu;
        auto name = [&](const char *what) -> QByteArray { return w + ": " + what; };
        // The item is there before the run but must not leave the window; the next row is the same
        // choice after one press.
        row(name("Диаграмма before the run"), inCircuit(c, 0), c.window, m.diagram, c.window);
        row(name("Диаграмма"), inCircuit(c, 1), c.window, m.diagram, c.diagram);
        row(name("Ненулевые начальные условия"), inCircuit(c, 0), c.window, m.userSet, c.dialog);
        // The opposite case to the diagram: the dialog opens before the run and is refused after
        // the first press.
        row(name("Ненулевые начальные условия, run begun"), inCircuit(c, 1), c.window, m.userSet, c.window);
        row(name("Справка"), inCircuit(c, 1), c.window, m.help, c.help);
        // Leaves for the entry of g, unlike the item for another circuit further down, which goes
        // back to the choice in TForm7.
        row(name("Выход"), inCircuit(c, 3), c.window, m.exit, "TForm1");
        // This item and the two after it act on the run itself, so the window stays. Three presses
        // put the run in its middle, with steps both behind and ahead.
        row(name("Шаг назад"), inCircuit(c, 3), c.window, CircuitWindow::kStepBackItem, c.window);
        row(name("Начать заново"), inCircuit(c, 3), c.window, CircuitWindow::kRestartItem, c.window);
        row(name("До конца"), inCircuit(c, 3), c.window, CircuitWindow::kToTheEndItem, c.window);
        row(name("Другая схема…"), inCircuit(c, 3), c.window, CircuitWindow::kOtherCircuitItem, "TForm7");
        // The rows of return start inside the secondary window, which inSecondary opens with the
        // right number of presses.
        row(name("diagram returns"), inSecondary(c, m.diagram), c.diagram, "N1", c.window);
        row(name("dialog returns"), inSecondary(c, m.userSet), c.dialog, "N1", c.window);
        row(name("help returns"), inSecondary(c, m.help), c.help, "N1", c.window);
    }

    // Cell clicks: which view shows a cell depends on the circuit, on the
    // cell and on k.
    const struct {
        const Program::Circuit &circuit;
        const char *clicked; // a cell's panel or its content label
        int k;
        // The item that leads back is N1 except in TForm8, where it is G1.
        const char *view, *item;
    } views[] = {
        {.circuit = Circuits::division(), .clicked = "Panel1", .k = 3, .view = "TForm12", .item = "N1"},
        {.circuit = Circuits::division(), .clicked = "Label13", .k = 3, .view = "TForm12", .item = "N1"},
        {.circuit = Circuits::division(), .clicked = "Panel3", .k = 3, .view = "TForm13", .item = "N1"},
        {.circuit = Circuits::division(), .clicked = "Panel1", .k = 1, .view = "TForm13", .item = "N1"},
        {.circuit = Circuits::mult1(), .clicked = "Panel1", .k = 3, .view = "TForm5", .item = "N1"},
        {.circuit = Circuits::mult1(), .clicked = "Label13", .k = 3, .view = "TForm8", .item = "G1"},
        {.circuit = Circuits::mult1(), .clicked = "Panel3", .k = 3, .view = "TForm8", .item = "G1"},
        {.circuit = Circuits::mult1(), .clicked = "Label12", .k = 1, .view = "TForm16", .item = "N1"},
        {.circuit = Circuits::mult2(), .clicked = "Panel1", .k = 3, .view = "TForm9", .item = "N1"},
        {.circuit = Circuits::mult2(), .clicked = "Panel2", .k = 3, .view = "TForm10", .item = "N1"},
        {.circuit = Circuits::mult2(), .clicked = "Panel7", .k = 3, .view = "TForm11", .item = "N1"},
        {.circuit = Circuits::mult2(), .clicked = "Panel1", .k = 1, .view = "TForm15", .item = "N1"},
    };
    // Each entry makes two rows, one for the click that opens the view and one for the way back.
    // For k = 1 the first needs g = x + 1, as inCellView chooses for the second.
    for (const auto &v : views) {
        const char *window = v.circuit.window;
        const QByteArray at = QByteArray(window) + " " + v.clicked + ", k = " + QByteArray::number(v.k);
        row(at + ": click", inCircuit(v.circuit, 1, v.k, v.k == 1 ? 0b11 : kG), window, v.clicked, v.view);
        row(at + ": view returns", inCellView(v.circuit, v.clicked, v.k), v.view, v.item, window);
    }
    // Before the first press a cell must not open its view; one row for each circuit.
    row("Tform6: cell before the run", inCircuit(Circuits::division(), 0), "Tform6", "Panel2", "Tform6");
    row("TForm3: cell before the run", inCircuit(Circuits::mult2(), 0), "TForm3", "Label12", "TForm3");
    row("TForm4: cell before the run", inCircuit(Circuits::mult1(), 0), "TForm4", "Panel3", "TForm4");
}

void Navigation::move()
{
    QFETCH(Arrange, arrange);
    QFETCH(QString, window);
    QFETCH(QString, control);
    QFETCH(QString, shown);

    Program p;
    arrange(p);
    // A check that fails inside the arrangement returns from the function it stands in, not from
    // here, so the test has to look for the failure and stop by itself.
    if (QTest::currentTestFailed())
        return;
    // Makes sure that the row starts where it says; otherwise a wrong arrangement could pass for a
    // move.
    QCOMPARE(p.visible(), QStringList{window});

    const QByteArray w = window.toLatin1();
    const QByteArray c = control.toLatin1();
    // A name that belongs to no widget is taken for a menu item. Buttons, panels and labels are
    // clicked, items such as N1 are chosen.
    if (p.control<QWidget>(w, c))
        p.click(w, c);
    else
        p.choose(w, c);
    QCOMPARE(p.visible(), QStringList{shown});
}

void Navigation::startWindowEndsTheProgram_data()
{
    QTest::addColumn<bool>("closeBox");
    QTest::newRow("Выход") << false;
    QTest::newRow("close box") << true;
}

void Navigation::startWindowEndsTheProgram()
{
    QFETCH(bool, closeBox);
    Program p;
    auto *start = static_cast<StartWindow *>(p.form("TForm24"));
    // The spy has to be in place before the window closes, or the signal would be missed.
    QSignalSpy ended(start, &StartWindow::closed);
    if (closeBox)
        start->close();
    else
        p.click("TForm24", "BitBtn2");
    // Exactly one signal, whether the window is closed by its button or by its close box.
    QCOMPARE(ended.count(), 1);
    QVERIFY(p.visible().isEmpty());
}

void Navigation::cellViewCloseBoxReturns_data()
{
    QTest::addColumn<Program::Circuit>("circuit");
    QTest::addColumn<QString>("panel");
    QTest::addColumn<QString>("view");
    QTest::newRow("TForm8") << Circuits::mult1() << "Panel2" << "TForm8";
    QTest::newRow("TForm9") << Circuits::mult2() << "Panel1" << "TForm9";
    QTest::newRow("TForm12") << Circuits::division() << "Panel1" << "TForm12";
    QTest::newRow("TForm13") << Circuits::division() << "Panel3" << "TForm13";
}

void Navigation::cellViewCloseBoxReturns()
{
    QFETCH(Program::Circuit, circuit);
    QFETCH(QString, panel);
    QFETCH(QString, view);
    Program p;
    // The temporary byte array behind the panel's name lives until the end of this statement, and
    // the arrangement keeps just the pointer. It therefore has to be called at once; stored and
    // called later, it would read freed memory.
    inCellView(circuit, panel.toLatin1(), 3)(p);
    QCOMPARE(p.visible(), QStringList{view});
    // Closing the view has to bring back the circuit window, not leave the program without a
    // window.
    p.form(view.toLatin1())->close();
    QCOMPARE(p.visible(), QStringList{circuit.window});
}

void Navigation::startUpMakesOnlyTheStartWindow()
{
    Program p;
    QCOMPARE(p.windows().madeForms(), std::vector<Form *>{p.windows().startWindow()});
    QCOMPARE(p.visible(), QStringList{"TForm24"});

    // Every other window is made hidden when it is first asked for.
    const QStringList order = {"TForm24", "TForm1",  "TForm2",  "TForm3",  "TForm4",  "TForm5",  "Tform6",
                               "TForm7",  "TForm8",  "TForm9",  "TForm10", "TForm11", "TForm12", "TForm13",
                               "TForm14", "TForm15", "TForm16", "TForm17", "TForm18", "TForm19", "TForm20",
                               "TForm21", "TForm22", "TForm23", "TForm25", "TForm26", "TForm27"};
    // Asking for a form by name is what makes it. The names are case-sensitive here: Tform6 has a
    // small f.
    for (const QString &name : order)
        QCOMPARE(p.windows().form(name)->objectName(), name);
    QStringList made;
    for (Form *f : p.windows().madeForms())
        made << f->objectName();
    // Compared twice: in the order that WindowSet::names() gives, and then sorted, as a set, with
    // the 27 names listed above.
    QCOMPARE(made, WindowSet::names());
    made.sort();
    QStringList designed = order;
    designed.sort();
    QCOMPARE(made, designed);
    // Making the windows must not have shown any of them.
    QCOMPARE(p.visible(), QStringList{"TForm24"});
    // An unknown name gives a null pointer and makes no window.
    QCOMPARE(p.windows().form("TForm28"), nullptr);

    // Captions are compared character by character, so their spelling and the blanks at their ends
    // belong to the expected text.
    const struct {
        const char *name;
        const char *caption;
        QPoint position;
    } frames[] = {
        {"TForm24", "Линейные переключательные схемы ", {122, 76}},
        {"Tform6", "Coстояние выходов(схема деления)", {117, 99}},
        {"TForm10", "Внешний вид стандартной ясейки", {292, 103}},
        {"TForm11", "Внешний вид стандатрной ячейки ", {204, 102}},
        {"TForm7", "Выбор операции ", {266, 112}},
    };
    for (const auto &f : frames) {
        QCOMPARE(p.form(f.name)->windowTitle(), QString::fromUtf8(f.caption));
        QCOMPARE(p.form(f.name)->pos(), f.position);
    }
    QCOMPARE(p.control<QAbstractButton>("TForm24", "BitBtn1")->toolTip(), "Welcome to  hell  ");
    QCOMPARE(p.control<QAbstractButton>("TForm24", "BitBtn2")->toolTip(), QString());
    // Designed 357 x 274, grown at the bottom for the typed line and its
    // message.
    QCOMPARE(p.form("TForm1")->client()->size(), QSize(357, 322));
    QCOMPARE(p.form("TForm7")->client()->size(), QSize(206, 140));
    // TForm7 has no menu, so not a single action may hang below it.
    QVERIFY(p.form("TForm7")->findChildren<QAction *>().isEmpty());
}

// designed-children.txt holds, a line per window, its class name and then
// the class and name of every named child, as the windows were when all 27
// were built at start-up. A window made on demand and shown must have the
// very same children; the circuit windows have the run controls and the
// task around the circuit besides, the diagrams the input and the output,
// and the entry windows the line a polynomial is typed on.
// They are compared as sets: showing a window may raise a child, as a tab
// page is raised, which reorders its siblings.
void Navigation::everyWindowHasItsDesignedChildren_data()
{
    // Builds the expected list of each window from the file and adds what applies to it. The
    // conditions are independent of each other: the division window, for one, gets the circuit
    // additions and the two for the remainder.
    QStringList addedToCircuits = {"QLabel:progressLabel", "QAction:stepBack", "QAction:restart",
                                   "QAction:toTheEnd", "QAction:otherCircuit", "QAction:saveTask",
                                   "QAction:selfCheck", "QLabel:scoreLabel"};
    // The task around the circuit: its title, its three lines and its two
    // columns.
    addedToCircuits << "QLabel:taskTitle" << "QLabel:gPolynomial" << "QLabel:aPolynomial" << "QLabel:bPolynomial" << "QWidget:aColumn"
                    << "QWidget:bColumn";
    // Under it, in the exercise, what the student does next and the result
    // he writes.
    addedToCircuits << "QLabel:exerciseHint" << "AnswerLine:answerLine" << "QLabel:answerCaption"
                    << "QLineEdit:productAnswer" << "QPushButton:checkAnswer" << "QLabel:answerMessage"
                    << "QLabel:answerMarks" << "QLabel:answerResult";
    // Eleven labels, for x^0 to x^10.
    for (int e = 0; e <= 10; ++e)
        addedToCircuits << QStringLiteral("QLabel:aCoefficient%1").arg(e);
    // Twenty-one labels, for x^0 to x^20, as many terms as a product of two polynomials of degree
    // 10 can have.
    for (int e = 0; e <= 20; ++e)
        addedToCircuits << QStringLiteral("QLabel:bCoefficient%1").arg(e);
    const QStringList addedToDiagrams = {"QLabel:inputLaneLabel", "Shape:inputLane", "QLabel:outputLaneLabel",
                                         "Shape:outputLane"};
    const QStringList addedToEntries = {"QLabel:polynomialCaption", "QLineEdit:polynomialField",
                                    "QLabel:polynomialMessage", "QAction:openTask"};
    QTest::addColumn<QStringList>("designed");
    // The path comes from the build as a macro and has to be a string literal for QStringLiteral
    // to take it.
    QFile file(QStringLiteral(LSC_DESIGNED_CHILDREN));
    QVERIFY(file.open(QIODevice::ReadOnly | QIODevice::Text));
    while (!file.atEnd()) {
        // trimmed drops the line end, and empty parts are skipped so that double blanks add no
        // nameless child.
        QStringList line = QString::fromUtf8(file.readLine()).trimmed().split(QLatin1Char(' '), Qt::SkipEmptyParts);
        // A line has to hold at least the window's name, since takeFirst needs a list that is not
        // empty. What remains are the children as class:name.
        const QString window = line.takeFirst();
        if (std::ranges::any_of(Program::circuits(), [&](const Program::Circuit &c) { return window == c.window; }))
            line << addedToCircuits;
        if (window == QLatin1String(Circuits::division().window))
            line << QStringLiteral("QLabel:remainderCaption") << QStringLiteral("QLineEdit:remainderAnswer");
        if (std::ranges::any_of(Program::circuits(), [&](const Program::Circuit &c) { return window == c.diagram; }))
            line << addedToDiagrams;
        if (window == QLatin1String(Program::gEntry.form) || window == QLatin1String(Program::aEntry.form))
            line << addedToEntries;
        if (window == QLatin1String("TForm24"))
            line << QStringLiteral("QPushButton:openTask") << QStringLiteral("QPushButton:language");
        if (std::ranges::any_of(Program::circuits(), [&](const Program::Circuit &c) { return window == c.help; }))
            line << QStringLiteral("QWidget:extrasPage") << QStringLiteral("HelpTextBox:extrasText");
        // The test sorts what it finds as well, so both lists are in the same order whatever order
        // the additions came in.
        line.sort();
        // The row is named after the window, and the test uses that name to find the form.
        QTest::newRow(qPrintable(window)) << line;
    }
}

void Navigation::everyWindowHasItsDesignedChildren()
{
    QFETCH(QStringList, designed);
    Program p;
    // The choice of the division opens its window and makes its diagram on
    // the way, as a user's choice does.
    p.openCircuit(Circuits::mult1(), 3, 0b1011, 4, 0b10011);
    // The tag of the row is the name of the form to look at.
    Form *window = p.form(QTest::currentDataTag());
    // The window is shown before its children are counted, so anything that showing it adds or
    // renames is included.
    window->showForm();
    QStringList children;
    // findChildren goes down through all levels, so children inside panels and tab pages count as
    // well.
    for (QObject *child : window->findChildren<QObject *>()) {
        const QString name = child->objectName();
        // Leaves out objects without a name, those whose name starts with an underscore, and Qt's
        // own helpers, which start with qt_.
        if (!name.isEmpty() && !name.startsWith(QLatin1Char('_')) && !name.startsWith(QLatin1String("qt_")))
            children << QLatin1String(child->metaObject()->className()) + QLatin1Char(':') + name;
    }
    children.sort();
    QCOMPARE(children, designed);
}

// Supplies main and runs the slots of the class; the moc file below is needed because that class
// is defined in this .cpp.
QTEST_MAIN(Navigation)
#include "tst_navigation.moc"

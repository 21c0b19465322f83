// The task on screen around the circuit: g(x) and a(x) above the circuit,
// the coefficients of a(x) to its left with the one fed marked, those of
// b(x) to its right as they come out, and b(x) so far below, through every
// press, a press taken back, a new start, the run to the end and the exit.

#include "circuitoracle.h"
#include "common/circuitwindow.h"
#include "namedcircuits.h"
#include "program.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QApplication>
#include <QLabel>
#include <QTest>

Q_DECLARE_METATYPE(gf2::Problem)

namespace {

constexpr unsigned kG = 0b1011;  // x^3 + x + 1
constexpr unsigned kA = 0b10010; // x^4 + x
constexpr gf2::Problem kWorked{.k = 3, .g = kG, .n = 4, .a = kA};

const char *const kTaskLabels[] = {"gPolynomial", "aPolynomial", "bPolynomial"};

QString spoken(QWidget *widget)
{
    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(widget);
    return face != nullptr ? face->text(QAccessible::Name) : QStringLiteral("(none)");
}

QString spokenPolynomial(const std::vector<int> &exponents)
{
    QStringList terms;
    for (int e : exponents)
        terms << (e == 0 ? QStringLiteral("1") : e == 1 ? QStringLiteral("x") : QStringLiteral("x^%1").arg(e));
    return terms.isEmpty() ? QStringLiteral("0") : terms.join(QStringLiteral(" + "));
}

// What the task shows after some presses of a problem's run, from the model
// alone: a(x) is fed from a_n down, one coefficient a step; the output bit
// of step s of a run of S steps is the coefficient of x^(S-s) of b(x).
struct Task {
    Program::Column a;
    Program::Column b;
    QString bSoFar; // as a screen reader says it

    static Task expected(const Program::Circuit &circuit, const gf2::Problem &problem, int presses)
    {
        const int steps = expectedRun(circuit.id, problem).presses / 2;
        const gf2::Poly b = expectedRun(circuit.id, problem).b;
        const int made = (presses + 1) / 2;
        Task task;
        for (int e = problem.n; e >= 0; --e)
            task.a.coefficients << QString::number(problem.a >> e & 1);
        task.a.marked = made >= 1 && made <= problem.n + 1 ? problem.n + 1 - made : -1;
        std::vector<int> out;
        for (int e = steps - 1; e >= 0; --e) {
            const bool known = e >= steps - made;
            task.b.coefficients << (known ? QString::number(b >> e & 1) : QString());
            if (known && (b >> e & 1))
                out.push_back(e);
        }
        task.b.marked = made >= 1 ? steps - made : -1;
        task.bSoFar = QStringLiteral("b(x) = ") + spokenPolynomial(out);
        if (made < steps)
            task.bSoFar = out.empty() ? QStringLiteral("b(x) = …") : task.bSoFar + QStringLiteral(" + …");
        return task;
    }

    static Task shown(Program &p, const Program::Circuit &circuit)
    {
        return {.a = p.column(circuit.window, "aColumn"),
                .b = p.column(circuit.window, "bColumn"),
                .bSoFar = spoken(p.control<QLabel>(circuit.window, "bPolynomial"))};
    }
};

QString described(const Program::Column &column)
{
    return QStringLiteral("[%1] marked %2").arg(column.coefficients.join(QLatin1Char(' '))).arg(column.marked);
}

// How the task shown differs from the model's after that many presses;
// nothing where it does not.
QString taskMismatch(Program &p, const Program::Circuit &circuit, const gf2::Problem &problem, int presses)
{
    const Task shown = Task::shown(p, circuit);
    const Task expected = Task::expected(circuit, problem, presses);
    QStringList differences;
    if (shown.a != expected.a)
        differences << QStringLiteral("a(x) %1, expected %2").arg(described(shown.a), described(expected.a));
    if (shown.b != expected.b)
        differences << QStringLiteral("b(x) %1, expected %2").arg(described(shown.b), described(expected.b));
    if (shown.bSoFar != expected.bSoFar)
        differences << QStringLiteral("%1, expected %2").arg(shown.bSoFar, expected.bSoFar);
    if (differences.isEmpty())
        return {};
    return QStringLiteral("after press %1: %2").arg(presses).arg(differences.join(QStringLiteral("; ")));
}

// The lowest line of pixels in an area that differ from the window's
// background: the foot of what is written there.
int lowestInk(const QImage &image, const QRect &area)
{
    const QColor background = image.pixelColor(area.topLeft());
    for (int y = area.bottom(); y >= area.top(); --y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (std::abs(c.red() - background.red()) + std::abs(c.green() - background.green())
                    + std::abs(c.blue() - background.blue())
                > 96)
                return y;
        }
    }
    return -1;
}

// Where a label of the window lies within the window's central area.
QRect placeOf(Program &p, const char *window, const QWidget *widget)
{
    QWidget *central = p.form(window)->centralWidget();
    return {widget->mapTo(central, QPoint(0, 0)), widget->size()};
}

} // namespace

class TaskOnScreen : public QObject {
    Q_OBJECT

private slots:
    void afterThreePresses_data();
    void afterThreePresses();
    void followsTheRun_data();
    void followsTheRun();
    void setUpAndExit_data() { Program::addCircuitRows(); }
    void setUpAndExit();
    void longestRunFits_data() { Program::addCircuitRows(); }
    void longestRunFits();
    void designedLook_data() { Program::addCircuitRows(); }
    void designedLook();
};

void TaskOnScreen::afterThreePresses_data()
{
    QTest::addColumn<Program::Circuit>("circuit");
    QTest::addColumn<QStringList>("b");
    QTest::addColumn<int>("bMarked");
    QTest::addColumn<QString>("bSoFar");
    // The division gives out the quotient x in five steps; both
    // multiplications x^7 + x^5 + x^2 + x in eight.
    QTest::newRow("division") << Circuits::division() << QStringList{"0", "0", "", "", ""} << 3
                              << QStringLiteral("b(x) = …");
    QTest::newRow("multiplication 1") << Circuits::mult1() << QStringList{"1", "0", "", "", "", "", "", ""} << 6
                                      << QStringLiteral("b(x) = x^7 + …");
    QTest::newRow("multiplication 2") << Circuits::mult2() << QStringList{"1", "0", "", "", "", "", "", ""} << 6
                                      << QStringLiteral("b(x) = x^7 + …");
}

// Three presses into the worked example: the second step has fed a_3 = 0,
// and two output bits have come out.
void TaskOnScreen::afterThreePresses()
{
    QFETCH(Program::Circuit, circuit);
    QFETCH(QStringList, b);
    QFETCH(int, bMarked);
    QFETCH(QString, bSoFar);
    Program p;
    p.openCircuit(circuit, 3, kG, 4, kA);
    p.press(circuit.window, 3);

    auto *g = p.control<QLabel>(circuit.window, "gPolynomial");
    auto *a = p.control<QLabel>(circuit.window, "aPolynomial");
    QCOMPARE(g->text(), QStringLiteral("g(x) = x<sup>3</sup> + x + 1"));
    QCOMPARE(spoken(g), QStringLiteral("g(x) = x^3 + x + 1"));
    QCOMPARE(a->text(), QStringLiteral("a(x) = x<sup>4</sup> + x"));
    QCOMPARE(spoken(a), QStringLiteral("a(x) = x^4 + x"));

    const Program::Column fed = p.column(circuit.window, "aColumn");
    QCOMPARE(fed.coefficients, (QStringList{"1", "0", "0", "1", "0"}));
    QCOMPARE(fed.marked, 3);
    // The coefficient marked is the one the circuit shows at its input.
    QCOMPARE(p.text(circuit.window, "Label32"), fed.coefficients[4 - fed.marked]);

    const Program::Column out = p.column(circuit.window, "bColumn");
    QCOMPARE(out.coefficients, b);
    QCOMPARE(out.marked, bMarked);
    QCOMPARE(spoken(p.control<QLabel>(circuit.window, "bPolynomial")), bSoFar);
}

void TaskOnScreen::followsTheRun_data()
{
    QTest::addColumn<Program::Circuit>("circuit");
    QTest::addColumn<gf2::Problem>("problem");
    const struct {
        const char *name;
        gf2::Problem problem; // init is 0 or all ones
    } cases[] = {
        {.name = "worked example", .problem = kWorked},
        {.name = "k = n = 10, all ones",
         .problem = {.k = 10, .g = 0b10100110111, .n = 10, .a = 0b10110011101, .init = 0b1111111111}},
        {.name = "k = 1, n = 0", .problem = {.k = 1, .g = 0b11, .n = 0, .a = 0b1}},
        {.name = "a(x) = x^6", .problem = {.k = 2, .g = 0b111, .n = 6, .a = 0b1000000}},
    };
    for (const Program::Circuit &circuit : Program::circuits()) {
        for (const auto &c : cases)
            QTest::addRow("%s: %s", circuit.name, c.name) << circuit << c.problem;
    }
}

// At every press to the end, at every press taken back from there, after a
// new start and after "До конца", the task shows what the model says.
void TaskOnScreen::followsTheRun()
{
    QFETCH(Program::Circuit, circuit);
    QFETCH(gf2::Problem, problem);
    const int presses = expectedRun(circuit.id, problem).presses;
    Program p;
    p.openCircuit(circuit, problem.k, unsigned(problem.g), problem.n, unsigned(problem.a));
    if (problem.init != 0)
        p.choose(circuit.window, circuit.menu.allOnes);
    for (int press = 0; press <= presses; ++press) {
        if (press > 0)
            p.press(circuit.window);
        QCOMPARE(taskMismatch(p, circuit, problem, press), QString());
    }
    QVERIFY(!p.control<QWidget>(circuit.window, "Button1")->isEnabled());
    for (int press = presses - 1; press >= 0; --press) {
        p.choose(circuit.window, CircuitWindow::kStepBackItem);
        QCOMPARE(taskMismatch(p, circuit, problem, press), QString());
    }
    p.press(circuit.window);
    p.choose(circuit.window, CircuitWindow::kRestartItem);
    QCOMPARE(taskMismatch(p, circuit, problem, 0), QString());
    p.choose(circuit.window, CircuitWindow::kToTheEndItem);
    QCOMPARE(taskMismatch(p, circuit, problem, presses), QString());
}

// The set-up shows the task entered, the exit item takes it away, and the
// next pass shows its own, with fewer rows in a narrower window.
void TaskOnScreen::setUpAndExit()
{
    QFETCH(Program::Circuit, circuit);
    Program p;
    p.openCircuit(circuit, 10, 0b10000000001, 10, 0b11111111111);
    Form *window = p.form(circuit.window);
    // The window takes its new size as the event loop lays it out.
    QApplication::processEvents();
    const int wide = window->width();
    const QRect client = window->client()->geometry();
    const gf2::Problem large{.k = 10, .g = 0b10000000001, .n = 10, .a = 0b11111111111};
    QCOMPARE(taskMismatch(p, circuit, large, 0), QString());
    p.press(circuit.window, 5);

    p.choose(circuit.window, circuit.menu.exit);
    for (const char *name : kTaskLabels)
        QVERIFY2(!p.control<QLabel>(circuit.window, name)->isVisibleTo(window), name);
    QCOMPARE(p.column(circuit.window, "aColumn"), Program::Column{});
    QCOMPARE(p.column(circuit.window, "bColumn"), Program::Column{});

    p.enterPolynomials(1, 0b11, 0, 0b1);
    p.click("TForm7", circuit.radio);
    p.click("TForm7", "Button2");
    QCOMPARE(p.visible(), QStringList{circuit.window});
    QCOMPARE(spoken(p.control<QLabel>(circuit.window, "gPolynomial")), QStringLiteral("g(x) = x + 1"));
    QCOMPARE(spoken(p.control<QLabel>(circuit.window, "aPolynomial")), QStringLiteral("a(x) = 1"));
    QCOMPARE(taskMismatch(p, circuit, {.k = 1, .g = 0b11, .n = 0, .a = 0b1}, 0), QString());
    // A result of more than eleven coefficients continues in a second
    // column, which the next pass no longer needs.
    QApplication::processEvents();
    if (expectedRun(circuit.id, large).presses / 2 > 11)
        QVERIFY2(window->width() < wide, qPrintable(QStringLiteral("%1 after %2").arg(window->width()).arg(wide)));
    else
        QCOMPARE(window->width(), wide);
    // The client area, with every designed control, stays where it was.
    QCOMPARE(window->client()->geometry(), client);
}

// The longest run, k = n = 10, at its end: every part of the task lies in
// the window, whole, apart from every other and from the circuit's area.
void TaskOnScreen::longestRunFits()
{
    QFETCH(Program::Circuit, circuit);
    Program p;
    p.openCircuit(circuit, 10, 0b11111111111, 10, 0b11111111111);
    p.pressToTheEnd(circuit.window);
    Form *window = p.form(circuit.window);
    QWidget *central = window->centralWidget();
    const QRect client = placeOf(p, circuit.window, window->client());

    QList<QLabel *> shown;
    for (QLabel *label : central->findChildren<QLabel *>()) {
        if (label->isVisibleTo(window) && !window->client()->isAncestorOf(label))
            shown << label;
    }
    // Three lines, a title and 11 coefficients for a(x), a title and one
    // for each step for b(x).
    const int steps = expectedRun(circuit.id, {.k = 10, .g = 0b11111111111, .n = 10, .a = 0b11111111111}).presses / 2;
    QCOMPARE(shown.size(), 3 + 1 + 11 + 1 + steps);
    for (QLabel *label : shown) {
        const QRect at = placeOf(p, circuit.window, label);
        const QString name = label->objectName().isEmpty() ? label->text() : label->objectName();
        QVERIFY2(central->rect().contains(at), qPrintable(name));
        QVERIFY2(!at.intersects(client), qPrintable(name));
        QVERIFY2(label->sizeHint().width() <= label->width(), qPrintable(name));
        QVERIFY2(label->sizeHint().height() <= label->height(), qPrintable(name));
        for (QLabel *other : shown) {
            if (other != label)
                QVERIFY2(!at.intersects(placeOf(p, circuit.window, other)), qPrintable(name + " and " + other->text()));
        }
    }
    const Program::Column out = p.column(circuit.window, "bColumn");
    QCOMPARE(out.coefficients.size(), steps);
    QCOMPARE(out.marked, 0);

    // The longest powers, x^10 and x^20, keep clear of their coefficients:
    // a line of background between.
    const struct {
        const char *column;
        const char *coefficient;
        bool powerOnTheLeft;
    } longest[] = {
        {.column = "aColumn", .coefficient = "aCoefficient10", .powerOnTheLeft = true},
        {.column = "bColumn", .coefficient = steps > 11 ? "bCoefficient20" : "bCoefficient10", .powerOnTheLeft = false},
    };
    for (const auto &row : longest) {
        const QImage drawn = p.control<QWidget>(circuit.window, row.column)->grab().toImage();
        const QRect digit = p.control<QLabel>(circuit.window, row.coefficient)->geometry();
        const int between = row.powerOnTheLeft ? digit.left() - 1 : digit.right() + 1;
        QCOMPARE(lowestInk(drawn, QRect(between, digit.top(), 1, digit.height())), -1);
        const QRect power = row.powerOnTheLeft ? QRect(QPoint(0, digit.top()), QPoint(between, digit.bottom()))
                                               : QRect(QPoint(between, digit.top()), QPoint(drawn.width() - 1, digit.bottom()));
        QVERIFY2(lowestInk(drawn, power) >= 0, row.coefficient);
    }
}

// The coefficients are written as the circuit writes its bits, in blue in
// the window's font, each on one baseline with its power beside it; the
// lines of the task in the window's font and colour.
void TaskOnScreen::designedLook()
{
    QFETCH(Program::Circuit, circuit);
    Program p;
    p.openCircuit(circuit, 3, kG, 4, kA);
    p.press(circuit.window);
    auto *caption = p.control<QLabel>(circuit.window, "Label33");
    auto *cell = p.control<QLabel>(circuit.window, circuit.contents[0]);
    // The first coefficient fed, and the first given out.
    const QByteArray firstOut = "bCoefficient" + QByteArray::number(expectedRun(circuit.id, kWorked).presses / 2 - 1);
    const struct {
        const char *column;
        const char *coefficient;
        bool powerOnTheLeft;
    } rows[] = {
        {.column = "aColumn", .coefficient = "aCoefficient4", .powerOnTheLeft = true},
        {.column = "bColumn", .coefficient = firstOut.constData(), .powerOnTheLeft = false},
    };
    for (const auto &row : rows) {
        auto *coefficient = p.control<QLabel>(circuit.window, row.coefficient);
        QVERIFY2(!coefficient->text().isEmpty(), row.coefficient);
        QCOMPARE(coefficient->font(), cell->font());
        QCOMPARE(coefficient->palette().color(QPalette::WindowText), QColor(Qt::blue));
        auto *column = p.control<QWidget>(circuit.window, row.column);
        const QImage drawn = column->grab().toImage();
        const QRect digit = coefficient->geometry();
        const QRect power = row.powerOnTheLeft ? QRect(QPoint(0, digit.top()), QPoint(digit.left() - 1, digit.bottom()))
                                               : QRect(QPoint(digit.right() + 1, digit.top()),
                                                       QPoint(drawn.width() - 1, digit.bottom()));
        QCOMPARE(lowestInk(drawn, power), lowestInk(drawn, digit));
    }
    for (const char *name : kTaskLabels) {
        auto *line = p.control<QLabel>(circuit.window, name);
        QCOMPARE(line->font(), caption->font());
        QCOMPARE(line->palette().color(QPalette::WindowText), caption->palette().color(QPalette::WindowText));
    }
}

QTEST_MAIN(TaskOnScreen)
#include "tst_task.moc"

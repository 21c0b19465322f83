// The encoder's window, driven as a student drives it: what only it has.
// The gate and the switch drawn at every press as the control line sets
// them, the worked example of the help, the elements that stand beside the
// last cell, the gates of its standard-cell views at every press, the
// diagram's row of the control line, and a run in "Проверь себя" with its
// report. What it shares with the other circuits the data-driven tests run
// over it.

#include "common/pulsediagram.h"
#include "namedcircuits.h"
#include "pdfreader.h"
#include "program.h"
#include "widgets/returnform.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

namespace {

constexpr unsigned kG = 0b1011;  // x^3 + x + 1
constexpr unsigned kA = 0b1101;  // x^3 + x^2 + 1
const Program::Circuit &kEncoder = Circuits::encoder();
const char *const kWindow = "TForm28";

// The worked example of the help, step by step: the bit fed, cells 1..3
// after the step, the bit given out. The message goes in with the gate open
// and comes out as it is; then three check bits, r(x) = 1, highest first.
struct Step {
    const char *input;
    const char *cells;
    const char *output;
};
constexpr Step kWorked[] = {
    {"1", "110", "1"}, {"1", "101", "1"}, {"0", "100", "0"}, {"1", "100", "1"},
    {"0", "010", "0"}, {"0", "001", "0"}, {"0", "000", "1"},
};

// The elements that follow the control line, in the last cell's set of
// cell k: the gate's blade on its contact or turned away, the switch's blade
// on contact 1 or 2, and the gate's caption that a screen reader hears.
struct LineElements {
    QString closedBlade;
    QString openBlade;
    QString toContact1;
    QString toContact2;
    QString captionOpen;
    QString captionClosed;
};

LineElements lineElements(int k)
{
    const auto named = [k](const char *prefix, int plus) { return QString::fromLatin1(prefix) + QString::number(plus + k); };
    return {.closedBlade = named("Shape", 130),
            .openBlade = named("Shape", 140),
            .toContact1 = named("Shape", 220),
            .toContact2 = named("Shape", 230),
            .captionOpen = named("Label", 101),
            .captionClosed = named("Label", 111)};
}

// The state the window draws: "open, 1" while the gate lets the feedback
// through and the switch passes a(x), "closed, 2" once it is cut; anything
// else names what is drawn.
QString drawnState(Program &p, int k)
{
    const LineElements e = lineElements(k);
    const bool closedBlade = p.element(kWindow, qPrintable(e.closedBlade)).visible;
    const bool openBlade = p.element(kWindow, qPrintable(e.openBlade)).visible;
    const bool contact1 = p.element(kWindow, qPrintable(e.toContact1)).visible;
    const bool contact2 = p.element(kWindow, qPrintable(e.toContact2)).visible;
    const bool captionOpen = p.shows(kWindow, qPrintable(e.captionOpen));
    const bool captionClosed = p.shows(kWindow, qPrintable(e.captionClosed));
    if (closedBlade && !openBlade && contact1 && !contact2 && captionOpen && !captionClosed)
        return QStringLiteral("open, 1");
    if (!closedBlade && openBlade && !contact1 && contact2 && !captionOpen && captionClosed)
        return QStringLiteral("closed, 2");
    return QStringLiteral("blade on the contact %1, turned away %2, on contact 1 %3, on contact 2 %4, captions %5 %6")
        .arg(closedBlade)
        .arg(openBlade)
        .arg(contact1)
        .arg(contact2)
        .arg(captionOpen)
        .arg(captionClosed);
}

QString contents(Program &p, int k)
{
    QString cells;
    for (int cell = 1; cell <= k; ++cell)
        cells += p.text(kWindow, kEncoder.contents[cell - 1]);
    return cells;
}

QString outputBit(Program &p, int k)
{
    return static_cast<CircuitWindow *>(p.form(kWindow))->view().display().outputLabel(k)->text();
}

void leaveView(Program &p, const QByteArray &view)
{
    const auto *form = qobject_cast<ReturnForm *>(p.form(view.constData()));
    QVERIFY(form != nullptr);
    p.choose(view.constData(), qPrintable(form->returnItem()->objectName()));
}

int bit(const QMap<QString, QString> &levels, const char *label)
{
    if (!levels.contains(QLatin1String(label)))
        qFatal("the view shows no %s", label);
    return levels.value(QLatin1String(label)).toInt();
}

} // namespace

class Encoder : public QObject {
    Q_OBJECT

private slots:
    void workedExample();
    void besideTheLastCell_data();
    void besideTheLastCell();
    void hoverColoursTheGateAndTheSwitch();
    void gatesOfEveryViewAtEveryPress_data();
    void gatesOfEveryViewAtEveryPress();
    void diagramRowOfTheControlLine();
    void exerciseAndReport();
};

// g(x) = x^3 + x + 1, a(x) = x^3 + x^2 + 1: the gate open and the switch on
// contact 1 from before the first press until the even press after a_0,
// closed and on contact 2 after it; the message given out as it went in,
// then the check bits; at the end b(x) = x^6 + x^5 + x^3 + 1 and r(x) = 1.
void Encoder::workedExample()
{
    Program p;
    p.openCircuit(kEncoder, 3, kG, 3, kA);
    QCOMPARE(drawnState(p, 3), QStringLiteral("open, 1"));
    QCOMPARE(p.control<QLabel>(kWindow, "Label104")->accessibleName(),
             QStringLiteral("Ключ открыт, переключатель в положении 1"));
    QCOMPARE(p.text(kWindow, "Label92"), QStringLiteral("1")); // g3 on the riser
    for (int step = 1; step <= 7; ++step) {
        p.press(kWindow);
        const Step &expected = kWorked[step - 1];
        const QString at = QStringLiteral("step %1").arg(step);
        QVERIFY2(p.text(kWindow, "Label32") == QLatin1String(expected.input), qPrintable(at));
        QVERIFY2(contents(p, 3) == QLatin1String(expected.cells), qPrintable(at));
        QVERIFY2(outputBit(p, 3) == QLatin1String(expected.output), qPrintable(at));
        QCOMPARE(drawnState(p, 3), step <= 4 ? QStringLiteral("open, 1") : QStringLiteral("closed, 2"));
        p.press(kWindow);
        // The even press after a_0 closes the gate for the check bits.
        QCOMPARE(drawnState(p, 3), step <= 3 ? QStringLiteral("open, 1") : QStringLiteral("closed, 2"));
    }
    QVERIFY(!p.control<QPushButton>(kWindow, "Button1")->isEnabled());
    QCOMPARE(p.control<QLabel>(kWindow, "Label114")->accessibleName(),
             QStringLiteral("Ключ закрыт, переключатель в положении 2"));
    QCOMPARE(p.productTerms(kWindow), (std::vector<int>{6, 5, 3, 0}));
    QCOMPARE(p.remainderTerms(kWindow), std::vector<int>{0});
    QCOMPARE(p.text(kWindow, "Label33"), QStringLiteral("Кодовое слово:"));
    QCOMPARE(p.text(kWindow, "Label34"), QStringLiteral("Проверочные биты:"));
    QCOMPARE(p.control<QLabel>(kWindow, "Label37")->accessibleName(), QStringLiteral("b(x) = x^6 + x^5 + x^3 + 1"));

    // Back a press, before the gate closed: it opens again, and the result
    // goes.
    while (static_cast<CircuitWindow *>(p.form(kWindow))->engine().pressCount() > 7)
        p.choose(kWindow, CircuitWindow::kStepBackItem);
    QCOMPARE(drawnState(p, 3), QStringLiteral("open, 1"));
    QVERIFY(p.productTerms(kWindow).empty());
    p.choose(kWindow, CircuitWindow::kRestartItem);
    QCOMPARE(drawnState(p, 3), QStringLiteral("open, 1"));
}

void Encoder::besideTheLastCell_data()
{
    QTest::addColumn<int>("k");
    QTest::addColumn<unsigned>("g");
    QTest::newRow("k = 1") << 1 << 0b11u;
    QTest::newRow("k = 3") << 3 << kG;
    QTest::newRow("k = 10") << 10 << 0b10000001011u;
}

// The multiplier of g(k), the adder of a(x), the gate and the switch stand
// on and beside the riser of the last cell, a cell step further for every
// cell, and so do the bits fed and given out; nothing of the division's
// riser or multiplier of g(k) is left, and cell 1 takes nothing from the
// left. The whole stays inside the window.
void Encoder::besideTheLastCell()
{
    QFETCH(int, k);
    QFETCH(unsigned, g);
    Program p;
    p.openCircuit(kEncoder, k, g, 1, 0b11);
    const int step = 40 * (k - 1);
    const struct {
        int plus;
        QRect atCell1;
    } shown[] = {
        {110, {32, 32, 41, 1}},   // the feedback line, to the riser
        {120, {72, 32, 1, 9}},    // the gate's contact
        {150, {72, 50, 1, 27}},   // down through the adder of a(x)
        {160, {64, 52, 17, 17}},  // that adder
        {170, {64, 60, 64, 1}},   // a(x) from the right
        {180, {60, 76, 25, 25}},  // the multiplier of g(k)
        {190, {72, 100, 1, 21}},  // the riser from the last cell
        {200, {96, 60, 1, 17}},   // contact 1, on a(x)
        {210, {96, 100, 1, 21}},  // contact 2, on the last cell's output
        {240, {112, 88, 16, 1}},  // the output
    };
    for (const auto &s : shown) {
        const QByteArray name = "Shape" + QByteArray::number(s.plus + k);
        QVERIFY2(p.element(kWindow, name).visible, name.constData());
        QCOMPARE(p.element(kWindow, name).geometry, s.atCell1.translated(step, 0));
    }
    QCOMPARE(p.element(kWindow, "Shape23").geometry, QRect(24, 88, 25, 1));
    for (const char *gone : {"Shape101", "Shape21", "Image12"})
        QVERIFY2(p.drawing(kWindow).element(QLatin1String(gone)) == nullptr, gone);
    // The division's multiplier of g(k) stood on the feedback line after
    // the last cell; there the multiplier of cell 2 would stand.
    if (k == 1)
        QVERIFY(!p.element(kWindow, "Shape3").visible);

    QWidget *client = p.form(kWindow)->client();
    const QLabel *input = p.control<QLabel>(kWindow, "Label32");
    const QLabel *output = static_cast<CircuitWindow *>(p.form(kWindow))->view().display().outputLabel(k);
    QVERIFY(input->isVisible() && output->isVisible());
    const QWidget *view = &static_cast<CircuitWindow *>(p.form(kWindow))->view();
    QCOMPARE(input->pos(), QPoint(131 + step, 54));
    QCOMPARE(output->pos(), QPoint(131 + step, 82));
    QVERIFY(view->rect().contains(input->geometry()));
    QVERIFY(view->rect().contains(output->geometry()));
    QVERIFY(client->rect().contains(view->geometry()));
}

// The pointer on the last cell colours the riser, the gate and the switch
// with it; on a middle cell they stay black.
void Encoder::hoverColoursTheGateAndTheSwitch()
{
    Program p;
    p.openCircuit(kEncoder, 3, kG, 3, kA);
    const LineElements e = lineElements(3);
    const QStringList riser = {e.closedBlade, e.toContact1, QStringLiteral("Shape123"), QStringLiteral("Shape163"),
                               QStringLiteral("Shape183"), QStringLiteral("Shape173")};
    QWidget *client = p.form(kWindow)->client();
    for (const auto &[cell, red] : {std::pair{3, true}, std::pair{2, false}}) {
        QTest::mouseMove(client, QPoint(300, 230));
        QTest::mouseMove(p.control<QWidget>(kWindow, kEncoder.panels[cell - 1]), QPoint(2, 2));
        for (const QString &name : riser)
            QVERIFY2(p.element(kWindow, qPrintable(name)).colour == (red ? QColor(Qt::red) : QColor(Qt::black)),
                     qPrintable(QStringLiteral("cell %1: %2").arg(cell).arg(name)));
    }
    // The gate closes under the pointer: the blade turned away is coloured
    // as the one it replaces.
    QTest::mouseMove(p.control<QWidget>(kWindow, kEncoder.panels[2]), QPoint(3, 3));
    p.press(kWindow, 8);
    QCOMPARE(drawnState(p, 3), QStringLiteral("closed, 2"));
    QCOMPARE(p.element(kWindow, qPrintable(e.openBlade)).colour, QColor(Qt::red));
    QCOMPARE(p.element(kWindow, qPrintable(e.toContact2)).colour, QColor(Qt::red));
}

void Encoder::gatesOfEveryViewAtEveryPress_data()
{
    QTest::addColumn<int>("k");
    QTest::addColumn<unsigned>("g");
    QTest::addColumn<int>("n");
    QTest::addColumn<unsigned>("a");
    QTest::addColumn<bool>("allOnes");
    QTest::newRow("the worked example") << 3 << kG << 3 << kA << false;
    QTest::newRow("one cell, from all ones") << 1 << 0b11u << 2 << 0b101u << true;
    QTest::newRow("four cells, from all ones") << 4 << 0b11001u << 2 << 0b110u << true;
}

// At every press, in the view of every cell: each gate gives what its
// inputs, as the view writes them, make: the XOR of the cell adds its AND
// gate's product to what comes in, which is 0 in cell 1 and the second
// flip-flop of the cell before elsewhere; in the last cell the XOR after
// the gate of g(k) adds the input bit, the gate lets that sum through while
// the control line is 1, the switch passes the input bit or the cell's
// output by it, and the output register holds what the switch passed at
// the step. The flip-flops hold, from the even press, what the XOR gave at
// the odd one. Every view shows one feedback level, and the last one the
// circuit window's output bit and gate, and at the step its input bit.
void Encoder::gatesOfEveryViewAtEveryPress()
{
    QFETCH(int, k);
    QFETCH(unsigned, g);
    QFETCH(int, n);
    QFETCH(unsigned, a);
    QFETCH(bool, allOnes);
    Program p;
    p.openCircuit(kEncoder, k, g, n, a);
    if (allOnes)
        p.choose(kWindow, kEncoder.menu.allOnes);
    std::vector<int> xorBefore(static_cast<std::size_t>(k) + 1);
    for (int press = 1; p.control<QWidget>(kWindow, "Button1")->isEnabled(); ++press) {
        p.press(kWindow);
        const bool odd = press % 2 == 1;
        int feedback = -1;
        int secondFlipFlopBefore = 0;
        for (int cell = 1; cell <= k; ++cell) {
            const QString at = QStringLiteral("press %1, cell %2").arg(press).arg(cell);
            p.click(kWindow, kEncoder.panels[cell - 1]);
            const QByteArray view = p.visible().value(0).toLatin1();
            QCOMPARE(view, QByteArray(cell == k ? "TForm30" : "TForm29"));
            const QMap<QString, QString> levels = p.cellView(view);
            const int incoming = bit(levels, "Label7");
            QVERIFY2(incoming == (cell == 1 ? 0 : secondFlipFlopBefore), qPrintable(at));
            QVERIFY2(bit(levels, "Label5") == (incoming ^ (bit(levels, "Label1") & bit(levels, "Label8"))),
                     qPrintable(at));
            if (!odd) {
                QVERIFY2(bit(levels, "Label3") == xorBefore[cell], qPrintable(at));
                QVERIFY2(bit(levels, "Label4") == xorBefore[cell], qPrintable(at));
            }
            xorBefore[cell] = bit(levels, "Label5");
            QVERIFY2(feedback < 0 || bit(levels, "Label8") == feedback, qPrintable(at));
            feedback = bit(levels, "Label8");
            secondFlipFlopBefore = bit(levels, "Label4");
            if (cell == k) {
                const int input = bit(levels, "Label34");
                const int control = bit(levels, "Label35");
                const int sum = bit(levels, "Label33");
                const int switched = bit(levels, "Label36");
                QVERIFY2(sum == (input ^ (bit(levels, "Label22") & bit(levels, "Label4"))), qPrintable(at));
                QVERIFY2(feedback == (control & sum), qPrintable(at));
                QVERIFY2(switched == (control != 0 ? input : bit(levels, "Label4")), qPrintable(at));
                if (odd)
                    QVERIFY2(bit(levels, "Label20") == switched, qPrintable(at));
                leaveView(p, view);
                // From the even press the input line carries the next bit,
                // while the window shows the one the step took.
                if (odd)
                    QVERIFY2(p.text(kWindow, "Label32").toInt() == input, qPrintable(at));
                QVERIFY2(outputBit(p, k).toInt() == bit(levels, "Label20"), qPrintable(at));
                QCOMPARE(drawnState(p, k), control != 0 ? QStringLiteral("open, 1") : QStringLiteral("closed, 2"));
            } else {
                leaveView(p, view);
            }
        }
    }
}

// Under the flip-flops of the last cell, before the input and the output, a
// row "Ключ" for the control line: high from the first press up to the
// even press after a_0, and so on the report's chart.
void Encoder::diagramRowOfTheControlLine()
{
    Program p;
    p.openCircuit(kEncoder, 3, kG, 3, kA);
    p.pressToTheEnd(kWindow);
    p.choose(kWindow, kEncoder.menu.diagram);
    QCOMPARE(p.visible(), QStringList{kEncoder.diagram});
    Form *diagram = p.form(kEncoder.diagram);
    auto *lastFlipFlop = diagram->findChild<QLabel *>("Label8");
    auto *name = diagram->findChild<QLabel *>("lineLaneLabel");
    auto *input = diagram->findChild<QLabel *>("inputLaneLabel");
    QVERIFY(name && name->isVisible());
    QCOMPARE(name->text(), QStringLiteral("Ключ"));
    QCOMPARE(name->pos(), lastFlipFlop->pos() + QPoint(0, 16));
    QCOMPARE(input->pos(), name->pos() + QPoint(0, 16));
    QCOMPARE(diagram->findChild<QWidget *>("lineLane")->geometry(),
             QRect(16, PulseDiagram::baseLineY(PulseDiagram::lineRow(3)), 521, 1));

    const QImage image = diagram->client()->grab().toImage();
    QString drawn;
    for (int column = 1; column <= 15; ++column) {
        const QRect box = PulseDiagram::pulseBox(PulseDiagram::lineRow(3), column);
        drawn += image.pixelColor(box.center()) == Qt::white ? QLatin1Char('1') : QLatin1Char('0');
    }
    QCOMPARE(drawn, QStringLiteral("111111100000000"));
    // The press numbers stand under the output, the last row.
    QVERIFY(diagram->client()->height()
            >= PulseDiagram::baseLineY(PulseDiagram::inputRow(3, true) + 1) + 2 + PulseDiagram::kNumberHeight);
}

// The worked example in "Проверь себя", every step predicted right, the
// codeword and the check bits written and checked; the report of the run
// holds the steps and the answer, and checks the result.
void Encoder::exerciseAndReport()
{
    Program p;
    p.openCircuit(kEncoder, 3, kG, 3, kA);
    p.choose(kWindow, CircuitWindow::kSelfCheckItem);
    QString before = QStringLiteral("000");
    for (const Step &step : kWorked) {
        for (int cell = 1; cell <= 3; ++cell) {
            if (before[cell - 1] != QLatin1Char(step.cells[cell - 1]))
                p.click(kWindow, kEncoder.panels[cell - 1]);
        }
        if (QLatin1String(step.output) == QLatin1String("1"))
            QTest::mouseClick(static_cast<CircuitWindow *>(p.form(kWindow))->view().display().outputLabel(3),
                              Qt::LeftButton);
        p.press(kWindow, 2);
        before = QLatin1String(step.cells);
    }
    QCOMPARE(p.text(kWindow, CircuitWindow::kScoreLabel), QStringLiteral("Верно: 7 из 7"));
    QVERIFY(p.productTerms(kWindow).empty());
    p.type(kWindow, "productAnswer", QStringLiteral("x^6 + x^5 + x^3 + 1"), false);
    p.type(kWindow, "remainderAnswer", QStringLiteral("1"), false);
    p.click(kWindow, "checkAnswer");
    QCOMPARE(p.control<QLabel>(kWindow, "answerMarks")->accessibleName(),
             QStringLiteral("Ответ: b(x) = x^6 + x^5 + x^3 + 1, верно; r(x) = 1, верно"));
    QCOMPARE(p.productTerms(kWindow), (std::vector<int>{6, 5, 3, 0}));

    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString file = folder.filePath(QStringLiteral("encoder.pdf"));
    p.reportAnswers.student = Student{.name = QStringLiteral("Иванова Мария"), .group = QStringLiteral("ИУ5-31")};
    p.reportAnswers.file = file;
    p.choose(kWindow, "reportSave");
    const QStringList text = PdfReader::lines(file);
    for (const char *line : {"Кодер циклического кода", "Верно: 7 из 7", "b(x) = x6 + x5 + x3 + 1", "r(x) = 1",
                             "Равенство b(x) = x3·a(x) + r(x) выполняется."})
        QVERIFY2(text.contains(QString::fromUtf8(line)), line);
    QVERIFY2(text.filter(QStringLiteral("Ответ")).join(' ').contains(QStringLiteral("верно")),
             qPrintable(text.join('\n')));
}

QTEST_MAIN(Encoder)
#include "tst_encoder.moc"

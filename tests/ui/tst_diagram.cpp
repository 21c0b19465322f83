// The timing-diagram windows: their rows, their set-up for the degree, the
// pulses they draw from a real run, the input and the output under the
// cells, and the press numbers.

#include "common/circuitwindow.h"
#include "common/pulsediagram.h"
#include "common/timingdiagramwindow.h"
#include "core/clockedengine.h"
#include "namedcircuits.h"
#include "program.h"
#include "report/timingchart.h"
#include "widgets/shape.h"

#include <QLabel>
#include <QPainter>
#include <QTest>

namespace {

constexpr unsigned kG = 0b1011;  // x^3 + x + 1
constexpr unsigned kA = 0b10010; // x^4 + x

// Whether the pulse box of a row and column is drawn as a 1: white inside
// and a black left border.
bool pulseAt(const QImage &image, int row, int column)
{
    const QRect box = PulseDiagram::pulseBox(row, column);
    return image.pixelColor(box.center()) == Qt::white && image.pixelColor(box.left(), box.center().y()) == Qt::black;
}

QImage drawn(Form *diagram)
{
    return diagram->client()->grab().toImage();
}

// Whether something is written under a column, in the band of the numbers
// below a row's base line.
bool numberUnder(const QImage &image, int row, int column)
{
    const QRect box = PulseDiagram::pulseBox(row, column);
    const int top = PulseDiagram::baseLineY(row) + 2;
    for (int y = top; y < top + PulseDiagram::kNumberHeight; ++y) {
        for (int x = box.left() + 2; x < box.right() - 1; ++x) {
            if (image.pixelColor(x, y).lightness() < 128)
                return true;
        }
    }
    return false;
}

// The rows and lines the designed height leaves room for, and the input,
// the output and the press numbers under them.
constexpr int kBelowCells = 48;

} // namespace

class Diagram : public QObject {
    Q_OBJECT

private slots:
    void rows_data();
    void rows();
    void setUpFollowsTheDegree();
    void drawsTheRecordedLevels_data();
    void drawsTheRecordedLevels();
    void longestRunFitsTheLines();
    void pressNumbersStandApart();
    void inputAndOutput_data();
    void inputAndOutput();
    void reportDrawsTheWindowsDiagram_data();
    void reportDrawsTheWindowsDiagram();
};

void Diagram::rows_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("line");
    QTest::addColumn<QRect>("labelGeometry");
    QTest::addColumn<QRect>("lineGeometry");

    QTest::newRow("TForm14 G1") << "TForm14" << 0 << "Label1" << "G1" << "Shape1" << QRect(408, 8, 14, 13)
                                << QRect(16, 16, 385, 1);
    QTest::newRow("TForm18 G2") << "TForm18" << 1 << "Label2" << "G2" << "Shape2" << QRect(552, 24, 14, 13)
                                << QRect(16, 32, 521, 1);
    QTest::newRow("TForm17 TT1.1") << "TForm17" << 2 << "Label3" << "TT1.1" << "Shape3" << QRect(536, 40, 29, 13)
                                   << QRect(16, 48, 513, 1);
    QTest::newRow("TForm17 TT1.2") << "TForm17" << 3 << "Label4" << "TT1.2" << "Shape5" << QRect(536, 56, 29, 13)
                                   << QRect(16, 64, 513, 1);
    QTest::newRow("TForm14 TT2.1") << "TForm14" << 4 << "Label5" << "TT2.1" << "Shape6" << QRect(408, 72, 29, 13)
                                   << QRect(16, 80, 385, 1);
    QTest::newRow("TForm18 TT10.2") << "TForm18" << 21 << "Label22" << "TT10.2" << "Shape23"
                                    << QRect(544, 344, 35, 13) << QRect(16, 352, 521, 1);
}

void Diagram::rows()
{
    QFETCH(QString, window);
    QFETCH(int, row);
    QFETCH(QString, label);
    QFETCH(QString, caption);
    QFETCH(QString, line);
    QFETCH(QRect, labelGeometry);
    QFETCH(QRect, lineGeometry);

    Program p;
    Form *diagram = p.form(window.toLatin1());
    auto *l = diagram->findChild<QLabel *>(label);
    auto *s = diagram->findChild<Shape *>(line);
    QVERIFY(l && s);
    QCOMPARE(l->text(), caption);
    QCOMPARE(l->pos(), labelGeometry.topLeft());
    QVERIFY(l->width() <= labelGeometry.width() + 2);
    QCOMPARE(s->geometry(), lineGeometry);
    QCOMPARE(s->penColour(), QColor(Qt::black));
    // Only G1 and G2 before any set-up.
    QCOMPARE(l->isVisibleTo(diagram), row < 2);
    QCOMPARE(s->isVisibleTo(diagram), row < 2);
}

void Diagram::setUpFollowsTheDegree()
{
    Program p;
    p.openCircuit(Circuits::mult1(), 10, 0b10000000001, 1, 0b11);
    Form *diagram = p.form("TForm18");
    QCOMPARE(diagram->outerHeight(), 415 + kBelowCells);
    QVERIFY(diagram->findChild<QLabel *>("Label22")->isVisibleTo(diagram));
    QCOMPARE(diagram->findChild<QLabel *>("inputLaneLabel")->pos(), QPoint(544, 8 + 16 * 22));
    QCOMPARE(diagram->findChild<Shape *>("outputLane")->geometry(), QRect(16, 16 * 24, 521, 1));

    // The exit item hides the rows again and leaves the height; the next
    // pass with a smaller degree shows fewer rows in a lower window.
    p.choose("TForm4", Circuits::mult1().menu.exit);
    for (const char *hidden : {"Label3", "inputLaneLabel", "inputLane", "outputLaneLabel", "outputLane"})
        QVERIFY2(!diagram->findChild<QWidget *>(hidden)->isVisibleTo(diagram), hidden);
    QCOMPARE(diagram->outerHeight(), 415 + kBelowCells);

    p.enterPolynomials(2, 0b100, 0, 0b1);
    p.click("TForm7", "Button2");
    QCOMPARE(p.visible(), QStringList{"TForm4"});
    QCOMPARE(diagram->outerHeight(), 173 + kBelowCells);
    for (const char *shown : {"Label3", "Shape3", "Label4", "Shape5", "Label5", "Shape6", "Label6", "Shape7",
                              "inputLaneLabel", "inputLane", "outputLaneLabel", "outputLane"})
        QVERIFY2(diagram->findChild<QWidget *>(shown)->isVisibleTo(diagram), shown);
    for (const char *hidden : {"Label7", "Shape8", "Label22", "Shape23"})
        QVERIFY2(!diagram->findChild<QWidget *>(hidden)->isVisibleTo(diagram), hidden);
    // The input and the output take the places of the rows of cell 3.
    QCOMPARE(diagram->findChild<QLabel *>("inputLaneLabel")->pos(), QPoint(544, 8 + 16 * 6));
    QCOMPARE(diagram->findChild<Shape *>("inputLane")->geometry(), QRect(16, 16 * 7, 521, 1));
    QCOMPARE(diagram->findChild<QLabel *>("outputLaneLabel")->pos(), QPoint(544, 8 + 16 * 7));
    QCOMPARE(diagram->findChild<Shape *>("outputLane")->geometry(), QRect(16, 16 * 8, 521, 1));
}

void Diagram::drawsTheRecordedLevels_data()
{
    Program::addCircuitRows();
}

void Diagram::drawsTheRecordedLevels()
{
    QFETCH(Program::Circuit, circuit);

    Program p;
    p.openCircuit(circuit, 3, kG, 4, kA);
    auto *window = static_cast<CircuitWindow *>(p.form(circuit.window));
    p.press(circuit.window, 7);
    p.choose(circuit.window, circuit.menu.diagram);
    Form *d = p.form(circuit.diagram);
    QCOMPARE(p.visible(), QStringList{circuit.diagram});

    // Drawn as soon as it is shown, and the same after a mouse move.
    const QImage shown = drawn(d);
    QTest::mouseMove(d->client(), QPoint(200, 100));
    const QImage moved = drawn(d);
    QCOMPARE(shown, moved);

    const SignalHistory &h = window->engine().history();
    for (int column = 1; column <= 8; ++column) {
        for (int row = 0; row < 8; ++row) {
            const bool high = row == 0       ? h.g1(column)
                              : row == 1     ? h.g2(column)
                              : row % 2 == 0 ? h.tt1(row / 2, column)
                                             : h.tt2(row / 2, column);
            const bool expected = column <= 7 && row < 2 + 2 * 3 && high;
            QVERIFY2(pulseAt(shown, row, column) == expected,
                     qPrintable(QStringLiteral("row %1, column %2").arg(row).arg(column)));
        }
    }
    // Cell 1 took a_4 = 1 at step 1: its first flip-flop rises at press 1,
    // its second half a period later, at press 2.
    if (QByteArray(circuit.window) == Circuits::division().window) {
        QVERIFY(pulseAt(shown, 2, 1));
        QVERIFY(!pulseAt(shown, 3, 1));
        QVERIFY(pulseAt(shown, 2, 2));
        QVERIFY(pulseAt(shown, 3, 2));
    }
}

void Diagram::longestRunFitsTheLines()
{
    Program p;
    p.openCircuit(Circuits::mult2(), 10, 0b11111111111, 10, 0b11111111111);
    auto *circuit = static_cast<CircuitWindow *>(p.form("TForm3"));
    p.pressToTheEnd("TForm3");
    QCOMPARE(circuit->engine().history().count(), 42);
    p.choose("TForm3", Circuits::mult2().menu.diagram);
    const QRect last = PulseDiagram::pulseBox(0, 42);
    QCOMPARE(last.right(), 16 + 12 * 41 + 11);
    QVERIFY(last.right() < 16 + 513);
    const QImage image = drawn(p.form("TForm17"));
    QVERIFY(pulseAt(image, 0, 41));

    // The press numbers stand under the output, the last row, inside the
    // window: 42 of them.
    const int output = PulseDiagram::inputRow(10) + 1;
    for (int column = 1; column <= 43; ++column)
        QVERIFY2(numberUnder(image, output, column) == (column <= 42), qPrintable(QString::number(column)));
    QVERIFY(PulseDiagram::baseLineY(output) + 2 + PulseDiagram::kNumberHeight <= image.height());
    auto *name = p.form("TForm17")->findChild<QLabel *>("outputLaneLabel");
    QVERIFY(name->geometry().right() < p.form("TForm17")->client()->width());
}

// Between the numbers of neighbouring presses, two digits each from 10 on,
// a gap of silver wide enough to read them apart.
void Diagram::pressNumbersStandApart()
{
    Program p;
    p.openCircuit(Circuits::mult1(), 10, 0b11111111111, 10, 0b11111111111);
    QCOMPARE(p.pressToTheEnd("TForm4"), 42);
    p.choose("TForm4", Circuits::mult1().menu.diagram);
    const QImage image = drawn(p.form("TForm18"));
    const int top = PulseDiagram::baseLineY(PulseDiagram::inputRow(10) + 1) + 2;
    auto inked = [&](int x) {
        for (int y = top; y < top + PulseDiagram::kNumberHeight; ++y) {
            // Whatever stands out from the silver, as a reader sees it.
            if (image.pixelColor(x, y).lightness() < 0xC0 - 0x18)
                return true;
        }
        return false;
    };
    for (int column = 1; column < 42; ++column) {
        // The widest gap between the middles of the two columns.
        int gap = 0;
        int blank = 0;
        for (int x = PulseDiagram::pulseBox(0, column).center().x();
             x <= PulseDiagram::pulseBox(0, column + 1).center().x(); ++x) {
            blank = inked(x) ? 0 : blank + 1;
            gap = std::max(gap, blank);
        }
        QVERIFY2(gap >= 3,
                 qPrintable(QStringLiteral("%1 and %2: %3 pixels apart").arg(column).arg(column + 1).arg(gap)));
    }
}

void Diagram::inputAndOutput_data()
{
    Program::addCircuitRows();
}

// Under the flip-flops of the last cell, the input the circuit was fed and
// its output, press by press as the circuit window showed them, named at
// the right like every row, and the number of each press under its column.
void Diagram::inputAndOutput()
{
    QFETCH(Program::Circuit, circuit);
    Program p;
    p.openCircuit(circuit, 3, kG, 4, kA);
    auto *window = static_cast<CircuitWindow *>(p.form(circuit.window));
    QString inputs;
    QString outputs;
    for (int press = 1; press <= 9; ++press) {
        p.press(circuit.window);
        inputs += p.text(circuit.window, "Label32");
        outputs += window->view().display().outputLabel(3)->text();
    }
    p.choose(circuit.window, circuit.menu.diagram);
    Form *d = p.form(circuit.diagram);
    const QImage image = drawn(d);
    const int input = PulseDiagram::inputRow(3);
    QString drawnInputs;
    QString drawnOutputs;
    for (int column = 1; column <= 9; ++column) {
        drawnInputs += pulseAt(image, input, column) ? QLatin1Char('1') : QLatin1Char('0');
        drawnOutputs += pulseAt(image, input + 1, column) ? QLatin1Char('1') : QLatin1Char('0');
    }
    QCOMPARE(drawnInputs, inputs);
    QCOMPARE(drawnOutputs, outputs);
    QVERIFY(!pulseAt(image, input, 10));

    auto *inputLabel = d->findChild<QLabel *>("inputLaneLabel");
    auto *outputLabel = d->findChild<QLabel *>("outputLaneLabel");
    QCOMPARE(inputLabel->text(), QStringLiteral("Вход"));
    QCOMPARE(outputLabel->text(), QStringLiteral("Выход"));
    // At the left of the flip-flops' names, a row lower each.
    auto *lastFlipFlop = d->findChild<QLabel *>("Label8");
    QCOMPARE(inputLabel->pos(), lastFlipFlop->pos() + QPoint(0, 16));
    QCOMPARE(outputLabel->pos(), lastFlipFlop->pos() + QPoint(0, 32));
    QCOMPARE(inputLabel->font(), lastFlipFlop->font());

    for (int column = 1; column <= 10; ++column)
        QVERIFY2(numberUnder(image, input + 1, column) == (column <= 9), qPrintable(QString::number(column)));
}

void Diagram::reportDrawsTheWindowsDiagram_data()
{
    QTest::addColumn<Program::Circuit>("circuit");
    QTest::addColumn<int>("presses"); // -1: to the end
    for (const Program::Circuit &c : Program::circuits()) {
        QTest::addRow("%s, press 7", c.name) << c << 7;
        QTest::addRow("%s, end", c.name) << c << -1;
    }
}

// The chart of a report draws, over the columns, what the diagram window
// shows: every row of the cells, the input and the output under them, and
// the press numbers, pixel for pixel.
void Diagram::reportDrawsTheWindowsDiagram()
{
    QFETCH(Program::Circuit, circuit);
    QFETCH(int, presses);
    Program p;
    p.openCircuit(circuit, 3, kG, 4, kA);
    if (presses < 0)
        p.pressToTheEnd(circuit.window);
    else
        p.press(circuit.window, presses);
    p.choose(circuit.window, circuit.menu.diagram);
    const QImage shown = drawn(p.form(circuit.diagram)).convertToFormat(QImage::Format_RGB32);

    const SignalHistory &history = static_cast<CircuitWindow *>(p.form(circuit.window))->engine().history();
    const TimingChart chart(history, 3, TimingChart::Rows::CellsInputAndOutput);
    QImage report(chart.size(), QImage::Format_RGB32);
    QPainter painter(&report);
    chart.paint(painter);
    painter.end();

    // From the left edge to the end of the last column, from the top to
    // under the numbers.
    const QRect columns(QPoint(0, 0), QPoint(PulseDiagram::pulseBox(0, history.count()).right(),
                                             PulseDiagram::baseLineY(PulseDiagram::inputRow(3) + 1) + 2
                                                 + PulseDiagram::kNumberHeight - 1));
    QVERIFY(report.rect().contains(columns));
    QVERIFY(shown.rect().contains(columns));
    QCOMPARE(report.copy(columns), shown.copy(columns));
}

QTEST_MAIN(Diagram)
#include "tst_diagram.moc"

// The standard-cell views of the three circuits, as a student opens them: a
// circuit run for some presses of "Шаг", a cell clicked, and the levels the
// view shows read off its labels. Each view returns to its circuit window.

#include "common/standardcellview.h"
#include "namedcircuits.h"
#include "program.h"
#include "widgets/returnform.h"

#include <QAction>
#include <QLabel>
#include <QTest>

#include <algorithm>
#include <vector>

namespace {

// Labels and the texts they show, in the order listed.
using Levels = QList<QPair<QString, QString>>;
// Controls the view shows (true) or hides (false).
using Visibility = QList<QPair<QString, bool>>;

struct ViewCase {
    const Program::Circuit *circuit = nullptr;
    int k = 0;
    unsigned g = 0;
    int n = 0;
    unsigned a = 0;
    bool allOnes = false; // the all-ones initial contents chosen before the run
    int presses = 0;
    int cell = 0; // clicked on its panel
    const char *view = nullptr;
    Levels levels;
    Visibility visibility = {};
};

constexpr unsigned kG = 0b1011; // x^3 + x + 1

const ViewCase kCellViews[] = {
    // x^4 + x by x^3 + x + 1: press 7 feeds a_1 with cell 3 holding 1, which
    // is put out and fed back. At press 8 T32 has taken the new 0 of cell 3,
    // so the feedback line reads 0, and the output register holds the 1.
    {.circuit = &Circuits::division(), .k = 3, .g = kG, .n = 4, .a = 0b10010, .presses = 7, .cell = 1,
     .view = "TForm12",
     .levels = {{"Label22", "T11"}, {"Label23", "T12"}, {"Label7", "1"}, {"Label8", "1"}, {"Label1", "1"},
                {"Label5", "0"}, {"Label3", "0"}, {"Label4", "0"}, {"Label6", "1"}, {"Label2", "0"}}},
    {.circuit = &Circuits::division(), .k = 3, .g = kG, .n = 4, .a = 0b10010, .presses = 7, .cell = 3,
     .view = "TForm13",
     .levels = {{"Label28", "T31"}, {"Label29", "T32"}, {"Label7", "0"}, {"Label8", "1"}, {"Label1", "0"},
                {"Label5", "0"}, {"Label3", "0"}, {"Label4", "1"}, {"Label22", "1"}, {"Label20", "1"},
                {"Label6", "1"}, {"Label2", "0"}}},
    {.circuit = &Circuits::division(), .k = 3, .g = kG, .n = 4, .a = 0b10010, .presses = 8, .cell = 3,
     .view = "TForm13",
     .levels = {{"Label28", "T31"}, {"Label29", "T32"}, {"Label7", "1"}, {"Label8", "0"}, {"Label1", "0"},
                {"Label5", "1"}, {"Label3", "0"}, {"Label4", "0"}, {"Label22", "1"}, {"Label20", "1"},
                {"Label6", "0"}, {"Label2", "1"}}},
    {.circuit = &Circuits::division(), .k = 3, .g = kG, .n = 4, .a = 0b10010, .presses = 8, .cell = 2,
     .view = "TForm12",
     .levels = {{"Label22", "T21"}, {"Label23", "T22"}, {"Label7", "0"}, {"Label8", "0"}, {"Label1", "1"},
                {"Label5", "0"}, {"Label3", "1"}, {"Label4", "1"}, {"Label6", "0"}, {"Label2", "1"}}},
    // The flip-flops of cell 10 and cell 9 by their two-digit names.
    {.circuit = &Circuits::division(), .k = 10, .g = 0b10000001011, .n = 0, .a = 1, .presses = 1, .cell = 10,
     .view = "TForm13", .levels = {{"Label28", "T10.1"}, {"Label29", "T10.2"}}},
    {.circuit = &Circuits::division(), .k = 10, .g = 0b10000001011, .n = 0, .a = 1, .presses = 1, .cell = 9,
     .view = "TForm12", .levels = {{"Label22", "T91"}}},

    // k = 1 has a view of its own. The output register hangs on C1 with
    // TT11: it takes the output bit of the step at the odd press and holds
    // it through the even press.
    {.circuit = &Circuits::mult1(), .k = 1, .g = 0b11, .n = 0, .a = 1, .presses = 1, .cell = 1, .view = "TForm16",
     .levels = {{"Label16", "1"}, {"Label10", "1"}, {"Label12", "1"}, {"Label14", "1"}, {"Label13", "0"},
                {"Label11", "1"}, {"Label15", "1"}, {"Label17", "0"}, {"Label21", "1"}}},
    {.circuit = &Circuits::mult1(), .k = 1, .g = 0b11, .n = 0, .a = 1, .presses = 2, .cell = 1, .view = "TForm16",
     .levels = {{"Label16", "0"}, {"Label10", "1"}, {"Label12", "1"}, {"Label14", "1"}, {"Label13", "1"},
                {"Label11", "1"}, {"Label15", "0"}, {"Label17", "1"}, {"Label21", "1"}}},
    // (1 + x + x^3)(1 + x). The view of cells 2..10 shows the output
    // register for the last cell only.
    {.circuit = &Circuits::mult1(), .k = 3, .g = kG, .n = 1, .a = 0b11, .presses = 3, .cell = 2, .view = "TForm8",
     .levels = {{"Label20", "TT21"}, {"Label19", "TT22"}, {"Label8", "1"}, {"Label11", "1"}, {"Label10", "1"},
                {"Label9", "0"}, {"Label7", "1"}, {"Label13", "1"}, {"Label12", "1"}, {"Label14", "0"}},
     .visibility = {{"Panel5", false}, {"Label18", false}}},
    {.circuit = &Circuits::mult1(), .k = 3, .g = kG, .n = 1, .a = 0b11, .presses = 4, .cell = 3, .view = "TForm8",
     .levels = {{"Label20", "TT31"}, {"Label19", "TT32"}, {"Label8", "1"}, {"Label11", "1"}, {"Label10", "0"},
                {"Label9", "0"}, {"Label7", "1"}, {"Label13", "1"}, {"Label12", "0"}, {"Label14", "1"},
                {"Label18", "1"}},
     .visibility = {{"Panel5", true}}},
    // At the step that feeds a0 the input line carries a0, which the XOR
    // gate adds; from the even press after it the line reads 0.
    {.circuit = &Circuits::mult1(), .k = 3, .g = kG, .n = 1, .a = 0b11, .presses = 3, .cell = 1, .view = "TForm5",
     .levels = {{"Label16", "1"}, {"Label10", "1"}, {"Label12", "0"}, {"Label14", "1"}, {"Label13", "1"},
                {"Label11", "1"}, {"Label15", "1"}, {"Label17", "0"}}},
    {.circuit = &Circuits::mult1(), .k = 3, .g = kG, .n = 1, .a = 0b11, .presses = 4, .cell = 1, .view = "TForm5",
     .levels = {{"Label16", "0"}, {"Label10", "1"}, {"Label12", "0"}, {"Label14", "1"}, {"Label13", "1"},
                {"Label11", "0"}, {"Label15", "0"}, {"Label17", "1"}}},
    // a10 and a9 have reached cells 10 and 9 by step 10; step 11 weighs
    // a10 in cell 10 by g0 and moves a9 on into it.
    {.circuit = &Circuits::mult1(), .k = 10, .g = 0b10000000001, .n = 10, .a = 0b11000000000, .presses = 22,
     .cell = 10, .view = "TForm8",
     .levels = {{"Label20", "TT10.1"}, {"Label19", "TT10.2"}, {"Label8", "1"}, {"Label11", "0"}, {"Label10", "1"},
                {"Label9", "1"}, {"Label7", "0"}, {"Label13", "1"}, {"Label12", "0"}, {"Label14", "1"},
                {"Label18", "1"}},
     .visibility = {{"Panel5", true}}},

    // k = 1 from content 1: at the step the flip-flops hold it, the adder
    // gives 1 + g1·a1 = 0, and the register takes that output bit.
    {.circuit = &Circuits::mult2(), .k = 1, .g = 0b11, .n = 1, .a = 0b11, .allOnes = true, .presses = 1, .cell = 1,
     .view = "TForm15",
     .levels = {{"Label1", "1"}, {"Label2", "0"}, {"Label18", "0"}, {"Label7", "1"}, {"Label8", "1"},
                {"Label6", "1"}, {"Label3", "1"}, {"Label4", "1"}, {"Label5", "0"}, {"Label22", " TT11"},
                {"Label23", " TT12"}}},
    // After it the flip-flops hold g0·a1 = 1, the adder adds g1·a1, with a1
    // still on the input line: 1 + 1 = 0; the register holds the output
    // bit 1.
    {.circuit = &Circuits::mult2(), .k = 1, .g = 0b11, .n = 1, .a = 0b10, .presses = 2, .cell = 1, .view = "TForm15",
     .levels = {{"Label1", "0"}, {"Label2", "1"}, {"Label18", "1"}, {"Label7", "1"}, {"Label8", "1"},
                {"Label6", "1"}, {"Label3", "1"}, {"Label4", "1"}, {"Label5", "0"}}},
    // (1 + x + x^3)(1 + x), step 2 feeding a0 = 1 into cells 1, 1, 0.
    {.circuit = &Circuits::mult2(), .k = 3, .g = kG, .n = 1, .a = 0b11, .presses = 3, .cell = 1, .view = "TForm9",
     .levels = {{"Label1", "1"}, {"Label2", "0"}, {"Label7", "1"}, {"Label8", "1"}, {"Label6", "1"},
                {"Label3", "1"}, {"Label4", "1"}, {"Label5", "0"}, {"Label18", " TT11"}, {"Label19", " TT12"}}},
    {.circuit = &Circuits::mult2(), .k = 3, .g = kG, .n = 1, .a = 0b11, .presses = 2, .cell = 2, .view = "TForm10",
     .levels = {{"Label18", "TT21"}, {"Label9", "TT22"}, {"Label7", "0"}, {"Label2", "1"}, {"Label1", "0"},
                {"Label3", "1"}, {"Label4", "1"}, {"Label8", "0"}, {"Label5", "1"}, {"Label6", "1"}}},
    // 1 + x^2 times 1 from all-ones contents: step 2 feeds 0 and puts out
    // the 1 of cell 2, which the register takes with the step.
    {.circuit = &Circuits::mult2(), .k = 2, .g = 0b101, .n = 0, .a = 1, .allOnes = true, .presses = 3, .cell = 2,
     .view = "TForm11",
     .levels = {{"Label21", "TT21"}, {"Label22", "TT22"}, {"Label7", "1"}, {"Label2", "0"}, {"Label9", "1"},
                {"Label1", "1"}, {"Label3", "1"}, {"Label4", "1"}, {"Label5", "1"}, {"Label6", "0"},
                {"Label8", "1"}}},
    {.circuit = &Circuits::mult2(), .k = 2, .g = 0b101, .n = 0, .a = 1, .allOnes = true, .presses = 4, .cell = 2,
     .view = "TForm11",
     .levels = {{"Label7", "0"}, {"Label2", "1"}, {"Label9", "1"}, {"Label1", "0"}, {"Label3", "1"},
                {"Label4", "1"}, {"Label5", "1"}, {"Label6", "0"}, {"Label8", "1"}}},
    {.circuit = &Circuits::mult2(), .k = 10, .g = 0b10000000001, .n = 0, .a = 1, .presses = 1, .cell = 10,
     .view = "TForm11",
     .levels = {{"Label21", "TT10.1"}, {"Label22", "TT10.2"}, {"Label7", "1"}, {"Label2", "0"}, {"Label9", "1"},
                {"Label1", "0"}, {"Label3", "0"}, {"Label4", "0"}, {"Label5", "1"}, {"Label6", "1"},
                {"Label8", "1"}}},
};

// Opens the view of a cell as the user does, by a click on its panel, and
// gives its name; returning is left to the caller.
QByteArray openView(Program &p, const Program::Circuit &circuit, int cell)
{
    p.click(circuit.window, circuit.panels[cell - 1]);
    return p.visible().value(0).toLatin1();
}

void leaveView(Program &p, const QByteArray &view)
{
    const auto *form = qobject_cast<ReturnForm *>(p.form(view.constData()));
    QVERIFY(form != nullptr);
    p.choose(view.constData(), qPrintable(form->returnItem()->objectName()));
}

// The black wires of a view joined to the one through a point, each to the
// next where they share a pixel. Clock lines are green and cross others
// unjoined.
std::vector<QRect> wiresJoinedAt(const Drawing &wires, QPoint at)
{
    std::vector<QRect> all;
    for (int i = 0; i < wires.count(); ++i) {
        const Drawing::Element &e = wires.at(i);
        if (e.visible && e.colour == QColor(Qt::black))
            all.push_back(e.geometry);
    }
    std::vector<QRect> joined;
    std::vector<bool> taken(all.size());
    for (std::size_t i = 0; i < all.size(); ++i) {
        if (all[i].contains(at)) {
            joined.push_back(all[i]);
            taken[i] = true;
        }
    }
    for (std::size_t next = 0; next < joined.size(); ++next) {
        for (std::size_t i = 0; i < all.size(); ++i) {
            if (!taken[i] && all[i].intersects(joined[next])) {
                joined.push_back(all[i]);
                taken[i] = true;
            }
        }
    }
    return joined;
}

// Whether one of the wires leaves the box at its right edge.
bool leavesBox(const std::vector<QRect> &wires, const QRect &box)
{
    const QRect rightEdge(box.right(), box.top(), 1, box.height());
    return std::ranges::any_of(wires, [&](const QRect &wire) { return wire.intersects(rightEdge); });
}

} // namespace

Q_DECLARE_METATYPE(ViewCase)

class CellViews : public QObject {
    Q_OBJECT

private slots:
    void levels_data();
    void levels();
    void outputRegisterFollowsC1_data();
    void outputRegisterFollowsC1();
    void mult1NeighboursAgreeOnTheWireBetweenThem_data();
    void mult1NeighboursAgreeOnTheWireBetweenThem();
};

void CellViews::levels_data()
{
    QTest::addColumn<ViewCase>("cellView");
    for (const ViewCase &v : kCellViews) {
        const QString name = QStringLiteral("%1, cell %2 of %3, press %4")
                                 .arg(QLatin1String(v.circuit->name))
                                 .arg(v.cell)
                                 .arg(v.k)
                                 .arg(v.presses);
        QTest::newRow(qPrintable(name)) << v;
    }
}

void CellViews::levels()
{
    QFETCH(ViewCase, cellView);
    const Program::Circuit &circuit = *cellView.circuit;
    Program p;
    p.openCircuit(circuit, cellView.k, cellView.g, cellView.n, cellView.a);
    if (cellView.allOnes)
        p.choose(circuit.window, circuit.menu.allOnes);
    p.press(circuit.window, cellView.presses);
    p.click(circuit.window, circuit.panels[cellView.cell - 1]);
    QCOMPARE(p.visible(), QStringList{cellView.view});

    // Compared as "label=text", so that a failure names the label.
    const QMap<QString, QString> shown = p.cellView(cellView.view);
    QStringList expected;
    QStringList actual;
    for (const auto &[label, level] : cellView.levels) {
        expected << label + QLatin1Char('=') + level;
        actual << label + QLatin1Char('=') + shown.value(label, QStringLiteral("(not shown)"));
    }
    QCOMPARE(actual, expected);
    for (const auto &[control, visible] : cellView.visibility)
        QVERIFY2(p.shows(cellView.view, qPrintable(control)) == visible, qPrintable(control));

    const auto *view = qobject_cast<ReturnForm *>(p.form(cellView.view));
    QVERIFY(view != nullptr);
    p.choose(cellView.view, qPrintable(view->returnItem()->objectName()));
    QCOMPARE(p.visible(), QStringList{circuit.window});
}

void CellViews::outputRegisterFollowsC1_data()
{
    QTest::addColumn<Program::Circuit>("circuit");
    QTest::addColumn<int>("k");
    QTest::addColumn<unsigned>("g");
    QTest::addColumn<int>("n");
    QTest::addColumn<unsigned>("a");
    QTest::addColumn<QByteArray>("view");
    QTest::addColumn<QByteArray>("outputRegister");

    const Program::Circuit &division = Circuits::division();
    const Program::Circuit &mult1 = Circuits::mult1();
    const Program::Circuit &mult2 = Circuits::mult2();
    // x^4 + x by x^3 + x + 1, and (x^3 + x + 1)(x + 1); with one cell,
    // x^3 + x + 1 by and times x + 1.
    QTest::newRow("division, last of 3") << division << 3 << kG << 4 << 0b10010u << QByteArray("TForm13")
                                         << QByteArray("Label20");
    QTest::newRow("division, only cell") << division << 1 << 0b11u << 3 << 0b1011u << QByteArray("TForm13")
                                         << QByteArray("Label20");
    QTest::newRow("mult 1, last of 3") << mult1 << 3 << kG << 1 << 0b11u << QByteArray("TForm8")
                                       << QByteArray("Label18");
    QTest::newRow("mult 1, only cell") << mult1 << 1 << 0b11u << 3 << 0b1011u << QByteArray("TForm16")
                                       << QByteArray("Label21");
    QTest::newRow("mult 2, last of 3") << mult2 << 3 << kG << 1 << 0b11u << QByteArray("TForm11")
                                       << QByteArray("Label9");
    QTest::newRow("mult 2, only cell") << mult2 << 1 << 0b11u << 3 << 0b1011u << QByteArray("TForm15")
                                       << QByteArray("Label18");
}

// The register after the last cell hangs on C1 with the first flip-flops:
// from each odd press on it shows the output bit of that step, the bit the
// circuit window shows as its output, through the even press after it.
void CellViews::outputRegisterFollowsC1()
{
    QFETCH(Program::Circuit, circuit);
    QFETCH(int, k);
    QFETCH(unsigned, g);
    QFETCH(int, n);
    QFETCH(unsigned, a);
    QFETCH(QByteArray, view);
    QFETCH(QByteArray, outputRegister);
    Program p;
    p.openCircuit(circuit, k, g, n, a);
    const QLabel *output = static_cast<CircuitWindow *>(p.form(circuit.window))->view().display().outputLabel(k);

    QStringList outputs, registers;
    while (p.control<QWidget>(circuit.window, "Button1")->isEnabled()) {
        p.press(circuit.window);
        outputs << output->text();
        QCOMPARE(openView(p, circuit, k), view);
        registers << p.text(view.constData(), outputRegister.constData());
        leaveView(p, view);
    }
    QCOMPARE(registers, outputs);
    QVERIFY2(outputs.contains(QStringLiteral("1")), "a run that puts out a 1");
}

void CellViews::mult1NeighboursAgreeOnTheWireBetweenThem_data()
{
    QTest::addColumn<bool>("allOnes");
    QTest::newRow("from zero") << false;
    QTest::newRow("from all ones") << true;
}

// In multiplication 1 the wire to the next cell leaves the second
// flip-flop: in the view of a cell it runs from the output of TTi.2 to the
// right edge, joined to nothing of TTi.1, and the level written on it is
// the level the view of the next cell shows coming in, at every press.
void CellViews::mult1NeighboursAgreeOnTheWireBetweenThem()
{
    QFETCH(bool, allOnes);
    // The link leaves a view at its right edge where the next view takes it
    // in at its left edge, and carries the level of the second flip-flop.
    const QPoint leaves(288, 160);
    const struct {
        const char *view;
        const char *secondFlipFlop;
    } outgoing[] = {{"TForm5", "Label13"}, {"TForm8", "Label9"}};
    const char *const incoming = "Label11"; // in TForm8

    const Program::Circuit &circuit = Circuits::mult1();
    const int k = 4;
    Program p;
    p.openCircuit(circuit, k, 0b11011, 3, 0b1011);
    if (allOnes)
        p.choose(circuit.window, circuit.menu.allOnes);
    for (int press = 1; p.control<QWidget>(circuit.window, "Button1")->isEnabled(); ++press) {
        p.press(circuit.window);
        for (int cell = 1; cell < k; ++cell) {
            const QByteArray view = openView(p, circuit, cell);
            const auto *from = std::ranges::find_if(outgoing, [&](const auto &o) { return view == o.view; });
            QVERIFY2(from != std::end(outgoing), view.constData());
            const std::vector<QRect> link =
                wiresJoinedAt(static_cast<StandardCellView *>(p.form(from->view))->wires(), leaves);
            QVERIFY2(!link.empty(), "a wire leaves for the next cell");
            QVERIFY(leavesBox(link, p.control<QWidget>(from->view, "Panel2")->geometry()));
            QVERIFY(!leavesBox(link, p.control<QWidget>(from->view, "Panel1")->geometry()));
            const QString sent = p.text(from->view, from->secondFlipFlop);
            leaveView(p, view);

            QCOMPARE(openView(p, circuit, cell + 1), QByteArray("TForm8"));
            const QString received = p.text("TForm8", incoming);
            leaveView(p, "TForm8");
            QVERIFY2(sent == received, qPrintable(QStringLiteral("press %1, cells %2 and %3: %4 sent, %5 received")
                                                      .arg(press)
                                                      .arg(cell)
                                                      .arg(cell + 1)
                                                      .arg(sent, received)));
        }
    }
}

QTEST_MAIN(CellViews)
#include "tst_cellviews.moc"

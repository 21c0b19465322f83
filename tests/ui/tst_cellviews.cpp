// The standard-cell views of the three circuits, as a student opens them: a
// circuit run for some presses of "Шаг", a cell clicked, and the levels the
// view shows read off its labels. Each view returns to its circuit window.

#include "program.h"
#include "widgets/returnform.h"

#include <QAction>
#include <QTest>

namespace {

// Labels and the texts they show, in the order listed.
using Levels = QList<QPair<QString, QString>>;
// Controls the view shows (true) or hides (false).
using Visibility = QList<QPair<QString, bool>>;

struct CellView {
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

const CellView kCellViews[] = {
    // x^4 + x by x^3 + x + 1: press 7 feeds a_1 with cell 3 holding 1.
    {.circuit = &Program::division, .k = 3, .g = kG, .n = 4, .a = 0b10010, .presses = 7, .cell = 1,
     .view = "TForm12",
     .levels = {{"Label22", "T11"}, {"Label23", "T12"}, {"Label7", "1"}, {"Label8", "1"}, {"Label1", "1"},
                {"Label5", "0"}, {"Label3", "0"}, {"Label4", "0"}, {"Label6", "1"}, {"Label2", "0"}}},
    {.circuit = &Program::division, .k = 3, .g = kG, .n = 4, .a = 0b10010, .presses = 7, .cell = 3,
     .view = "TForm13",
     .levels = {{"Label28", "T31"}, {"Label29", "T32"}, {"Label7", "0"}, {"Label8", "1"}, {"Label1", "0"},
                {"Label5", "0"}, {"Label3", "0"}, {"Label4", "1"}, {"Label22", "1"}, {"Label20", "0"},
                {"Label6", "1"}, {"Label2", "0"}}},
    {.circuit = &Program::division, .k = 3, .g = kG, .n = 4, .a = 0b10010, .presses = 8, .cell = 3,
     .view = "TForm13",
     .levels = {{"Label28", "T31"}, {"Label29", "T32"}, {"Label7", "1"}, {"Label8", "1"}, {"Label1", "0"},
                {"Label5", "1"}, {"Label3", "0"}, {"Label4", "0"}, {"Label22", "1"}, {"Label20", "1"},
                {"Label6", "0"}, {"Label2", "1"}}},
    {.circuit = &Program::division, .k = 3, .g = kG, .n = 4, .a = 0b10010, .presses = 8, .cell = 2,
     .view = "TForm12",
     .levels = {{"Label22", "T21"}, {"Label23", "T22"}, {"Label7", "0"}, {"Label8", "1"}, {"Label1", "1"},
                {"Label5", "1"}, {"Label3", "1"}, {"Label4", "1"}, {"Label6", "0"}, {"Label2", "1"}}},
    // The flip-flops of cell 10 and cell 9 by their two-digit names.
    {.circuit = &Program::division, .k = 10, .g = 0b10000001011, .n = 0, .a = 1, .presses = 1, .cell = 10,
     .view = "TForm13", .levels = {{"Label28", "T10.1"}, {"Label29", "T10.2"}}},
    {.circuit = &Program::division, .k = 10, .g = 0b10000001011, .n = 0, .a = 1, .presses = 1, .cell = 9,
     .view = "TForm12", .levels = {{"Label22", "T91"}}},

    // k = 1 has a view of its own. After an odd press the output register
    // still holds 0; after the even press it holds the output bit of the
    // step.
    {.circuit = &Program::mult1, .k = 1, .g = 0b11, .n = 0, .a = 1, .presses = 1, .cell = 1, .view = "TForm16",
     .levels = {{"Label16", "1"}, {"Label10", "1"}, {"Label12", "1"}, {"Label14", "1"}, {"Label13", "0"},
                {"Label11", "1"}, {"Label15", "1"}, {"Label17", "0"}, {"Label21", "0"}}},
    {.circuit = &Program::mult1, .k = 1, .g = 0b11, .n = 0, .a = 1, .presses = 2, .cell = 1, .view = "TForm16",
     .levels = {{"Label16", "0"}, {"Label10", "1"}, {"Label12", "1"}, {"Label14", "1"}, {"Label13", "1"},
                {"Label11", "1"}, {"Label15", "0"}, {"Label17", "1"}, {"Label21", "1"}}},
    // (1 + x + x^3)(1 + x). The view of cells 2..10 shows the output
    // register for the last cell only.
    {.circuit = &Program::mult1, .k = 3, .g = kG, .n = 1, .a = 0b11, .presses = 3, .cell = 2, .view = "TForm8",
     .levels = {{"Label20", "TT21"}, {"Label19", "TT22"}, {"Label8", "1"}, {"Label11", "1"}, {"Label10", "1"},
                {"Label9", "0"}, {"Label7", "1"}, {"Label13", "1"}, {"Label12", "1"}, {"Label14", "0"}},
     .visibility = {{"Panel5", false}, {"Label18", false}}},
    {.circuit = &Program::mult1, .k = 3, .g = kG, .n = 1, .a = 0b11, .presses = 4, .cell = 3, .view = "TForm8",
     .levels = {{"Label20", "TT31"}, {"Label19", "TT32"}, {"Label8", "1"}, {"Label11", "1"}, {"Label10", "0"},
                {"Label9", "0"}, {"Label7", "1"}, {"Label13", "1"}, {"Label12", "0"}, {"Label14", "1"},
                {"Label18", "1"}},
     .visibility = {{"Panel5", true}}},
    // At the step that feeds a0 the input line carries a0, which the XOR
    // gate adds; from the even press after it the line reads 0.
    {.circuit = &Program::mult1, .k = 3, .g = kG, .n = 1, .a = 0b11, .presses = 3, .cell = 1, .view = "TForm5",
     .levels = {{"Label16", "1"}, {"Label10", "1"}, {"Label12", "0"}, {"Label14", "1"}, {"Label13", "1"},
                {"Label11", "1"}, {"Label15", "1"}, {"Label17", "0"}}},
    {.circuit = &Program::mult1, .k = 3, .g = kG, .n = 1, .a = 0b11, .presses = 4, .cell = 1, .view = "TForm5",
     .levels = {{"Label16", "0"}, {"Label10", "1"}, {"Label12", "0"}, {"Label14", "1"}, {"Label13", "1"},
                {"Label11", "0"}, {"Label15", "0"}, {"Label17", "1"}}},
    // a10 and a9 have reached cells 10 and 9 by step 10; step 11 weighs
    // a10 in cell 10 by g0 and moves a9 on into it.
    {.circuit = &Program::mult1, .k = 10, .g = 0b10000000001, .n = 10, .a = 0b11000000000, .presses = 22,
     .cell = 10, .view = "TForm8",
     .levels = {{"Label20", "TT10.1"}, {"Label19", "TT10.2"}, {"Label8", "1"}, {"Label11", "0"}, {"Label10", "1"},
                {"Label9", "1"}, {"Label7", "0"}, {"Label13", "1"}, {"Label12", "0"}, {"Label14", "1"},
                {"Label18", "1"}},
     .visibility = {{"Panel5", true}}},

    // k = 1 from content 1: at the step the flip-flops hold it, the adder
    // gives 1 + g1·a1 = 0 and the register still 0.
    {.circuit = &Program::mult2, .k = 1, .g = 0b11, .n = 1, .a = 0b11, .allOnes = true, .presses = 1, .cell = 1,
     .view = "TForm15",
     .levels = {{"Label1", "1"}, {"Label2", "0"}, {"Label18", "0"}, {"Label7", "1"}, {"Label8", "1"},
                {"Label6", "1"}, {"Label3", "1"}, {"Label4", "1"}, {"Label5", "0"}, {"Label22", " TT11"},
                {"Label23", " TT12"}}},
    // After it the flip-flops hold g0·a1 = 1, the adder g1·a0 = 0, the
    // register the output bit 1.
    {.circuit = &Program::mult2, .k = 1, .g = 0b11, .n = 1, .a = 0b10, .presses = 2, .cell = 1, .view = "TForm15",
     .levels = {{"Label1", "0"}, {"Label2", "1"}, {"Label18", "1"}, {"Label7", "1"}, {"Label8", "1"},
                {"Label6", "1"}, {"Label3", "1"}, {"Label4", "1"}, {"Label5", "0"}}},
    // (1 + x + x^3)(1 + x), step 2 feeding a0 = 1 into cells 1, 1, 0.
    {.circuit = &Program::mult2, .k = 3, .g = kG, .n = 1, .a = 0b11, .presses = 3, .cell = 1, .view = "TForm9",
     .levels = {{"Label1", "1"}, {"Label2", "0"}, {"Label7", "1"}, {"Label8", "1"}, {"Label6", "1"},
                {"Label3", "1"}, {"Label4", "1"}, {"Label5", "0"}, {"Label18", " TT11"}, {"Label19", " TT12"}}},
    {.circuit = &Program::mult2, .k = 3, .g = kG, .n = 1, .a = 0b11, .presses = 2, .cell = 2, .view = "TForm10",
     .levels = {{"Label18", "TT21"}, {"Label9", "TT22"}, {"Label7", "0"}, {"Label2", "1"}, {"Label1", "1"},
                {"Label3", "1"}, {"Label4", "1"}, {"Label8", "0"}, {"Label5", "0"}, {"Label6", "1"}}},
    // 1 + x^2 times 1 from all-ones contents: step 2 feeds 0 and puts out
    // the 1 of cell 2.
    {.circuit = &Program::mult2, .k = 2, .g = 0b101, .n = 0, .a = 1, .allOnes = true, .presses = 3, .cell = 2,
     .view = "TForm11",
     .levels = {{"Label21", "TT21"}, {"Label22", "TT22"}, {"Label7", "1"}, {"Label2", "0"}, {"Label9", "0"},
                {"Label1", "1"}, {"Label3", "1"}, {"Label4", "1"}, {"Label5", "1"}, {"Label6", "0"},
                {"Label8", "1"}}},
    {.circuit = &Program::mult2, .k = 2, .g = 0b101, .n = 0, .a = 1, .allOnes = true, .presses = 4, .cell = 2,
     .view = "TForm11",
     .levels = {{"Label7", "0"}, {"Label2", "1"}, {"Label9", "1"}, {"Label1", "0"}, {"Label3", "1"},
                {"Label4", "1"}, {"Label5", "0"}, {"Label6", "0"}, {"Label8", "1"}}},
    {.circuit = &Program::mult2, .k = 10, .g = 0b10000000001, .n = 0, .a = 1, .presses = 1, .cell = 10,
     .view = "TForm11",
     .levels = {{"Label21", "TT10.1"}, {"Label22", "TT10.2"}, {"Label7", "1"}, {"Label2", "0"}, {"Label9", "0"},
                {"Label1", "0"}, {"Label3", "0"}, {"Label4", "0"}, {"Label5", "1"}, {"Label6", "1"},
                {"Label8", "1"}}},
};

} // namespace

Q_DECLARE_METATYPE(CellView)

class CellViews : public QObject {
    Q_OBJECT

private slots:
    void levels_data();
    void levels();
};

void CellViews::levels_data()
{
    QTest::addColumn<CellView>("cellView");
    for (const CellView &v : kCellViews) {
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
    QFETCH(CellView, cellView);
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

QTEST_MAIN(CellViews)
#include "tst_cellviews.moc"

// The result display: line texts, which exponent labels carry which
// exponent, and where they stand, on its own and in the circuit windows at
// the end of a run.

#include "circuits/circuitwindowregistry.h"
#include "common/circuitwindows.h"
#include "common/resultdisplay.h"
#include "program.h"
#include "widgets/appearance.h"

#include <QApplication>
#include <QLabel>
#include <QTest>

#include <numeric>

namespace {

// Checks the polynomial result line by line, first on a ResultDisplay built alone on an unshown
// QWidget and then in real circuit windows. The stand-alone tests take a circuit's layout from the
// registry, pass exponent lists to the display, and read texts, positions and visibility back from
// the labels by object name. The last test drives a whole run through Program, grabs the drawn
// labels and compares the columns their text inks. That comparison relies on a fixed table pairing
// the two line labels with their exponent labels in term order.
const ResultDisplay::Layout &resultOf(Circuit circuit)
{
    return CircuitWindowRegistry::of(circuit).window.view.result;
}

// The exponents n-1, ..., 0: a result with n terms.
std::vector<int> terms(int n)
{
    std::vector<int> t(n);
    // Filling through reverse iterators puts 0 in the last slot and counts up towards the front,
    // so n = 4 gives 3, 2, 1, 0. With n = 0 the list is empty.
    std::iota(t.rbegin(), t.rend(), 0);
    return t;
}

QStringList visibleLabels(const QWidget &parent)
{
    QStringList names;
    for (QLabel *label : parent.findChildren<QLabel *>()) {
        // The stand-alone windows are never shown, so isVisible() would be false for their labels;
        // isVisibleTo() asks whether a label would appear if the parent were shown.
        if (label->isVisibleTo(&parent))
            names << label->objectName();
    }
    names.sort();
    return names;
}

// A stretch of adjacent columns that a label's text inks, in the window's
// coordinates: one glyph, or one number. Ink is what stands out from the
// silver beneath, light anti-aliased edges included.
struct Ink {
    // Both bounds are inclusive, so a run one column wide has left equal to right.
    int left;
    int right;
};

// Scans the grabbed image column by column and joins neighbouring inked columns. Ink in columns 5,
// 6, 7 and 9 gives the runs 5 to 7 and 9 to 9. Glyphs count as separate only if at least one blank
// column lies between them.
std::vector<Ink> inkRuns(QLabel *label)
{
    const QImage image = label->grab().toImage();
    std::vector<Ink> runs;
    for (int x = 0; x < image.width(); ++x) {
        bool inked = false;
        // One pixel of grey 0xA8 or darker is enough to ink a column, and the scan of that column
        // stops there.
        for (int y = 0; y < image.height() && !inked; ++y)
            inked = qGray(image.pixel(x, y)) <= 0xA8;
        if (!inked)
            continue;
        // x() is relative to the label's parent, so runs of different labels can be compared as
        // long as the labels share a parent.
        const int at = label->x() + x;
        if (!runs.empty() && runs.back().right == at - 1)
            runs.back().right = at;
        else
            runs.push_back({at, at});
    }
    return runs;
}

// Where a whole label's ink begins and ends.
Ink inkOf(QLabel *label)
{
    const std::vector<Ink> runs = inkRuns(label);
    // A label without ink gives -1 on both sides, which fails the later check that an exponent's
    // ink lies to the right of its X.
    return runs.empty() ? Ink{-1, -1} : Ink{runs.front().left, runs.back().right};
}

// A line label and its exponent labels in term order.
struct Line {
    const char *text;
    // The index is the term's place on its line, counted from 0; a line holds at most 11 terms.
    std::array<const char *, 11> exponents;
};

// The label numbers do not follow the term order: the second line starts at Label61 and goes on
// with Label55, Label53 and Label52. Look labels up by index here, never by counting up from a
// name.
const Line kLines[] = {
    {"Label37", {"label48", "label38", "Label39", "Label40", "Label41", "Label42", "Label43", "Label44", "Label45",
                 "Label46", "Label47"}},
    {"Label54", {"Label61", "Label55", "Label53", "Label52", "Label51", "Label50", "Label56", "Label57", "Label58",
                 "Label59", "Label60"}},
};

} // namespace

class ResultDisplayTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this once before the first test, so the appearance is in place before any
    // window is built or measured.
    void initTestCase() { Appearance::apply(*qApp); }
    void product_data();
    void product();
    void remainderLowestFirst();
    void stepBitsAndLastCell();
    void hideKeepsCaptions();
    void exponentsStandAfterTheirX_data();
    void exponentsStandAfterTheirX();
};

// The multiplications break after ten terms, with a plus sign at both the end of the first line
// and the start of the second. Division keeps eleven terms on one line. With 13 terms, three go to
// the second line and the last exponent is in its third label, Label53.
void ResultDisplayTest::product_data()
{
    QTest::addColumn<QString>("layout");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("line1");
    QTest::addColumn<QString>("line2"); // empty: hidden
    QTest::addColumn<QString>("lastLabel");
    QTest::addColumn<int>("lastTop");

    const QString ten = "X + X + X + X + X + X + X + X + X + X";
    QTest::newRow("TForm3, 1") << "mult2" << 1 << "X" << "" << "label48" << 152;
    QTest::newRow("TForm3, 10") << "mult2" << 10 << ten << "" << "Label46" << 152;
    QTest::newRow("TForm3, 11") << "mult2" << 11 << ten + " +" << "+ X" << "Label61" << 176;
    QTest::newRow("TForm3, 13") << "mult2" << 13 << ten + " +" << "+ X + X + X" << "Label53" << 176;
    QTest::newRow("TForm4, 15") << "mult1" << 15 << ten + " +" << "+ X + X + X + X + X" << "Label51" << 152;
    QTest::newRow("TForm4, 21") << "mult1" << 21 << ten + " +" << "+ X + X + X + X + X + X + X + X + X + X + X"
                                << "Label60" << 152;
    QTest::newRow("Tform6, 10") << "division" << 10 << ten << "" << "Label46" << 144;
    QTest::newRow("Tform6, 11") << "division" << 11 << ten + " + X" << "" << "Label47" << 144;
}

void ResultDisplayTest::product()
{
    QFETCH(QString, layout);
    QFETCH(int, count);
    QFETCH(QString, line1);
    QFETCH(QString, line2);
    QFETCH(QString, lastLabel);
    QFETCH(int, lastTop);

    QWidget window;
    ResultDisplay display(&window, resultOf(layout == "division" ? Circuit::Division
                                            : layout == "mult1"  ? Circuit::Multiplication1
                                                                 : Circuit::Multiplication2));
    // The exponents run from count - 1 down to 0, which is why the last label must read "0" and
    // label48 the highest exponent.
    display.showProduct(terms(count));

    auto *first = window.findChild<QLabel *>("Label37");
    QVERIFY(first->isVisibleTo(&window));
    QCOMPARE(first->text(), line1);
    auto *second = window.findChild<QLabel *>("Label54");
    if (layout == "division") {
        QVERIFY(!second->isVisibleTo(&window)); // the remainder line
    } else {
        QCOMPARE(second->isVisibleTo(&window), !line2.isEmpty());
        if (!line2.isEmpty())
            QCOMPARE(second->text(), line2);
    }

    // Every term has its exponent, the last one in the expected label.
    const QStringList labels = visibleLabels(window);
    // Counting all visible labels also catches stray exponents. For 13 terms in a multiplication
    // the sum is 13 exponents, 2 lines, 2 captions and 1 input, 18 in all; for 11 terms in the
    // division it is 11 + 1 + 2 + 1 + 2 = 17.
    QCOMPARE(labels.size(), count + 1 + (line2.isEmpty() ? 0 : 1) + 2 /* captions */ + 1 /* input */
                                + (layout == "division" ? 2 : 0));
    auto *last = window.findChild<QLabel *>(lastLabel);
    QVERIFY(last->isVisibleTo(&window));
    QCOMPARE(last->text(), "0");
    QCOMPARE(last->y(), lastTop);
    QCOMPARE(window.findChild<QLabel *>("label48")->text(), QString::number(count - 1));
}

void ResultDisplayTest::remainderLowestFirst()
{
    QWidget window;
    ResultDisplay display(&window, resultOf(Circuit::Division));
    display.showProduct({});
    // The remainder is shown in the order given, so exponent 0 lands in the first label of the
    // second line and 2 in the next. The third label, Label53, has no term and must stay hidden.
    display.showRemainder({0, 2});
    QVERIFY(!window.findChild<QLabel *>("Label37")->isVisibleTo(&window));
    auto *line = window.findChild<QLabel *>("Label54");
    QVERIFY(line->isVisibleTo(&window));
    QCOMPARE(line->text(), "X + X");
    QCOMPARE(line->pos(), QPoint(88, 176));
    QCOMPARE(window.findChild<QLabel *>("Label61")->text(), "0");
    QCOMPARE(window.findChild<QLabel *>("Label55")->text(), "2");
    QCOMPARE(window.findChild<QLabel *>("Label55")->y(), 168);
    QVERIFY(!window.findChild<QLabel *>("Label53")->isVisibleTo(&window));
}

void ResultDisplayTest::stepBitsAndLastCell()
{
    QWidget window;
    ResultDisplay display(&window, resultOf(Circuit::Multiplication1));
    display.setLastCell(4);
    display.showStepBits(1, 0);
    // The step bit is written to the outputs of all ten cells, but only the last cell's output is
    // visible. The outputs stand 40 pixels apart, so cell 4 is at 72 + 40 * 3 = 192.
    for (int cell = 1; cell <= 10; ++cell) {
        QCOMPARE(display.outputLabel(cell)->text(), "1");
        QCOMPARE(display.outputLabel(cell)->isVisibleTo(&window), cell == 4);
        QCOMPARE(display.outputLabel(cell)->pos(), QPoint(72 + 40 * (cell - 1), 16));
    }
    QCOMPARE(display.outputLabel(4)->objectName(), "Label2");
    QCOMPARE(window.findChild<QLabel *>("Label32")->text(), "0");
    // Cell 0 does not exist, so this hides the output that was showing.
    display.setLastCell(0);
    QVERIFY(!display.outputLabel(4)->isVisibleTo(&window));
}

void ResultDisplayTest::hideKeepsCaptions()
{
    QWidget window;
    ResultDisplay display(&window, resultOf(Circuit::Multiplication2));
    display.showProduct({4, 3, 2, 0});
    QCOMPARE(window.findChild<QLabel *>("Label40")->text(), "0");
    display.hidePolynomial();
    for (const char *name : {"Label37", "Label54", "label48", "Label40", "Label47", "Label60"})
        QVERIFY2(!window.findChild<QLabel *>(name)->isVisibleTo(&window), name);
    // Hiding leaves the texts alone: the third term's label still holds its exponent.
    QCOMPARE(window.findChild<QLabel *>("Label39")->text(), "2");

    // Too many terms: nothing at all.
    display.showProduct(terms(22));
    QVERIFY(!window.findChild<QLabel *>("Label37")->isVisibleTo(&window));
}

void ResultDisplayTest::exponentsStandAfterTheirX_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<int>("k");
    QTest::addColumn<unsigned>("g");
    QTest::addColumn<int>("n");
    QTest::addColumn<unsigned>("a");
    QTest::addColumn<QList<int>>("cells"); // set to 1 before the run
    QTest::addColumn<QList<int>>("terms"); // on the first line, then on the second

    // The two counts add up to 21 terms, the most a multiplication shows, so both lines are at
    // their fullest.
    QTest::newRow("multiplication 2, 21 terms")
        << "TForm3" << 10 << 0b10100001111u << 10 << 0b11000010001u << QList<int>{1, 5, 6} << QList<int>{10, 11};
    QTest::newRow("multiplication 1, 21 terms")
        << "TForm4" << 10 << 0b10110011011u << 10 << 0b11000111101u << QList<int>{2, 4, 6, 7, 10}
        << QList<int>{10, 11};
    QTest::newRow("division, quotient of 11 terms")
        << "Tform6" << 10 << 0b10100011001u << 10 << 0b11110001000u << QList<int>{4, 9, 10} << QList<int>{11, 9};
    QTest::newRow("division, remainder of 10 terms")
        << "Tform6" << 10 << 0b11111001111u << 10 << 0b10000000101u << QList<int>{2, 4, 5, 6, 9, 10}
        << QList<int>{7, 10};
}

// Each exponent label starts where its X ends, as the window draws them,
// and before the text that follows; no two exponents touch.
void ResultDisplayTest::exponentsStandAfterTheirX()
{
    QFETCH(QString, window);
    QFETCH(int, k);
    QFETCH(unsigned, g);
    QFETCH(int, n);
    QFETCH(unsigned, a);
    QFETCH(QList<int>, cells);
    QFETCH(QList<int>, terms);
    const Program::Circuit &c = Program::circuitOf(window);

    Program p;
    p.openCircuit(c, k, g, n, a);
    p.choose(c.window, c.menu.userSet);
    // The cells have to be set before the first press, since a run that has begun refuses new
    // initial contents.
    for (int cell : cells)
        p.click(c.dialog, QByteArray("Button" + QByteArray::number(cell)).constData());
    p.choose(c.dialog, "N1");
    p.pressToTheEnd(c.window);

    for (int l = 0; l < 2; ++l) {
        const Line &line = kLines[l];
        auto *text = p.control<QLabel>(c.window, line.text);
        QVERIFY(text->isVisibleTo(p.form(c.window)));
        // One stretch of ink for every X and every plus sign.
        const QString glyphs = text->text().remove(QLatin1Char(' '));
        const std::vector<Ink> runs = inkRuns(text);
        // Spaces leave no ink, so glyph number g matches run number g: "+ X" becomes "+X" with two
        // runs. A mismatch ends the test here, before runs[g] could pair an X with the wrong ink
        // or read past the end.
        QCOMPARE(int(runs.size()), int(glyphs.size()));
        QCOMPARE(int(glyphs.count(QLatin1Char('X'))), terms[l]);

        int t = 0;
        // This g counts glyphs and hides the polynomial g fetched above. It runs apart from t,
        // which counts only the X's: on a second line starting with a plus sign, term 0 is glyph
        // 1.
        for (qsizetype g = 0; g < glyphs.size(); ++g) {
            if (glyphs[g] != QLatin1Char('X'))
                continue;
            const QString where = QStringLiteral("line %1, term %2").arg(l + 1).arg(t + 1);
            auto *exponent = p.control<QLabel>(c.window, line.exponents[t]);
            QVERIFY2(exponent->isVisibleTo(p.form(c.window)), qPrintable(where));
            const Ink x = runs[g];
            const Ink ink = inkOf(exponent);
            // The label may start on the last column of the X or up to two beyond it: an X ending
            // at 50 allows 50 to 52. Its ink, checked next, must start strictly after the X.
            QVERIFY2(exponent->x() >= x.right && exponent->x() <= x.right + 2,
                     qPrintable(where + QStringLiteral(": X ends at %1, its exponent starts at %2")
                                            .arg(x.right)
                                            .arg(exponent->x())));
            QVERIFY2(ink.left > x.right, qPrintable(where));
            // Raised, a number may reach over the plus sign that follows,
            // never to the next X.
            if (g + 1 < glyphs.size())
                QVERIFY2(exponent->x() < runs[g + 1].left, qPrintable(where));
            // X and plus alternate, so the next X is two glyphs on. After the last X of a line
            // there is none, even where a plus sign ends the line.
            if (g + 2 < glyphs.size())
                QVERIFY2(ink.right < runs[g + 2].left, qPrintable(where));
            if (t + 1 < terms[l]) {
                auto *next = p.control<QLabel>(c.window, line.exponents[t + 1]);
                QVERIFY2(!exponent->geometry().intersects(next->geometry()), qPrintable(where));
                // A difference above 2 means at least two blank columns between the numbers: ink
                // ending at 40 lets the next begin at 43 or later.
                QVERIFY2(inkOf(next).left - ink.right > 2, qPrintable(where));
            }
            ++t;
        }
    }
}

QTEST_MAIN(ResultDisplayTest)
#include "tst_resultdisplay.moc"

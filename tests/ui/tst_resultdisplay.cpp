// The result display on its own: line texts, which exponent labels carry
// which exponent, and where they stand.

#include "common/resultdisplay.h"
#include "division/divisionwindow.h"
#include "mult1/mult1window.h"
#include "mult2/mult2window.h"
#include "widgets/appearance.h"

#include <QApplication>
#include <QLabel>
#include <QTest>

#include <numeric>

namespace {

// The exponents n-1, ..., 0: a result with n terms.
std::vector<int> terms(int n)
{
    std::vector<int> t(n);
    std::iota(t.rbegin(), t.rend(), 0);
    return t;
}

QStringList visibleLabels(const QWidget &parent)
{
    QStringList names;
    for (QLabel *label : parent.findChildren<QLabel *>()) {
        if (label->isVisibleTo(&parent))
            names << label->objectName();
    }
    names.sort();
    return names;
}

} // namespace

class ResultDisplayTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { Appearance::apply(*qApp); }
    void product_data();
    void product();
    void remainderLowestFirst();
    void stepBitsAndLastCell();
    void hideKeepsCaptions();
};

void ResultDisplayTest::product_data()
{
    QTest::addColumn<QString>("layout");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("line1");
    QTest::addColumn<QString>("line2"); // empty: hidden
    QTest::addColumn<QString>("lastLabel");
    QTest::addColumn<QPoint>("lastPosition");

    const QString ten = "X + X + X + X + X + X + X + X + X + X";
    QTest::newRow("TForm3, 1") << "mult2" << 1 << "X" << "" << "label48" << QPoint(176, 152);
    QTest::newRow("TForm3, 10") << "mult2" << 10 << ten << "" << "Label46" << QPoint(352, 152);
    QTest::newRow("TForm3, 11") << "mult2" << 11 << ten + " +" << "+ X" << "Label61" << QPoint(184, 176);
    QTest::newRow("TForm3, 13") << "mult2" << 13 << ten + " +" << "+ X + X + X" << "Label53" << QPoint(224, 176);
    QTest::newRow("TForm4, 15") << "mult1" << 15 << ten + " +" << "+ X + X + X + X + X" << "Label51"
                                << QPoint(264, 152);
    QTest::newRow("TForm4, 21") << "mult1" << 21 << ten + " +" << "+ X + X + X + X + X + X + X + X + X + X + X"
                                << "Label60" << QPoint(384, 152);
    QTest::newRow("Tform6, 10") << "division" << 10 << ten << "" << "Label46" << QPoint(352, 144);
    QTest::newRow("Tform6, 11") << "division" << 11 << ten + " + X" << "" << "Label47" << QPoint(376, 144);
}

void ResultDisplayTest::product()
{
    QFETCH(QString, layout);
    QFETCH(int, count);
    QFETCH(QString, line1);
    QFETCH(QString, line2);
    QFETCH(QString, lastLabel);
    QFETCH(QPoint, lastPosition);

    QWidget window;
    ResultDisplay display(&window, layout == "division" ? DivisionWindow::resultLayout()
                                   : layout == "mult1"  ? Mult1Window::resultLayout()
                                                        : Mult2Window::resultLayout());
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
    QCOMPARE(labels.size(), count + 1 + (line2.isEmpty() ? 0 : 1) + 2 /* captions */ + 1 /* input */
                                + (layout == "division" ? 2 : 0));
    auto *last = window.findChild<QLabel *>(lastLabel);
    QVERIFY(last->isVisibleTo(&window));
    QCOMPARE(last->text(), "0");
    QCOMPARE(last->pos().y(), lastPosition.y());
    if (lastLabel != "label38" && lastLabel != "Label55")
        QCOMPARE(last->pos().x(), lastPosition.x());
    QCOMPARE(window.findChild<QLabel *>("label48")->text(), QString::number(count - 1));
}

void ResultDisplayTest::remainderLowestFirst()
{
    QWidget window;
    ResultDisplay display(&window, DivisionWindow::resultLayout());
    display.showProduct({});
    display.showRemainder({0, 2});
    QVERIFY(!window.findChild<QLabel *>("Label37")->isVisibleTo(&window));
    auto *line = window.findChild<QLabel *>("Label54");
    QVERIFY(line->isVisibleTo(&window));
    QCOMPARE(line->text(), "X + X");
    QCOMPARE(line->pos(), QPoint(88, 176));
    QCOMPARE(window.findChild<QLabel *>("Label61")->text(), "0");
    QCOMPARE(window.findChild<QLabel *>("Label55")->text(), "2");
    QCOMPARE(window.findChild<QLabel *>("Label55")->pos(), QPoint(112, 168));
    QVERIFY(!window.findChild<QLabel *>("Label53")->isVisibleTo(&window));
}

void ResultDisplayTest::stepBitsAndLastCell()
{
    QWidget window;
    ResultDisplay display(&window, Mult1Window::resultLayout());
    display.setLastCell(4);
    display.showStepBits(1, 0);
    for (int cell = 1; cell <= 10; ++cell) {
        QCOMPARE(display.outputLabel(cell)->text(), "1");
        QCOMPARE(display.outputLabel(cell)->isVisibleTo(&window), cell == 4);
        QCOMPARE(display.outputLabel(cell)->pos(), QPoint(72 + 40 * (cell - 1), 16));
    }
    QCOMPARE(display.outputLabel(4)->objectName(), "Label2");
    QCOMPARE(window.findChild<QLabel *>("Label32")->text(), "0");
    display.setLastCell(0);
    QVERIFY(!display.outputLabel(4)->isVisibleTo(&window));
}

void ResultDisplayTest::hideKeepsCaptions()
{
    QWidget window;
    ResultDisplay display(&window, Mult2Window::resultLayout());
    display.showProduct({4, 3, 2, 0});
    QCOMPARE(window.findChild<QLabel *>("Label40")->text(), "0");
    display.hidePolynomial();
    for (const char *name : {"Label37", "Label54", "label48", "Label40", "Label47", "Label60"})
        QVERIFY2(!window.findChild<QLabel *>(name)->isVisibleTo(&window), name);
    QCOMPARE(window.findChild<QLabel *>("Label39")->text(), "2");

    // Too many terms: nothing at all.
    display.showProduct(terms(22));
    QVERIFY(!window.findChild<QLabel *>("Label37")->isVisibleTo(&window));
}

QTEST_MAIN(ResultDisplayTest)
#include "tst_resultdisplay.moc"

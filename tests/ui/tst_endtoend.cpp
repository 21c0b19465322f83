// Whole passes through the program as a student makes them: g(x) and a(x)
// entered by clicks, a circuit chosen, "Шаг" pressed until it is disabled,
// and the result read off the exponent labels, checked against polynomial
// arithmetic over GF(2).

#include "gf2.h"
#include "program.h"

#include <QPushButton>
#include <QTest>

#include <algorithm>
#include <iterator>
#include <random>

namespace {

struct Case {
    int k;
    gf2::Poly g;
    int n;
    gf2::Poly a;
};

std::vector<Case> cases(bool leadingOne)
{
    std::mt19937 random(1215);
    std::uniform_int_distribution<int> degree(1, 10);
    std::vector<Case> list = {{3, 0b1011, 4, 0b10010}, {10, 0b11111111111, 10, 0b11111111111}};
    for (int i = 0; i < 4; ++i) {
        Case c{degree(random), 0, degree(random) - 1, 0};
        c.g = random() & ((gf2::Poly{1} << (c.k + 1)) - 1);
        if (leadingOne)
            c.g |= gf2::Poly{1} << c.k;
        c.g |= 1; // never all zero
        c.a = (random() & ((gf2::Poly{1} << (c.n + 1)) - 1)) | 1;
        list.push_back(c);
    }
    return list;
}

int pressesToTheEnd(Program &p, const char *window)
{
    auto *step = p.control<QPushButton>(window, "Button1");
    int presses = 0;
    while (step->isEnabled() && presses < 50) {
        p.press(window);
        ++presses;
    }
    return presses;
}

} // namespace

class EndToEnd : public QObject {
    Q_OBJECT

private slots:
    void division();
    void multiplications_data();
    void multiplications();
};

void EndToEnd::division()
{
    for (const Case &c : cases(true)) {
        Program p;
        p.openCircuit("RadioButton3", c.k, c.g, c.n, c.a);
        QCOMPARE(pressesToTheEnd(p, "Tform6"), 2 * (c.n + 1));
        const auto [quotient, remainder] = gf2::divide(c.a, c.g);
        QCOMPARE(p.shownTerms("Tform6", 0), gf2::exponents(quotient));
        std::vector<int> lowestFirst = gf2::exponents(remainder);
        std::ranges::reverse(lowestFirst);
        QCOMPARE(p.shownTerms("Tform6", 1), lowestFirst);
    }
}

void EndToEnd::multiplications_data()
{
    QTest::addColumn<QString>("radio");
    QTest::addColumn<QString>("window");
    QTest::newRow("variant 1") << "RadioButton1" << "TForm4";
    QTest::newRow("variant 2") << "RadioButton2" << "TForm3";
}

void EndToEnd::multiplications()
{
    QFETCH(QString, radio);
    QFETCH(QString, window);
    const QByteArray w = window.toLatin1();
    for (const Case &c : cases(false)) {
        Program p;
        p.openCircuit(radio.toLatin1(), c.k, c.g, c.n, c.a);
        QCOMPARE(pressesToTheEnd(p, w), 2 * (c.k + c.n + 1));
        const gf2::Poly product = gf2::multiply(c.a, c.g);
        std::vector<int> shown = p.shownTerms(w, 0);
        std::ranges::copy(p.shownTerms(w, 1), std::back_inserter(shown));
        QCOMPARE(shown, gf2::exponents(product));
    }
}

QTEST_MAIN(EndToEnd)
#include "tst_endtoend.moc"

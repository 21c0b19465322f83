// Whole passes through the program as a student makes them: g(x) and a(x)
// entered by clicks, a circuit chosen, "Шаг" pressed until it is disabled,
// and the result read off the exponent labels, checked against polynomial
// arithmetic over GF(2).

#include "gf2.h"
#include "program.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <random>

namespace {

// The exponent labels in the order of the terms they show.
const char *const kFirstRow[] = {"label48", "label38", "Label39", "Label40", "Label41", "Label42",
                                 "Label43", "Label44", "Label45", "Label46", "Label47"};
const char *const kSecondRow[] = {"Label61", "Label55", "Label53", "Label52", "Label51", "Label50",
                                  "Label56", "Label57", "Label58", "Label59", "Label60"};

// The polynomial a row of exponent labels shows, with the X line above it.
gf2::Poly shown(Program &p, const char *window, const char *line, const char *const (&row)[11])
{
    Form *form = p.form(window);
    if (!p.control<QLabel>(window, line)->isVisibleTo(form))
        return 0;
    gf2::Poly poly = 0;
    for (const char *name : row) {
        auto *label = p.control<QLabel>(window, name);
        if (label->isVisibleTo(form))
            poly |= gf2::Poly{1} << label->text().toInt();
    }
    return poly;
}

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
        QCOMPARE(shown(p, "Tform6", "Label37", kFirstRow), quotient);
        QCOMPARE(shown(p, "Tform6", "Label54", kSecondRow), remainder);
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
        QCOMPARE(shown(p, w, "Label37", kFirstRow) | shown(p, w, "Label54", kSecondRow), product);
    }
}

QTEST_MAIN(EndToEnd)
#include "tst_endtoend.moc"

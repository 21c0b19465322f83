// Whole passes through the program as a student makes them: g(x) and a(x)
// entered by clicks, a circuit chosen, "Шаг" pressed until it is disabled,
// and the result read off the exponent labels, checked against polynomial
// arithmetic over GF(2).

#include "gf2.h"
#include "namedcircuits.h"
#include "program.h"

#include <QTest>

#include <algorithm>
#include <random>

namespace {

struct Case {
    int k = 0;
    gf2::Poly g = 0;
    int n = 0;
    gf2::Poly a = 0;
};

// Two fixed cases, the smallest worked example and the largest degrees,
// then four drawn at random from a fixed seed; g(x) of degree k with its
// leading coefficient set where the division needs it.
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

// Rows of a circuit column and the case, each named by its circuit and its
// polynomials.
void addRows(const Program::Circuit &circuit, bool leadingOne)
{
    for (const Case &c : cases(leadingOne)) {
        const QString name = QStringLiteral("%1: k = %2, g = %3, n = %4, a = %5")
                                 .arg(QLatin1String(circuit.name))
                                 .arg(c.k)
                                 .arg(c.g, 0, 2)
                                 .arg(c.n)
                                 .arg(c.a, 0, 2);
        QTest::newRow(qPrintable(name)) << circuit << c;
    }
}

void addColumns()
{
    QTest::addColumn<Program::Circuit>("circuit");
    QTest::addColumn<Case>("problem");
}

} // namespace

Q_DECLARE_METATYPE(Case)

class EndToEnd : public QObject {
    Q_OBJECT

private slots:
    void division_data();
    void division();
    void multiplications_data();
    void multiplications();
};

void EndToEnd::division_data()
{
    addColumns();
    addRows(Circuits::division(), true);
}

void EndToEnd::division()
{
    QFETCH(Program::Circuit, circuit);
    QFETCH(Case, problem);
    Program p;
    p.openCircuit(circuit, problem.k, problem.g, problem.n, problem.a);
    QCOMPARE(p.pressToTheEnd(circuit.window), 2 * (problem.n + 1));
    const auto [quotient, remainder] = gf2::divide(problem.a, problem.g);
    QCOMPARE(p.shownTerms(circuit.window, 0), gf2::exponents(quotient));
    std::vector<int> lowestFirst = gf2::exponents(remainder);
    std::ranges::reverse(lowestFirst);
    QCOMPARE(p.shownTerms(circuit.window, 1), lowestFirst);
}

void EndToEnd::multiplications_data()
{
    addColumns();
    addRows(Circuits::mult1(), false);
    addRows(Circuits::mult2(), false);
}

void EndToEnd::multiplications()
{
    QFETCH(Program::Circuit, circuit);
    QFETCH(Case, problem);
    Program p;
    p.openCircuit(circuit, problem.k, problem.g, problem.n, problem.a);
    QCOMPARE(p.pressToTheEnd(circuit.window), 2 * (problem.k + problem.n + 1));
    QCOMPARE(p.productTerms(circuit.window), gf2::exponents(gf2::multiply(problem.a, problem.g)));
}

QTEST_MAIN(EndToEnd)
#include "tst_endtoend.moc"

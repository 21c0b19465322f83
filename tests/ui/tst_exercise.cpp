// "Проверь себя": the student predicts each step by clicks or by keys, the
// step checks the prediction, and the score stands under the progress line.

#include "common/circuitview.h"
#include "common/circuitwindow.h"
#include "namedcircuits.h"
#include "program.h"
#include "widgets/panel.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

namespace {

constexpr unsigned kG = 0b1011;  // x^3 + x + 1
constexpr unsigned kA = 0b10010; // x^4 + x

const Program::Circuit &kDivision = Circuits::division();

// What the student flips before each step of the division of x^4 + x by
// x^3 + x + 1 to predict it right: the cells whose contents change, and the
// output where it gives 1. The cells go 100, 010, 001, 010, 001; step 4
// gives out 1.
struct Flips {
    std::vector<int> cells;
    bool output = false;
};
const Flips kRightFlips[] = {
    {.cells = {1}}, {.cells = {1, 2}}, {.cells = {2, 3}}, {.cells = {2, 3}, .output = true}, {.cells = {2, 3}},
};

QWidget *keyTarget(Program &p, const char *window)
{
    Form *form = p.form(window);
    if (!QTest::qWaitForWindowActive(form) || !form->isActiveWindow())
        qFatal("%s did not become active", window);
    return form->focusWidget() != nullptr ? form->focusWidget() : form;
}

QLabel *outputAfterLastCell(Program &p)
{
    return p.form(kDivision.window)->findChild<CircuitView *>()->display().outputLabel(3);
}

QString score(Program &p)
{
    auto *label = p.control<QLabel>(kDivision.window, CircuitWindow::kScoreLabel);
    if (!label->isVisibleTo(p.form(kDivision.window)))
        return QStringLiteral("hidden");
    if (label->accessibleName() != label->text())
        return QStringLiteral("reads \"%1\", shows \"%2\"").arg(label->accessibleName(), label->text());
    return label->text();
}

QString spoken(Program &p, int cell)
{
    return p.control<Panel>(kDivision.window, kDivision.panels[cell - 1])->accessibleName();
}

} // namespace

class ExerciseMode : public QObject {
    Q_OBJECT

private slots:
    void workedDivision_data();
    void workedDivision();
    void ctrlClickOpensTheCellView();
    void inEnglish();
};

void ExerciseMode::workedDivision_data()
{
    QTest::addColumn<bool>("byKeyboard");
    QTest::addColumn<bool>("step2Cell1Flipped");
    QTest::addColumn<QString>("finalScore");
    QTest::addColumn<QString>("typedProduct");
    QTest::addColumn<QString>("marks");
    const QString right = QStringLiteral("Ответ: b(x) = x, верно; r(x) = x^2, верно");
    QTest::newRow("mouse, all right") << false << false << QStringLiteral("Верно: 5 из 5") << "x" << right;
    QTest::newRow("keyboard, all right") << true << false << QStringLiteral("Верно: 5 из 5") << "x" << right;
    QTest::newRow("mouse, step 2 cell 1 wrong")
        << false << true << QStringLiteral("Верно: 4 из 5") << "x + 1"
        << QStringLiteral("Ответ: b(x) = x + 1, неверно; r(x) = x^2, верно");
    QTest::newRow("keyboard, step 2 cell 1 wrong")
        << true << true << QStringLiteral("Верно: 4 из 5") << "10"
        << QStringLiteral("Ответ: b(x) = x, верно; r(x) = x^2, верно");
}

// A division run predicted at every step, right or with step 2's cell 1
// flipped: the marks after each step, the marks cleared by the even press,
// and the score; at the end the result written, right or wrong, before the
// run's own shows; by clicks, or by keys alone from Ctrl+T on.
void ExerciseMode::workedDivision()
{
    QFETCH(bool, byKeyboard);
    QFETCH(bool, step2Cell1Flipped);
    QFETCH(QString, finalScore);
    QFETCH(QString, typedProduct);
    QFETCH(QString, marks);
    Program p;
    p.openCircuit(kDivision, 3, kG, 4, kA);
    const char *window = kDivision.window;
    QCOMPARE(score(p), QStringLiteral("hidden"));

    auto *item = p.control<QAction>(window, CircuitWindow::kSelfCheckItem);
    QVERIFY(item->isCheckable());
    QCOMPARE(item->text().remove(QLatin1Char('&')), QStringLiteral("Проверь себя"));
    QCOMPARE(item->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_T));
    if (byKeyboard)
        QTest::keyClick(keyTarget(p, window), Qt::Key_T, Qt::ControlModifier);
    else
        p.choose(window, CircuitWindow::kSelfCheckItem);
    QVERIFY(item->isChecked());
    QCOMPARE(score(p), QStringLiteral("Верно: 0 из 0"));
    QCOMPARE(spoken(p, 1), QStringLiteral("Ячейка 1: прогноз 0"));

    int right = 0;
    for (int step = 1; step <= 5; ++step) {
        Flips flips = kRightFlips[step - 1];
        const bool wrong = step2Cell1Flipped && step == 2;
        if (wrong)
            std::erase(flips.cells, 1);
        for (int cell : flips.cells) {
            if (byKeyboard)
                QTest::keyClick(keyTarget(p, window), Qt::Key(Qt::Key_0 + cell));
            else
                p.click(window, kDivision.panels[cell - 1]);
        }
        if (flips.output) {
            if (byKeyboard)
                QTest::keyClick(keyTarget(p, window), Qt::Key_O);
            else
                QTest::mouseClick(outputAfterLastCell(p), Qt::LeftButton);
            QCOMPARE(outputAfterLastCell(p)->accessibleName(), QStringLiteral("Выход: прогноз 1"));
        }
        if (byKeyboard)
            QTest::keyClick(keyTarget(p, window), Qt::Key_Space);
        else
            p.press(window);
        right += wrong ? 0 : 1;
        QCOMPARE(score(p), QStringLiteral("Верно: %1 из %2").arg(right).arg(step));
        if (wrong) {
            // The true content shows, marked wrong, and what was predicted.
            QCOMPARE(p.text(window, kDivision.contents[0]), QStringLiteral("0"));
            QCOMPARE(spoken(p, 1), QStringLiteral("Ячейка 1: 0, неверно, прогноз 1"));
            QCOMPARE(spoken(p, 2), QStringLiteral("Ячейка 2: 1, верно"));
        } else if (step == 2) {
            QCOMPARE(spoken(p, 1), QStringLiteral("Ячейка 1: 0, верно"));
        }
        if (step == 4)
            QCOMPARE(outputAfterLastCell(p)->accessibleName(), QStringLiteral("Выход: 1, верно"));
        if (byKeyboard)
            QTest::keyClick(keyTarget(p, window), Qt::Key_Space);
        else
            p.press(window);
        if (step < 5)
            QVERIFY2(spoken(p, 1).startsWith(QStringLiteral("Ячейка 1: прогноз ")), qPrintable(spoken(p, 1)));
    }
    QCOMPARE(score(p), finalScore);
    QCOMPARE(spoken(p, 1), QStringLiteral("Ячейка 1: 0"));

    // The result waits for the student's, and "b(x) = …" under the circuit
    // gives way to the fields; b(x) has the keyboard.
    Form *form = p.form(window);
    QCOMPARE(p.shownTerms(window, 0), std::vector<int>{});
    QVERIFY(!p.control<QLabel>(window, "bPolynomial")->isVisibleTo(form));
    auto *product = p.control<QLineEdit>(window, "productAnswer");
    auto *remainder = p.control<QLineEdit>(window, "remainderAnswer");
    QVERIFY(product->isVisibleTo(form));
    if (byKeyboard) {
        QCOMPARE(keyTarget(p, window), product);
        // Backspace mends the text; it takes no press back.
        QTest::keyClicks(product, typedProduct + "+");
        QTest::keyClick(product, Qt::Key_Backspace);
        QTest::keyClick(product, Qt::Key_Return);
        QCOMPARE(keyTarget(p, window), remainder);
        QTest::keyClicks(remainder, "y");
        QTest::keyClick(remainder, Qt::Key_Return);
        QCOMPARE(p.control<QLabel>(window, "answerMessage")->accessibleName(),
                 QStringLiteral("r(x): «y» — не член многочлена вида 1, x или x^3"));
        QTest::keyClick(remainder, Qt::Key_Backspace);
        QTest::keyClicks(remainder, "x^2");
        QTest::keyClick(remainder, Qt::Key_Return);
    } else {
        p.type(window, "productAnswer", typedProduct, false);
        p.type(window, "remainderAnswer", "x2", false);
        p.click(window, "checkAnswer");
    }
    QCOMPARE(score(p), finalScore);
    QVERIFY(!product->isVisibleTo(form));
    QCOMPARE(p.control<QLabel>(window, "answerMarks")->accessibleName(), marks);
    QCOMPARE(p.control<QLabel>(window, "answerResult")->accessibleName(),
             QStringLiteral("Результат схемы: b(x) = x, r(x) = x^2"));
    QCOMPARE(p.shownTerms(window, 0), std::vector<int>{1});
    QCOMPARE(p.shownTerms(window, 1), std::vector<int>{2});

    // A step taken back takes its check with it; a new start, the score.
    p.choose(window, CircuitWindow::kStepBackItem);
    p.choose(window, CircuitWindow::kStepBackItem);
    QCOMPARE(score(p), QStringLiteral("Верно: %1 из 4").arg(right - 1));
    p.choose(window, CircuitWindow::kRestartItem);
    QCOMPARE(score(p), QStringLiteral("Верно: 0 из 0"));
}

// While a prediction is due a click on a cell flips it, and Ctrl+click
// opens the cell's standard-cell view, as the item's status says.
void ExerciseMode::ctrlClickOpensTheCellView()
{
    Program p;
    p.openCircuit(kDivision, 3, kG, 4, kA);
    const char *window = kDivision.window;
    p.choose(window, CircuitWindow::kSelfCheckItem);
    QVERIFY(p.control<QAction>(window, CircuitWindow::kSelfCheckItem)->statusTip().contains(QStringLiteral("Ctrl+щелчок")));
    p.press(window, 2);
    p.click(window, kDivision.panels[0]);
    QCOMPARE(p.visible(), QStringList{window});
    QCOMPARE(spoken(p, 1), QStringLiteral("Ячейка 1: прогноз 0"));
    QTest::mouseClick(p.control<Panel>(window, kDivision.panels[0]), Qt::LeftButton, Qt::ControlModifier);
    QCOMPARE(p.visible(), QStringList{"TForm12"});
}

// The score, the marks and the answer line in English.
void ExerciseMode::inEnglish()
{
    Program p(Language::Choice::English);
    p.openCircuit(kDivision, 3, kG, 4, kA);
    const char *window = kDivision.window;
    p.choose(window, CircuitWindow::kSelfCheckItem);
    QCOMPARE(score(p), QStringLiteral("Right: 0 of 0"));
    QCOMPARE(spoken(p, 1), QStringLiteral("Cell 1: predicted 0"));
    // Nothing flipped: cell 1 takes a 1 against the 0 predicted.
    p.press(window);
    QCOMPARE(score(p), QStringLiteral("Right: 0 of 1"));
    QCOMPARE(spoken(p, 1), QStringLiteral("Cell 1: 1, wrong, predicted 0"));
    QCOMPARE(spoken(p, 2), QStringLiteral("Cell 2: 0, right"));
    QCOMPARE(outputAfterLastCell(p)->accessibleName(), QStringLiteral("Output: 0, right"));

    p.pressToTheEnd(window);
    QCOMPARE(p.text(window, "answerCaption"), QStringLiteral("Answer: b(x) ="));
    QCOMPARE(p.control<QLabel>(window, "answerMessage")->accessibleName(),
             QStringLiteral("Write the result, e.g. x^3 + x + 1, 1011 or 0, and press Enter"));
    p.type(window, "productAnswer", "x", false);
    p.type(window, "remainderAnswer", "x + 1", false);
    p.click(window, "checkAnswer");
    QCOMPARE(p.control<QLabel>(window, "answerMarks")->accessibleName(),
             QStringLiteral("Answer: b(x) = x, right; r(x) = x + 1, wrong"));
    QCOMPARE(p.control<QLabel>(window, "answerResult")->accessibleName(),
             QStringLiteral("Result of the circuit: b(x) = x, r(x) = x^2"));
}

QTEST_MAIN(ExerciseMode)
#include "tst_exercise.moc"

// "Проверь себя": the student predicts each step by clicks or by keys, the
// step checks the prediction, marked with a sign and a colour, and the score
// stands under the progress line; a step predicted again is a retake, kept
// but not counted. b(x) waits for the student's answer, a line says what to
// do next, and the checks are not left behind without a question.

#include "common/checksign.h"
#include "common/exercisemarks.h"
#include "common/circuitview.h"
#include "common/circuitwindow.h"
#include "core/clockedengine.h"
#include "namedcircuits.h"
#include "program.h"
#include "widgets/panel.h"

#include <QAction>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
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

CircuitWindow *circuitWindow(Program &p, const Program::Circuit &circuit)
{
    return static_cast<CircuitWindow *>(p.form(circuit.window));
}

// The sign of a cell, on its panel, or of the output after the last cell.
CheckSign *cellSign(Program &p, const Program::Circuit &circuit, int cell)
{
    return p.control<Panel>(circuit.window, circuit.panels[cell - 1])->findChild<CheckSign *>();
}

CheckSign *outputSign(Program &p, const Program::Circuit &circuit)
{
    const QList<CheckSign *> signs = circuitWindow(p, circuit)->view().findChildren<CheckSign *>(
        Qt::FindDirectChildrenOnly);
    if (signs.size() != 1)
        qFatal("%s has %lld signs of its own", circuit.window, static_cast<long long>(signs.size()));
    return signs.front();
}

// What a sign shows: "right", "wrong", or "none" while it is hidden.
QString signOf(const CheckSign *sign)
{
    if (!sign->isVisibleTo(sign->window()))
        return QStringLiteral("none");
    return *sign->mark() ? QStringLiteral("right") : QStringLiteral("wrong");
}

// The pixels a sign draws, in either mark's colour, as a screen without
// colour shows them.
QList<bool> shape(CheckSign *sign)
{
    const QImage image = sign->grab().toImage();
    QList<bool> inked;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            inked << (pixel == QColor(ExerciseMarks::kRight) || pixel == QColor(ExerciseMarks::kWrong));
        }
    }
    return inked;
}

bool shows(Program &p, const Program::Circuit &circuit, const char *control)
{
    return p.control<QWidget>(circuit.window, control)->isVisibleTo(p.form(circuit.window));
}

// The answer written at the end of a run, and checked: b(x), and r(x)
// where the circuit leaves one.
void answer(Program &p, const Program::Circuit &circuit, const QString &product, const QString &remainder)
{
    p.type(circuit.window, "productAnswer", product, false);
    if (circuit.window == kDivision.window)
        p.type(circuit.window, "remainderAnswer", remainder, false);
    p.click(circuit.window, "checkAnswer");
}

const QString kLeavingQuestion =
    QStringLiteral("question Проверки и ответы «Проверь себя» не сохранены в отчёте и пропадут. "
                   "[Сохранить отчёт… / Не сохранять / Остаться]");

} // namespace

class ExerciseMode : public QObject {
    Q_OBJECT

private slots:
    void workedDivision_data();
    void workedDivision();
    void marksCarryASign_data();
    void marksCarryASign();
    void ctrlClickOpensTheCellView();
    void bWaitsForTheAnswer_data();
    void bWaitsForTheAnswer();
    void backspaceAfterTheAnswer();
    void checksKeptUntilTheWindowIsLeft();
    void leavingAsks_data();
    void leavingAsks();
    void noQuestionOnceSaved();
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

    // A step taken back keeps its check. Predicted again, here as it
    // stands, it is a retake: checked and shown, but not counted.
    p.choose(window, CircuitWindow::kStepBackItem);
    p.choose(window, CircuitWindow::kStepBackItem);
    QCOMPARE(score(p), finalScore);
    p.press(window);
    QCOMPARE(spoken(p, 2), QStringLiteral("Ячейка 2: 0, неверно, прогноз 1"));
    const QString withRetake = finalScore + QStringLiteral(" (повторов: 1)");
    QCOMPARE(score(p), withRetake);
    // A new start keeps them all.
    p.choose(window, CircuitWindow::kRestartItem);
    QCOMPARE(score(p), withRetake);
}

void ExerciseMode::marksCarryASign_data()
{
    QTest::addColumn<Program::Circuit>("circuit");
    QTest::addColumn<int>("k");
    for (const Program::Circuit &circuit : Program::circuits()) {
        for (int k : {3, 10})
            QTest::addRow("%s, k = %d", circuit.name, k) << circuit << k;
    }
}

// A checked bit carries a tick or a cross besides its colour, which read
// apart without colour: on the cell's panel clear of its digit, and after
// the output bit inside the view, also where the last cell stands at its
// right edge. The signs go with the check at the even press.
void ExerciseMode::marksCarryASign()
{
    QFETCH(Program::Circuit, circuit);
    QFETCH(int, k);
    Program p;
    const unsigned g = (1u << k) | 1u;
    p.openCircuit(circuit, k, g, 4, kA);
    const char *window = circuit.window;
    p.choose(window, CircuitWindow::kSelfCheckItem);
    for (int cell = 1; cell <= k; ++cell)
        QCOMPARE(signOf(cellSign(p, circuit, cell)), QStringLiteral("none"));

    // Nothing flipped: the step is predicted to leave every cell as it is,
    // and the output 0.
    const Exercise &exercise = circuitWindow(p, circuit)->exercise();
    p.press(window);
    const Exercise::Check *check = exercise.latest();
    QVERIFY(check != nullptr);
    QStringList wrong;
    for (int cell = 1; cell <= k; ++cell) {
        CheckSign *sign = cellSign(p, circuit, cell);
        QCOMPARE(signOf(sign), check->cellRight(cell) ? QStringLiteral("right") : QStringLiteral("wrong"));
        if (!check->cellRight(cell))
            wrong << QString::number(cell);
        const QRect digit = p.control<QLabel>(window, circuit.contents[cell - 1])->geometry();
        const QRect panel = sign->parentWidget()->rect().adjusted(1, 1, -1, -1);
        QVERIFY2(panel.contains(sign->geometry()) && !digit.intersects(sign->geometry()),
                 qPrintable(QStringLiteral("cell %1").arg(cell)));
    }
    QVERIFY2(!wrong.isEmpty() && wrong.size() < k, qPrintable(wrong.join(' ')));
    CheckSign *output = outputSign(p, circuit);
    QCOMPARE(signOf(output), check->outputRight() ? QStringLiteral("right") : QStringLiteral("wrong"));
    QWidget &view = circuitWindow(p, circuit)->view();
    QVERIFY(view.rect().contains(output->geometry()));
    QVERIFY(!circuitWindow(p, circuit)->view().display().outputLabel(k)->geometry().intersects(output->geometry()));

    // A tick and a cross differ in shape, not only in colour.
    CheckSign *right = nullptr;
    CheckSign *cross = nullptr;
    for (int cell = 1; cell <= k; ++cell)
        (check->cellRight(cell) ? right : cross) = cellSign(p, circuit, cell);
    QVERIFY(shape(right) != shape(cross));
    QVERIFY(shape(right).contains(true) && shape(cross).contains(true));

    p.press(window);
    for (int cell = 1; cell <= k; ++cell)
        QCOMPARE(signOf(cellSign(p, circuit, cell)), QStringLiteral("none"));
    QCOMPARE(signOf(output), QStringLiteral("none"));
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

void ExerciseMode::bWaitsForTheAnswer_data()
{
    Program::addCircuitRows();
}

// In the mode b(x) would give the predictions away: its column beside the
// circuit and its line under it wait until the answer is checked, and a
// line in the latter's place says what to do next. The window keeps its
// size and every designed control its place. Turned off, the mode shows
// them again.
void ExerciseMode::bWaitsForTheAnswer()
{
    QFETCH(Program::Circuit, circuit);
    Program p;
    p.openCircuit(circuit, 3, kG, 4, kA);
    const char *window = circuit.window;
    Form *form = p.form(window);
    const QSize size = form->size();
    QWidget *step = p.control<QWidget>(window, "Button1");
    const QPoint stepAt = step->mapTo(form, QPoint());
    const auto hint = [&] {
        auto *label = p.control<QLabel>(window, "exerciseHint");
        if (!label->isVisibleTo(form))
            return QStringLiteral("hidden");
        if (label->accessibleName() != label->text())
            return QStringLiteral("reads \"%1\", shows \"%2\"").arg(label->accessibleName(), label->text());
        return label->text();
    };
    const QString predict =
        QStringLiteral("Предскажите ячейки и выход после шага (щелчок меняет бит) и нажмите «Шаг»");
    const QString secondPhase = QStringLiteral("Нажмите «Шаг»: фаза 2 закончит шаг");
    QVERIFY(shows(p, circuit, "bColumn"));
    QVERIFY(shows(p, circuit, "bPolynomial"));
    QCOMPARE(hint(), QStringLiteral("hidden"));

    p.choose(window, CircuitWindow::kSelfCheckItem);
    QVERIFY(!shows(p, circuit, "bColumn"));
    QVERIFY(!shows(p, circuit, "bPolynomial"));
    QCOMPARE(hint(), predict);
    p.press(window);
    QVERIFY(!shows(p, circuit, "bColumn"));
    QCOMPARE(hint(), secondPhase);
    QCOMPARE(form->size(), size);
    QCOMPARE(step->mapTo(form, QPoint()), stepAt);

    p.choose(window, CircuitWindow::kSelfCheckItem);
    QVERIFY(shows(p, circuit, "bColumn"));
    QVERIFY(shows(p, circuit, "bPolynomial"));
    QCOMPARE(hint(), QStringLiteral("hidden"));
    QCOMPARE(form->size(), size);

    p.choose(window, CircuitWindow::kSelfCheckItem);
    QCOMPARE(hint(), secondPhase);
    p.press(window);
    QCOMPARE(hint(), predict);
    p.pressToTheEnd(window);
    // The answer due takes the line's place, and says what to do itself.
    QVERIFY(!shows(p, circuit, "bColumn"));
    QVERIFY(!shows(p, circuit, "bPolynomial"));
    QCOMPARE(hint(), QStringLiteral("hidden"));
    QVERIFY(shows(p, circuit, "productAnswer"));
    QCOMPARE(step->mapTo(form, QPoint()), stepAt);

    answer(p, circuit, "0", "0");
    QVERIFY(shows(p, circuit, "bColumn"));
    QCOMPARE(p.column(window, "bColumn").coefficients.contains(QString()), false);
    QVERIFY(shows(p, circuit, "answerMarks"));
    QCOMPARE(hint(), QStringLiteral("hidden"));
    QCOMPARE(step->mapTo(form, QPoint()), stepAt);
}

// After the answer is checked the fields are gone, and the keys are the
// window's again: Backspace takes the last press back, and "Шаг" has the
// focus once more.
void ExerciseMode::backspaceAfterTheAnswer()
{
    Program p;
    p.openCircuit(kDivision, 3, kG, 4, kA);
    const char *window = kDivision.window;
    p.choose(window, CircuitWindow::kSelfCheckItem);
    const int presses = p.pressToTheEnd(window);
    auto *product = p.control<QLineEdit>(window, "productAnswer");
    auto *remainder = p.control<QLineEdit>(window, "remainderAnswer");
    QCOMPARE(keyTarget(p, window), product);
    QTest::keyClicks(product, "x");
    QTest::keyClick(product, Qt::Key_Return);
    QTest::keyClicks(remainder, "x^2");
    QTest::keyClick(remainder, Qt::Key_Return);
    QVERIFY(p.control<QLabel>(window, "answerMarks")->isVisibleTo(p.form(window)));

    QWidget *target = keyTarget(p, window);
    QVERIFY(target != product && target != remainder);
    QTest::keyClick(target, Qt::Key_Backspace);
    QCOMPARE(circuitWindow(p, kDivision)->engine().pressCount(), presses - 1);
    QCOMPARE(keyTarget(p, window), p.control<QWidget>(window, "Button1"));
}

// A new start keeps the checks, so that the initial contents, which would
// make a run they were not made on, are refused as they are once the run
// has begun. Leaving the window forgets them: the next run starts a fresh
// record.
void ExerciseMode::checksKeptUntilTheWindowIsLeft()
{
    Program p;
    p.openCircuit(kDivision, 3, kG, 4, kA);
    const char *window = kDivision.window;
    p.choose(window, CircuitWindow::kSelfCheckItem);
    p.press(window);
    p.choose(window, CircuitWindow::kRestartItem);
    QCOMPARE(score(p), QStringLiteral("Верно: 0 из 1"));
    const QString refusal = QStringLiteral("Начальные условия не могут быть изменены в процессе работы программы.");
    p.choose(window, kDivision.menu.allOnes);
    p.choose(window, kDivision.menu.userSet);
    QCOMPARE(p.messages, QStringList({refusal, refusal}));
    QCOMPARE(p.visible(), QStringList{window});
    QCOMPARE(p.text(window, kDivision.contents[0]), QStringLiteral("0"));
    p.press(window);
    QCOMPARE(score(p), QStringLiteral("Верно: 0 из 1 (повторов: 1)"));

    p.questionAnswer = MessageBox::Answer::Discard;
    p.choose(window, kDivision.menu.exit);
    p.enterPolynomials(3, kG, 4, kA);
    p.click("TForm7", kDivision.radio);
    p.click("TForm7", "Button2");
    QCOMPARE(score(p), QStringLiteral("hidden"));
    QVERIFY(!p.control<QAction>(window, CircuitWindow::kSelfCheckItem)->isChecked());
    p.choose(window, CircuitWindow::kSelfCheckItem);
    QCOMPARE(score(p), QStringLiteral("Верно: 0 из 0"));
    p.messages.clear();
    p.choose(window, kDivision.menu.allOnes);
    QCOMPARE(p.messages, QStringList());
    QCOMPARE(p.text(window, kDivision.contents[0]), QStringLiteral("1"));
}

void ExerciseMode::leavingAsks_data()
{
    QTest::addColumn<QByteArray>("item");
    QTest::addColumn<int>("answer"); // a MessageBox::Answer
    QTest::addColumn<bool>("fileGiven");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("prompts");

    const QByteArray exit = kDivision.menu.exit;
    const QByteArray other = CircuitWindow::kOtherCircuitItem;
    const int keep = int(MessageBox::Answer::Keep);
    const int discard = int(MessageBox::Answer::Discard);
    const int stay = int(MessageBox::Answer::Stay);
    QTest::newRow("exit, stay") << exit << stay << false << kDivision.window << 1;
    QTest::newRow("exit, without the report") << exit << discard << false << "TForm1" << 1;
    QTest::newRow("exit, the report cancelled") << exit << keep << false << kDivision.window << 3;
    QTest::newRow("exit, the report saved") << exit << keep << true << "TForm1" << 3;
    QTest::newRow("another circuit, stay") << other << stay << false << kDivision.window << 1;
    QTest::newRow("another circuit, without the report") << other << discard << false << "TForm7" << 1;
    QTest::newRow("another circuit, the report saved") << other << keep << true << "TForm7" << 3;
}

// With checks no saved report holds, the exit item and "Другая схема…"
// ask first: the report saved leaves, as does leaving without it; staying,
// or the report not saved, keeps the window as it was.
void ExerciseMode::leavingAsks()
{
    QFETCH(QByteArray, item);
    QFETCH(int, answer);
    QFETCH(bool, fileGiven);
    QFETCH(QString, shown);
    QFETCH(int, prompts);
    Program p;
    p.openCircuit(kDivision, 3, kG, 4, kA);
    const char *window = kDivision.window;
    p.choose(window, CircuitWindow::kSelfCheckItem);
    p.press(window);
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("report.pdf"));
    p.reportAnswers.student = Student{};
    if (fileGiven)
        p.reportAnswers.file = file;
    p.questionAnswer = MessageBox::Answer(answer);

    p.choose(window, item.constData());
    QCOMPARE(p.prompts.value(0), kLeavingQuestion);
    QCOMPARE(p.prompts.size(), prompts);
    QCOMPARE(p.visible(), QStringList{shown});
    QCOMPARE(QFile::exists(file), fileGiven);
    if (shown == QLatin1String(window))
        QCOMPARE(score(p), QStringLiteral("Верно: 0 из 1"));
}

// No question where nothing would be lost: without checks, and once a
// saved report holds them all; a check made since asks again. After a new
// start there is no run to report until the next step, and the question
// offers no report.
void ExerciseMode::noQuestionOnceSaved()
{
    Program p;
    p.openCircuit(kDivision, 3, kG, 4, kA);
    const char *window = kDivision.window;
    p.press(window);
    p.choose(window, CircuitWindow::kOtherCircuitItem);
    QCOMPARE(p.visible(), QStringList{"TForm7"});
    p.click("TForm7", kDivision.radio);
    p.click("TForm7", "Button2");

    p.choose(window, CircuitWindow::kSelfCheckItem);
    p.press(window);
    QTemporaryDir folder;
    p.reportAnswers.student = Student{};
    p.reportAnswers.file = folder.filePath(QStringLiteral("report.pdf"));
    p.choose(window, "reportSave");
    p.press(window);
    p.prompts.clear();
    p.choose(window, CircuitWindow::kStepBackItem);
    p.choose(window, CircuitWindow::kOtherCircuitItem);
    QCOMPARE(p.prompts, QStringList());
    QCOMPARE(p.visible(), QStringList{"TForm7"});
    p.click("TForm7", kDivision.radio);
    p.click("TForm7", "Button2");

    p.choose(window, CircuitWindow::kSelfCheckItem);
    p.press(window);
    p.choose(window, "reportSave");
    p.press(window, 2);
    p.prompts.clear();
    p.choose(window, kDivision.menu.exit);
    QCOMPARE(p.prompts, QStringList{kLeavingQuestion});
    QCOMPARE(p.visible(), QStringList{window});

    p.prompts.clear();
    p.choose(window, CircuitWindow::kRestartItem);
    p.choose(window, kDivision.menu.exit);
    QCOMPARE(p.prompts, QStringList{QStringLiteral(
                            "question Проверки и ответы «Проверь себя» не сохранены в отчёте и пропадут. "
                            "[Не сохранять / Остаться]")});
    QCOMPARE(p.visible(), QStringList{window});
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

    QCOMPARE(p.control<QLabel>(window, "exerciseHint")->text(), QStringLiteral("Press “Step”: phase 2 ends the step"));
    p.press(window);
    QCOMPARE(p.control<QLabel>(window, "exerciseHint")->text(),
             QStringLiteral("Predict the cells and the output after the step (a click flips a bit) and press “Step”"));
    p.choose(window, CircuitWindow::kStepBackItem);
    p.choose(window, CircuitWindow::kStepBackItem);
    p.press(window);
    QCOMPARE(score(p), QStringLiteral("Right: 0 of 1 (retakes: 1)"));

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

// The report menu of the circuit windows: the items and when they are
// offered, the questions asked through the hooks, the PDF written and
// printed, read back with the poppler tools, and the files that cannot be
// written.

#include "circuitoracle.h"
#include "circuits/circuitwindowregistry.h"
#include "common/circuitwindows.h"
#include "common/resultdisplay.h"
#include "core/circuitregistry.h"
#include "core/clockedengine.h"
#include "pdfreader.h"
#include "namedcircuits.h"
#include "program.h"
#include "core/exercise.h"
#include "core/runrecord.h"
#include "filesystems.h"
#include "report/predictiontable.h"
#include "report/replayedrun.h"
#include "report/reportdocument.h"
#include "report/reportprompts.h"
#include "report/resultchecktext.h"
#include "core/resultcheck.h"
#include "widgets/appearance.h"

#include <QAction>
#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <optional>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

// A run of a circuit, as the user enters it.
struct Run {
    int k;
    unsigned g; // bit i: x^i
    int n;
    unsigned a;
    int presses = -1; // -1: to the end
};
Q_DECLARE_METATYPE(Run)
Q_DECLARE_METATYPE(gf2::Expected)
Q_DECLARE_METATYPE(std::vector<int>)

namespace {

// (x^3 + x + 1) and x^4 + x, the worked division; (x^3 + x + 1)(x + 1) for
// the multiplications.
constexpr Run kDivision{.k = 3, .g = 0b1011, .n = 4, .a = 0b10010};
constexpr Run kProduct{.k = 3, .g = 0b1011, .n = 1, .a = 0b11};

// What a row of the report's table reads: press, step, phase, input bit,
// cells 1..k, output bit, as the window showed them after that press.
using Rows = QStringList;

// The exponents as the PDF's text has them: the raised exponent right
// after its x.
QString flattened(const std::vector<int> &exponents)
{
    if (exponents.empty())
        return QStringLiteral("0");
    QStringList terms;
    for (int e : exponents)
        terms << (e == 0 ? QStringLiteral("1") : e == 1 ? QStringLiteral("x") : QStringLiteral("x%1").arg(e));
    return terms.join(QStringLiteral(" + "));
}

bool contains(const QStringList &lines, const QString &text)
{
    return std::ranges::any_of(lines, [&](const QString &line) { return line.contains(text); });
}

int indexOf(const QStringList &lines, const QString &line)
{
    return static_cast<int>(lines.indexOf(line));
}

// The window's progress line, "Шаг 3 из 5" with or without its phase,
// which belongs to the window's run controls and not to the picture.
bool showsProgressLine(const QStringList &lines)
{
    static const QRegularExpression progress(QStringLiteral("Шаг \\d+ из \\d+"));
    return std::ranges::any_of(lines, [](const QString &line) { return progress.match(line).hasMatch(); });
}

// What the user entered for a run.
SharedState entriesOf(const Run &run)
{
    SharedState entered;
    entered.k = run.k;
    entered.n = run.n;
    for (int i = 0; i <= SharedState::kMaxDegree; ++i) {
        entered.g[i] = run.g >> i & 1;
        entered.a[i] = run.a >> i & 1;
    }
    return entered;
}

// The lines from the section "Проверь себя" on; none without it.
QStringList exerciseSection(const QStringList &lines)
{
    const qsizetype at = lines.indexOf(QStringLiteral("Проверь себя"));
    return at < 0 ? QStringList() : lines.mid(at);
}

// The text as one paragraph, for sentences that wrap across lines.
QString paragraphOf(const QStringList &lines)
{
    return lines.join(QLatin1Char(' ')).simplified();
}

} // namespace

class ReportTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void items_data();
    void items();
    void content_data();
    void content();
    void midRun();
    void pictureAsTheWindowShowsIt_data();
    void pictureAsTheWindowShowsIt();
    void secondPage();
    void inEnglish();
    void qtDialogsSpeakTheLanguage_data();
    void qtDialogsSpeakTheLanguage();
    void initialContents_data();
    void initialContents();
    void encoderCheck_data();
    void encoderCheck();
    void print();
    void exercise();
    void exerciseRetake();
    void retakesOverPages();
    void exerciseAnswer_data();
    void exerciseAnswer();
    void withoutTheExercise_data();
    void withoutTheExercise();
    void wrongBitShaded();
    void cancelled_data();
    void cancelled();
    void rememberedStudent();
    void studentDialog();
    void shortcut();
    void unwritable_data();
    void unwritable();
    void notAFile_data();
    void notAFile();
    void oldReportKept_data();
    void oldReportKept();
    void whoAndWhat_data();
    void whoAndWhat();
    void recordOfTheRun();
    void gradedFromTheProgramsReports();

private:
    // Opens the circuit and presses "Шаг" as the run says, recording after
    // each press what the window shows.
    Rows play(const Program::Circuit &circuit, const Run &run);
    // Saves the report through the menu with the student given, into
    // `file`.
    void save(const Program::Circuit &circuit, const QString &file);
    // From the g(x) entry window, where the exit item leaves the user, to
    // the circuit window again.
    void reopen(const Program::Circuit &circuit, const Run &run);

    std::unique_ptr<Program> program_;
    std::unique_ptr<QTemporaryDir> folder_;
};

void ReportTest::init()
{
    QVERIFY2(QFile::exists(QStringLiteral(LSC_PDFTOTEXT)), "pdftotext is missing: run tools/install-deps.sh");
    // The program before goes first: it puts back the hooks it found.
    program_.reset();
    program_ = std::make_unique<Program>();
    folder_ = std::make_unique<QTemporaryDir>();
    QVERIFY(folder_->isValid());
}

Rows ReportTest::play(const Program::Circuit &circuit, const Run &run)
{
    program_->openCircuit(circuit, run.k, run.g, run.n, run.a);
    auto *window = static_cast<CircuitWindow *>(program_->form(circuit.window));
    auto *step = program_->control<QWidget>(circuit.window, "Button1");
    Rows rows;
    for (int press = 1; run.presses < 0 ? step->isEnabled() : press <= run.presses; ++press) {
        program_->press(circuit.window);
        QStringList row = {QString::number(press), QString::number((press + 1) / 2),
                           press % 2 == 1 ? QStringLiteral("G1") : QStringLiteral("G2"),
                           program_->text(circuit.window, "Label32")};
        for (int cell = 1; cell <= run.k; ++cell)
            row << program_->text(circuit.window, circuit.contents[cell - 1]);
        row << window->view().display().outputLabel(run.k)->text();
        rows << row.join(QLatin1Char(' '));
    }
    return rows;
}

void ReportTest::save(const Program::Circuit &circuit, const QString &file)
{
    program_->reportAnswers.student =
        Student{.name = QStringLiteral("Иванова Мария"), .group = QStringLiteral("ИУ5-31")};
    program_->reportAnswers.file = file;
    program_->choose(circuit.window, "reportSave");
}

void ReportTest::reopen(const Program::Circuit &circuit, const Run &run)
{
    program_->enterPolynomials(run.k, run.g, run.n, run.a);
    program_->click("TForm7", circuit.radio);
    program_->click("TForm7", "Button2");
}

void ReportTest::items_data()
{
    Program::addCircuitRows();
}

// "Отчёт" stands after "Режимы"; its items are offered once the run has
// begun, with their keys, and no longer after the exit item.
void ReportTest::items()
{
    QFETCH(Program::Circuit, circuit);
    program_->openCircuit(circuit, kProduct.k, kProduct.g, kProduct.n, kProduct.a);
    QStringList menus;
    for (QAction *menu : program_->form(circuit.window)->menuBar()->actions())
        menus << menu->text().remove(QLatin1Char('&'));
    QCOMPARE(menus, QStringList({"Диаграмма", "Режимы", "Отчёт", "Справка", "Выход"}));

    auto *save = program_->control<QAction>(circuit.window, "reportSave");
    auto *print = program_->control<QAction>(circuit.window, "reportPrint");
    QVERIFY(save && print);
    QCOMPARE(save->text().remove(QLatin1Char('&')), QStringLiteral("Сохранить в PDF…"));
    QCOMPARE(print->text().remove(QLatin1Char('&')), QStringLiteral("Печать…"));
    QCOMPARE(save->shortcut(), QKeySequence(QStringLiteral("Ctrl+S")));
    QCOMPARE(print->shortcut(), QKeySequence(QStringLiteral("Ctrl+P")));
    QVERIFY(!save->isEnabled());
    QVERIFY(!print->isEnabled());

    program_->press(circuit.window);
    QVERIFY(save->isEnabled());
    QVERIFY(print->isEnabled());

    program_->choose(circuit.window, circuit.menu.exit);
    reopen(circuit, kProduct);
    QVERIFY(!save->isEnabled());
    QVERIFY(!print->isEnabled());
}

void ReportTest::content_data()
{
    QTest::addColumn<Program::Circuit>("circuit");
    QTest::addColumn<Run>("run");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QStringList>("setUp");
    QTest::addColumn<gf2::Expected>("expected");
    QTest::addColumn<QString>("check");

    const auto problem = [](const Run &run) {
        return gf2::Problem{.k = run.k, .g = run.g, .n = run.n, .a = run.a};
    };
    const QStringList product = {"g(x) = x3 + x + 1, k = 3", "a(x) = x + 1, n = 1",
                                 "Начальное содержимое ячеек 1–3: 0 0 0", "Нажатий «Шаг»: 10, работа схемы закончена"};
    QTest::newRow("division") << Circuits::division() << kDivision << "Схема деления"
                              << QStringList{"g(x) = x3 + x + 1, k = 3", "a(x) = x4 + x, n = 4",
                                             "Начальное содержимое ячеек 1–3: 0 0 0",
                                             "Нажатий «Шаг»: 10, работа схемы закончена"}
                              << expectedRun(Circuits::division().id, problem(kDivision))
                              << "Равенство b(x)·g(x) + r(x) = a(x) выполняется.";
    QTest::newRow("multiplication 1") << Circuits::mult1() << kProduct << "Схема умножения (вариант 1)" << product
                                      << expectedRun(Circuits::mult1().id, problem(kProduct))
                                      << "Равенство b(x) = a(x)·g(x) выполняется.";
    QTest::newRow("multiplication 2") << Circuits::mult2() << kProduct << "Схема умножения (вариант 2)" << product
                                      << expectedRun(Circuits::mult2().id, problem(kProduct))
                                      << "Равенство b(x) = a(x)·g(x) выполняется.";
    QTest::newRow("encoder") << Circuits::encoder() << kProduct << "Кодер циклического кода" << product
                             << expectedRun(Circuits::encoder().id, problem(kProduct))
                             << "Равенство b(x) = x3·a(x) + r(x) выполняется.";
}

// A whole run: the header with the student, the set-up, every press as the
// window showed it, in order, the result and its check; the circuit and the
// diagram drawn as vectors.
void ReportTest::content()
{
    QFETCH(Program::Circuit, circuit);
    QFETCH(Run, run);
    QFETCH(QString, title);
    QFETCH(QStringList, setUp);
    QFETCH(gf2::Expected, expected);
    QFETCH(QString, check);

    const Rows rows = play(circuit, run);
    QCOMPARE(rows.size(), expected.presses);
    const QString file = folder_->filePath(QStringLiteral("отчёт.pdf"));
    save(circuit, file);
    QCOMPARE(program_->messages, QStringList());

    const QStringList text = PdfReader::lines(file);
    QVERIFY2(!text.isEmpty(), "no text in the report");
    QCOMPARE(text.value(0), QStringLiteral("Линейные переключательные схемы"));
    QVERIFY(contains(text, QStringLiteral("Отчёт о работе схемы, ") + QDate::currentDate().toString("dd.MM.yyyy")));
    QVERIFY(text.contains(QStringLiteral("Студент: Иванова Мария")));
    QVERIFY(text.contains(QStringLiteral("Группа: ИУ5-31")));
    QVERIFY(text.contains(title));
    for (const QString &line : setUp)
        QVERIFY2(text.contains(line), qPrintable(line));

    // The circuit drawn in its section, at the size of the page: its result
    // line between the section's title and the table.
    const int picture = indexOf(text, QStringLiteral("Схема после нажатия %1").arg(rows.size()));
    const int table = indexOf(text, QStringLiteral("Таблица нажатий «Шаг»"));
    const ControlSpec &caption = CircuitWindowRegistry::of(circuit.id).window.view.result.product.caption;
    const QString resultStart = Controls::designed(caption.caption, caption.disambiguation) + QStringLiteral(" b(x)=");
    const auto resultLine = std::ranges::find_if(
        text, [&resultStart](const QString &line) { return line.startsWith(resultStart); });
    QVERIFY2(picture >= 0 && resultLine != text.end(), qPrintable(text.join('\n')));
    QVERIFY2(picture < resultLine - text.begin() && resultLine - text.begin() < table, qPrintable(text.join('\n')));

    int previous = -1;
    for (const QString &row : rows) {
        const int at = indexOf(text, row);
        QVERIFY2(at > previous, qPrintable(QStringLiteral("row \"%1\" missing or out of order").arg(row)));
        previous = at;
    }
    QVERIFY(text.contains(QStringLiteral("b(x) = ") + flattened(gf2::exponents(expected.b))));
    if (CircuitRegistry::of(circuit.id).leavesRemainder())
        QVERIFY(text.contains(QStringLiteral("r(x) = ") + flattened(gf2::exponents(expected.r))));
    QVERIFY2(text.contains(check), qPrintable(text.join('\n')));

    QVERIFY2(!showsProgressLine(text), qPrintable(text.join('\n')));
    QCOMPARE(PdfReader::pageSize(file), QStringLiteral("595 x 842 pts (A4)"));
    QCOMPARE(PdfReader::imageCount(file), 0);
}

// Part-way through the worked division: the presses so far, the diagram
// up to them and no result; the user's window is left as it was and its
// run goes on to the end.
void ReportTest::midRun()
{
    Run run = kDivision;
    run.presses = 7;
    const Rows rows = play(Circuits::division(), run);
    const QStringList cells = {program_->text("Tform6", "Label12"), program_->text("Tform6", "Label13"),
                               program_->text("Tform6", "Label14")};
    const QString file = folder_->filePath(QStringLiteral("half.pdf"));
    save(Circuits::division(), file);

    const QStringList text = PdfReader::lines(file);
    QVERIFY(text.contains(QStringLiteral("Нажатий «Шаг»: 7, работа схемы ещё не закончена, результата пока нет")));
    QVERIFY(text.contains(QStringLiteral("Схема после нажатия 7")));
    for (const QString &row : rows)
        QVERIFY2(text.contains(row), qPrintable(row));
    QCOMPARE(rows.last(), QStringLiteral("7 4 G1 1 0 1 0 1"));
    // The diagram's rows named as the window names them, the input and the
    // output under the cells', over the press numbers under the columns.
    const int diagram = indexOf(text, QStringLiteral("Временная диаграмма"));
    QVERIFY(diagram >= 0);
    QCOMPARE(text.mid(diagram + 1, 11), QStringList({"G1", "G2", "TT1.1", "TT1.2", "TT2.1", "TT2.2", "TT3.1",
                                                     "TT3.2", "Вход", "Выход", "1 2 3 4 5 6 7"}));
    QVERIFY(!contains(text, QStringLiteral("8 4 G2")));
    QVERIFY(!text.contains(QStringLiteral("Результат")));
    QVERIFY(!contains(text, QStringLiteral("b(x) =")));
    QVERIFY(!contains(text, QStringLiteral("Равенство")));
    QVERIFY2(!showsProgressLine(text), qPrintable(text.join('\n')));

    QCOMPARE(static_cast<CircuitWindow *>(program_->form("Tform6"))->engine().pressCount(), 7);
    const QStringList after = {program_->text("Tform6", "Label12"), program_->text("Tform6", "Label13"),
                               program_->text("Tform6", "Label14")};
    QCOMPARE(after, cells);
    QCOMPARE(program_->pressToTheEnd("Tform6"), 3);
    QCOMPARE(program_->shownTerms("Tform6", 0), std::vector<int>{1});
}

void ReportTest::pictureAsTheWindowShowsIt_data()
{
    QTest::addColumn<Program::Circuit>("circuit");
    QTest::addColumn<int>("presses"); // -1: to the end
    for (const Program::Circuit &circuit : Program::circuits()) {
        for (const int presses : {0, 5, 6, -1}) {
            const QString when = presses < 0 ? QStringLiteral("end") : QStringLiteral("press %1").arg(presses);
            QTest::addRow("%s, %s", circuit.name, qPrintable(when)) << circuit << presses;
        }
    }
}

// The circuit a report draws is the window's client area at that press,
// pixel for pixel, all but "Шаг" and the progress line: the cells with
// their initial contents before the first press, the bits of a step and of
// the even press after it, and the result at the end.
void ReportTest::pictureAsTheWindowShowsIt()
{
    QFETCH(Program::Circuit, circuit);
    QFETCH(int, presses);
    program_->openCircuit(circuit, kDivision.k, kDivision.g, kDivision.n, kDivision.a);
    program_->choose(circuit.window, circuit.menu.allOnes);
    if (presses < 0)
        program_->pressToTheEnd(circuit.window);
    else
        program_->press(circuit.window, presses);
    auto *window = static_cast<CircuitWindow *>(program_->form(circuit.window));
    const ReplayedRun run(circuit.id, program_->state(), window->engine().pressCount());

    // The run controls covered alike in both pictures.
    const auto withoutRunControls = [&](QWidget &widget) {
        // A view drawn alone is a top-level widget, whose grab carries an
        // alpha channel; only the colours count.
        QImage image = widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
        QPainter painter(&image);
        for (const char *control : {"Button1", "progressLabel"})
            painter.fillRect(program_->control<QWidget>(circuit.window, control)->geometry(), Qt::magenta);
        return image;
    };
    const QImage shown = withoutRunControls(*window->client());
    const QImage drawn = withoutRunControls(run.view());
    QCOMPARE(drawn.size(), shown.size());
    QVERIFY(drawn == shown);
}

// The file dialog is Qt's own; its buttons speak the program's language.
// The report of the worked division in English: its heading, set-up,
// tables, result and footer.
void ReportTest::inEnglish()
{
    program_.reset();
    program_ = std::make_unique<Program>(Language::Choice::English);
    play(Circuits::division(), kDivision);
    const QString file = folder_->filePath(QStringLiteral("report.pdf"));
    save(Circuits::division(), file);
    QCOMPARE(program_->messages, QStringList());

    const QStringList text = PdfReader::lines(file);
    QCOMPARE(text.value(0), QStringLiteral("Linear Switching Circuits"));
    const int pages = PdfReader::pageCount(file);
    for (const QString &line :
         {QStringLiteral("Report on a run of the circuit, ") + QDate::currentDate().toString("dd.MM.yyyy"),
          QStringLiteral("Student: Иванова Мария"), QStringLiteral("Group: ИУ5-31"),
          QStringLiteral("Initial contents of cells 1–3: 0 0 0"),
          QStringLiteral("Presses of “Step”: 10; the circuit has finished its run"),
          QStringLiteral("The circuit after press 10"), QStringLiteral("Press Step Phase Input"),
          QStringLiteral("Timing diagram"), QStringLiteral("Result"),
          QStringLiteral("Check by the rules of GF(2) arithmetic, computed independently of the circuit:"),
          QStringLiteral("The equality b(x)·g(x) + r(x) = a(x) holds."),
          QStringLiteral("Linear Switching Circuits Page %1 of %1").arg(pages)})
        QVERIFY2(contains(text, line), qPrintable(line + QStringLiteral(" not in:\n") + text.join('\n')));
}

void ReportTest::qtDialogsSpeakTheLanguage_data()
{
    QTest::addColumn<bool>("english");
    QTest::addColumn<QString>("cancel");
    QTest::newRow("Russian") << false << "Отмена";
    QTest::newRow("English") << true << "Cancel";
}

void ReportTest::qtDialogsSpeakTheLanguage()
{
    QFETCH(bool, english);
    QFETCH(QString, cancel);
    program_.reset();
    program_ = std::make_unique<Program>(english ? Language::Choice::English : Language::Choice::Russian);
    const ReportPrompts::Hooks kept = ReportPrompts::setHooks({});
    QStringList buttons;
    QTimer::singleShot(0, [&buttons] {
        QWidget *dialog = QApplication::activeModalWidget();
        QVERIFY(qobject_cast<QFileDialog *>(dialog));
        for (const QPushButton *button : dialog->findChildren<QPushButton *>())
            buttons << button->text();
        dialog->close();
    });
    QCOMPARE(ReportPrompts::askSaveFile(program_->form("Tform6"), QStringLiteral("отчёт.pdf")), std::nullopt);
    ReportPrompts::setHooks(kept);
    QVERIFY2(buttons.contains(cancel), qPrintable(buttons.join(QLatin1Char(','))));
}

// The longest run, multiplication 2 with k = n = 10, takes two pages: the
// table continues on the second under its header again.
void ReportTest::secondPage()
{
    const Run run{.k = 10, .g = 0b10000001011, .n = 10, .a = 0b11111111111};
    const Rows rows = play(Circuits::mult2(), run);
    QCOMPARE(rows.size(), 42);
    const QString file = folder_->filePath(QStringLiteral("long.pdf"));
    save(Circuits::mult2(), file);

    const int pages = PdfReader::pageCount(file);
    QVERIFY2(pages >= 2, qPrintable(QString::number(pages)));
    const QStringList first = PdfReader::lines(file, 1, 1);
    const QStringList second = PdfReader::lines(file, 2, 2);
    QVERIFY(first.contains(QStringLiteral("Линейные переключательные схемы Страница 1 из %1").arg(pages)));
    QVERIFY(second.contains(QStringLiteral("Линейные переключательные схемы Страница 2 из %1").arg(pages)));
    QVERIFY(first.contains(rows.first()));
    QVERIFY(second.contains(rows.last()));
    QVERIFY(contains(second, QStringLiteral("Нажатие Шаг Фаза Вход")));
    const QStringList all = PdfReader::lines(file);
    for (const QString &row : rows)
        QCOMPARE(all.count(row), 1);
}

void ReportTest::initialContents_data()
{
    QTest::addColumn<Program::Circuit>("circuit");
    QTest::addColumn<QString>("relation");
    QTest::addColumn<QString>("left");
    QTest::addColumn<QString>("right");
    QTest::addColumn<QString>("role"); // how c(x) enters the run

    // With all ones in three cells, c(x) = x^2 + x + 1 enters as
    // x^(n+1)·c(x): above a_n in the division and in multiplication 1,
    // x^7 + x^6 + x^5 and x^4 + x^3 + x^2; added to the product in
    // multiplication 2, where (x + 1)(x^3 + x + 1) = x^4 + x^3 + x^2 + 1.
    QTest::newRow("division") << Circuits::division()
                              << "Равенство b(x)·g(x) + r(x) = a(x) + x5·c(x) выполняется."
                              << "b(x)·g(x) + r(x) = x7 + x6 + x5 + x4 + x"
                              << "a(x) + x5·c(x) = x7 + x6 + x5 + x4 + x"
                              << "Оно входит в схему как коэффициенты a(x) выше a4.";
    QTest::newRow("multiplication 1") << Circuits::mult1()
                                      << "Равенство b(x) = (a(x) + x2·c(x))·g(x) mod x5 выполняется."
                                      << "b(x) = x4 + x3 + 1" << "(a(x) + x2·c(x))·g(x) mod x5 = x4 + x3 + 1"
                                      << "Оно входит в схему как коэффициенты a(x) выше a1. Схема выдаёт "
                                         "n + k + 1 = 5 младших членов произведения.";
    QTest::newRow("multiplication 2") << Circuits::mult2() << "Равенство b(x) = a(x)·g(x) + x2·c(x) выполняется."
                                      << "b(x) = 1" << "a(x)·g(x) + x2·c(x) = 1"
                                      << "Умноженное на x2, оно прибавляется к произведению a(x)·g(x).";
}

// With initial contents the check states the relation that holds, with
// c(x) explained as its circuit takes it.
void ReportTest::initialContents()
{
    QFETCH(Program::Circuit, circuit);
    QFETCH(QString, relation);
    QFETCH(QString, left);
    QFETCH(QString, right);
    QFETCH(QString, role);

    const Run run = circuit.window == Circuits::division().window ? kDivision : kProduct;
    program_->openCircuit(circuit, run.k, run.g, run.n, run.a);
    program_->choose(circuit.window, circuit.menu.allOnes);
    program_->pressToTheEnd(circuit.window);
    const QString file = folder_->filePath(QStringLiteral("ones.pdf"));
    save(circuit, file);

    const QStringList text = PdfReader::lines(file);
    QVERIFY(text.contains(QStringLiteral("Начальное содержимое ячеек 1–3: 1 1 1")));
    QVERIFY2(text.contains(relation), qPrintable(text.join('\n')));
    QVERIFY2(text.contains(left), qPrintable(left));
    QVERIFY2(text.contains(right), qPrintable(right));
    const QString paragraph = paragraphOf(text);
    QVERIFY2(paragraph.contains(QStringLiteral("c(x) = x2 + x + 1 — начальное содержимое ячеек: ячейка i задаёт "
                                               "коэффициент при xi−1. ") +
                                role),
             qPrintable(paragraph));
    // Where c(x) is not fed, the report nowhere speaks of it as a(x)'s.
    const QString asInput = QStringLiteral("коэффициенты a(x)");
    if (!role.contains(asInput))
        QVERIFY2(!paragraph.contains(asInput), qPrintable(paragraph));
}

void ReportTest::encoderCheck_data()
{
    QTest::addColumn<unsigned>("init");
    QTest::addColumn<unsigned>("b");
    QTest::addColumn<unsigned>("r");
    QTest::addColumn<bool>("holds");
    QTest::addColumn<QString>("note");

    // x^3 + x^2 + 1 encoded with x^3 + x + 1.
    QTest::newRow("codeword") << 0u << 0b1101001u << 0b001u << true
                              << "Проверочные биты: r(x) = x<sup>3</sup>·a(x) mod g(x) = 1. g(x) делит b(x): остаток "
                                 "от деления равен 0.";
    QTest::newRow("check bits that leave a rest")
        << 0u << 0b1101011u << 0b011u << false
        << "Проверочные биты: r(x) = x<sup>3</sup>·a(x) mod g(x) = 1. g(x) не делит b(x): остаток от деления "
           "равен x.";
    // Cell 1 at 1: the register divides x^6 + x^5 + x^4 + x^3.
    QTest::newRow("initial contents")
        << 0b001u << 0b1101111u << 0b111u << true
        << "Проверочные биты: r(x) = (x<sup>3</sup>·a(x) + x<sup>4</sup>·c(x)) mod g(x) = x<sup>2</sup> + x + 1. "
           "g(x) делит b(x) + x<sup>4</sup>·c(x): остаток от деления равен 0. c(x) = 1 — начальное содержимое "
           "ячеек: ячейка i задаёт коэффициент при x<sup>i−1</sup>. Умноженное на x<sup>4</sup>, оно прибавляется "
           "к x<sup>3</sup>·a(x), которое делит регистр.";
}

// The encoder's check states its relation, the check bits worked out
// apart from the run, and whether g(x) divides the codeword less the
// contents' share.
void ReportTest::encoderCheck()
{
    QFETCH(unsigned, init);
    QFETCH(unsigned, b);
    QFETCH(unsigned, r);
    QFETCH(bool, holds);
    QFETCH(QString, note);

    SharedState entered = entriesOf({.k = 3, .g = 0b1011, .n = 3, .a = 0b1101});
    for (int i = 0; i < 3; ++i)
        entered.initialCells[i] = init >> i & 1;
    const CircuitDescription &encoder = CircuitRegistry::of(::Circuit::Encoder);
    const ResultCheck check = ResultCheck::of(encoder, entered, gf2::exponents(b), gf2::exponents(r));
    QCOMPARE(check.holds(), holds);
    const ResultCheckText text = ResultCheckText::of(encoder, entered, check);
    QCOMPARE(text.left, QStringLiteral("b(x)"));
    QCOMPARE(text.right, QStringLiteral("x<sup>3</sup>·a(x) + r(x)"));
    QCOMPARE(text.note, note);
}

// The lines of a report with its times of saving as hh:mm:ss, for two
// reports made a moment apart.
static QStringList timeless(QStringList lines)
{
    static const QRegularExpression kTime(QStringLiteral("\\b\\d\\d:\\d\\d(:\\d\\d)?\\b"));
    for (QString &line : lines)
        line.replace(kTime, QStringLiteral("hh:mm:ss"));
    return lines;
}

// "Печать…" prints on the printer the dialog leaves the pages that
// "Сохранить в PDF…" saves: the same text, but for the time it was made,
// and the circuit drawn as vectors there too, with no bitmap.
void ReportTest::print()
{
    play(Circuits::mult2(), kProduct);
    program_->reportAnswers.student = Student{.name = QStringLiteral("Петров Пётр"), .group = {}};
    const QString saved = folder_->filePath(QStringLiteral("saved.pdf"));
    program_->reportAnswers.file = saved;
    program_->choose("TForm3", "reportSave");
    const QString printed = folder_->filePath(QStringLiteral("printed.pdf"));
    program_->reportAnswers.print = [&printed](QPrinter &printer) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(printed);
        return true;
    };
    program_->prompts.clear();
    program_->choose("TForm3", "reportPrint");
    QCOMPARE(program_->prompts, QStringList({"student Петров Пётр / ", "print"}));
    QCOMPARE(program_->messages, QStringList());

    const QStringList text = PdfReader::lines(printed);
    QVERIFY(text.contains(QStringLiteral("Студент: Петров Пётр")));
    QVERIFY(!contains(text, QStringLiteral("Группа:")));
    QVERIFY(text.contains(QStringLiteral("Схема умножения (вариант 2)")));
    QVERIFY(text.contains(QStringLiteral("Равенство b(x) = a(x)·g(x) выполняется.")));
    QCOMPARE(timeless(text), timeless(PdfReader::lines(saved)));
    QCOMPARE(PdfReader::pageSize(printed), QStringLiteral("595 x 842 pts (A4)"));
    QCOMPARE(PdfReader::imageCount(printed), 0);
}

// The worked division in "Проверь себя", every step predicted right but
// cell 1 of step 2: after the result, the report lists every step as
// predicted, the wrong bit with the true one beside it, and the score; the
// printed report says the same.
void ReportTest::exercise()
{
    const Program::Circuit &circuit = Circuits::division();
    program_->openCircuit(circuit, kDivision.k, kDivision.g, kDivision.n, kDivision.a);
    program_->choose(circuit.window, CircuitWindow::kSelfCheckItem);
    auto *window = static_cast<CircuitWindow *>(program_->form(circuit.window));
    // What the student predicts before each step: cells 1..3 after it and
    // the output. The run leaves 100, 010, 001, 010, 001 and gives out 1 at
    // step 4.
    const Exercise::StepBits predictions[] = {
        {.cells = {1, 0, 0}, .output = 0}, {.cells = {1, 1, 0}, .output = 0}, {.cells = {0, 0, 1}, .output = 0},
        {.cells = {0, 1, 0}, .output = 1}, {.cells = {0, 0, 1}, .output = 0},
    };
    for (const Exercise::StepBits &predicted : predictions) {
        QVERIFY(window->exercise().prediction());
        const Exercise::StepBits due = *window->exercise().prediction();
        for (int cell = 1; cell <= kDivision.k; ++cell) {
            if (due.cells[cell - 1] != predicted.cells[cell - 1])
                program_->click(circuit.window, circuit.panels[cell - 1]);
        }
        if (due.output != predicted.output)
            QTest::mouseClick(window->view().display().outputLabel(kDivision.k), Qt::LeftButton);
        QCOMPARE(*window->exercise().prediction(), predicted);
        program_->press(circuit.window, 2);
    }
    QVERIFY(window->engine().runEnded());
    const QString saved = folder_->filePath(QStringLiteral("saved.pdf"));
    save(circuit, saved);
    const QString printed = folder_->filePath(QStringLiteral("printed.pdf"));
    program_->reportAnswers.print = [&printed](QPrinter &printer) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(printed);
        return true;
    };
    program_->choose(circuit.window, "reportPrint");
    QCOMPARE(program_->messages, QStringList());

    const QStringList text = PdfReader::lines(saved);
    const QStringList section = exerciseSection(text);
    QVERIFY2(!section.isEmpty(), qPrintable(text.join('\n')));
    const int check = indexOf(text, QStringLiteral("Равенство b(x)·g(x) + r(x) = a(x) выполняется."));
    QVERIFY(check >= 0 && check < text.size() - section.size());
    QCOMPARE(section.value(1), QStringLiteral("Верно: 4 из 5"));
    // Step, the predicted cells 1..3 and output, whether all was right.
    const QStringList rows = {"1 1 0 0 0 да", "2 1 (0) 1 0 0 нет", "3 0 0 1 0 да", "4 0 1 0 1 да", "5 0 0 1 0 да"};
    int previous = -1;
    for (const QString &row : rows) {
        const int at = indexOf(section, row);
        QVERIFY2(at > previous, qPrintable(QStringLiteral("row \"%1\" missing or out of order in\n%2")
                                               .arg(row, section.join('\n'))));
        previous = at;
    }
    // Nothing was written as the result.
    QVERIFY(!contains(text, QStringLiteral("Ответ:")));
    QCOMPARE(exerciseSection(PdfReader::lines(printed)), section);
}

// Step 1 predicted wrong, taken back and predicted right, the rest right:
// the score keeps the first check of each step, on screen and in the report
// saved, whose table lists every check in the order made, the second of
// step 1 marked as a retake. The result written again after a press taken
// back is a retake too: both answers are kept, and the first counts.
void ReportTest::exerciseRetake()
{
    const Program::Circuit &circuit = Circuits::division();
    program_->openCircuit(circuit, kDivision.k, kDivision.g, kDivision.n, kDivision.a);
    const char *window = circuit.window;
    program_->choose(window, CircuitWindow::kSelfCheckItem);
    auto *circuitWindow = static_cast<CircuitWindow *>(program_->form(window));
    const auto predict = [&](const Exercise::StepBits &predicted) {
        const Exercise::StepBits due = *circuitWindow->exercise().prediction();
        for (int cell = 1; cell <= kDivision.k; ++cell) {
            if (due.cells[cell - 1] != predicted.cells[cell - 1])
                program_->click(window, circuit.panels[cell - 1]);
        }
        if (due.output != predicted.output)
            QTest::mouseClick(circuitWindow->view().display().outputLabel(kDivision.k), Qt::LeftButton);
        QCOMPARE(*circuitWindow->exercise().prediction(), predicted);
    };
    // The run leaves 100, 010, 001, 010, 001 and gives out 1 at step 4.
    const Exercise::StepBits right[] = {
        {.cells = {1, 0, 0}, .output = 0}, {.cells = {0, 1, 0}, .output = 0}, {.cells = {0, 0, 1}, .output = 0},
        {.cells = {0, 1, 0}, .output = 1}, {.cells = {0, 0, 1}, .output = 0},
    };
    program_->press(window);
    program_->choose(window, CircuitWindow::kStepBackItem);
    for (const Exercise::StepBits &predicted : right) {
        predict(predicted);
        program_->press(window, 2);
    }
    const auto score = [&] { return program_->text(window, CircuitWindow::kScoreLabel); };
    QCOMPARE(score(), QStringLiteral("Верно: 4 из 5 (повторов: 1)"));

    const auto write = [&](const QString &product) {
        program_->type(window, "productAnswer", product, false);
        program_->type(window, "remainderAnswer", QStringLiteral("x^2"), false);
        program_->click(window, "checkAnswer");
    };
    write(QStringLiteral("x + 1"));
    program_->choose(window, CircuitWindow::kStepBackItem);
    program_->press(window);
    write(QStringLiteral("x"));
    QCOMPARE(program_->control<QLabel>(window, "answerMarks")->accessibleName(),
             QStringLiteral("Ответ (повтор): b(x) = x, верно; r(x) = x^2, верно"));
    QCOMPARE(score(), QStringLiteral("Верно: 4 из 5 (повторов: 1)"));

    const QString saved = folder_->filePath(QStringLiteral("retake.pdf"));
    save(circuit, saved);
    QCOMPARE(program_->messages, QStringList());
    const QStringList section = exerciseSection(PdfReader::lines(saved));
    QCOMPARE(section.value(1), QStringLiteral("Верно: 4 из 5 (повторов: 1)"));
    QVERIFY2(section.contains(QStringLiteral("Шаг Верно Повтор")), qPrintable(section.join('\n')));
    const QStringList rows = section.filter(QRegularExpression(QStringLiteral("^\\d+ .* (да|нет)( повтор)?$")));
    QCOMPARE(rows, QStringList({"1 0 (1) 0 0 0 нет", "1 1 0 0 0 да повтор", "2 0 1 0 0 да", "3 0 0 1 0 да",
                                "4 0 1 0 1 да", "5 0 0 1 0 да"}));
    QCOMPARE(section.filter(QStringLiteral("Ответ")),
             QStringList({"Ответ: b(x) = x + 1 — неверно, b(x) = x", "Ответ: r(x) = x2 — верно",
                          "Ответ (повтор): b(x) = x — верно", "Ответ (повтор): r(x) = x2 — верно"}));
}

// The longest run with every step predicted three times, each but the
// first a retake: the table of checks runs on over pages, under its header
// on each.
void ReportTest::retakesOverPages()
{
    const Run run{.k = 10, .g = 0b10000001011, .n = 10, .a = 0b11111111111};
    const SharedState entered = entriesOf(run);
    const std::unique_ptr<ClockedEngine> engine = CircuitRegistry::of(Circuit::Multiplication2).makeEngine(entered);
    Exercise exercise(*engine);
    exercise.setOn(true);
    int checks = 0;
    while (!engine->runEnded()) {
        for (int take = 1; take <= 3; ++take) {
            if (take > 1) {
                engine->takeBack();
                exercise.follow();
            }
            exercise.flipOutput();
            engine->press();
            exercise.follow();
            ++checks;
        }
        engine->press();
        exercise.follow();
    }
    const ReplayedRun replayed(Circuit::Multiplication2, entered);
    const QString file = folder_->filePath(QStringLiteral("retakes.pdf"));
    QFile pdf(file);
    QVERIFY(pdf.open(QIODevice::WriteOnly));
    const ReportHeading heading{.student = {}, .group = {}, .saved = QDateTime::currentDateTime(), .task = {}};
    pdf.write(ReportDocument(replayed, heading, &exercise).pdf());
    pdf.close();

    const QRegularExpression row(QStringLiteral("^\\d+ .* (да|нет)( повтор)?$"));
    int rows = 0;
    int pagesWithRows = 0;
    for (const QStringList &page : PdfReader::pages(file)) {
        const int here = static_cast<int>(page.filter(row).size());
        if (here == 0)
            continue;
        ++pagesWithRows;
        rows += here;
        QVERIFY2(page.contains(QStringLiteral("Шаг Верно Повтор")), qPrintable(page.join('\n')));
    }
    QCOMPARE(rows, checks);
    QVERIFY2(pagesWithRows >= 2, qPrintable(QString::number(pagesWithRows)));
}

void ReportTest::exerciseAnswer_data()
{
    QTest::addColumn<Program::Circuit>("circuit");
    QTest::addColumn<Run>("run");
    QTest::addColumn<std::vector<int>>("product"); // as written, exponents highest first
    QTest::addColumn<std::vector<int>>("remainder");
    QTest::addColumn<QStringList>("lines");

    // x^4 + x = x·(x^3 + x + 1) + x^2; (x + 1)(x^3 + x + 1) = x^4 + x^3 + x^2 + 1.
    QTest::newRow("division, right") << Circuits::division() << kDivision << std::vector<int>{1}
                                     << std::vector<int>{2}
                                     << QStringList{"Ответ: b(x) = x — верно", "Ответ: r(x) = x2 — верно"};
    QTest::newRow("division, quotient wrong")
        << Circuits::division() << kDivision << std::vector<int>{1, 0} << std::vector<int>{2}
        << QStringList{"Ответ: b(x) = x + 1 — неверно, b(x) = x", "Ответ: r(x) = x2 — верно"};
    QTest::newRow("division, remainder wrong")
        << Circuits::division() << kDivision << std::vector<int>{1} << std::vector<int>{}
        << QStringList{"Ответ: b(x) = x — верно", "Ответ: r(x) = 0 — неверно, r(x) = x2"};
    QTest::newRow("multiplication 1, right") << Circuits::mult1() << kProduct << std::vector<int>{4, 3, 2, 0}
                                             << std::vector<int>{}
                                             << QStringList{"Ответ: b(x) = x4 + x3 + x2 + 1 — верно"};
    QTest::newRow("multiplication 2, wrong")
        << Circuits::mult2() << kProduct << std::vector<int>{4, 3} << std::vector<int>{}
        << QStringList{"Ответ: b(x) = x4 + x3 — неверно, b(x) = x4 + x3 + x2 + 1"};
}

// The result the student wrote at the end of a run predicted right at
// every step: each line of it marked right, or wrong with the run's beside
// it; r(x) only for the division.
void ReportTest::exerciseAnswer()
{
    QFETCH(Program::Circuit, circuit);
    QFETCH(Run, run);
    QFETCH(std::vector<int>, product);
    QFETCH(std::vector<int>, remainder);
    QFETCH(QStringList, lines);

    const SharedState entered = entriesOf(run);
    const ReplayedRun replayed(circuit.id, entered);
    const std::unique_ptr<ClockedEngine> engine = CircuitRegistry::of(circuit.id).makeEngine(entered);
    Exercise exercise(*engine);
    exercise.setOn(true);
    for (const PressRecord &press : replayed.presses()) {
        if (press.phase == 1) {
            for (int cell = 1; cell <= run.k; ++cell) {
                if (exercise.prediction()->cells[cell - 1] != press.cells[cell - 1])
                    exercise.flipCell(cell);
            }
            if (exercise.prediction()->output != press.output)
                exercise.flipOutput();
        }
        engine->press();
        exercise.follow();
    }
    QVERIFY(exercise.answerDue());
    exercise.giveAnswer(product, remainder);

    const QString file = folder_->filePath(QStringLiteral("answer.pdf"));
    QFile pdf(file);
    QVERIFY(pdf.open(QIODevice::WriteOnly));
    pdf.write(ReportDocument(replayed, {.student = {}, .group = {}, .saved = QDateTime::currentDateTime(), .task = {}},
                             &exercise)
                  .pdf());
    pdf.close();
    const QStringList section = exerciseSection(PdfReader::lines(file));
    QVERIFY(!section.isEmpty());
    const int steps = static_cast<int>(replayed.presses().size()) / 2;
    QCOMPARE(section.value(1), QStringLiteral("Верно: %1 из %1").arg(steps));
    QCOMPARE(section.filter(QRegularExpression(QStringLiteral("^\\d+ .* да$"))).size(), steps);
    QCOMPARE(section.filter(QStringLiteral("Ответ:")), lines);
}

void ReportTest::withoutTheExercise_data()
{
    QTest::addColumn<Program::Circuit>("circuit");
    QTest::addColumn<int>("presses"); // -1: to the end
    QTest::addColumn<bool>("onAtTheEnd");

    QTest::newRow("never on, part-way") << Circuits::mult1() << 5 << false;
    QTest::newRow("never on, whole run") << Circuits::division() << -1 << false;
    QTest::newRow("on at the end, nothing written") << Circuits::division() << -1 << true;
}

// A run with no step checked and no result written makes the report it
// makes without the mode, byte for byte.
void ReportTest::withoutTheExercise()
{
    QFETCH(Program::Circuit, circuit);
    QFETCH(int, presses);
    QFETCH(bool, onAtTheEnd);

    const Run run = circuit.window == Circuits::division().window ? kDivision : kProduct;
    const SharedState entered = entriesOf(run);
    const std::unique_ptr<ClockedEngine> engine = CircuitRegistry::of(circuit.id).makeEngine(entered);
    Exercise exercise(*engine);
    while (presses < 0 ? !engine->runEnded() : engine->pressCount() < presses) {
        engine->press();
        exercise.follow();
    }
    exercise.setOn(onAtTheEnd);
    const ReplayedRun replayed(circuit.id, entered, engine->pressCount());
    const ReportHeading heading{
        .student = {}, .group = {}, .saved = QDateTime(QDate(2025, 5, 21), QTime(10, 15)), .task = {}};
    const QByteArray with = ReportDocument(replayed, heading, &exercise).pdf(ReportDocument::CreationDate::LeftOut);
    const QByteArray without = ReportDocument(replayed, heading, nullptr).pdf(ReportDocument::CreationDate::LeftOut);
    QVERIFY(with == without);
}

// A wrong bit is shaded in its box, which shows in print without colour
// too; the boxes of right bits stay white.
void ReportTest::wrongBitShaded()
{
    // Whether the row has a box shaded grey, neither white nor as dark as
    // the letters: above them, its fill runs across most of the box.
    const auto shaded = [](const Exercise::Check &check) {
        QImage row(600, ReportTable::kRowHeight, QImage::Format_Grayscale8);
        row.fill(Qt::white);
        QPainter painter(&row);
        PredictionTable::table(3).paintRow(painter, QPoint(0, 0), PredictionTable::row(check));
        painter.end();
        int length = 0;
        for (int x = 0; x < row.width(); ++x) {
            const int grey = qGray(row.pixel(x, 3));
            length = grey > 100 && grey < 235 ? length + 1 : 0;
            if (length == 24)
                return true;
        }
        return false;
    };
    const Exercise::StepBits made = {.cells = {0, 1, 0}, .output = 0};
    QCOMPARE(shaded({.step = 2, .predicted = made, .made = made}), false);
    QCOMPARE(shaded({.step = 2, .predicted = {.cells = {1, 1, 0}, .output = 0}, .made = made}), true);
    QCOMPARE(shaded({.step = 2, .predicted = {.cells = {0, 1, 0}, .output = 1}, .made = made}), true);
}

void ReportTest::cancelled_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<bool>("studentGiven");
    QTest::addColumn<QStringList>("prompts");

    QTest::newRow("save, name cancelled") << "reportSave" << false << QStringList{"student  / "};
    QTest::newRow("save, file cancelled") << "reportSave" << true
                                          << QStringList{"student  / ",
                                                         "file " + QDir::home().filePath(
                                                                       "Отчёт — Схема деления.pdf")};
    QTest::newRow("print, name cancelled") << "reportPrint" << false << QStringList{"student  / "};
    QTest::newRow("print, dialog cancelled") << "reportPrint" << true << QStringList{"student  / ", "print"};
}

// Cancel at any question makes no report, writes nothing and says nothing.
void ReportTest::cancelled()
{
    QFETCH(QString, item);
    QFETCH(bool, studentGiven);
    QFETCH(QStringList, prompts);

    play(Circuits::division(), kDivision);
    if (studentGiven)
        program_->reportAnswers.student = Student{};
    program_->choose("Tform6", item.toLatin1());
    QCOMPARE(program_->prompts, prompts);
    QCOMPARE(program_->messages, QStringList());
    QCOMPARE(QDir(folder_->path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList());
}

// The name and group given once are offered again, also in another
// circuit; the folder saved to is suggested again, with the name.
void ReportTest::rememberedStudent()
{
    play(Circuits::division(), kDivision);
    const QString file = folder_->filePath(QStringLiteral("first.pdf"));
    save(Circuits::division(), file);
    program_->choose("Tform6", Circuits::division().menu.exit);
    reopen(Circuits::mult1(), kProduct);
    program_->press("TForm4");
    program_->prompts.clear();
    program_->reportAnswers.file.reset();
    program_->choose("TForm4", "reportSave");
    QCOMPARE(program_->prompts,
             QStringList({"student Иванова Мария / ИУ5-31",
                          "file " + folder_->filePath("Отчёт — Схема умножения (вариант 1) — Иванова Мария.pdf")}));
}

// The name dialog in the program's look: both fields start from what was
// remembered; "ОК" takes them trimmed, "Отмена" takes nothing.
void ReportTest::studentDialog()
{
    for (const bool accept : {true, false}) {
        StudentDialog dialog(program_->form("TForm24"),
                             {.name = QStringLiteral("Иванова Мария"), .group = QStringLiteral("ИУ5-31")});
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Отчёт"));
        QCOMPARE(dialog.palette().color(QPalette::Window), Appearance::silver());
        QCOMPARE(dialog.findChild<QLabel *>("nameCaption")->text(), QStringLiteral("&Фамилия, имя:"));
        QCOMPARE(dialog.findChild<QLabel *>("groupCaption")->text(), QStringLiteral("&Группа:"));
        auto *name = dialog.findChild<QLineEdit *>("studentName");
        auto *group = dialog.findChild<QLineEdit *>("studentGroup");
        QCOMPARE(name->text(), QStringLiteral("Иванова Мария"));
        QCOMPARE(group->text(), QStringLiteral("ИУ5-31"));
        auto *ok = dialog.findChild<QPushButton *>("acceptButton");
        auto *cancel = dialog.findChild<QPushButton *>("cancelButton");
        QCOMPARE(ok->text(), QStringLiteral("ОК"));
        QCOMPARE(cancel->text(), QStringLiteral("Отмена"));

        dialog.show();
        name->setText(QStringLiteral("  Петров Пётр "));
        group->clear();
        QTest::mouseClick(accept ? ok : cancel, Qt::LeftButton);
        QCOMPARE(dialog.result(), accept ? QDialog::Accepted : QDialog::Rejected);
        QCOMPARE(dialog.student().name, QStringLiteral("Петров Пётр"));
        QCOMPARE(dialog.student().group, QString());
    }
}

// Ctrl+S in the circuit window asks as the menu item does.
void ReportTest::shortcut()
{
    play(Circuits::mult1(), kProduct);
    QWidget *window = program_->form("TForm4");
    QVERIFY(QTest::qWaitForWindowActive(window));
    QTest::keyClick(window, Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(program_->prompts, QStringList({"student  / "}));
    QTest::keyClick(window, Qt::Key_P, Qt::ControlModifier);
    QCOMPARE(program_->prompts, QStringList({"student  / ", "student  / "}));
}

void ReportTest::unwritable_data()
{
    QTest::addColumn<QString>("file"); // a name in the temporary folder, or a path of its own
    QTest::addColumn<QString>("reason");
    QTest::addColumn<bool>("english");

    QTest::newRow("folder gone") << "gone/отчёт.pdf" << "такой папки нет" << false;
    QTest::newRow("a folder") << "" << "это папка, а не файл" << false;
    QTest::newRow("name too long") << QString(300, QLatin1Char('x')) + ".pdf" << "слишком длинное имя файла" << false;
    QTest::newRow("a device") << "/dev/full" << "это устройство, а не файл" << false;
    QTest::newRow("folder gone, English") << "gone/report.pdf" << "there is no such folder" << true;
    QTest::newRow("a device, English") << "/dev/full" << "this is a device, not a file" << true;
}

// A file that cannot be written is named in a message with the reason, and
// nothing is left behind.
void ReportTest::unwritable()
{
    QFETCH(QString, file);
    QFETCH(QString, reason);
    QFETCH(bool, english);

    if (english) {
        program_.reset();
        program_ = std::make_unique<Program>(Language::Choice::English);
    }
    const QString path = file.startsWith('/') ? file : QDir::cleanPath(folder_->filePath(file));
    play(Circuits::division(), kDivision);
    save(Circuits::division(), path);
    const QString message = english ? QStringLiteral("Could not save the report to the file “%1”: %2.")
                                    : QStringLiteral("Не удалось сохранить отчёт в файл «%1»: %2.");
    // A name of more than a hundred characters shows its first 49 and its
    // last 50.
    const QString shown = path.size() > 100 ? path.left(49) + QStringLiteral("…") + path.right(50) : path;
    QCOMPARE(program_->messages, QStringList({message.arg(shown, reason)}));
    QCOMPARE(QDir(folder_->path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList());
}

namespace {

enum class Target { Pipe, Socket, LinkToPipe };

// A pipe, a socket, or a link to a pipe, at `path`.
bool make(Target target, const QString &path)
{
    const QByteArray name = QFile::encodeName(path);
    switch (target) {
    case Target::Pipe:
        return ::mkfifo(name.constData(), 0644) == 0;
    case Target::LinkToPipe:
        return make(Target::Pipe, path + ".fifo") && QFile::link(path + ".fifo", path);
    case Target::Socket: {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        if (name.size() >= qsizetype(sizeof address.sun_path))
            return false;
        std::copy(name.begin(), name.end(), address.sun_path);
        const int socket = ::socket(AF_UNIX, SOCK_STREAM, 0);
        const bool bound = socket >= 0 && ::bind(socket, reinterpret_cast<sockaddr *>(&address), sizeof address) == 0;
        if (socket >= 0)
            ::close(socket);
        return bound;
    }
    }
    return false;
}

} // namespace

Q_DECLARE_METATYPE(Target)

void ReportTest::notAFile_data()
{
    QTest::addColumn<Target>("target");
    QTest::addColumn<QString>("reason");

    QTest::newRow("a pipe") << Target::Pipe << "это канал, а не файл";
    QTest::newRow("a socket") << Target::Socket << "это сокет, а не файл";
    QTest::newRow("a link to a pipe") << Target::LinkToPipe << "это канал, а не файл";
}

// What is not a regular file is refused at once, before anything is
// opened, and stays as it was: a pipe that nobody reads would otherwise hold
// the window until the test's time runs out.
void ReportTest::notAFile()
{
    QFETCH(Target, target);
    QFETCH(QString, reason);

    const QString path = folder_->filePath(QStringLiteral("отчёт.pdf"));
    QVERIFY(make(target, path));
    const QStringList before = entries(folder_->path());
    play(Circuits::division(), kDivision);
    save(Circuits::division(), path);
    QCOMPARE(program_->messages,
             QStringList({QStringLiteral("Не удалось сохранить отчёт в файл «%1»: %2.").arg(path, reason)}));
    QCOMPARE(entries(folder_->path()), before);
}

void ReportTest::oldReportKept_data()
{
    QTest::addColumn<bool>("full"); // a file system with a few KiB left
    QTest::addColumn<bool>("closed"); // a folder the user may not write, with a report the user may
    QTest::addColumn<QString>("reason");

    QTest::newRow("file system full") << true << false << "на диске нет места";
    QTest::newRow("folder closed") << false << true << "в этой папке нельзя создать файл";
    QTest::newRow("folder closed, file system full") << true << true << "в этой папке нельзя создать файл";
}

// A save that fails leaves the report that was there byte for byte, with
// the reason, and nothing beside it.
void ReportTest::oldReportKept()
{
    QFETCH(bool, full);
    QFETCH(bool, closed);
    QFETCH(QString, reason);

    const QString folder = folder_->filePath(QStringLiteral("отчёты"));
    QVERIFY(QDir().mkdir(folder));
    std::optional<SmallFileSystem> fileSystem;
    if (full) {
        fileSystem.emplace(folder);
        if (!fileSystem->failure().isEmpty())
            QSKIP(qPrintable(QStringLiteral("no small file system can be mounted here: %1").arg(fileSystem->failure())));
    }
    // The folder is entered by whoever saves.
    QFile::setPermissions(folder_->path(), QFile::permissions(folder_->path()) | QFile::ExeGroup | QFile::ExeOther);
    const QString path = QDir(folder).filePath(QStringLiteral("отчёт.pdf"));
    const QByteArray old = QByteArray("OLD REPORT\n").repeated(300);
    QFile report(path);
    QVERIFY(report.open(QIODevice::WriteOnly) && report.write(old) == old.size());
    report.close();
    // Less room than the new report takes, some 30 KiB.
    if (full)
        QVERIFY(fill(folder, 8 * 1024));
    const QStringList before = entries(folder);

    play(Circuits::division(), kDivision);
    {
        std::optional<ClosedFolder> closedFolder;
        if (closed) {
            closedFolder.emplace(folder, path);
            if (!closedFolder->closed())
                QSKIP("the report cannot be saved as another user here");
        }
        save(Circuits::division(), path);
    }
    QCOMPARE(program_->messages,
             QStringList({QStringLiteral("Не удалось сохранить отчёт в файл «%1»: %2.").arg(path, reason)}));
    QVERIFY(report.open(QIODevice::ReadOnly));
    QCOMPARE(report.readAll(), old);
    QCOMPARE(entries(folder), before);
}

void ReportTest::whoAndWhat_data()
{
    QTest::addColumn<QString>("title"); // empty: entered by hand
    QTest::addColumn<QString>("student");
    QTest::addColumn<QString>("name"); // the report's, without .pdf

    QTest::newRow("variant and student") << "Вариант 07" << "Иванов Пётр" << "Вариант 07 — Иванов Пётр";
    QTest::newRow("a title that names the student") << "Вариант 02 — Иванов Пётр" << "Иванов Пётр"
                                                    << "Вариант 02 — Иванов Пётр";
    // The name typed otherwise than the roster's: "е" for "ё", other case and spacing.
    QTest::newRow("a title that names the student with «ё»") << "Вариант 05 — Лебедев Фёдор" << "лебедев  Федор"
                                                            << "Вариант 05 — Лебедев Фёдор";
    QTest::newRow("no student") << "Вариант 07" << "" << "Вариант 07";
    QTest::newRow("no task file") << "" << "Петров" << "Отчёт — Схема деления — Петров";
}

// A task's title shows in the window's title and above the task, and the
// report names it with the student: in its header, its PDF's title and
// the file it is offered to be saved under; once saved, the window says
// where, until the run moves on. A name no file may have is made one.
void ReportTest::whoAndWhat()
{
    QFETCH(QString, title);
    QFETCH(QString, student);
    QFETCH(QString, name);
    const char *window = Circuits::division().window;
    if (title.isEmpty()) {
        program_->openCircuit(Circuits::division(), kDivision.k, kDivision.g, kDivision.n, kDivision.a);
    } else {
        const QString task = folder_->filePath(QStringLiteral("t.lsc"));
        QFile file(task);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QStringLiteral("lsc-task 1\ntitle: %1\ncircuit: div\ng: 1011\na: 10010\n").arg(title).toUtf8());
        file.close();
        program_->windows().openTaskFile(task);
    }
    QCOMPARE(program_->visible(), QStringList{window});
    // The window's designed caption, its first letter a Latin C as designed.
    const QString caption = QStringLiteral("Coстояние выходов(схема деления)");
    QCOMPARE(program_->form(window)->windowTitle(), title.isEmpty() ? caption : title + QStringLiteral(" — ") + caption);
    auto *line = program_->control<QLabel>(window, "taskTitle");
    QCOMPARE(program_->shows(window, "taskTitle"), !title.isEmpty());
    QCOMPARE(line->accessibleName(), title);

    program_->press(window, 3);
    program_->reportAnswers.student = Student{.name = student, .group = QStringLiteral("ИКБО-01")};
    const QString saved = folder_->filePath(QStringLiteral("saved.pdf"));
    program_->reportAnswers.file = saved;
    program_->choose(window, "reportSave");
    QCOMPARE(program_->messages, QStringList());
    QCOMPARE(program_->prompts.value(1), QStringLiteral("file ") + QDir::home().filePath(name + QStringLiteral(".pdf")));
    const QString said = QStringLiteral("отчёт сохранён в файл «saved.pdf»");
    QCOMPARE(line->accessibleName(), title.isEmpty() ? QStringLiteral("О") + said.mid(1) : title + " · " + said);
    QVERIFY(program_->shows(window, "taskTitle"));

    QCOMPARE(PdfReader::title(saved), name);
    QCOMPARE(PdfReader::attachments(saved), QStringList{"run.lsc-run"});
    const QStringList text = PdfReader::lines(saved);
    QCOMPARE(text.contains(QStringLiteral("Задание: ") + title), !title.isEmpty());

    program_->press(window);
    QCOMPARE(line->accessibleName(), title);
    QCOMPARE(program_->shows(window, "taskTitle"), !title.isEmpty());
    // Other polynomials are not the task the title names.
    program_->choose(window, CircuitWindow::kOtherCircuitItem);
    program_->click("TForm7", "Button1");
    // Enter accepts the entry, as "Принять" does.
    program_->type("TForm2", Program::aEntry.line, QStringLiteral("x^5 + x"));
    program_->click("TForm7", Circuits::division().radio);
    program_->click("TForm7", "Button2");
    QCOMPARE(program_->form(window)->windowTitle(), caption);
    QVERIFY(!program_->shows(window, "taskTitle"));
}

// The record a report carries is the run as the exercise kept it, every
// check in order, a retake among them, with who made it and when; and only
// the checks of that run, not those of a run of other entries before it in
// the same window. The printed report says what the record holds besides.
void ReportTest::recordOfTheRun()
{
    const Program::Circuit &circuit = Circuits::division();
    auto *window = static_cast<CircuitWindow *>(program_->form(circuit.window));
    // Steps with the prediction as it is due, from the contents shown and
    // an output of 0, with cell 1 flipped where asked.
    const auto predictAndStep = [&](bool flipCell1) {
        if (flipCell1)
            program_->click(circuit.window, circuit.panels[0]);
        program_->press(circuit.window);
    };
    program_->openCircuit(circuit, 4, 0b10011, 5, 0b100001);
    program_->choose(circuit.window, CircuitWindow::kSelfCheckItem);
    predictAndStep(false);
    // Left with its check unsaved, as the question allows.
    program_->questionAnswer = MessageBox::Answer::Discard;
    program_->choose(circuit.window, circuit.menu.exit);

    reopen(circuit, kDivision);
    program_->choose(circuit.window, CircuitWindow::kSelfCheckItem);
    // The division leaves 100 after step 1: predicted from 000, it is
    // wrong as due and right with cell 1 flipped.
    predictAndStep(false);
    program_->choose(circuit.window, CircuitWindow::kStepBackItem);
    predictAndStep(true);
    program_->press(circuit.window);
    const QDateTime before = QDateTime::currentDateTime().addSecs(-1);
    const QString file = folder_->filePath(QStringLiteral("record.pdf"));
    save(circuit, file);
    QCOMPARE(program_->messages, QStringList());

    const QByteArray attached = PdfReader::attachment(file, QStringLiteral("run.lsc-run"));
    const auto read = RunRecordFile::parse(attached.toStdString(), "run.lsc-run");
    QVERIFY2(std::holds_alternative<RunRecord>(read), attached.constData());
    const RunRecord &record = std::get<RunRecord>(read);
    QCOMPARE(record.student, std::string("Иванова Мария"));
    QCOMPARE(record.group, std::string("ИУ5-31"));
    QCOMPARE(record.program, std::string(LSC_VERSION));
    QCOMPARE(record.task.circuit, std::optional(Circuit::Division));
    QCOMPARE(record.task.entries, entriesOf(kDivision));
    QCOMPARE(record.presses, 2);
    QCOMPARE(record.checks, window->exercise().attempts());
    QCOMPARE(record.checks.size(), std::size_t(2));
    QCOMPARE(record.checks[1].retake, true);
    QCOMPARE(record.score, (RunRecord::Score{.right = window->exercise().rightSteps(),
                                             .predicted = window->exercise().predictedSteps(), .retakes = 1}));
    const QDateTime saved = QDateTime::fromString(QString::fromStdString(record.saved), Qt::ISODate);
    QVERIFY2(saved >= before && saved <= QDateTime::currentDateTime(), record.saved.c_str());

    const QStringList text = PdfReader::lines(file);
    const qsizetype at = text.indexOf(QStringLiteral("Запись работы"));
    QVERIFY2(at >= 0, qPrintable(text.join('\n')));
    QVERIFY2(text.value(at + 1).startsWith(QStringLiteral("Версия программы: " LSC_VERSION ". Сохранено: ")
                                           + saved.toString(QStringLiteral("dd.MM.yyyy HH:mm:ss"))),
             qPrintable(text.value(at + 1)));
    QCOMPARE(text.value(at + 2), QStringLiteral("Проверок прогнозов: 2, из них повторов: 1."));
}

// Two students of a group run their variants in the exercise, one with a
// retake, and save their reports; the grader reads the records the
// program attached and grades them, and names a truncated copy as
// unreadable.
void ReportTest::gradedFromTheProgramsReports()
{
    const QString group = folder_->filePath(QStringLiteral("group"));
    QProcess trace;
    trace.start(QStringLiteral(LSC_TRACE_PATH), {"--lang", "ru", "--variants", "2", "--seed", "3", "--out", group});
    QVERIFY(trace.waitForFinished(60000) && trace.exitCode() == 0);

    // Opens the variant by "Открыть задание…" and runs it to its end in the
    // exercise, every step predicted right, but step `retaken` predicted
    // with cell 1 wrong first, taken back and predicted again; returns the
    // steps.
    const auto runVariant = [&](const QString &file, int retaken) {
        program_->taskAnswers.open = file;
        if (program_->visible() == QStringList{"TForm24"})
            program_->click("TForm24", "openTask");
        else
            program_->choose("TForm1", "openTask");
        const Program::Circuit &circuit = Program::circuitOf(program_->visible().value(0));
        auto *window = static_cast<CircuitWindow *>(program_->form(circuit.window));
        const ReplayedRun truth(circuit.id, program_->state());
        program_->choose(circuit.window, CircuitWindow::kSelfCheckItem);
        const auto predict = [&](const PressRecord &made, bool wrong) {
            const Exercise::StepBits due = *window->exercise().prediction();
            for (int cell = 1; cell <= program_->state().k; ++cell) {
                if ((due.cells[cell - 1] != made.cells[cell - 1]) != (wrong && cell == 1))
                    program_->click(circuit.window, circuit.panels[cell - 1]);
            }
            if (due.output != made.output)
                QTest::mouseClick(window->view().display().outputLabel(program_->state().k), Qt::LeftButton);
        };
        int steps = 0;
        for (const PressRecord &made : truth.presses()) {
            if (made.phase == 1) {
                ++steps;
                if (made.step == retaken) {
                    predict(made, true);
                    program_->press(circuit.window);
                    program_->choose(circuit.window, CircuitWindow::kStepBackItem);
                }
                predict(made, false);
            }
            program_->press(circuit.window);
        }
        return std::pair{circuit, steps};
    };
    const auto [first, steps1] = runVariant(QDir(group).filePath(QStringLiteral("variant-01.lsc")), 0);
    const QString ivanov = folder_->filePath(QStringLiteral("ivanov.pdf"));
    program_->reportAnswers.student = Student{.name = QStringLiteral("Иванов Пётр"), .group = QStringLiteral("ИКБО-01")};
    program_->reportAnswers.file = ivanov;
    program_->choose(first.window, "reportSave");
    program_->choose(first.window, first.menu.exit);
    const auto [second, steps2] = runVariant(QDir(group).filePath(QStringLiteral("variant-02.lsc")), 2);
    const QString petrova = folder_->filePath(QStringLiteral("petrova.pdf"));
    program_->reportAnswers.student = Student{.name = QStringLiteral("Петрова Анна"), .group = QStringLiteral("ИКБО-01")};
    program_->reportAnswers.file = petrova;
    program_->choose(second.window, "reportSave");
    QCOMPARE(program_->messages, QStringList());
    const QString truncated = folder_->filePath(QStringLiteral("truncated.pdf"));
    QFile whole(petrova);
    QVERIFY(whole.open(QIODevice::ReadOnly));
    QFile cut(truncated);
    QVERIFY(cut.open(QIODevice::WriteOnly));
    cut.write(whole.readAll().left(whole.size() / 2));
    cut.close();

    const QString csv = folder_->filePath(QStringLiteral("grades.csv"));
    QProcess grader;
    grader.start(QStringLiteral(LSC_GRADE_PATH),
                 {"--lang", "ru", "--group", group, "--csv", csv, ivanov, petrova, truncated});
    QVERIFY(grader.waitForFinished(60000));
    QCOMPARE(grader.exitCode(), 0);
    QFile table(csv);
    QVERIFY(table.open(QIODevice::ReadOnly));
    QStringList rows = QString::fromUtf8(table.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    QCOMPARE(rows.size(), 4);
    QCOMPARE(rows[1], QStringLiteral("%1,Иванов Пётр,ИКБО-01,01,%2,%2,0,,,").arg(ivanov).arg(steps1));
    QCOMPARE(rows[2], QStringLiteral("%1,Петрова Анна,ИКБО-01,02,%2,%3,1,,,").arg(petrova).arg(steps2 - 1).arg(steps2));
    QVERIFY2(rows[3].startsWith(truncated + QStringLiteral(",,,,,,,,unreadable,отчёт не прочитан: ")),
             qPrintable(rows[3]));
}

QTEST_MAIN(ReportTest)
#include "tst_report.moc"

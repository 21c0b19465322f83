// Task files as the user meets them: "Открыть задание…" in the start window
// and the entry windows, a file named on the command line, and
// "Сохранить задание…" in the circuit windows. The files are real; only the
// file dialogs are answered by the test.

#include "core/taskfile.h"
#include "filesystems.h"
#include "namedcircuits.h"
#include "program.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

#include <variant>

namespace {

// g = x^3 + x + 1, a = x^4 + x, cells 1 and 3 set, on multiplication 1.
constexpr const char *kMult1Task = "lsc-task 1\n"
                                   "title: Вариант 7\n"
                                   "circuit: mul1\n"
                                   "g: x^3 + x + 1\n"
                                   "a: x^4 + x\n"
                                   "init: 101\n";

QString writeFile(const QTemporaryDir &dir, const char *name, const QByteArray &contents)
{
    const QString path = dir.filePath(QString::fromUtf8(name));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(contents) != contents.size())
        qFatal("cannot write %s", qPrintable(path));
    return path;
}

// The ways to "Открыть задание…" before a circuit is open, and the command
// line.
enum class Way { StartButton, StartKey, GEntryMenu, GEntryKey, AEntryMenu, AEntryKey, CommandLine };

// Ctrl+O in a window, which asks for the task at once: a click on another
// control right after it must find the question already asked.
void pressOpen(Program &p, const char *window)
{
    // A shortcut reaches the window the window manager made active.
    QVERIFY(QTest::qWaitForWindowActive(p.form(window)));
    QTest::keyClick(p.form(window), Qt::Key_O, Qt::ControlModifier);
    QCOMPARE(p.prompts, QStringList{"open task"});
}

void open(Program &p, Way way)
{
    switch (way) {
    case Way::StartButton:
        p.click("TForm24", "openTask");
        return;
    case Way::StartKey:
        pressOpen(p, "TForm24");
        return;
    case Way::GEntryMenu:
    case Way::GEntryKey:
        p.click("TForm24", "BitBtn1");
        if (way == Way::GEntryKey)
            pressOpen(p, "TForm1");
        else
            p.choose("TForm1", "openTask");
        return;
    case Way::AEntryMenu:
    case Way::AEntryKey:
        p.enter(3, 0b1011, 1, 0b11);
        p.click("TForm7", "Button1"); // "Вернуться" to the a(x) entry
        if (way == Way::AEntryKey)
            pressOpen(p, "TForm2");
        else
            p.choose("TForm2", "openTask");
        return;
    case Way::CommandLine:
        p.windows().openTaskFile(*p.taskAnswers.open);
        return;
    }
}

} // namespace

class Tasks : public QObject {
    Q_OBJECT

private slots:
    void init();
    void opensStraightIntoItsCircuit_data();
    void opensStraightIntoItsCircuit();
    void withoutACircuitOpensTheChoice();
    void badFileChangesNothing_data();
    void badFileChangesNothing();
    void savedTaskOpensAgain();
    void saveThatFailsNamesTheFile();
    void saveOnAFullDiskKeepsTheOld();

private:
    QTemporaryDir dir_;
};

void Tasks::init()
{
    QVERIFY(dir_.isValid());
}

void Tasks::opensStraightIntoItsCircuit_data()
{
    QTest::addColumn<Way>("way");
    QTest::newRow("start window, button") << Way::StartButton;
    QTest::newRow("start window, Ctrl+O") << Way::StartKey;
    QTest::newRow("g(x) entry, menu") << Way::GEntryMenu;
    QTest::newRow("g(x) entry, Ctrl+O") << Way::GEntryKey;
    QTest::newRow("a(x) entry, menu") << Way::AEntryMenu;
    QTest::newRow("a(x) entry, Ctrl+O") << Way::AEntryKey;
    QTest::newRow("command line") << Way::CommandLine;
}

void Tasks::opensStraightIntoItsCircuit()
{
    QFETCH(Way, way);
    Program p;
    p.taskAnswers.open = writeFile(dir_, "t.lsc", kMult1Task);
    open(p, way);
    if (QTest::currentTestFailed())
        return;

    QVERIFY(p.messages.isEmpty());
    QCOMPARE(p.visible(), QStringList{"TForm4"});
    QCOMPARE(p.state().k, 3);
    QCOMPARE(p.state().n, 4);
    const Program::Circuit &mult1 = Circuits::mult1();
    // The cells show the initial contents before the first press.
    for (const auto &[cell, content] : {std::pair{0, "1"}, {1, "0"}, {2, "1"}})
        QCOMPARE(p.text(mult1.window, mult1.contents[cell]), QString::fromLatin1(content));
    QCOMPARE(p.pressToTheEnd(mult1.window), 2 * (4 + 3 + 1));

    // Back at the choice, the entry windows hold the task's polynomials.
    p.choose(mult1.window, CircuitWindow::kOtherCircuitItem);
    p.click("TForm7", "Button1");
    QCOMPARE(p.control<QLineEdit>("TForm2", Program::aEntry.line)->text(), "x^4 + x");
    p.click("TForm2", "Button2");
    QCOMPARE(p.control<QLineEdit>("TForm1", Program::gEntry.line)->text(), "x^3 + x + 1");
}

void Tasks::withoutACircuitOpensTheChoice()
{
    Program p;
    p.taskAnswers.open = writeFile(dir_, "free.lsc", "lsc-task 1\ng: 1011\na: 10010\n");
    p.click("TForm24", "openTask");
    QCOMPARE(p.visible(), QStringList{"TForm7"});
    p.click("TForm7", "RadioButton3");
    p.click("TForm7", "Button2");
    QCOMPARE(p.visible(), QStringList{"Tform6"});
    p.pressToTheEnd("Tform6");
    // x^4 + x = (x^3 + x + 1)·x + x^2
    QCOMPARE(p.shownTerms("Tform6", 0), std::vector<int>{1});
    QCOMPARE(p.shownTerms("Tform6", 1), std::vector<int>{2});
}

void Tasks::badFileChangesNothing_data()
{
    QTest::addColumn<QByteArray>("contents"); // empty: no file at all
    QTest::addColumn<QString>("said");        // part of the message
    QTest::newRow("missing") << QByteArray() << "";
    QTest::newRow("binary") << QByteArray("lsc-task 1\ng: 1\0\x01\x02", 16) << "";
    QTest::newRow("unknown version") << QByteArray("lsc-task 9\ng: 11\na: 1\n") << "строка 1";
    QTest::newRow("degree out of range") << QByteArray("lsc-task 1\ng: x^11 + 1\na: 1\n") << "строка 2";
}

void Tasks::badFileChangesNothing()
{
    QFETCH(QByteArray, contents);
    QFETCH(QString, said);
    Program p;
    const QString path = contents.isEmpty() ? dir_.filePath(QStringLiteral("нет.lsc")) : writeFile(dir_, "bad.lsc", contents);
    p.taskAnswers.open = path;
    p.click("TForm24", "BitBtn1");
    p.choose("TForm1", "openTask");

    QCOMPARE(p.messages.size(), 1);
    QVERIFY2(p.messages.constFirst().contains(path), qPrintable(p.messages.constFirst()));
    QVERIFY2(p.messages.constFirst().contains(said), qPrintable(p.messages.constFirst()));
    QCOMPARE(p.visible(), QStringList{"TForm1"});
    QCOMPARE(p.state().k, 0);
    QCOMPARE(p.control<QLineEdit>("TForm1", Program::gEntry.line)->text(), QString());
}

// A task saved from a circuit window holds what was entered and set there,
// and opens again straight into that circuit.
void Tasks::savedTaskOpensAgain()
{
    const Program::Circuit &mult2 = Circuits::mult2();
    const QString path = dir_.filePath(QStringLiteral("saved.lsc"));
    {
        Program p;
        p.openCircuit(mult2, 3, 0b1101, 2, 0b101);
        p.choose(mult2.window, mult2.menu.allOnes);
        p.press(mult2.window, 3); // a run under way is no part of the task
        p.taskAnswers.save = path;
        p.choose(mult2.window, "saveTask");
        QVERIFY(p.messages.isEmpty());
        QCOMPARE(p.prompts.size(), 1);
        QVERIFY2(p.prompts.constFirst().endsWith(QStringLiteral("/Задание — Схема умножения (вариант 2).lsc")),
                 qPrintable(p.prompts.constFirst()));
    }
    const auto read = TaskFile::read(QFile::encodeName(path).toStdString());
    QVERIFY(std::holds_alternative<Task>(read));
    const Task &task = std::get<Task>(read);
    QCOMPARE(task.circuit, std::optional(Circuit::Multiplication2));
    QCOMPARE(task.entries.k, 3);
    QCOMPARE(task.entries.n, 2);
    QCOMPARE((std::vector<int>(task.entries.initialCells.begin(), task.entries.initialCells.begin() + 3)),
             (std::vector<int>{1, 1, 1}));

    Program p;
    p.taskAnswers.open = path;
    p.click("TForm24", "openTask");
    QCOMPARE(p.visible(), QStringList{mult2.window});
    QCOMPARE(p.state().g, task.entries.g);
    QCOMPARE(p.state().a, task.entries.a);
    QCOMPARE(p.text(mult2.window, mult2.contents[2]), "1");
}

void Tasks::saveThatFailsNamesTheFile()
{
    Program p;
    p.openCircuit(Circuits::division(), 3, 0b1011, 4, 0b10010);
    const QString path = dir_.filePath(QStringLiteral("нет такой папки/t.lsc"));
    p.taskAnswers.save = path;
    p.choose("Tform6", "saveTask");
    QCOMPARE(p.messages.size(), 1);
    QVERIFY2(p.messages.constFirst().startsWith(QStringLiteral("Не удалось сохранить задание в файл «%1»: ").arg(path)),
             qPrintable(p.messages.constFirst()));
    QVERIFY(!QFile::exists(path));
    QCOMPARE(p.visible(), QStringList{"Tform6"});
}

// On a full disk the task saved before stays as it was, and the message
// says why the new one is not there.
void Tasks::saveOnAFullDiskKeepsTheOld()
{
    const QString folder = dir_.filePath(QStringLiteral("задания"));
    QVERIFY(QDir().mkdir(folder));
    const SmallFileSystem fileSystem(folder);
    if (!fileSystem.failure().isEmpty())
        QSKIP(qPrintable(QStringLiteral("no small file system can be mounted here: %1").arg(fileSystem.failure())));
    const QString path = QDir(folder).filePath(QStringLiteral("t.lsc"));
    const QByteArray task(kMult1Task);
    QFile old(path);
    QVERIFY(old.open(QIODevice::WriteOnly) && old.write(task) == task.size());
    old.close();
    QVERIFY(fill(folder, 0));
    const QStringList before = entries(folder);

    Program p;
    p.openCircuit(Circuits::division(), 3, 0b1011, 4, 0b10010);
    p.taskAnswers.save = path;
    p.choose("Tform6", "saveTask");
    QCOMPARE(p.messages,
             QStringList{QStringLiteral("Не удалось сохранить задание в файл «%1»: на диске нет места.").arg(path)});
    QVERIFY(old.open(QIODevice::ReadOnly));
    QCOMPARE(old.readAll(), task);
    QCOMPARE(entries(folder), before);
}

QTEST_MAIN(Tasks)
#include "tst_tasks.moc"

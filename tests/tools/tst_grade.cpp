// lsc-grade run as a process, as a teacher runs it on a group's folder
// and the reports handed in: the class table it writes, as CSV and PDF;
// reports that are no reports, broken, hostile or huge, each named as
// unreadable while the others are graded; and its refusals. The records are
// written by the core, as the program writes them, alone or attached to a
// PDF file with qpdf, which also breaks and encrypts them.

#include "core/circuitregistry.h"
#include "core/clockedengine.h"
#include "core/runrecord.h"
#include "core/taskfile.h"
#include "pdfreader.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <set>
#include <variant>

#include <sys/stat.h>

namespace {

// The executable under test: LSC_GRADE from the environment where it is set and not empty,
// otherwise the path compiled in. The same tests can thus be pointed at another build without
// compiling them again.
QString program()
{
    const QByteArray chosen = qgetenv("LSC_GRADE");
    return chosen.isEmpty() ? QStringLiteral(LSC_GRADE_PATH) : QString::fromLocal8Bit(chosen);
}

// What a finished process left behind. An exit code of -1 means the process did not start or did
// not finish in time, so comparing with an expected status fails for such a run too.
struct Run {
    int exitCode = -1;
    QByteArray out;
    QString err;
};

// Runs a program to its end and collects what it wrote. A start that fails and a timeout both
// return the default Run, with exit code -1 and no output.
Run run(const QString &executable, const QStringList &arguments, int timeout = 60000)
{
    QProcess process;
    process.start(executable, arguments);
    if (!process.waitForFinished(timeout)) {
        // The second wait lets the killed process be reaped before the QProcess is destroyed.
        process.kill();
        process.waitForFinished();
        return {};
    }
    // A crash is reported as 128 and more, as shells do, so that it cannot pass for the statuses
    // 0, 1 and 2 that the tests expect.
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : 128 + process.exitCode(),
            process.readAllStandardOutput(), QString::fromUtf8(process.readAllStandardError())};
}

// The process inherits the environment that initTestCase() sets, so its messages are in Russian
// unless the arguments ask for another language.
Run grade(const QStringList &arguments)
{
    return run(program(), arguments);
}

// The same in an environment of variables NAME=value over the test's.
Run gradeWith(const QStringList &variables, const QStringList &arguments)
{
    // The variables are added to a copy of the environment, for this one process. The name is what
    // stands before the first "=", the value all that follows it: "LANG=en_US.UTF-8" sets LANG to
    // "en_US.UTF-8", and a value may hold further "=" signs.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const QString &variable : variables)
        environment.insert(variable.section(QLatin1Char('='), 0, 0), variable.section(QLatin1Char('='), 1));
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(program(), arguments);
    if (!process.waitForFinished(60000)) {
        process.kill();
        process.waitForFinished();
        return {};
    }
    return {process.exitCode(), process.readAllStandardOutput(), QString::fromUtf8(process.readAllStandardError())};
}

// Failure ends the whole test program through qFatal: a QVERIFY in a helper would only return from
// the helper, and the test would go on with a file that is not there.
void writeFile(const QString &path, const QByteArray &contents)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(contents) != contents.size())
        qFatal("cannot write %s", qPrintable(path));
}

// A file that cannot be opened reads as empty. A table that was never written thus gives no rows,
// and the tests notice it by the number of rows.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Reads a task that has to be valid, and stops the program otherwise. The path goes through
// encodeName because the folders of groups have Cyrillic names.
Task taskIn(const QString &path)
{
    const auto read = TaskFile::read(QFile::encodeName(path).toStdString());
    if (!std::holds_alternative<Task>(read))
        qFatal("cannot read %s", qPrintable(path));
    return std::get<Task>(read);
}

// The record the program writes of a whole run of the task in "Проверь
// себя": every step predicted right, but for those in `retaken`, predicted
// with cell 1 wrong first, taken back and predicted right again; then the
// right answer.
RunRecord recordOf(const Task &task, const std::string &student, const std::set<int> &retaken = {})
{
    // The task must name its circuit: the optional is dereferenced unchecked, here and in
    // recordWithoutChecks().
    const CircuitDescription &circuit = CircuitRegistry::of(*task.circuit);
    const std::unique_ptr<ClockedEngine> engine = circuit.makeEngine(task.entries);
    // Two engines of the same task: `engine` makes the run that is recorded, while `ahead` is
    // pressed one step further to show what the right prediction is.
    const std::unique_ptr<ClockedEngine> ahead = circuit.makeEngine(task.entries);
    Exercise exercise(*engine);
    exercise.setOn(true);
    // Steps already taken back once. Without it a step in `retaken` would be predicted wrong and
    // taken back again without end.
    std::set<int> done;
    while (!engine->runEnded()) {
        // The step about to be made. After a step is taken back the number comes out the same, and
        // the step goes through the loop a second time.
        const int step = engine->stepCount() + 1;
        // Brings `ahead` to phase 1 of the coming step, where its cells and its output bit are the
        // values a right prediction holds.
        while (ahead->stepCount() < step || ahead->phase() != 1)
            ahead->press();
        // True on the first round of a step to be retaken only. With `retaken` = {2}, step 2 is
        // predicted wrong, taken back, and then predicted right because `done` holds 2 by then;
        // the other steps go through once.
        const bool wrongFirst = retaken.count(step) != 0 && done.count(step) == 0;
        for (int cell = 1; cell <= task.entries.k; ++cell) {
            const bool right = exercise.prediction()->cells[std::size_t(cell - 1)] == ahead->content(cell);
            // Flips a cell when it is right but must be wrong, or wrong but must be right. On a
            // wrong first round, cell 1 is flipped if it matches `ahead` and left if it differs;
            // in the other cases a cell is flipped only if it differs.
            if (right == (wrongFirst && cell == 1))
                exercise.flipCell(cell);
        }
        // The output bit is predicted right even on the wrong first round, so cell 1 is the only
        // mistake in it.
        if (exercise.prediction()->output != ahead->outputBit())
            exercise.flipOutput();
        // The first of the two presses of a step. The exercise is told of it by follow() before
        // anything else is pressed or taken back, so that it sees the engine in between.
        engine->press();
        exercise.follow();
        if (wrongFirst) {
            done.insert(step);
            // Undoes the press just made. The other engine starts again from its initial contents,
            // and the loop at the top of the next round presses it forward to the same step.
            engine->takeBack();
            ahead->reset();
        } else {
            // The second press completes the step. It is left out after a wrong prediction, since
            // the step has been taken back.
            engine->press();
        }
        // Called after either branch: the exercise has to learn of a press taken back as well as
        // of one made.
        exercise.follow();
    }
    // The right answer, taken from the engine itself once the run has ended. The remainder is
    // handed over in the reverse of the order in which remainderTerms() gives it; the lambda keeps
    // the terms in one vector, so that both iterators belong to the same object.
    exercise.giveAnswer(engine->resultTerms(), [&] {
        const std::vector<int> r = engine->remainderTerms();
        return std::vector<int>(r.rbegin(), r.rend());
    }());
    // Built after the answer is given, so that the record includes it. The program's version and
    // the time of saving are fixed values, which keeps the record of a given task the same from
    // run to run.
    RunRecord record = RunRecord::of(task, engine->pressCount(), exercise);
    record.program = "1.0.0";
    record.saved = "2026-11-02T10:15:30+03:00";
    record.student = student;
    record.group = "ИКБО-01";
    return record;
}

// The record of a whole run made without "Проверь себя", or with it turned
// on only once the run had ended, to write the right answer.
RunRecord recordWithoutChecks(const Task &task, const std::string &student, bool answered)
{
    // The exercise is off during the run and is never told of a press, so no step is predicted and
    // the record has no checks.
    const std::unique_ptr<ClockedEngine> engine = CircuitRegistry::of(*task.circuit).makeEngine(task.entries);
    Exercise exercise(*engine);
    while (!engine->runEnded())
        engine->press();
    if (answered) {
        // Turned on after the loop, when no step is left to predict: the answer is then the only
        // thing the exercise can record.
        exercise.setOn(true);
        const std::vector<int> r = engine->remainderTerms();
        exercise.giveAnswer(engine->resultTerms(), std::vector<int>(r.rbegin(), r.rend()));
    }
    RunRecord record = RunRecord::of(task, engine->pressCount(), exercise);
    record.program = "1.0.0";
    record.saved = "2026-11-02T10:15:30+03:00";
    record.student = student;
    // A longer name than in recordOf(): withoutTheExercise() looks for it whole on one line of the
    // printed table.
    record.group = "ИКБО-01-25";
    return record;
}

// Whether a line of the text holds a Cyrillic letter: the first such word.
QString russianIn(const QStringList &text)
{
    // Looks for a character from U+0400 to U+04FF, the Cyrillic block. An empty result means that
    // the text has none, which is what tableInEnglish() asks for.
    return QRegularExpression(QStringLiteral("\\w*[\\x{0400}-\\x{04FF}]\\w*")).match(text.join('\n')).captured();
}

// The CSV read back: its rows after the header, each split into its
// fields, quotes taken off.
QList<QStringList> csvRows(const QByteArray &csv)
{
    // Reads the text one character at a time, with `quoted` telling whether a comma or a line end
    // belongs to the field. The line "a ""b"", c",d gives two fields: a "b", c and then d.
    QList<QStringList> rows;
    QStringList row;
    QString field;
    bool quoted = false;
    const QString text = QString::fromUtf8(csv);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (quoted) {
            // Inside quotes, two quotes in a row stand for one; the index moves past the second,
            // so that it is not taken for the closing quote.
            if (c == QLatin1Char('"') && i + 1 < text.size() && text[i + 1] == QLatin1Char('"'))
                field += text[++i];
            else if (c == QLatin1Char('"'))
                quoted = false;
            else
                field += c;
        } else if (c == QLatin1Char('"')) {
            quoted = true;
        } else if (c == QLatin1Char(',')) {
            row << field;
            field.clear();
        } else if (c == QLatin1Char('\r') && i + 1 < text.size() && text[i + 1] == QLatin1Char('\n')) {
            // A row is complete only at a CRLF outside quotes. A lone CR or LF stays in its field,
            // and text after the last CRLF gives no row, so a table written with other line ends
            // does not read back as expected.
            row << field;
            field.clear();
            rows << row;
            row.clear();
            // Steps over the LF of the pair.
            ++i;
        } else {
            field += c;
        }
    }
    // Drops the header row, together with a byte-order mark in front of it. With no rows at all
    // the result is empty.
    return rows.mid(1);
}

} // namespace

// Qt Test calls initTestCase() first, then the other slots, those with a _data() partner once for
// each of its rows. They share one temporary folder and one group drawn at the start; the tests
// only read the group's folder and write beside it.
class GradeCommand : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void classTable();
    void rosterOfTheManifest();
    void unreadableReports_data();
    void unreadableReports();
    void hostileRecords_data();
    void hostileRecords();
    void csvAsSpreadsheetsReadIt();
    void refusals_data();
    void refusals();
    void tableThatCannotBeWritten();
    void withoutTheExercise();
    void inEnglish();
    void tableInEnglish_data();
    void tableInEnglish();
    void helpAndVersion();

private:
    // A PDF file that carries the record as the program's reports do: the
    // group's answer key with the record attached.
    QString reportPdf(const QString &name, const QByteArray &record);
    // Writes the record alone, as text in the program's format, and returns the path; a file of
    // that name from an earlier call is overwritten.
    QString recordFile(const QString &name, const RunRecord &record);
    // The CSV of grading the reports with the group, and the run.
    QList<QStringList> graded(const QStringList &reports, Run *outcome = nullptr);

    // Holds whatever the tests write, and is removed with the object. Since the folder is shared,
    // a file name used twice means the later test replaces or must first remove the earlier file.
    QTemporaryDir dir_;
    // The folder of the drawn group, set in initTestCase(). Its last part is also the group's name
    // in the heading of the printed table.
    QString group_;
};

void GradeCommand::initTestCase()
{
    // These three come before LANG when a program chooses the language of its messages, so they
    // have to go for the setting below to take effect. The processes started later inherit the
    // result.
    for (const char *name : {"LC_ALL", "LC_MESSAGES", "LANGUAGE"})
        qunsetenv(name);
    qputenv("LANG", "ru_RU.UTF-8");
    QVERIFY(dir_.isValid());
    // Checked here because a failure in initTestCase() keeps the other tests from running, with a
    // message that names the cause; reportPdf() would otherwise end the program at its first call.
    QVERIFY2(!QStandardPaths::findExecutable(QStringLiteral("qpdf")).isEmpty(),
             "qpdf is missing: run tools/install-deps.sh");
    group_ = dir_.filePath(QStringLiteral("ИКБО-01"));
    // The fixed seed lets the tests rely on particular tasks, such as variant 03 being a mul2 one.
    // The command leaves variant-01.lsc to variant-03.lsc and answers.pdf in the folder, which the
    // tests below use.
    const Run variants = run(QStringLiteral(LSC_TRACE_PATH), {"--variants", "3", "--seed", "3", "--out", group_});
    QCOMPARE(variants.exitCode, 0);
}

QString GradeCommand::reportPdf(const QString &name, const QByteArray &record)
{
    // Each report has a folder of its own for the attachment, because the file must bear the fixed
    // name of a record inside the PDF, and reports sharing a folder would overwrite each other's
    // record.
    const QString folder = dir_.filePath(name + QStringLiteral(".parts"));
    QDir().mkpath(folder);
    const QString attached = QDir(folder).filePath(QString::fromLatin1(RunRecordFile::kFileName.data()));
    writeFile(attached, record);
    const QString pdf = dir_.filePath(name);
    // The first "--" argument ends the options of the attachment, and the output file comes after
    // it. The answer key is only read; the result is a new file.
    const Run made = run(QStringLiteral("qpdf"), {QDir(group_).filePath(QStringLiteral("answers.pdf")),
                                                 "--add-attachment", attached, "--mimetype=text/plain", "--", pdf});
    if (made.exitCode != 0)
        qFatal("qpdf failed: %s", qPrintable(made.err));
    return pdf;
}

QString GradeCommand::recordFile(const QString &name, const RunRecord &record)
{
    const QString path = dir_.filePath(name);
    writeFile(path, QByteArray::fromStdString(RunRecordFile::write(record)));
    return path;
}

// Grades the reports and returns the rows of the table, with the process's own result in `outcome`
// if the caller asks for it.
QList<QStringList> GradeCommand::graded(const QStringList &reports, Run *outcome)
{
    const QString csv = dir_.filePath(QStringLiteral("grades.csv"));
    // Repeated calls use the same file name. Without this a run that writes no table would be
    // judged by the table of the run before.
    QFile::remove(csv);
    const Run done = grade(QStringList{"--group", group_, "--csv", csv} + reports);
    if (outcome)
        *outcome = done;
    return csvRows(readFile(csv));
}

// A right run, one with a retake, one of a task not in the group, and one
// whose record was edited to claim the retake away: each graded from its
// predictions, the edit caught, as PDF reports and as records alone; the
// printed table says the same.
void GradeCommand::classTable()
{
    // Good for variants 1 to 9 only, as the zero of the file name is fixed.
    const auto variant = [&](int i) { return taskIn(QDir(group_).filePath(QStringLiteral("variant-0%1.lsc").arg(i))); };
    const RunRecord right = recordOf(variant(1), "Иванов Пётр");
    const RunRecord retake = recordOf(variant(2), "Петрова Анна", {2});
    Task stranger = variant(3);
    // Makes a task that is none of the group's, with the title and circuit of variant 03 kept.
    // This works as long as the drawn variant has another value in that cell; the "not-in-group"
    // flag expected below would be missing otherwise.
    stranger.entries.initialCells[0] = 1;
    const RunRecord other = recordOf(stranger, "Сидоров Олег");
    // Step 1 predicted wrong and retaken; the record edited to claim a
    // score without either, and two presses more than the run has.
    RunRecord edited = recordOf(variant(3), "Кузнецов Иван", {1});
    // The true counts are kept before the record is changed, since the expected row and note need
    // both. If the run has 5 steps and 10 presses, the edited record claims 5 of 5 with no retakes
    // and 12 presses, while its predictions still give 4 of 5 with one retake.
    const int steps4 = edited.score.predicted;
    edited.score = {.right = steps4, .predicted = steps4, .retakes = 0};
    const int presses4 = edited.presses;
    edited.presses += 2;

    const int steps1 = static_cast<int>(right.score.predicted);
    const int steps2 = static_cast<int>(retake.score.predicted);
    const int steps3 = static_cast<int>(other.score.predicted);
    const QString pdf = dir_.filePath(QStringLiteral("grades.pdf"));
    const QString csv = dir_.filePath(QStringLiteral("table.csv"));
    const auto bytes = [](const RunRecord &record) { return QByteArray::fromStdString(RunRecordFile::write(record)); };
    // Two reports as PDF files and two as plain records, so that both ways of handing in go
    // through the same run.
    const QStringList reports = {reportPdf(QStringLiteral("ivanov.pdf"), bytes(right)),
                                 recordFile(QStringLiteral("petrova.lsc-run"), retake),
                                 reportPdf(QStringLiteral("sidorov.pdf"), bytes(other)),
                                 recordFile(QStringLiteral("kuznetsov.lsc-run"), edited)};
    const Run done = grade(QStringList{"--group", group_, "--csv", csv, "--pdf", pdf} + reports);
    // Flags are findings, not failures: the status is 0 and nothing goes to the error stream,
    // though two of the four reports are flagged.
    QCOMPARE(done.exitCode, 0);
    QCOMPARE(done.err, QString());
    const QList<QStringList> rows = csvRows(readFile(csv));
    QCOMPARE(rows.size(), 4);
    // The columns from the file to the flags. The tenth, with the notes, is compared separately
    // because its text is long.
    const auto fields = [](const QStringList &row) { return row.mid(0, 9); };
    QCOMPARE(fields(rows[0]), (QStringList{reports[0], "Иванов Пётр", "ИКБО-01", "01", QString::number(steps1),
                                           QString::number(steps1), "0", "1", ""}));
    // A retaken step does not count as right even though its second prediction was: one retake
    // leaves one fewer right step out of the same total.
    QCOMPARE(fields(rows[1]), (QStringList{reports[1], "Петрова Анна", "ИКБО-01", "02", QString::number(steps2 - 1),
                                           QString::number(steps2), "1", "1", ""}));
    // The variant is left empty because no task of the group matches, yet the steps and the answer
    // are graded from the report's own task.
    QCOMPARE(fields(rows[2]), (QStringList{reports[2], "Сидоров Олег", "ИКБО-01", "", QString::number(steps3),
                                           QString::number(steps3), "0", "1", "not-in-group"}));
    // The numbers follow from the predictions, not from the score the record claims. The variant
    // is still found, since the edit left the task itself alone.
    QCOMPARE(fields(rows[3]), (QStringList{reports[3], "Кузнецов Иван", "ИКБО-01", "03", QString::number(steps4 - 1),
                                           QString::number(steps4), "1", "1", "contradicts-run"}));
    // What the flag says is said once, its reasons after it.
    QCOMPARE(rows[3].value(9), QStringLiteral("запись противоречит работе схемы: нажатий «Шаг» %3, а во всей работе "
                                              "схемы их %4; в записи «Верно: %1 из %1 (повторов: 0)», "
                                              "а по прогнозам — «Верно: %2 из %1 (повторов: 1)»")
                                   .arg(steps4)
                                   .arg(steps4 - 1)
                                   .arg(presses4 + 2)
                                   .arg(presses4));

    // The lines come with their blanks run together, so the cells of a table row are one space
    // apart, however wide the columns are.
    const QStringList text = PdfReader::lines(pdf);
    QVERIFY2(text.contains(QStringLiteral("Оценки группы «ИКБО-01»")), qPrintable(text.join('\n')));
    QVERIFY(std::ranges::any_of(text, [&](const QString &line) {
        return line.startsWith(QStringLiteral("2 Петрова Анна ИКБО-01 02 %1 из %2 1 верно").arg(steps2 - 1).arg(steps2));
    }));
    QVERIFY(std::ranges::any_of(
        text, [](const QString &line) { return line.contains(QStringLiteral("задание не из вариантов группы")); }));
    // One match in the whole document: the explanation of the flag must not be repeated for each
    // of its two reasons.
    QCOMPARE(text.filter(QStringLiteral("запись противоречит работе схемы")).size(), 1);
    QCOMPARE(PdfReader::pageSize(pdf), QStringLiteral("595 x 842 pts (A4)"));
}

// A report made without "Проверь себя" has no steps right, rather than 0
// of them, in the CSV and in print, which say why; nor does one where the
// mode was turned on only to write the answer. The printed table's columns
// are as wide as their contents: the group's name stands on one line.
void GradeCommand::withoutTheExercise()
{
    const Task task = taskIn(QDir(group_).filePath(QStringLiteral("variant-01.lsc")));
    const QStringList reports = {
        recordFile(QStringLiteral("w-ivanov.lsc-run"), recordWithoutChecks(task, "Иванов Пётр", false)),
        recordFile(QStringLiteral("w-petrova.lsc-run"), recordWithoutChecks(task, "Петрова Анна", true))};
    const QString csv = dir_.filePath(QStringLiteral("without.csv"));
    const QString pdf = dir_.filePath(QStringLiteral("without.pdf"));
    const Run done = grade(QStringList{"--group", group_, "--csv", csv, "--pdf", pdf} + reports);
    QCOMPARE(done.exitCode, 0);
    QCOMPARE(done.err, QString());
    // The records under test have no predictions to count, so the number of steps comes from a
    // fully checked run of the same task.
    const QString steps = QString::number(recordOf(task, "").score.predicted);
    const QList<QStringList> rows = csvRows(readFile(csv));
    QCOMPARE(rows.size(), 2);
    // The right steps are an empty field rather than 0, and so is the answer, as none was given.
    // The total of steps is known from the task, and the retakes are a plain 0.
    QCOMPARE(rows[0], (QStringList{reports[0], "Иванов Пётр", "ИКБО-01-25", "01", "", steps, "0", "", "",
                                   "отчёт сделан без «Проверь себя»: шаги не проверены"}));
    // The same run with an answer: the answer column is filled and the note gives another reason,
    // while the right steps stay empty.
    QCOMPARE(rows[1], (QStringList{reports[1], "Петрова Анна", "ИКБО-01-25", "01", "", steps, "0", "1", "",
                                   "«Проверь себя» включено только после последнего шага: шаги не проверены"}));

    const QStringList whole = PdfReader::lines(pdf);
    // The search is limited to the lines from the table's caption on.
    const QStringList text = whole.mid(whole.indexOf(QStringLiteral("Таблица оценок")));
    QVERIFY2(text.size() > 1 && text.filter(QRegularExpression(QStringLiteral("\\d+ из \\d+"))).size() == 1,
             qPrintable(whole.join('\n'))); // only "Страница 1 из 1"
    const QStringList first = text.filter(QRegularExpression(QStringLiteral("^1 Иванов Пётр ")));
    QCOMPARE(first.size(), 1);
    // The dashes are the empty fields of the CSV: no right steps, then 0 retakes, then no answer.
    // The pattern also holds the group's name unbroken, which a column too narrow for it would
    // split over two lines.
    QVERIFY2(first[0].startsWith(QStringLiteral("1 Иванов Пётр ИКБО-01-25 01 — 0 — отчёт сделан без")),
             qPrintable(text.join('\n')));
    QVERIFY(text.filter(QRegularExpression(QStringLiteral("^2 Петрова Анна ИКБО-01-25 01 — 0 верно «Проверь себя» "
                                                          "включено")))
                .size()
            == 1);
}

// A group drawn by lsc-trace for a roster: the students of its manifest in
// its order, each with their report or with none; a report of another
// student's variant, and one of a student not on the roster.
void GradeCommand::rosterOfTheManifest()
{
    // Semicolons, a heading line and CRLF, with three students; the order of the lines decides who
    // gets which variant.
    const QString roster = dir_.filePath(QStringLiteral("students.csv"));
    writeFile(roster, QStringLiteral("ФИО;Группа\r\nИванов Пётр;ИКБО-01\r\nПетрова Анна;ИКБО-01\r\n"
                                     "Сидоров Олег;ИКБО-01\r\n")
                          .toUtf8());
    const QString rostered = dir_.filePath(QStringLiteral("rostered"));
    const Run drawn = run(QStringLiteral(LSC_TRACE_PATH), {"--roster", roster, "--seed", "3", "--out", rostered});
    QCOMPARE(drawn.exitCode, 0);
    const auto variant = [&](int i) {
        return taskIn(QDir(rostered).filePath(QStringLiteral("variant-0%1.lsc").arg(i)));
    };
    // The second student of the roster owns variant 02, which makes the reports below the wrong
    // variant for Сидоров, whose own is 03.
    QCOMPARE(QString::fromStdString(variant(2).title), QStringLiteral("Вариант 02 — Петрова Анна"));
    // Handed in out of the roster's order, to show that the rows do not follow the arguments:
    // first a student who is not listed, then one with another's variant, then one whose name is
    // written in small letters.
    const QStringList reports = {recordFile(QStringLiteral("r-smirnov.lsc-run"), recordOf(variant(3), "Смирнов Илья")),
                                 recordFile(QStringLiteral("r-sidorov.lsc-run"), recordOf(variant(2), "Сидоров Олег")),
                                 recordFile(QStringLiteral("r-ivanov.lsc-run"), recordOf(variant(1), "иванов пётр"))};
    const QString csv = dir_.filePath(QStringLiteral("roster.csv"));
    QCOMPARE(grade(QStringList{"--group", rostered, "--csv", csv} + reports).exitCode, 0);
    const QList<QStringList> rows = csvRows(readFile(csv));
    // Three reports make four rows: one for each student of the roster, with or without a report,
    // and one for the student who is not on it.
    QCOMPARE(rows.size(), 4);
    // Picks the file, the name, the variant and the flags.
    const auto who = [](const QStringList &row) {
        return QStringList{row.value(0), row.value(1), row.value(3), row.value(8)};
    };
    // The name is matched without regard to case, and shown as the report spells it.
    QCOMPARE(who(rows[0]), (QStringList{reports[2], "иванов пётр", "01", ""}));
    // Her variant was handed in by another student, and she still counts as having no report:
    // reports are assigned by name, not by variant.
    QCOMPARE(who(rows[1]), (QStringList{"", "Петрова Анна", "02", "no-report"}));
    QCOMPARE(who(rows[2]), (QStringList{reports[1], "Сидоров Олег", "02", "other-variant"}));
    QCOMPARE(rows[2].value(9), QStringLiteral("не свой вариант: по списку группы — вариант 03"));
    QCOMPARE(who(rows[3]), (QStringList{reports[0], "Смирнов Илья", "03", "not-in-roster"}));
    // From the right steps to the answer, a report that was not handed in leaves empty fields, not
    // zeros.
    QCOMPARE(rows[1].mid(4, 4), (QStringList{"", "", "", ""}));
}

// `kind` selects how unreadableReports() makes the bad file, and `said` is a part of the reason
// expected in its note.
void GradeCommand::unreadableReports_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("said");

    QTest::newRow("no such file") << "missing" << "такого файла нет";
    QTest::newRow("empty") << "empty" << "файл пуст";
    QTest::newRow("garbage") << "garbage" << "это не отчёт программы и не запись работы";
    QTest::newRow("a folder") << "folder" << "это папка, а не файл";
    QTest::newRow("a pipe, not opened") << "fifo" << "это канал, а не файл";
    QTest::newRow("huge") << "huge" << "файл больше 64 МиБ: это не отчёт";
    QTest::newRow("truncated PDF") << "truncated" << "PDF повреждён или это не PDF";
    QTest::newRow("garbage after a PDF header") << "pdf garbage" << "PDF повреждён или это не PDF";
    QTest::newRow("encrypted PDF") << "encrypted" << "PDF защищён паролем";
    QTest::newRow("PDF without a record") << "answers" << "в PDF нет записи работы «run.lsc-run»";
    QTest::newRow("record too large in a PDF") << "large record" << "запись работы в PDF больше 1024 КиБ";
    QTest::newRow("a task file") << "task" << "это не отчёт программы и не запись работы";
}

// Whatever is handed in in place of a report is named as unreadable, with
// the reason, and the report beside it is graded all the same.
void GradeCommand::unreadableReports()
{
    QFETCH(QString, kind);
    QFETCH(QString, said);
    const QString variant = QDir(group_).filePath(QStringLiteral("variant-01.lsc"));
    const QString good = recordFile(QStringLiteral("good.lsc-run"), recordOf(taskIn(variant), "Иванов Пётр"));
    // The name has no extension, as in "bad-pdf-garbage", so it gives no hint of the contents: the
    // reasons expected have to come from the file itself.
    const QString bad = dir_.filePath(QStringLiteral("bad-") + QString(kind).replace(' ', '-'));
    // The copies and the rename below refuse to replace an existing file.
    QFile::remove(bad);
    // Made for every row, whether the row uses the bytes or not. The file itself also stays on
    // disk, where the "encrypted" case takes it up.
    const QByteArray report = readFile(reportPdf(QStringLiteral("whole.pdf"),
                                                 QByteArray::fromStdString(RunRecordFile::write(
                                                     recordOf(taskIn(variant), "Иванов Пётр")))));
    // "missing" has no branch: nothing is created, and the path leads nowhere.
    if (kind == "empty") {
        writeFile(bad, {});
    } else if (kind == "garbage") {
        // Bytes made by a formula, so that a failure can be repeated: the first three are 0, 138
        // and 25.
        QByteArray noise(100000, '\0');
        for (qsizetype i = 0; i < noise.size(); ++i)
            noise[i] = char((i * 7919) % 251);
        writeFile(bad, noise);
    } else if (kind == "folder") {
        QDir().mkpath(bad);
    } else if (kind == "fifo") {
        // Opening a pipe that has no writer would block. A grader that tried it would run into the
        // timeout and come back with exit code -1.
        QVERIFY(::mkfifo(QFile::encodeName(bad).constData(), 0600) == 0);
    } else if (kind == "huge") {
        QFile file(bad);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // One MiB over the limit of 64, and made by setting the length alone, without writing the
        // contents.
        QVERIFY(file.resize(65 * 1024 * 1024));
    } else if (kind == "truncated") {
        // The first third keeps the PDF header, but loses the end of the file, where a reader
        // looks for the table of its objects.
        writeFile(bad, report.left(report.size() / 3));
    } else if (kind == "pdf garbage") {
        writeFile(bad, "%PDF-1.4\n" + QByteArray(50000, 'x'));
    } else if (kind == "encrypted") {
        const QString whole = dir_.filePath(QStringLiteral("whole.pdf"));
        QCOMPARE(run(QStringLiteral("qpdf"), {"--encrypt", "student", "teacher", "256", "--", whole, bad}).exitCode, 0);
    } else if (kind == "answers") {
        // The same document the reports are built on, but without the attachment: a sound PDF that
        // lacks only the record.
        QVERIFY(QFile::copy(QDir(group_).filePath(QStringLiteral("answers.pdf")), bad));
    } else if (kind == "large record") {
        QByteArray record = QByteArray::fromStdString(RunRecordFile::write(recordOf(taskIn(variant), "Иванов Пётр")));
        // 2 MiB of padding put the record over the limit of 1024 KiB, while the PDF as a whole
        // stays far below the 64 MiB allowed for a file.
        record += QByteArray(2 * 1024 * 1024, '#');
        QVERIFY(QFile::rename(reportPdf(QStringLiteral("large.pdf"), record), bad));
    } else if (kind == "task") {
        QVERIFY(QFile::copy(variant, bad));
    }

    Run done;
    // The bad file comes first, so the good one is graded only if the run goes on after it.
    const QList<QStringList> rows = graded({bad, good}, &done);
    QCOMPARE(done.exitCode, 0);
    QCOMPARE(rows.size(), 2);
    QCOMPARE(rows[0].value(0), bad);
    QCOMPARE(rows[0].value(8), QStringLiteral("unreadable"));
    QVERIFY2(rows[0].value(9).contains(said), qPrintable(rows[0].value(9)));
    // The reason is given twice, in the table's notes and on the error stream, where it follows
    // the file's name.
    QVERIFY2(done.err.contains(QStringLiteral("«%1»: отчёт не прочитан: ").arg(bad)), qPrintable(done.err));
    QCOMPARE(rows[1].value(0), good);
    QCOMPARE(rows[1].value(3), QStringLiteral("01"));
    QCOMPARE(rows[1].value(8), QString());
}

// The flag tells the two outcomes apart: "unreadable" where the record is refused as a whole,
// "contradicts-run" where it is read and graded, and the false part noted.
void GradeCommand::hostileRecords_data()
{
    QTest::addColumn<QString>("edit");
    QTest::addColumn<QString>("flag");
    QTest::addColumn<QString>("said");

    QTest::newRow("a name of 100,000 letters") << "name" << "unreadable" << "student: длиннее 200 знаков";
    QTest::newRow("control characters") << "control" << "unreadable" << "управляющий символ в значении ключа «group»";
    QTest::newRow("step 0") << "step 0" << "unreadable" << "check: ожидается шаг от 1 до 100, а не «0»";
    QTest::newRow("a step beyond the run") << "step 99" << "contradicts-run" << "проверен шаг 99";
    QTest::newRow("too many checks") << "many" << "unreadable" << "больше 10000 проверок";
    QTest::newRow("a better score") << "score" << "contradicts-run" << "а по прогнозам";
}

// Records with hostile values, in a PDF and alone: refused with their line,
// or graded from their predictions with what they contradict.
void GradeCommand::hostileRecords()
{
    QFETCH(QString, edit);
    QFETCH(QString, flag);
    QFETCH(QString, said);
    const Task task = taskIn(QDir(group_).filePath(QStringLiteral("variant-02.lsc")));
    const RunRecord record = recordOf(task, "Петрова Анна");
    std::string text = RunRecordFile::write(record);
    // Replaces the first occurrence only. Text that is not found makes std::string::replace throw,
    // so a change in the record's format cannot leave a record unedited without notice.
    const auto replace = [&text](const std::string &from, const std::string &to) {
        text.replace(text.find(from), from.size(), to);
    };
    const std::size_t checks = text.find("check: ");
    // The whole first line of a check with its newline, so that lines can be put after it by plain
    // joining.
    const std::string firstCheck = text.substr(checks, text.find('\n', checks) - checks + 1);
    if (edit == "name") {
        replace("student: Петрова Анна", "student: " + std::string(100000, 'A'));
    } else if (edit == "control") {
        replace("group: ИКБО-01", "group: \x1B]0;pwned\x07");
    } else if (edit == "step 0") {
        // Position 8 is just past "check: " and the one digit of the first step, so "check: 1"
        // followed by the rest becomes "check: 0" with the same rest.
        replace(firstCheck, "check: 0" + firstCheck.substr(8));
    } else if (edit == "step 99") {
        // Added after the true line rather than in its place. As 99 lies within the accepted 1 to
        // 100, the record is read, and the step is found to be false only against the run.
        replace(firstCheck, firstCheck + "check: 99" + firstCheck.substr(8));
    } else if (edit == "many") {
        std::string checks;
        // One more than the 10000 checks allowed, besides those the record has already. Each is
        // the first check without its newline, marked as a retake.
        for (int i = 0; i < 10001; ++i)
            checks += firstCheck.substr(0, firstCheck.size() - 1) + " retake\n";
        replace(firstCheck, firstCheck + checks);
    } else if (edit == "score") {
        // Puts a digit in front of the score, so that a 5 becomes 15. The leading newline keeps
        // the match at the start of a line.
        replace("\nscore: ", "\nscore: 1");
    }
    const QByteArray bytes = QByteArray::fromStdString(text);
    const QStringList reports = {reportPdf(QStringLiteral("hostile.pdf"), bytes), dir_.filePath("hostile.lsc-run")};
    writeFile(reports[1], bytes);
    Run done;
    const QList<QStringList> rows = graded(reports, &done);
    QCOMPARE(done.exitCode, 0);
    QCOMPARE(rows.size(), 2);
    // Both rows must agree: a record gets the same verdict whether it is attached to a PDF or
    // handed in alone.
    for (const QStringList &row : rows) {
        QCOMPARE(row.value(8), flag);
        QVERIFY2(row.value(9).contains(said), qPrintable(row.value(9)));
        if (flag == QLatin1String("contradicts-run")) {
            const int steps = record.score.predicted;
            // The grade is that of the unedited record, with each step right, no retakes and a
            // right answer: neither the false step nor the false score counts.
            QCOMPARE(row.mid(3, 5), (QStringList{"02", QString::number(steps), QString::number(steps), "0", "1"}));
        }
        // The message about a control character names the key but must not repeat the value, or
        // the escape would reach whoever opens the table.
        QVERIFY(!row.join(',').contains(QChar(0x1B)));
    }
}

// The CSV as a spreadsheet reads it: a byte-order mark, the keys, CRLF,
// quotes where a field needs them, and no name taken for a formula.
void GradeCommand::csvAsSpreadsheetsReadIt()
{
    const Task task = taskIn(QDir(group_).filePath(QStringLiteral("variant-01.lsc")));
    // Names that begin with "=" and "+", which spreadsheets take for formulas. The first also has
    // quotes and a comma, so it needs quoting too.
    const QStringList reports = {recordFile(QStringLiteral("a.lsc-run"), recordOf(task, "=HYPERLINK(\"x\"), Пётр")),
                                 recordFile(QStringLiteral("b.lsc-run"), recordOf(task, "+7 Иван"))};
    const QString csv = dir_.filePath(QStringLiteral("format.csv"));
    QCOMPARE(grade(QStringList{"--group", group_, "--csv", csv} + reports).exitCode, 0);
    const QByteArray bytes = readFile(csv);
    QVERIFY(bytes.startsWith("\xEF\xBB\xBF"
                             "file,name,group,variant,steps_right,steps,retakes,answer_right,flags,notes\r\n"));
    QVERIFY(bytes.endsWith("\r\n"));
    // Equal counts mean that no LF stands without a CR before it.
    QCOMPARE(bytes.count('\n'), bytes.count("\r\n"));
    // The apostrophe in front makes the field text instead of a formula. Then the quotes inside
    // are doubled and the field is enclosed in quotes for its comma, and csvRows() undoes the
    // quoting but keeps the apostrophe.
    QVERIFY2(bytes.contains("\"'=HYPERLINK(\"\"x\"\"), Пётр\""), bytes.constData());
    const QList<QStringList> rows = csvRows(bytes);
    QCOMPARE(rows.value(0).value(1), QStringLiteral("'=HYPERLINK(\"x\"), Пётр"));
    QCOMPARE(rows.value(1).value(1), QStringLiteral("'+7 Иван"));
    // Two students with the same predictions on the same variant.
    QCOMPARE(rows.value(0).value(8), QStringLiteral("same-predictions"));
    QCOMPARE(rows.value(0).value(9),
             QStringLiteral("те же прогнозы, что у другого студента: как в «%1»").arg(reports[1]));
}

// GROUP, NONE, EMPTY and BROKEN stand for paths that exist only once the test runs; refusals()
// puts them in, and turns t.csv into a file in the temporary folder.
void GradeCommand::refusals_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("said");

    QTest::newRow("no group") << QStringList{"--csv", "t.csv", "r.pdf"} << "не указана папка группы: --group ПАПКА";
    QTest::newRow("no table") << QStringList{"--group", "GROUP", "r.pdf"}
                              << "не указано, куда записать таблицу: --csv ФАЙЛ или --pdf ФАЙЛ";
    QTest::newRow("no report") << QStringList{"--group", "GROUP", "--csv", "t.csv"} << "не указан ни один отчёт";
    // An option that lsc-trace takes, but this command does not.
    QTest::newRow("unknown option") << QStringList{"--group", "GROUP", "--csv", "t.csv", "--roster", "r.csv"}
                                    << "неизвестный параметр «--roster»";
    // The second time with "=", so both spellings have to count as the same option.
    QTest::newRow("given twice") << QStringList{"--group", "GROUP", "--csv", "a.csv", "--csv=b.csv", "r.pdf"}
                                 << "--csv: указан больше одного раза";
    QTest::newRow("no value") << QStringList{"r.pdf", "--group"} << "--group: не указано значение";
    QTest::newRow("language") << QStringList{"--group", "GROUP", "--csv", "t.csv", "--lang", "de", "r.pdf"}
                              << "--lang: ожидается ru или en, а не «de»";
    QTest::newRow("no such folder") << QStringList{"--group", "NONE", "--csv", "t.csv", "r.pdf"}
                                    << "--group: папки «NONE» нет";
    QTest::newRow("no variants") << QStringList{"--group", "EMPTY", "--csv", "t.csv", "r.pdf"}
                                 << "--group: в папке «EMPTY» нет вариантов группы (variant-*.lsc)";
    QTest::newRow("a broken variant") << QStringList{"--group", "BROKEN", "--csv", "t.csv", "r.pdf"}
                                      << "variant-01.lsc», строка 3: g: степень 11 больше 10";
}

// Bad options and a group folder that cannot be read are refused with
// status 2, and no table is written.
void GradeCommand::refusals()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, said);
    const QString empty = dir_.filePath(QStringLiteral("empty"));
    const QString broken = dir_.filePath(QStringLiteral("broken"));
    QDir().mkpath(empty);
    QDir().mkpath(broken);
    // The degree of g on the third line is one above the limit of 10, and the message expected
    // names that line.
    writeFile(QDir(broken).filePath(QStringLiteral("variant-01.lsc")), "lsc-task 1\ncircuit: div\ng: x^11 + 1\na: 1\n");
    // Works inside each argument, not only on whole ones. Replacing t.csv gives the later check
    // for a file that was not written a known place to look.
    for (QString &argument : arguments) {
        argument.replace(QLatin1String("GROUP"), group_).replace(QLatin1String("NONE"), dir_.filePath("none"));
        argument.replace(QLatin1String("EMPTY"), empty).replace(QLatin1String("BROKEN"), broken);
        argument.replace(QLatin1String("t.csv"), dir_.filePath(QStringLiteral("refused.csv")));
    }
    said.replace(QLatin1String("NONE"), dir_.filePath("none")).replace(QLatin1String("EMPTY"), empty);
    const Run done = grade(arguments);
    QCOMPARE(done.exitCode, 2);
    QVERIFY2(done.err.startsWith(QStringLiteral("lsc-grade: ")) && done.err.contains(said), qPrintable(done.err));
    QVERIFY(!QFile::exists(dir_.filePath(QStringLiteral("refused.csv"))));

    // Without arguments the usage goes to the error stream with status 2, whereas --help prints it
    // as output with status 0.
    const Run bare = grade({});
    QCOMPARE(bare.exitCode, 2);
    QVERIFY(bare.err.startsWith(QStringLiteral("Использование: lsc-grade --group ПАПКА")));
}

void GradeCommand::tableThatCannotBeWritten()
{
    const QString report = recordFile(QStringLiteral("one.lsc-run"),
                                      recordOf(taskIn(QDir(group_).filePath(QStringLiteral("variant-01.lsc"))), ""));
    const QString csv = dir_.filePath(QStringLiteral("нет такой папки/t.csv"));
    const Run done = grade({"--group", group_, "--csv", csv, report});
    // Status 1 sets a failure to write apart from the refusals, which give 2. The report itself is
    // sound, so the missing folder is the only cause.
    QCOMPARE(done.exitCode, 1);
    QVERIFY2(done.err.contains(QStringLiteral("не удалось записать «%1»: такой папки нет").arg(csv)),
             qPrintable(done.err));
}

void GradeCommand::inEnglish()
{
    const QString csv = dir_.filePath(QStringLiteral("english.csv"));
    const QString missing = dir_.filePath(QStringLiteral("missing.pdf"));
    const Run done = grade({"--lang", "en", "--group", group_, "--csv", csv, missing});
    // The status is 0 even though the only report could not be read: the table is still written,
    // with a row that says so.
    QCOMPARE(done.exitCode, 0);
    // Compared whole, with the newline, so that nothing else may appear on the error stream.
    QCOMPARE(done.err, QStringLiteral("lsc-grade: “%1”: report not read: there is no such file\n").arg(missing));
    const QList<QStringList> rows = csvRows(readFile(csv));
    QCOMPARE(rows.value(0).value(9), QStringLiteral("report not read: there is no such file"));
    QVERIFY(grade({"--lang", "en", "--help"}).out.startsWith("Usage: lsc-grade --group FOLDER"));
}

// Two ways to ask for English, which must give the same table: the option, and the locale with no
// option at all.
void GradeCommand::tableInEnglish_data()
{
    QTest::addColumn<QStringList>("variables"); // NAME=value over the test's Russian locale
    QTest::addColumn<QStringList>("options");

    QTest::newRow("--lang en") << QStringList() << QStringList{"--lang", "en"};
    QTest::newRow("an English locale") << QStringList{"LANG=en_US.UTF-8"} << QStringList();
}

// The class table in English says nothing in Russian: not its heading, its
// captions, its numbers, its marks, nor its notes, which quote as English
// does; the CSV's notes are the same.
void GradeCommand::tableInEnglish()
{
    QFETCH(QStringList, variables);
    QFETCH(QStringList, options);
    // A group name in Latin letters, because the name appears in the heading and in each row, and
    // a Cyrillic one would fail the search for Russian text. The group is drawn once and used by
    // both rows of data.
    const QString group = dir_.filePath(QStringLiteral("CS-01"));
    if (!QFile::exists(group))
        QCOMPARE(run(QStringLiteral(LSC_TRACE_PATH), {"--lang", "en", "--variants", "3", "--seed", "3", "--out", group})
                     .exitCode,
                 0);
    const auto variant = [&](int i) { return taskIn(QDir(group).filePath(QStringLiteral("variant-0%1.lsc").arg(i))); };
    // Works on a copy, and replaces the Cyrillic group name that recordOf() and
    // recordWithoutChecks() write.
    const auto ofGroup = [](RunRecord record) {
        record.group = "CS-01";
        return record;
    };
    // The claimed retakes and presses are false, but the count of right steps is left as it was,
    // one short of the total.
    RunRecord edited = ofGroup(recordOf(variant(2), "Brown Anna", {1}));
    edited.score.retakes = 0;
    edited.presses += 2;
    Task stranger = variant(3);
    stranger.entries.initialCells[0] = 1;
    const RunRecord smith = ofGroup(recordOf(variant(1), "Smith John"));
    // One report for each kind of note: two students with the same predictions, an edited record,
    // a run without checks and a task from outside the group.
    const QStringList reports = {
        reportPdf(QStringLiteral("smith.pdf"), QByteArray::fromStdString(RunRecordFile::write(smith))),
        recordFile(QStringLiteral("jones.lsc-run"), ofGroup(recordOf(variant(1), "Jones Bob"))),
        recordFile(QStringLiteral("brown.lsc-run"), edited),
        recordFile(QStringLiteral("white.lsc-run"), ofGroup(recordWithoutChecks(variant(3), "White Eve", false))),
        recordFile(QStringLiteral("green.lsc-run"), ofGroup(recordOf(stranger, "Green Tom")))};
    const QString csv = dir_.filePath(QStringLiteral("english-table.csv"));
    const QString pdf = dir_.filePath(QStringLiteral("english-table.pdf"));
    // Otherwise the second row of data could be judged by the PDF of the first.
    QFile::remove(pdf);
    const Run done = gradeWith(variables, QStringList(options) + QStringList{"--group", group, "--csv", csv, "--pdf",
                                                                             pdf} + reports);
    QCOMPARE(done.exitCode, 0);
    QCOMPARE(done.err, QString());

    const QStringList text = PdfReader::lines(pdf);
    QVERIFY2(russianIn(text).isEmpty(), qPrintable(russianIn(text) + "\n" + text.join('\n')));
    for (const char *line : {"Grades of the group “CS-01”", "Class table"})
        QVERIFY2(text.contains(QString::fromUtf8(line)), line);
    QVERIFY2(!text.filter(QRegularExpression(QStringLiteral("^1 Smith John CS-01 01 \\d+ of \\d+ 0 right "))).isEmpty(),
             qPrintable(text.join('\n')));

    const QList<QStringList> rows = csvRows(readFile(csv));
    QCOMPARE(rows.size(), 5);
    // The note points from the first report to the second, whose predictions on variant 01 are the
    // same.
    QCOMPARE(rows[0].value(9), QStringLiteral("the same predictions as another student's: as in “%1”").arg(reports[1]));
    // Taking off the two presses added above gives back the true number of the run.
    QVERIFY2(rows[2].value(9).startsWith(QStringLiteral("the record contradicts the run of the circuit: %1 presses of "
                                                        "“Step”, and the whole run of the circuit has %2; the record "
                                                        "says “Right: ")
                                             .arg(edited.presses)
                                             .arg(edited.presses - 2)),
             qPrintable(rows[2].value(9)));
    QCOMPARE(rows[3].value(9), QStringLiteral("the report was made without “Test yourself”: no step was checked"));
    // The changed task still bears the title and the circuit of variant 03, and the note quotes
    // them from the report.
    QVERIFY2(rows[4].value(9).startsWith(QStringLiteral("the task is none of the group's variants: the report's task "
                                                        "is “Variant 03”: mul2")),
             qPrintable(rows[4].value(9)));
    // English notes quote with “ and ”; russianIn() would not notice the Russian quotation marks,
    // as they are not Cyrillic letters.
    for (const QStringList &row : rows)
        QVERIFY2(!row.value(9).contains(QStringLiteral("«")), qPrintable(row.value(9)));
}

void GradeCommand::helpAndVersion()
{
    const Run help = grade({"--help"});
    QCOMPARE(help.exitCode, 0);
    // The flags are written in the table as these bare keys, so the help has to explain each of
    // them by the same spelling.
    for (const char *flag : {"not-in-group", "other-variant", "contradicts-run", "same-predictions", "unreadable",
                             "not-in-roster", "no-report"})
        QVERIFY2(help.out.contains(flag), flag);
    const Run version = grade({"--version"});
    QCOMPARE(version.exitCode, 0);
    // The whole output, built from the version compiled into the test: the command has to come
    // from the same build configuration to match.
    QCOMPARE(version.out, QByteArray("lsc-grade " LSC_VERSION "\n"));
}

// Runs the tests with a QCoreApplication, so no display is needed.
QTEST_GUILESS_MAIN(GradeCommand)
#include "tst_grade.moc"

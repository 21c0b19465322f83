// lsc-trace run as a process, as a teacher would run it.

#include <QJsonArray>
#include <QtEndian>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>
#include <QDir>
#include <QFile>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

#include "filesystems.h"
#include "pdfreader.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include <signal.h>
#include <sys/resource.h>

class TraceCommand : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void divisionTable();
    void textTitles_data();
    void textTitles();
    void encoderTable();
    void jsonResult_data();
    void jsonResult();
    void waveDrom();
    void cellView_data();
    void cellView();
    void cellColumns_data();
    void cellColumns();
    void waveDromCell();
    void textColumnsLineUp();
    void pictures_data();
    void pictures();
    void pictureTitle();
    void cellRowsTitle_data();
    void cellRowsTitle();
    void report_data();
    void report();
    void noDisplay_data();
    void noDisplay();
    void noTemporaryFolder();
    void refusals_data();
    void refusals();
    void taskFile();
    void sameTraceFromTheTask_data();
    void sameTraceFromTheTask();
    void taskKeepsItsTitle();
    void taskRefusals_data();
    void taskRefusals();
    void variants();
    void variantAnswers_data();
    void variantAnswers();
    void worksheets_data();
    void worksheets();
    void variantsOfOneCell_data();
    void variantsOfOneCell();
    void variantsReproducible();
    void variantGroups_data();
    void variantGroups();
    void variantRefusals_data();
    void variantRefusals();
    void roster();
    void rosterRefusals_data();
    void rosterRefusals();
    void groupReplaced();
    void foreignFolder_data();
    void foreignFolder();
    void failedGroup_data();
    void failedGroup();
    void variantsOnAFullDisk_data();
    void variantsOnAFullDisk();
    void closedOutput_data();
    void closedOutput();
    void bare();
    void helpAll();
    void english_data();
    void english();
    void englishHelp();
    void languageOfTheLocale_data();
    void languageOfTheLocale();

private:
    struct Run {
        int exitCode = -1;
        QByteArray out;
        QString err;
    };
    static Run trace(const QStringList &arguments, const QString &stdoutFile = {},
                     const QProcessEnvironment &environment = QProcessEnvironment::systemEnvironment());
};

TraceCommand::Run TraceCommand::trace(const QStringList &arguments, const QString &stdoutFile,
                                      const QProcessEnvironment &environment)
{
    QProcess process;
    process.setProcessEnvironment(environment);
    if (!stdoutFile.isEmpty())
        process.setStandardOutputFile(stdoutFile);
    process.start(QStringLiteral(LSC_TRACE_PATH), arguments);
    if (!process.waitForFinished(30000))
        return {};
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : 128 + process.exitCode(),
            process.readAllStandardOutput(), QString::fromUtf8(process.readAllStandardError())};
}

// The trace speaks Russian, as the cases below expect it, in every
// process the test starts, unless a case says otherwise.
void TraceCommand::initTestCase()
{
    for (const char *name : {"LC_ALL", "LC_MESSAGES", "LANGUAGE"})
        qunsetenv(name);
    qputenv("LANG", "ru_RU.UTF-8");
}

void TraceCommand::divisionTable()
{
    const Run run = trace({"--circuit", "div", "--g", "x^3 + x + 1", "--a", "10010"});
    QCOMPARE(run.exitCode, 0);
    QVERIFY(run.err.isEmpty());
    const QList<QByteArray> lines = run.out.split('\n');
    // Header, blank line, column names, then ten presses.
    QVERIFY(lines.size() > 13);
    QVERIFY(lines[2].simplified().startsWith("нажатие фаза шаг на_входе ячейка1 ячейка2 ячейка3 на_выходе TT1.1"));
    // At step 4 the first flip-flops take the new contents 010; the second
    // ones still give out 001.
    QCOMPARE(lines[9].simplified(), QByteArray("7 1 4 1 0 1 0 1 0 0 1 0 0 1 1"));
    QVERIFY(run.out.contains("b(x) = x    показатели: 1\n"));
    QVERIFY(run.out.contains("r(x) = x^2    показатели: 2\n"));
}

// The text format's heading, column titles and result lines in the
// trace's language: the locale's, or the one --lang names. CSV keeps its
// keys in both (cellColumns, english).
void TraceCommand::textTitles_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("heading");
    QTest::addColumn<QString>("titles");
    QTest::addColumn<QString>("result"); // the line of b(x)

    const QStringList div = {"--circuit", "div", "--g", "1011", "--a", "10010"};
    const QStringList mul2 = {"--circuit", "mul2", "--g", "1011", "--a", "11", "--init", "101"};
    auto row = [](const char *name, const QStringList &arguments, const char *heading, const char *titles,
                  const char *result) {
        QTest::newRow(name) << arguments << QString::fromUtf8(heading) << QString::fromUtf8(titles)
                            << QString::fromUtf8(result);
    };
    row("division, the locale's Russian", div,
        "схема div, g(x) = x^3 + x + 1 (k = 3), a(x) = x^4 + x (n = 4), начальное содержимое ячеек 000",
        "нажатие фаза шаг на_входе ячейка1 ячейка2 ячейка3 на_выходе TT1.1 TT1.2 TT2.1 TT2.2 TT3.1 TT3.2 обр_связь",
        "b(x) = x    показатели: 1");
    row("division, --lang ru", QStringList{"--lang", "ru"} << div,
        "схема div, g(x) = x^3 + x + 1 (k = 3), a(x) = x^4 + x (n = 4), начальное содержимое ячеек 000",
        "нажатие фаза шаг на_входе ячейка1 ячейка2 ячейка3 на_выходе TT1.1 TT1.2 TT2.1 TT2.2 TT3.1 TT3.2 обр_связь",
        "b(x) = x    показатели: 1");
    row("division, --lang en", QStringList{"--lang", "en"} << div,
        "circuit div, g(x) = x^3 + x + 1 (k = 3), a(x) = x^4 + x (n = 4), initial cells 000",
        "press phase step input cell1 cell2 cell3 output TT1.1 TT1.2 TT2.1 TT2.2 TT3.1 TT3.2 feedback",
        "b(x) = x    exponents: 1");
    row("multiplication 1, Russian", {"--circuit", "mul1", "--g", "11", "--a", "1"},
        "схема mul1, g(x) = x + 1 (k = 1), a(x) = 1 (n = 0), начальное содержимое ячеек 0",
        "нажатие фаза шаг на_входе ячейка1 на_выходе TT1.1 TT1.2 сумма1", "b(x) = x + 1    показатели: 1 0");
    row("multiplication 2, Russian", mul2,
        "схема mul2, g(x) = x^3 + x + 1 (k = 3), a(x) = x + 1 (n = 1), начальное содержимое ячеек 101",
        "нажатие фаза шаг на_входе ячейка1 ячейка2 ячейка3 на_выходе TT1.1 TT1.2 TT2.1 TT2.2 TT3.1 TT3.2 "
        "сумматор1 сумматор2 сумматор3",
        "b(x) = x^3 + 1    показатели: 3 0");
    row("multiplication 2, English", QStringList{"--lang", "en"} << mul2,
        "circuit mul2, g(x) = x^3 + x + 1 (k = 3), a(x) = x + 1 (n = 1), initial cells 101",
        "press phase step input cell1 cell2 cell3 output TT1.1 TT1.2 TT2.1 TT2.2 TT3.1 TT3.2 adder1 adder2 adder3",
        "b(x) = x^3 + 1    exponents: 3 0");
    row("encoder, English", {"--lang", "en", "--circuit", "enc", "--g", "11", "--a", "1"},
        "circuit enc, g(x) = x + 1 (k = 1), a(x) = 1 (n = 0), initial cells 0",
        "press phase step input cell1 output TT1.1 TT1.2 gate", "b(x) = x + 1    exponents: 1 0");
}

void TraceCommand::textTitles()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, heading);
    QFETCH(QString, titles);
    QFETCH(QString, result);
    const Run run = trace(arguments);
    QCOMPARE(run.exitCode, 0);
    const QStringList lines = QString::fromUtf8(run.out).split('\n');
    QCOMPARE(lines.value(0), heading);
    QCOMPARE(lines.value(2).simplified(), titles);
    QVERIFY2(lines.contains(result), qPrintable(run.out));
}

// The worked encoding: the message x^3 + x^2 + 1 comes out first, then the
// check bits r(x) = 1; the gate's line is high for the message.
void TraceCommand::encoderTable()
{
    const Run run = trace({"--circuit", "enc", "--g", "x^3+x+1", "--a", "x^3+x^2+1"});
    QCOMPARE(run.exitCode, 0);
    QVERIFY(run.err.isEmpty());
    const QList<QByteArray> lines = run.out.split('\n');
    QVERIFY(lines.size() > 17);
    QCOMPARE(lines[2].simplified(), QString("нажатие фаза шаг на_входе ячейка1 ячейка2 ячейка3 на_выходе TT1.1 TT1.2 "
                                            "TT2.1 TT2.2 TT3.1 TT3.2 ключ")
                                        .toUtf8());
    // Step 4 feeds a_0 and leaves r(x) = 1 in cell 1; the even press
    // after it closes the gate; step 7 gives the last check bit out.
    QCOMPARE(lines[9].simplified(), QByteArray("7 1 4 1 1 0 0 1 1 1 0 0 0 0 1"));
    QCOMPARE(lines[10].simplified(), QByteArray("8 2 4 1 1 0 0 1 1 1 0 0 0 0 0"));
    QCOMPARE(lines[15].simplified(), QByteArray("13 1 7 0 0 0 0 1 0 0 0 0 0 1 0"));
    QVERIFY(run.out.contains("b(x) = x^6 + x^5 + x^3 + 1    показатели: 6 5 3 0\n"));
    QVERIFY(run.out.contains("r(x) = 1    показатели: 0\n"));
}

void TraceCommand::jsonResult_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("presses");
    QTest::addColumn<QString>("b");
    QTest::addColumn<QString>("r");

    QTest::newRow("mul1") << QStringList{"--circuit", "mul1", "--g", "1011", "--a", "x+1"} << 10
                          << "4 3 2 0" << "";
    QTest::newRow("mul1, exponents without a caret, Cyrillic x")
        << QStringList{"--circuit", "mul1", "--g", "x3+x+1", "--a", QString::fromUtf8("\u0445 + 1")} << 10
        << "4 3 2 0" << "";
    QTest::newRow("mul1 all ones") << QStringList{"--circuit", "mul1", "--g", "1011", "--a", "11", "--init", "ones"}
                                   << 10 << "4 3 0" << "";
    QTest::newRow("mul2 leading zero") << QStringList{"--circuit", "mul2", "--g", "0110", "--a", "1"} << 8 << "2 1"
                                       << "";
    QTest::newRow("div with remainder") << QStringList{"--circuit", "div", "--g", "x^2+1", "--a", "x^3 + x^2 + 1", "--init", "00"}
                                        << 8 << "1 0" << "1";
    // The codeword's check bits are r(x), lowest first as the division's.
    QTest::newRow("enc") << QStringList{"--circuit", "enc", "--g", "1011", "--a", "1101"} << 14 << "6 5 3 0" << "0";
    // Cell 1 at 1: the register divides x^6 + x^5 + x^4 + x^3.
    QTest::newRow("enc with contents") << QStringList{"--circuit", "enc", "--g", "1011", "--a", "1101", "--init", "100"}
                                       << 14 << "6 5 3 2 1 0" << "0 1 2";
}

void TraceCommand::jsonResult()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, presses);
    QFETCH(QString, b);
    QFETCH(QString, r);

    const Run run = trace(arguments << "--format" << "json");
    QCOMPARE(run.exitCode, 0);
    QJsonParseError error;
    const QJsonObject root = QJsonDocument::fromJson(run.out, &error).object();
    QCOMPARE(error.error, QJsonParseError::NoError);
    QCOMPARE(root["presses"].toArray().size(), presses);
    const QJsonObject last = root["presses"].toArray().last().toObject();
    QCOMPARE(last["press"].toInt(), presses);
    QCOMPARE(last["phase"].toInt(), 2);
    QCOMPARE(last["cells"].toArray().size(), root["k"].toInt());

    auto exponents = [](const QJsonValue &list) {
        QStringList text;
        for (const QJsonValue &e : list.toArray())
            text << QString::number(e.toInt());
        return text.join(' ');
    };
    const QJsonObject result = root["result"].toObject();
    QCOMPARE(exponents(result["b"]), b);
    QCOMPARE(result.contains("r"), !r.isEmpty());
    QCOMPARE(exponents(result["r"]), r);
}

void TraceCommand::waveDrom()
{
    const Run run = trace({"--circuit", "mul1", "--g", "1011", "--a", "11", "--format", "wavedrom"});
    QCOMPARE(run.exitCode, 0);
    const QJsonArray signal = QJsonDocument::fromJson(run.out).object()["signal"].toArray();
    // The multiplications draw no line of their own.
    QCOMPARE(signal.size(), 2 + 2 * 3);
    QCOMPARE(signal[0].toObject()["name"].toString(), "G1");
    QCOMPARE(signal[0].toObject()["wave"].toString(), "1010101010");
    // Cell 1 takes a1, a0, then zeros: its first flip-flop rises at press 1
    // and falls at press 5; the second follows half a period later.
    QCOMPARE(signal[2].toObject()["name"].toString(), "TT1.1");
    QCOMPARE(signal[2].toObject()["wave"].toString(), "1...0.....");
    QCOMPARE(signal[3].toObject()["name"].toString(), "TT1.2");
    QCOMPARE(signal[3].toObject()["wave"].toString(), "01...0....");

    // The encoder's diagram has a row for the control line of its gate
    // under the flip-flops: high for the four steps of the message and
    // the even presses between them.
    const QJsonArray encoder =
        QJsonDocument::fromJson(trace({"--circuit", "enc", "--g", "1011", "--a", "1101", "--format", "wavedrom"}).out)
            .object()["signal"]
            .toArray();
    QCOMPARE(encoder.size(), 2 + 2 * 3 + 1);
    QCOMPARE(encoder.last().toObject()["name"].toString(), QStringLiteral("gate"));
    QCOMPARE(encoder.last().toObject()["wave"].toString(), "1......0......");
}

using Levels = QList<std::pair<QString, QString>>;

void TraceCommand::cellView_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("press");
    QTest::addColumn<Levels>("expected");
    QTest::addColumn<QString>("absent");

    // The last cell of the worked division at press 8: both flip-flops have
    // taken the new content 0, so the feedback line reads 0, and the output
    // register holds the output bit 1 of step 4.
    QTest::newRow("division, last cell")
        << QStringList{"--circuit", "div", "--g", "1011", "--a", "10010", "--cell", "3"} << 8
        << Levels{{"C1", "0"}, {"C2", "1"}, {"в_ячейку", "1"}, {"ОС", "0"}, {"g2", "0"},
                  {"g3", "1"}, {"=1", "1"}, {"T31", "0"}, {"T32", "0"}, {"выход", "1"}}
        << "сумма";
    // The last cell of (1 + x + x^3)(1 + x) after step 1: the register
    // holds the output bit; the adders add the input bit a1 still on the
    // line, times g2 and g3, to the new contents 1 of cell 2 and 0 of cell 3.
    QTest::newRow("mult2, last cell")
        << QStringList{"--circuit", "mul2", "--g", "1011", "--a", "x+1", "--cell", "3"} << 2
        << Levels{{"C1", "0"}, {"C2", "1"}, {"вход", "1"}, {"в_ячейку", "1"}, {"g3", "1"},
                  {"=1", "1"}, {"TT31", "0"}, {"TT32", "0"}, {"выход", "1"}}
        << "ОС";
    // Cell 1 of (1 + x + x^3)(1 + x) at the step that feeds a0 and at the
    // even press after it, when the input line has gone to 0.
    const QStringList product = {"--circuit", "mul1", "--g", "1011", "--a", "x+1", "--cell", "1"};
    QTest::newRow("mult1, cell 1 at the step of a0")
        << product << 3
        << Levels{{"C1", "1"}, {"вход", "1"}, {"g2", "0"}, {"g3", "1"}, {"=1", "1"}, {"TT11", "1"}, {"TT12", "1"}}
        << "выход";
    QTest::newRow("mult1, cell 1 after a0") << product << 4 << Levels{{"C2", "1"}, {"вход", "0"}, {"=1", "0"}}
                                            << "в_ячейку";
    // The encoder's last cell at press 12: cell 3 gives out the check bit
    // 1, the switch passes it on, and the closed gate keeps the sum of the
    // input 0 and that 1 off the feedback line.
    QTest::newRow("encoder, last cell giving out a check bit")
        << QStringList{"--circuit", "enc", "--g", "1011", "--a", "1101", "--cell", "3"} << 12
        << Levels{{"C2", "1"}, {"вход", "0"}, {"в_ячейку", "0"}, {"ОС_до_ключа", "1"}, {"gate", "0"}, {"ОС", "0"},
                  {"g2", "0"}, {"g3", "1"}, {"=1", "0"}, {"T31", "1"}, {"T32", "1"}, {"переключатель", "1"},
                  {"выход", "0"}}
        << "сумма";
}

void TraceCommand::cellView()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, press);
    QFETCH(Levels, expected);
    QFETCH(QString, absent);
    const Run run = trace(arguments << "--format" << "json");
    QCOMPARE(run.exitCode, 0);
    const QJsonObject row = QJsonDocument::fromJson(run.out).object()["presses"].toArray()[press - 1].toObject();
    const QJsonObject levels = row["levels"].toObject();
    for (const auto &[wire, level] : expected)
        QCOMPARE(levels[wire].toString(), level);
    QVERIFY(!levels.contains(absent));
}

void TraceCommand::cellColumns_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("columns");

    const QStringList div3 = {"--circuit", "div", "--g", "1011", "--a", "10010"};
    const QStringList mul1 = {"--circuit", "mul1", "--g", "1011", "--a", "11"};
    const QStringList mul2 = {"--circuit", "mul2", "--g", "1011", "--a", "11"};
    QTest::newRow("division, cell 1") << (QStringList(div3) << "--cell" << "1")
                                      << QStringList{"C1", "C2", "в_ячейку", "ОС", "g0", "=1", "T11", "T12"};
    QTest::newRow("division, last cell")
        << (QStringList(div3) << "--cell" << "3")
        << QStringList{"C1", "C2", "в_ячейку", "ОС", "g2", "g3", "=1", "T31", "T32", "выход"};
    QTest::newRow("division, cell 10")
        << QStringList{"--circuit", "div", "--g", "11000000001", "--a", "1", "--cell", "10"}
        << QStringList{"C1", "C2", "в_ячейку", "ОС", "g9", "g10", "=1", "T10.1", "T10.2", "выход"};
    QTest::newRow("mult1, cell 1") << (QStringList(mul1) << "--cell" << "1")
                                   << QStringList{"C1", "C2", "вход", "g2", "g3", "=1", "TT11", "TT12"};
    QTest::newRow("mult1, last cell") << (QStringList(mul1) << "--cell" << "3")
                                      << QStringList{"C1", "C2", "в_ячейку", "g0", "сумма", "=1", "TT31", "TT32",
                                                     "выход"};
    QTest::newRow("mult2, cell 1") << (QStringList(mul2) << "--cell" << "1")
                                   << QStringList{"C1", "C2", "вход", "g1", "g0", "=1", "TT11", "TT12"};
    QTest::newRow("mult2, middle cell") << (QStringList(mul2) << "--cell" << "2")
                                        << QStringList{"C1", "C2", "вход", "в_ячейку", "g2", "=1", "TT21", "TT22"};
    // The view of cell 10 names its flip-flops TT10.1 and TT10.2, as the
    // circuit's own columns are named: they are those columns, written once.
    QTest::newRow("mult1, cell 10")
        << QStringList{"--circuit", "mul1", "--g", "11111111111", "--a", "1", "--cell", "10"}
        << QStringList{"C1", "C2", "в_ячейку", "g0", "сумма", "=1", "выход"};
    QTest::newRow("mult2, cell 10")
        << QStringList{"--circuit", "mul2", "--g", "11111111111", "--a", "1", "--cell", "10"}
        << QStringList{"C1", "C2", "вход", "в_ячейку", "g10", "=1", "выход"};
    const QStringList enc = {"--circuit", "enc", "--g", "1011", "--a", "1101"};
    QTest::newRow("encoder, cell 1") << (QStringList(enc) << "--cell" << "1")
                                     << QStringList{"C1", "C2", "в_ячейку", "ОС", "g0", "=1", "T11", "T12"};
    // The control line of the gate is the circuit's own column "gate",
    // written once.
    QTest::newRow("encoder, last cell")
        << (QStringList(enc) << "--cell" << "3")
        << QStringList{"C1", "C2", "вход", "в_ячейку", "ОС_до_ключа", "ОС", "g2", "g3", "=1", "T31", "T32",
                       "переключатель", "выход"};
}

// The columns --cell adds, after all the others, are named as the cell's
// view names its wires, and no name is written twice in any format: a
// JSON reader would keep one value of a repeated key.
void TraceCommand::cellColumns()
{
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, columns);

    const Run run = trace(QStringList(arguments) << "--format" << "csv");
    QCOMPARE(run.exitCode, 0);
    const QStringList header = QString::fromUtf8(run.out.left(run.out.indexOf('\n'))).split(',');
    QCOMPARE(header.mid(header.size() - columns.size()), columns);
    const QStringList plain = arguments.mid(0, arguments.indexOf("--cell"));
    const Run without = trace(QStringList(plain) << "--format" << "csv");
    QCOMPARE(header.size(), QString::fromUtf8(without.out.left(without.out.indexOf('\n'))).split(',').size()
                                + columns.size());
    QStringList unique = header;
    QCOMPARE(unique.removeDuplicates(), 0);

    // The text format titles the columns in Russian: the cell's wires by
    // their keys, and no title twice either.
    const Run text = trace(arguments);
    QStringList titles = QString::fromUtf8(text.out).split('\n').value(2).simplified().split(' ');
    QCOMPARE(titles.size(), header.size());
    QCOMPARE(titles.mid(titles.size() - columns.size()), columns);
    QCOMPARE(titles.removeDuplicates(), 0);

    // The levels follow press, phase, step, input, the k cells and output.
    const QJsonObject json = QJsonDocument::fromJson(trace(QStringList(arguments) << "--format" << "json").out).object();
    const QJsonObject levels = json["presses"].toArray()[0].toObject()["levels"].toObject();
    QCOMPARE(levels.keys().size(), header.size() - 5 - json["k"].toInt());

    QStringList lanes;
    for (const QJsonValue &lane :
         QJsonDocument::fromJson(trace(QStringList(arguments) << "--format" << "wavedrom").out).object()["signal"].toArray())
        lanes << lane.toObject()["name"].toString();
    QCOMPARE(lanes.mid(lanes.size() - columns.size()), columns);
    QCOMPARE(lanes.removeDuplicates(), 0);
}

// --cell adds the cell's lanes to the WaveDrom diagram, level by level as
// the JSON rows have them.
void TraceCommand::waveDromCell()
{
    const QStringList arguments = {"--circuit", "div", "--g", "1011", "--a", "10010", "--cell", "3"};
    const Run wave = trace(QStringList(arguments) << "--format" << "wavedrom");
    QCOMPARE(wave.exitCode, 0);
    const QJsonArray signal = QJsonDocument::fromJson(wave.out).object()["signal"].toArray();
    QCOMPARE(signal.size(), 2 + 2 * 3 + 10);
    const QJsonArray presses =
        QJsonDocument::fromJson(trace(QStringList(arguments) << "--format" << "json").out)
            .object()["presses"]
            .toArray();
    for (int lane = 2 + 2 * 3; lane < signal.size(); ++lane) {
        const QString name = signal[lane].toObject()["name"].toString();
        const QString text = signal[lane].toObject()["wave"].toString();
        QCOMPARE(text.size(), presses.size());
        QChar level;
        for (int press = 0; press < presses.size(); ++press) {
            if (text[press] != '.')
                level = text[press];
            QCOMPARE(QString(level), presses[press].toObject()["levels"].toObject()[name].toString());
        }
    }
    QCOMPARE(signal.last().toObject()["name"].toString(), QStringLiteral("выход"));
}

// The text table stays aligned with the Russian names of the cell's wires:
// every line of it is as long as its header, in letters.
void TraceCommand::textColumnsLineUp()
{
    const Run run = trace({"--circuit", "div", "--g", "1011", "--a", "10010", "--cell", "3"});
    QCOMPARE(run.exitCode, 0);
    const QStringList lines = QString::fromUtf8(run.out).split('\n');
    // Header line, blank line, column names, then ten presses.
    const QStringList table = lines.mid(2, 11);
    QVERIFY(table.first().endsWith(QStringLiteral("ОС g2 g3 =1 T31 T32 выход")));
    for (const QString &line : table)
        QCOMPARE(line.size(), table.first().size());
}

void TraceCommand::pictures_data()
{
    QTest::addColumn<QStringList>("arguments");

    QTest::newRow("division") << QStringList{"--circuit", "div", "--g", "1011", "--a", "10010"};
    QTest::newRow("mult1, k = n = 10, all ones")
        << QStringList{"--circuit", "mul1", "--g", "11000000001", "--a", "10100000101", "--init", "ones"};
    QTest::newRow("mult2 leading zero") << QStringList{"--circuit", "mul2", "--g", "0110", "--a", "1"};
    QTest::newRow("division, cell 3") << QStringList{"--circuit", "div", "--g", "1011", "--a", "10010", "--cell", "3"};
    // The flip-flops of the view of cell 10 are the rows TT10.1 and TT10.2,
    // drawn once.
    QTest::newRow("mult2, cell 10") << QStringList{"--circuit", "mul2", "--g", "11000000001", "--a", "101", "--cell", "10"};
    // The row of the gate's control line, and the last cell's wires under it.
    QTest::newRow("encoder") << QStringList{"--circuit", "enc", "--g", "1011", "--a", "1101"};
    QTest::newRow("encoder, cell 3") << QStringList{"--circuit", "enc", "--g", "1011", "--a", "1101", "--cell", "3"};
}

namespace {

// The high levels of a run that a diagram draws: G1 or G2 at every press,
// every flip-flop at 1, and every level at 1 of the lanes named.
int highLevels(const QJsonArray &presses, const QStringList &lanes)
{
    int high = 0;
    for (const QJsonValue &press : presses) {
        ++high;
        const QJsonObject levels = press.toObject()["levels"].toObject();
        for (auto level = levels.begin(); level != levels.end(); ++level)
            high += (level.key().startsWith("TT") || lanes.contains(level.key())) && level.value().toString() == "1";
    }
    return high;
}

// The texts an SVG file writes, in order.
QStringList svgTexts(const QByteArray &svg)
{
    QStringList texts;
    QXmlStreamReader xml(svg);
    while (xml.readNext() != QXmlStreamReader::EndDocument && !xml.hasError()) {
        if (xml.isStartElement() && xml.name() == u"text")
            texts << xml.readElementText();
    }
    return texts;
}

struct SvgPulses {
    QSize size; // of the view box
    int boxes = 0;  // black 13 x 15
    int insides = 0; // white 11 x 13
};

// A pulse is a black box with a white inside, each a rectangle in a group
// that fills it.
SvgPulses svgPulses(const QByteArray &svg)
{
    SvgPulses pulses;
    QXmlStreamReader xml(svg);
    QStringList fills;
    while (xml.readNext() != QXmlStreamReader::EndDocument && !xml.hasError()) {
        if (xml.isStartElement()) {
            const QXmlStreamAttributes a = xml.attributes();
            if (xml.name() == u"svg") {
                const QStringList box = a.value("viewBox").toString().split(' ');
                if (box.size() == 4)
                    pulses.size = {box[2].toInt(), box[3].toInt()};
            } else if (xml.name() == u"g") {
                fills << (a.hasAttribute("fill") ? a.value("fill").toString() : fills.value(fills.size() - 1));
            } else if (xml.name() == u"rect") {
                const QSize size(a.value("width").toInt(), a.value("height").toInt());
                const QString fill = fills.value(fills.size() - 1);
                pulses.boxes += fill == "#000000" && size == QSize(13, 15);
                pulses.insides += fill == "#ffffff" && size == QSize(11, 13);
            }
        } else if (xml.isEndElement() && xml.name() == u"g") {
            fills.removeLast();
        }
    }
    if (xml.hasError())
        qWarning() << xml.errorString();
    return xml.hasError() ? SvgPulses{} : pulses;
}

QSize pngSize(const QByteArray &png)
{
    if (!png.startsWith("\x89PNG\r\n\x1a\n") || png.size() < 24)
        return {};
    auto number = [&png](int at) {
        return qFromBigEndian<quint32>(png.constData() + at);
    };
    return QSize(int(number(16)), int(number(20)));
}

} // namespace

// The picture formats draw the timing diagram: one pulse box per high level
// of the run, the viewed cell's lanes too, the press numbers along the time
// axis; the PNG has two pixels to each of the SVG's.
void TraceCommand::pictures()
{
    QFETCH(QStringList, arguments);
    const Run json = trace(QStringList(arguments) << "--format" << "json");
    QCOMPARE(json.exitCode, 0);
    const QJsonArray presses = QJsonDocument::fromJson(json.out).object()["presses"].toArray();
    // The rows under the flip-flops, as the WaveDrom diagram has them: the
    // circuit's own line where it draws one, and the viewed cell's levels.
    QStringList lanes;
    const QJsonArray signal =
        QJsonDocument::fromJson(trace(QStringList(arguments) << "--format" << "wavedrom").out).object()["signal"].toArray();
    for (const QJsonValue &lane : signal) {
        const QString name = lane.toObject()["name"].toString();
        if (!QRegularExpression(QStringLiteral("^(G[12]|TT\\d+\\.[12])$")).match(name).hasMatch())
            lanes << name;
    }
    const int high = highLevels(presses, lanes);
    QVERIFY(high > 0);

    const Run svg = trace(QStringList(arguments) << "--format" << "svg");
    QCOMPARE(svg.exitCode, 0);
    const SvgPulses pulses = svgPulses(svg.out);
    QVERIFY(pulses.size.isValid());
    QCOMPARE(pulses.boxes, high);
    QCOMPARE(pulses.insides, high);
    const QStringList texts = svgTexts(svg.out);
    for (int press = 1; press <= presses.size(); ++press)
        QVERIFY2(texts.contains(QString::number(press)), qPrintable(QString::number(press)));
    // The circuit's own line is named as its diagram window names it.
    const QMap<QString, QString> drawnAs = {{"gate", "Ключ"}};
    for (const QString &lane : lanes)
        QVERIFY2(texts.contains(drawnAs.value(lane, lane)), qPrintable(lane));

    const Run png = trace(QStringList(arguments) << "--format" << "png");
    QCOMPARE(png.exitCode, 0);
    QCOMPARE(pngSize(png.out), pulses.size * 2);
}

// The title line names the circuit and both polynomials, with raised
// exponents, and the initial contents where they are not all 0.
void TraceCommand::pictureTitle()
{
    const Run svg = trace({"--circuit", "mul1", "--g", "1011", "--a", "11", "--init", "101", "--format", "svg"});
    QCOMPARE(svg.exitCode, 0);
    // Lines break where they may, so the blanks are left out.
    const QString title = svgTexts(svg.out).join(QString()).remove(' ');
    QVERIFY2(title.startsWith(QStringLiteral("Схемаумножения(вариант1):g(x)=x3+x+1,a(x)=x+1,"
                                             "начальноесодержимоеячеек101G1")),
             qPrintable(title));
}

void TraceCommand::cellRowsTitle_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("above"); // the row the cell's rows follow

    QTest::newRow("division, cell 1 of 3")
        << QStringList{"--circuit", "div", "--g", "1011", "--a", "10010", "--cell", "1"} << "TT3.2";
    QTest::newRow("multiplication 1, cell 2 of 3")
        << QStringList{"--circuit", "mul1", "--g", "1011", "--a", "11", "--cell", "2"} << "TT3.2";
    QTest::newRow("multiplication 2, cell 1 of 10")
        << QStringList{"--circuit", "mul2", "--g", "10000001011", "--a", "11", "--cell", "1"} << "TT10.2";
    QTest::newRow("multiplication 2, the only cell")
        << QStringList{"--circuit", "mul2", "--g", "11", "--a", "11", "--cell", "1"} << "TT1.2";
    // The encoder's own row stands between the flip-flops and the cell's.
    QTest::newRow("encoder, cell 2 of 3")
        << QStringList{"--circuit", "enc", "--g", "1011", "--a", "1101", "--cell", "2"} << QString::fromUtf8("Ключ");
}

// With --cell the title line says below which row the cell's levels are,
// and they are drawn there: right after the last flip-flop row.
void TraceCommand::cellRowsTitle()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, above);

    const QString cell = arguments.value(arguments.indexOf("--cell") + 1);
    const Run svg = trace(QStringList(arguments) << "--format" << "svg");
    QCOMPARE(svg.exitCode, 0);
    const QStringList texts = svgTexts(svg.out);
    const QString written = texts.join(' ').simplified();
    const QRegularExpressionMatch said =
        QRegularExpression(QStringLiteral("ниже (\\S+) — уровни стандартной ячейки (\\d+)")).match(written);
    QVERIFY2(said.hasMatch(), qPrintable(written));
    QCOMPARE(said.captured(1), above);
    QCOMPARE(said.captured(2), cell);

    // The rows the circuit always draws: the clock, the flip-flops and the
    // encoder's control line.
    const QStringList rows = texts.filter(QRegularExpression(QStringLiteral("^(G[12]|TT\\d+\\.[12]|Ключ)$")));
    QVERIFY(!rows.isEmpty());
    QCOMPARE(rows.last(), above);
    // The names of the cell's own rows: the levels --cell adds.
    const auto levelNames = [](const QStringList &options) {
        const QJsonArray presses = QJsonDocument::fromJson(trace(QStringList(options) << "--format" << "json").out)
                                       .object()["presses"]
                                       .toArray();
        return presses[0].toObject()["levels"].toObject().keys();
    };
    QStringList lanes = levelNames(arguments);
    for (const QString &name : levelNames(arguments.mid(0, arguments.indexOf("--cell"))))
        lanes.removeAll(name);
    QVERIFY(!lanes.isEmpty());
    const QString next = texts.value(texts.lastIndexOf(above) + 1);
    QVERIFY2(lanes.contains(next), qPrintable(next));
}

void TraceCommand::report_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("lines");

    QTest::newRow("division") << QStringList{"--circuit", "div", "--g", "1011", "--a", "10010"}
                              << QStringList{"Схема деления", "g(x) = x3 + x + 1, k = 3", "a(x) = x4 + x, n = 4",
                                             "7 4 G1 1 0 1 0 1", "10 5 G2 0 0 0 1 0", "b(x) = x", "r(x) = x2",
                                             "Равенство b(x)·g(x) + r(x) = a(x) выполняется."};
    QTest::newRow("multiplication 1, all ones")
        << QStringList{"--circuit", "mul1", "--g", "1011", "--a", "11", "--init", "ones"}
        << QStringList{"Схема умножения (вариант 1)", "Начальное содержимое ячеек 1–3: 1 1 1", "b(x) = x4 + x3 + 1",
                       "Равенство b(x) = (a(x) + x2·c(x))·g(x) mod x5 выполняется."};
    QTest::newRow("multiplication 2") << QStringList{"--circuit", "mul2", "--g", "0110", "--a", "1"}
                                      << QStringList{"Схема умножения (вариант 2)", "b(x) = x2 + x",
                                                     "Равенство b(x) = a(x)·g(x) выполняется."};
    QTest::newRow("encoder") << QStringList{"--circuit", "enc", "--g", "x^3+x+1", "--a", "x^3+x^2+1"}
                             << QStringList{"Кодер циклического кода", "7 4 G1 1 1 0 0 1", "13 7 G1 0 0 0 0 1",
                                            "b(x) = x6 + x5 + x3 + 1", "r(x) = 1",
                                            "Равенство b(x) = x3·a(x) + r(x) выполняется."};
}

// --format pdf writes the report of the whole run, with no student.
void TraceCommand::report()
{
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, lines);

    QTemporaryDir folder;
    const QString file = folder.filePath("report.pdf");
    const Run run = trace(QStringList(arguments) << "--format" << "pdf", file);
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.err, QString());
    const QStringList text = PdfReader::lines(file);
    QCOMPARE(text.value(0), QStringLiteral("Линейные переключательные схемы"));
    QVERIFY(std::ranges::none_of(text, [](const QString &line) { return line.startsWith("Студент:"); }));
    for (const QString &line : lines)
        QVERIFY2(text.contains(line), qPrintable(line));
}

namespace {

// What HOME or XDG_RUNTIME_DIR name for a run.
enum class Folder {
    AsIs, // as the test was given it
    Unset,
    Open, // a folder of the user's with mode 0755, as a home often is
    Missing, // a folder that is not there
};

} // namespace

Q_DECLARE_METATYPE(Folder)

void TraceCommand::noDisplay_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<QByteArray>("start"); // of the file written
    QTest::addColumn<Folder>("home");
    QTest::addColumn<Folder>("runtime");

    const std::pair<const char *, QByteArray> formats[] = {{"svg", "<?xml"}, {"png", "\x89PNG"}, {"pdf", "%PDF-"}};
    for (const auto &[format, start] : formats)
        QTest::newRow(format) << format << start << Folder::AsIs << Folder::Unset;
    for (const auto &[format, start] : formats) {
        QTest::addRow("%s, home open to all", format) << format << start << Folder::Open << Folder::Unset;
        QTest::addRow("%s, no home", format) << format << start << Folder::Missing << Folder::Unset;
    }
    QTest::newRow("png, runtime folder open to all") << "png" << QByteArray("\x89PNG") << Folder::Open << Folder::Open;
    QTest::newRow("png, runtime folder missing") << "png" << QByteArray("\x89PNG") << Folder::AsIs << Folder::Missing;
}

// A display that has gone, a Wayland one that never was, a platform that
// cannot start, and a home and runtime folder that will not do for Qt: the
// drawn formats are drawn all the same, and nothing is said. Nothing is
// left in the temporary folder either: neither the runtime-<user> that Qt
// would make there nor the trace's own folder for the run. Bad usage is
// still bad usage.
void TraceCommand::noDisplay()
{
    QFETCH(QString, format);
    QFETCH(QByteArray, start);
    QFETCH(Folder, home);
    QFETCH(Folder, runtime);

    QTemporaryDir folders;
    QVERIFY(folders.isValid());
    const QString temporary = folders.filePath("tmp");
    const QString open = folders.filePath("open");
    QVERIFY(QDir().mkdir(temporary) && QDir().mkdir(open));
    QVERIFY(QFile::setPermissions(open, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup
                                            | QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther));
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("DISPLAY", ":77");
    environment.insert("WAYLAND_DISPLAY", "wayland-77");
    environment.insert("QT_QPA_PLATFORM", "xcb");
    environment.insert("TMPDIR", temporary);
    auto place = [&](const char *name, Folder folder) {
        switch (folder) {
        case Folder::AsIs:
            break;
        case Folder::Unset:
            environment.remove(name);
            break;
        case Folder::Open:
            environment.insert(name, open);
            break;
        case Folder::Missing:
            environment.insert(name, folders.filePath("gone"));
            break;
        }
    };
    place("HOME", home);
    place("XDG_RUNTIME_DIR", runtime);
    const QStringList arguments = {"--circuit", "div", "-g", "1011", "-a", "10010", "--format", format};
    const Run run = trace(arguments, {}, environment);
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.err, QString());
    QVERIFY(run.out.startsWith(start));
    QCOMPARE(QDir(temporary).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
             QStringList());
    QCOMPARE(QDir(open).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
             QStringList());

    const Run bad = trace(QStringList(arguments) << "--cell" << "9", {}, environment);
    QCOMPARE(bad.exitCode, 2);
    QVERIFY2(bad.err.startsWith("lsc-trace: --cell:"), qPrintable(bad.err));
}

// Where no folder for the run can be made, the drawn formats fail with the
// reason, and draw nothing.
void TraceCommand::noTemporaryFolder()
{
    QTemporaryDir folders;
    QVERIFY(folders.isValid());
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    const QString gone = folders.filePath("gone");
    environment.insert("TMPDIR", gone);
    const Run run = trace({"--circuit", "div", "-g", "1011", "-a", "10010", "--format", "svg"}, {}, environment);
    QCOMPARE(run.exitCode, 1);
    QVERIFY(run.out.isEmpty());
    QCOMPARE(run.err, QStringLiteral("lsc-trace: не удалось создать временную папку в «%1»: такой папки нет\n").arg(gone));
}

void TraceCommand::refusals_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("stdoutFile"); // empty: a pipe
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("message");

    auto usage = [](const char *name, const QStringList &arguments, const char *message) {
        QTest::newRow(name) << arguments << QString() << 2 << QString::fromUtf8(message);
    };
    const QStringList mul1 = {"--circuit", "mul1", "--a", "1"};
    usage("unknown circuit", {"--circuit", "mul3", "--g", "11", "--a", "1"},
          "--circuit: ожидается mul1, mul2, div или enc, а не «mul3»");
    usage("no circuit", {"--g", "11", "--a", "1"}, "--circuit: не указана схема");
    usage("not a polynomial", QStringList(mul1) << "--g" << "x^2 + y", "--g: «y» — не член многочлена");
    usage("a digit other than 0 and 1", QStringList(mul1) << "--g" << "1021",
          "--g: в строке битов «1021» есть цифра 2, а коэффициенты — только 0 и 1");
    usage("degree above 10", QStringList(mul1) << "--g" << "100000000000", "--g: степень 11 больше 10");
    usage("no coefficient 1", QStringList(mul1) << "--g" << "000", "--g: ни один коэффициент не равен 1");
    usage("degree 0", QStringList(mul1) << "--g" << "1", "Степень многочлена g(x) должна быть не меньше 1");
    usage("division leading 0", {"--circuit", "div", "--g", "0110", "--a", "1"},
          "Последний коэффициент многочлена g(x), должен быть установлен в 1");
    usage("encoder constant 0", {"--circuit", "enc", "--g", "1010", "--a", "1"},
          "--g: Коэффициент g0 многочлена g(x) должен быть установлен в 1");
    usage("encoder leading 0", {"--circuit", "enc", "--g", "0101", "--a", "1"},
          "--g: Последний коэффициент многочлена g(x), должен быть установлен в 1");
    usage("init too short", QStringList(mul1) << "--g" << "1011" << "--init" << "10",
          "--init: ожидается 3 бита, по одному на ячейку, или ones, а не «10»");
    usage("init not bits", QStringList(mul1) << "--g" << "1011" << "--init" << "1x0",
          "--init: содержимое ячеек задаётся только битами 0 и 1");
    usage("a missing", {"--circuit", "div", "--g", "11"}, "--a: не указан многочлен a(x)");
    usage("cell above k", QStringList(mul1) << "--g" << "1011" << "--cell" << "4",
          "--cell: ожидается номер ячейки от 1 до 3, а не «4»");
    usage("cell with the report", QStringList(mul1) << "--g" << "1011" << "--cell" << "1" << "--format" << "pdf",
          "--cell: отчёт PDF не показывает уровни отдельной ячейки");
    usage("bad format", QStringList(mul1) << "--g" << "11" << "--format" << "xml",
          "--format: ожидается text, csv, json, wavedrom, svg, png, pdf или task, а не «xml»");
    usage("g twice", {"--circuit", "div", "--g", "11", "--g", "111", "--a", "1"}, "--g: указан больше одного раза");
    usage("g twice, short and long", {"--circuit", "div", "-g", "11", "--g=111", "--a", "1"},
          "--g: указан больше одного раза");
    usage("circuit twice", QStringList(mul1) << "--g" << "11" << "--circuit" << "mul1",
          "--circuit: указан больше одного раза");
    usage("a twice", QStringList(mul1) << "--g" << "11" << "--a" << "1", "--a: указан больше одного раза");
    usage("init twice", QStringList(mul1) << "--g" << "11" << "--init" << "1" << "--init" << "0",
          "--init: указан больше одного раза");
    usage("format twice", QStringList(mul1) << "--g" << "11" << "--format" << "csv" << "--format" << "csv",
          "--format: указан больше одного раза");
    usage("cell twice", QStringList(mul1) << "--g" << "11" << "--cell" << "1" << "--cell" << "1",
          "--cell: указан больше одного раза");
    usage("value left out", {"--circuit", "div", "--g", "--a", "1"}, "--g: не указано значение (перед «--a»)");
    usage("last value left out", QStringList(mul1) << "--g", "--g: не указано значение");
    usage("unknown option", QStringList(mul1) << "--g" << "11" << "--colour", "неизвестный параметр «--colour»");
    usage("a platform for Qt", QStringList(mul1) << "--g" << "11" << "-platform" << "xcb",
          "неизвестный параметр «-platform»");
    usage("an argument too many", QStringList(mul1) << "--g" << "11" << "extra", "лишний аргумент «extra»");
    // What is quoted of a value is one short line.
    const QString x19(19, 'x');
    const QString x20(20, 'x');
    QTest::newRow("a format of 60,000 letters")
        << (QStringList(mul1) << "--g" << "11" << "--format" << QString(60000, 'x')) << QString() << 2
        << "--format: ожидается text, csv, json, wavedrom, svg, png, pdf или task, а не «" + x19 + "…" + x20 + "»\n";
    QTest::newRow("a polynomial of 60,000 letters") << (QStringList(mul1) << "--g" << "x + " + QString(60000, 'x'))
                                                    << QString() << 2
                                                    << "--g: «" + x19 + "…" + x20 + "» — не член многочлена";
    usage("a carriage return in an option", QStringList(mul1) << "--g" << "11" << "--colour\r\x1B[2J",
          "неизвестный параметр «--colour\\r\\x1B[2J»");
    usage("a carriage return in a value", QStringList(mul1) << "--g" << "11" << "--cell" << "1\r",
          "--cell: ожидается номер ячейки от 1 до 1, а не «1\\r»");
    const QStringList division = {"--circuit", "div", "--g", "1011", "--a", "11"};
    const char *full = "не удалось записать вывод: на диске нет места";
    for (const char *format : {"text", "svg", "pdf"}) {
        QTest::addRow("disk full, %s", format) << (QStringList(division) << "--format" << format) << "/dev/full" << 1
                                               << QString::fromUtf8(full);
    }
    QTest::newRow("help, disk full") << QStringList{"--help"} << "/dev/full" << 1 << QString::fromUtf8(full);
    QTest::newRow("version, disk full") << QStringList{"--version"} << "/dev/full" << 1 << QString::fromUtf8(full);
}

void TraceCommand::refusals()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, stdoutFile);
    QFETCH(int, status);
    QFETCH(QString, message);

    const Run run = trace(arguments, stdoutFile);
    QCOMPARE(run.exitCode, status);
    QVERIFY(run.out.isEmpty());
    QVERIFY2(run.err.contains(message), qPrintable(run.err));
}

// The task of the options written as a file, as the format documents it.
void TraceCommand::taskFile()
{
    const Run run = trace({"--circuit", "mul1", "--g", "x^3+x+1", "--a", "x^4+x", "--init", "101", "--format", "task"});
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.err, QString());
    QCOMPARE(run.out, QByteArray("lsc-task 1\n"
                                 "circuit: mul1\n"
                                 "g: x^3 + x + 1\n"
                                 "a: x^4 + x\n"
                                 "init: 101\n"));
}

void TraceCommand::sameTraceFromTheTask_data()
{
    QTest::addColumn<QStringList>("options"); // the task as options
    QTest::addColumn<QByteArray>("file");     // the task file; empty: as the options write it
    QTest::addColumn<QStringList>("beside");  // given with --task besides the file
    QTest::addColumn<QStringList>("output");  // --format and --cell, for both runs

    const QStringList mul1 = {"--circuit", "mul1", "--g", "x^3+x+1", "--a", "x^4+x", "--init", "101"};
    for (const char *format : {"text", "csv", "json", "wavedrom", "svg", "png"}) {
        QTest::addRow("mul1 with contents, %s", format)
            << mul1 << QByteArray() << QStringList() << QStringList{"--format", format};
    }
    QTest::newRow("division with a remainder and ones")
        << QStringList{"--circuit", "div", "--g", "x^2+1", "--a", "x^3 + x^2 + 1", "--init", "ones"} << QByteArray()
        << QStringList() << QStringList{"--format", "json"};
    for (const char *format : {"text", "json", "wavedrom", "svg"}) {
        QTest::addRow("encoder with contents, %s", format)
            << QStringList{"--circuit", "enc", "--g", "x^3+x+1", "--a", "x^3+x^2+1", "--init", "001"} << QByteArray()
            << QStringList() << QStringList{"--format", format, "--cell", "3"};
    }
    QTest::newRow("mul2, g with a leading 0, a cell viewed")
        << QStringList{"--circuit", "mul2", "--g", "0110", "--a", "1"} << QByteArray() << QStringList()
        << QStringList{"--cell", "2"};
    // A task without a circuit takes the one --circuit names.
    QTest::newRow("circuit given beside the task")
        << QStringList{"--circuit", "mul2", "--g", "11", "--a", "101"}
        << QByteArray("lsc-task 1\n# without a circuit\ng: x + 1\na: x2 + 1\n") << QStringList{"--circuit", "mul2"}
        << QStringList();
}

// What the options give, the task file they write gives too.
void TraceCommand::sameTraceFromTheTask()
{
    QFETCH(QStringList, options);
    QFETCH(QByteArray, file);
    QFETCH(QStringList, beside);
    QFETCH(QStringList, output);

    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString task = folder.filePath("t.lsc");
    if (file.isEmpty()) {
        QCOMPARE(trace(QStringList(options) << "--format" << "task", task).exitCode, 0);
    } else {
        QFile written(task);
        QVERIFY(written.open(QIODevice::WriteOnly) && written.write(file) == file.size());
    }

    const Run fromOptions = trace(QStringList(options) << output);
    const Run fromTask = trace(QStringList{"--task", task} << beside << output);
    QCOMPARE(fromOptions.exitCode, 0);
    QCOMPARE(fromTask.err, QString());
    QCOMPARE(fromTask.exitCode, 0);
    QVERIFY(!fromTask.out.isEmpty());
    QCOMPARE(fromTask.out, fromOptions.out);
}

// A task read and written again keeps its title, its contents and the
// absence of a circuit.
void TraceCommand::taskKeepsItsTitle()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = folder.filePath("вариант 7.lsc");
    const QByteArray text = "lsc-task 1\n"
                            "title: Вариант 7 (ИКБО-01)\n"
                            "g: x^4 + 1\n"
                            "a: 0101\n"
                            "init: 0110\n";
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write(text) == text.size());
    file.close();
    const Run run = trace({"--task", path, "--circuit", "mul1", "--format", "task"});
    QCOMPARE(run.err, QString());
    QCOMPARE(run.out, QByteArray(text).insert(text.indexOf("g:"), "circuit: mul1\n"));
}

void TraceCommand::taskRefusals_data()
{
    QTest::addColumn<QByteArray>("file"); // the task file's text; empty: none there
    QTest::addColumn<QStringList>("arguments"); // besides --task FILE
    QTest::addColumn<QString>("message"); // FILE stands for the file's path

    const QByteArray task = "lsc-task 1\ncircuit: div\ng: 1011\na: 11\n";
    QTest::newRow("no such file") << QByteArray() << QStringList() << "--task: «FILE»: такого файла нет";
    QTest::newRow("binary") << QByteArray("\x89PNG\r\n\x1A\n\0\0\0", 11) << QStringList()
                            << "--task: «FILE», строка 3: нулевой байт: это двоичный файл, а не задание";
    QTest::newRow("unknown version") << QByteArray("lsc-task 7\ng: 11\na: 1\n") << QStringList()
                                     << "--task: «FILE», строка 1: версия формата «7» неизвестна";
    QTest::newRow("unknown key") << QByteArray(task + "\n# n\nk: 3\n") << QStringList()
                                 << "--task: «FILE», строка 7: неизвестный ключ «k»";
    QTest::newRow("g beside the task") << task << QStringList{"--g", "11"} << "--g: не сочетается с --task";
    QTest::newRow("a beside the task") << task << QStringList{"-a", "11"} << "--a: не сочетается с --task";
    QTest::newRow("init beside the task") << task << QStringList{"--init", "000"} << "--init: не сочетается с --task";
    QTest::newRow("a second circuit") << task << QStringList{"--circuit", "div"}
                                      << "--circuit: не сочетается с --task, где схема уже указана";
    const QByteArray open = "lsc-task 1\ng: 0110\na: 1\n";
    QTest::newRow("no circuit anywhere") << open << QStringList() << "--task: в задании не указана схема";
    QTest::newRow("a circuit refused") << open << QStringList{"--circuit", "div"}
                                       << "--circuit: Последний коэффициент многочлена g(x), должен быть установлен в 1";
    QTest::newRow("unknown circuit") << open << QStringList{"--circuit", "mul3"}
                                     << "--circuit: ожидается mul1, mul2, div или enc, а не «mul3»";
    QTest::newRow("a cell with the task format") << task << QStringList{"--cell", "1", "--format", "task"}
                                                 << "--cell: в задании нет уровней отдельной ячейки";
}

// A task that cannot be run is refused as bad input, naming the file and
// the line where it can.
void TraceCommand::taskRefusals()
{
    QFETCH(QByteArray, file);
    QFETCH(QStringList, arguments);
    QFETCH(QString, message);

    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = folder.filePath("t.lsc");
    if (!file.isEmpty()) {
        QFile task(path);
        QVERIFY(task.open(QIODevice::WriteOnly) && task.write(file) == file.size());
    }
    const Run run = trace(QStringList{"--task", path} << arguments);
    QCOMPARE(run.exitCode, 2);
    QVERIFY(run.out.isEmpty());
    const QString expected = "lsc-trace: " + QString(message).replace("FILE", path);
    QVERIFY2(run.err.startsWith(expected), qPrintable(run.err));
}

namespace {

// The task files a group's folder holds, by name.
QStringList taskFiles(const QString &folder)
{
    return QDir(folder).entryList({"variant-*.lsc"}, QDir::Files, QDir::Name);
}

// The lines of a task file but its title: what tells the tasks apart.
QByteArray withoutTitle(const QByteArray &text)
{
    QByteArrayList lines = text.split('\n');
    lines.removeIf([](const QByteArray &line) { return line.startsWith("title:"); });
    return lines.join('\n');
}

// The pages of a variant's section, by the footer that names it.
QList<QStringList> variantPages(const QString &pdf, const QString &title)
{
    QList<QStringList> pages;
    for (const QStringList &page : PdfReader::pages(pdf)) {
        if (!page.filter(QStringLiteral("Линейные переключательные схемы — %1 Страница").arg(title)).isEmpty())
            pages << page;
    }
    return pages;
}

// A table of a variant's section as its text reads: its title, the caption
// over its group of columns, and the caption that the line of its other
// columns begins with.
struct Table {
    const char *title;
    const char *group;
    const char *first;
};
const Table kPressTable{.title = "Таблица нажатий «Шаг»", .group = "Ячейки", .first = "Нажатие"};
const Table kPredictionTable{.title = "Проверь себя", .group = "Прогноз", .first = "Шаг"};

// A line of the head that every page of a worksheet begins with.
bool isRunningHead(const QString &line)
{
    return line.contains(QRegularExpression(QStringLiteral("^Вариант \\d+( — .*)?$"))) || line.startsWith("Студент: ");
}

// The rows of a table of a section, over its pages, up to the next
// section, without the header that each page repeats: the group's caption,
// the line of the other columns' captions, and the line of the group's
// captions under it.
QStringList tableRows(const QList<QStringList> &pages, const Table &table)
{
    const QStringList sections = {kPressTable.title, kPredictionTable.title, QStringLiteral("Результат")};
    QStringList rows;
    bool inTable = false;
    for (const QStringList &page : pages) {
        bool header = false;
        for (const QString &line : page) {
            if (isRunningHead(line))
                continue;
            if (sections.contains(line))
                inTable = line == QString::fromUtf8(table.title);
            else if (!inTable || line.isEmpty() || line == QString::fromUtf8(table.group)
                     || line.startsWith(QStringLiteral("Линейные переключательные схемы")))
                continue;
            else if (line.startsWith(QString::fromUtf8(table.first)))
                header = true;
            else if (header)
                header = false; // the group's captions
            else
                rows << line;
        }
    }
    return rows;
}

// Every line of the pages, in order.
QStringList linesOf(const QList<QStringList> &pages)
{
    QStringList lines;
    for (const QStringList &page : pages)
        lines << page;
    return lines;
}

QJsonObject traceOfTask(const QString &path)
{
    QProcess process;
    process.start(QStringLiteral(LSC_TRACE_PATH), {"--task", path, "--format", "json"});
    process.waitForFinished(30000);
    return QJsonDocument::fromJson(process.readAllStandardOutput()).object();
}

// A polynomial's coefficients, the highest first, from its exponents.
QString coefficientsOf(const QList<int> &exponents)
{
    if (exponents.isEmpty())
        return QStringLiteral("0");
    QString bits(*std::max_element(exponents.begin(), exponents.end()) + 1, QLatin1Char('0'));
    for (const int e : exponents)
        bits[bits.size() - 1 - e] = QLatin1Char('1');
    return bits;
}

// The same from the trace's text of it: "x^3 + x + 1".
QString coefficientsOf(const QString &polynomial)
{
    QList<int> exponents;
    for (const QString &term : polynomial.split(QStringLiteral(" + ")))
        exponents << (term == "1" ? 0 : term == "x" ? 1 : term.mid(2).toInt());
    return coefficientsOf(exponents);
}

QList<int> exponentsOf(const QJsonValue &array)
{
    QList<int> exponents;
    for (const QJsonValue &e : array.toArray())
        exponents << e.toInt();
    return exponents;
}

// A polynomial as pdftotext reads it from a page: the exponents raised,
// so without a caret.
QString asOnThePage(const QJsonValue &text)
{
    return text.toString().remove(QLatin1Char('^'));
}

// The manifest of a group written with these options (but --out), for
// variants without a roster.
QByteArray manifestOf(int count, std::uint32_t seed, const QString &options)
{
    QByteArray text = "lsc-group 1\nprogram: " LSC_VERSION "\ndraw: 2\nseed: " + QByteArray::number(seed)
                      + "\noptions: " + options.toUtf8() + "\n";
    QByteArray files;
    for (int i = 1; i <= count; ++i) {
        const QByteArray number = QByteArray::number(i).rightJustified(2, '0');
        text += "variant " + number + ": variant-" + number + ".lsc\n";
        files += "file: variant-" + number + ".lsc\n";
    }
    return text + files + "file: answers.pdf\nfile: worksheets.pdf\n";
}

QByteArray contentsOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// What each page of a worksheets file says in its footer: the variant, the
// page's number in it and how many pages it has.
struct SheetPage {
    QString variant;
    int number;
    int count;
};

QList<SheetPage> sheetPages(const QList<QStringList> &pages)
{
    QList<SheetPage> sheets;
    const QRegularExpression footer(
        QStringLiteral("^Линейные переключательные схемы — (Вариант .*) Страница (\\d+) из (\\d+)$"));
    for (const QStringList &page : pages) {
        const QRegularExpressionMatch match = footer.match(page.filter(QStringLiteral(" Страница ")).value(0));
        sheets << SheetPage{match.captured(1), match.captured(2).toInt(), match.captured(3).toInt()};
    }
    return sheets;
}

} // namespace

// The teacher's group: 25 distinct tasks, both documents and the manifest,
// in a folder made for them, every task run by its circuit. The answer key
// opens with the group's making; each variant is a part of each document
// that starts a page under its title. Each variant's worksheet is a sheet
// of its own to print on both sides: an even number of pages, numbered in
// it, each under the variant's title and the student's name and group.
void TraceCommand::variants()
{
    QTemporaryDir temporary;
    QVERIFY(temporary.isValid());
    const QString folder = temporary.filePath("группа/ИКБО-01");
    const Run run = trace({"--variants", "25", "--seed", "3", "--out", folder});
    QCOMPARE(run.err, QString());
    QCOMPARE(run.exitCode, 0);
    QVERIFY(run.out.isEmpty());

    QStringList expected;
    for (int i = 1; i <= 25; ++i)
        expected << QStringLiteral("variant-%1.lsc").arg(i, 2, 10, QLatin1Char('0'));
    QCOMPARE(taskFiles(folder), expected);
    QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).size(), 25 + 3);
    QCOMPARE(contentsOf(QDir(folder).filePath("lsc-group.txt")), manifestOf(25, 3, "--variants 25 --seed 3"));

    QSet<QByteArray> tasks;
    for (const QString &name : expected) {
        const QString path = QDir(folder).filePath(name);
        const QByteArray text = contentsOf(path);
        tasks << withoutTitle(text);
        QVERIFY2(text.contains("title: Вариант " + name.mid(8, 2).toUtf8() + "\n"), text.constData());
        // The trace reads it, its circuit runs on it, and it writes it back
        // as it was.
        const Run read = trace({"--task", path, "--format", "task"});
        QCOMPARE(read.err, QString());
        QCOMPARE(read.out, text);
    }
    QCOMPARE(tasks.size(), 25);

    const QString answers = QDir(folder).filePath("answers.pdf");
    QCOMPARE(PdfReader::pageSize(answers), QStringLiteral("595 x 842 pts (A4)"));
    const QList<QStringList> answerPages = PdfReader::pages(answers);
    QVERIFY(answerPages.size() >= 26);
    const QStringList summary = answerPages.first();
    QCOMPARE(summary.value(0), QStringLiteral("Ответы к вариантам"));
    QVERIFY2(summary.contains(
                 QStringLiteral("Вариантов: 25. Начальное значение (--seed): 3. Параметры: --variants 25 --seed 3.")),
             qPrintable(summary.join('\n')));
    QVERIFY(summary.contains(QStringLiteral("Программа версии " LSC_VERSION ", правило составления вариантов 2.")));
    int variant = 0;
    for (const QStringList &page : answerPages.mid(1)) {
        const QRegularExpressionMatch footer =
            QRegularExpression(QStringLiteral("^Линейные переключательные схемы — Вариант (\\d\\d) Страница"))
                .match(page.filter(QStringLiteral("Страница")).value(0));
        QVERIFY2(footer.hasMatch(), qPrintable(page.join('\n')));
        const int named = footer.captured(1).toInt();
        // A variant's first page begins with its title; a further page
        // of it, with a table that runs on or a section.
        if (named != variant) {
            QCOMPARE(named, variant + 1);
            QCOMPARE(page.value(0), QStringLiteral("Вариант %1").arg(named, 2, 10, QLatin1Char('0')));
            variant = named;
        } else {
            const QStringList continuations = {"Ячейки", "Результат"};
            QVERIFY2(continuations.contains(page.value(0)), qPrintable(page.value(0)));
        }
    }
    QCOMPARE(variant, 25);

    const QString worksheets = QDir(folder).filePath("worksheets.pdf");
    QCOMPARE(PdfReader::pageSize(worksheets), QStringLiteral("595 x 842 pts (A4)"));
    const QList<QStringList> sheets = PdfReader::pages(worksheets);
    const QList<SheetPage> marks = sheetPages(sheets);
    variant = 0;
    for (qsizetype i = 0; i < sheets.size(); ++i) {
        if (marks[i].number == 1) {
            ++variant;
            // A sheet starts on the front of a sheet of paper.
            QCOMPARE(i % 2, 0);
            QCOMPARE(marks[i].count % 2, 0);
            // Its circuit stands on no grey ground, which would ink a fifth
            // of the page.
            const double inked = PdfReader::inkedShare(worksheets, int(i) + 1);
            QVERIFY2(inked >= 0 && inked < 0.1, qPrintable(QString::number(inked)));
        } else {
            QCOMPARE(marks[i].number, marks[i - 1].number + 1);
            QCOMPARE(marks[i].count, marks[i - 1].count);
        }
        const QString title = QStringLiteral("Вариант %1").arg(variant, 2, 10, QLatin1Char('0'));
        QCOMPARE(marks[i].variant, title);
        QCOMPARE(sheets[i].value(0), title);
        QVERIFY2(sheets[i].value(1).contains(QRegularExpression(QStringLiteral("^Студент: _{20,} Группа: _{10,}$"))),
                 qPrintable(sheets[i].value(1)));
    }
    QCOMPARE(variant, 25);
    QCOMPARE(marks.last().number, marks.last().count);
}

void TraceCommand::variantAnswers_data()
{
    QTest::addColumn<QStringList>("options"); // of the group, besides --variants 25 and --out
    QTest::addColumn<int>("variant");

    // Of seed 3: a division, a multiplication 1 and a multiplication 2; and
    // of a group of encoders.
    const QStringList seed3 = {"--seed", "3"};
    QTest::newRow("variant 1, division") << seed3 << 1;
    QTest::newRow("variant 2, multiplication 1") << seed3 << 2;
    QTest::newRow("variant 3, multiplication 2") << seed3 << 3;
    QTest::newRow("variant 2, encoder") << QStringList{"--seed", "3", "--circuit", "enc"} << 2;
}

// A variant's answer is what the trace gives for its task file: the same
// presses, the same result, checked.
void TraceCommand::variantAnswers()
{
    QFETCH(QStringList, options);
    QFETCH(int, variant);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    QCOMPARE(trace(QStringList(options) << "--variants" << "25" << "--out" << folder.path()).exitCode, 0);
    const QString number = QStringLiteral("%1").arg(variant, 2, 10, QLatin1Char('0'));
    const QJsonObject json = traceOfTask(folder.filePath("variant-" + number + ".lsc"));
    const QJsonArray presses = json["presses"].toArray();
    QVERIFY(!presses.isEmpty());

    QStringList expected;
    for (const QJsonValue &value : presses) {
        const QJsonObject press = value.toObject();
        QStringList row = {QString::number(press["press"].toInt()), QString::number(press["step"].toInt()),
                           "G" + QString::number(press["phase"].toInt()), QString::number(press["input"].toInt())};
        for (const QJsonValue &cell : press["cells"].toArray())
            row << QString::number(cell.toInt());
        row << QString::number(press["output"].toInt());
        expected << row.join(' ');
    }
    const QList<QStringList> pages = variantPages(folder.filePath("answers.pdf"), "Вариант " + number);
    QVERIFY(!pages.isEmpty());
    QCOMPARE(pages.first().value(1), QStringLiteral("Ответ"));
    QCOMPARE(tableRows(pages, kPressTable), expected);

    const QStringList text = linesOf(pages);
    const QJsonObject result = json["result"].toObject();
    QVERIFY(text.contains("g(x) = " + asOnThePage(json["g"]) + ", k = " + QString::number(json["k"].toInt())));
    QVERIFY(text.contains("a(x) = " + asOnThePage(json["a"]) + ", n = " + QString::number(json["n"].toInt())));
    QVERIFY2(text.contains("b(x) = " + asOnThePage(result["bText"])), qPrintable(text.join('\n')));
    QCOMPARE(text.contains("r(x) = " + asOnThePage(result["rText"])), result.contains("rText"));
    QCOMPARE(text.filter(QRegularExpression(QStringLiteral("^Равенство .* выполняется\\.$"))).size(), 1);

    // Its row in the summary that opens the key: the circuit and the
    // coefficients of g(x), a(x), b(x) and r(x).
    const bool remainder = result.contains("r");
    const QString row = QStringList{number, json["circuit"].toString(), coefficientsOf(json["g"].toString()),
                                    coefficientsOf(json["a"].toString()), coefficientsOf(exponentsOf(result["b"])),
                                    remainder ? coefficientsOf(exponentsOf(result["r"])) : QStringLiteral("—")}
                            .join(' ');
    const QStringList summary = PdfReader::pages(folder.filePath("answers.pdf")).value(0);
    QVERIFY2(summary.contains(row), qPrintable(row + "\n" + summary.join('\n')));
}

void TraceCommand::worksheets_data()
{
    variantAnswers_data();
}

// A variant's worksheet has the task, the circuit before the first press,
// a row for every press of the run with nothing but its number, step and
// phase, blanks for the result: r(x) only where the circuit leaves one, and
// a row for every step in the table of "Проверь себя", with nothing but its
// number.
void TraceCommand::worksheets()
{
    QFETCH(QStringList, options);
    QFETCH(int, variant);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    QCOMPARE(trace(QStringList(options) << "--variants" << "25" << "--out" << folder.path()).exitCode, 0);
    const QString number = QStringLiteral("%1").arg(variant, 2, 10, QLatin1Char('0'));
    const QJsonObject json = traceOfTask(folder.filePath("variant-" + number + ".lsc"));
    const QList<QStringList> pages = variantPages(folder.filePath("worksheets.pdf"), "Вариант " + number);
    QVERIFY(!pages.isEmpty());

    const auto numbers = [](qsizetype count) {
        QStringList numbers;
        for (qsizetype i = 1; i <= count; ++i)
            numbers << QString::number(i);
        return numbers;
    };
    QStringList presses;
    for (const QJsonValue &value : json["presses"].toArray()) {
        const QJsonObject press = value.toObject();
        presses << QStringLiteral("%1 %2 G%3").arg(press["press"].toInt()).arg(press["step"].toInt()).arg(
            press["phase"].toInt());
    }
    QCOMPARE(tableRows(pages, kPressTable), presses);
    QCOMPARE(tableRows(pages, kPredictionTable), numbers(presses.size() / 2));

    const QStringList text = linesOf(pages);
    QVERIFY(pages.first().value(1).startsWith(QStringLiteral("Студент: ____")));
    QVERIFY(text.contains("g(x) = " + asOnThePage(json["g"]) + ", k = " + QString::number(json["k"].toInt())));
    QVERIFY(text.contains(QStringLiteral("Схема до первого нажатия «Шаг»")));
    const QRegularExpression blank(QStringLiteral("^[br]\\(x\\) = _+$"));
    QCOMPARE(text.filter(blank).size(), json["result"].toObject().contains("rText") ? 2 : 1);
    QVERIFY(text.filter(QStringLiteral("Равенство")).isEmpty());
}

// The same seed writes the same files, byte for byte; another seed, other
// tasks.
void TraceCommand::variantsOfOneCell_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("making");   // the summary's line of the program and the draw
    QTest::addColumn<QString>("contents"); // the task's line of the initial contents

    QTest::newRow("Russian") << "ru" << "Программа версии " LSC_VERSION ", правило составления вариантов 2."
                             << "Начальное содержимое ячейки 1: 0";
    QTest::newRow("English") << "en" << "Program version " LSC_VERSION ", variants drawn by rule 2."
                             << "Initial contents of cell 1: 0";
}

// Divisions by g(x) of degree 1: the answer key and the worksheets name
// the one cell as one; and in English the two documents hold no Russian.
void TraceCommand::variantsOfOneCell()
{
    QFETCH(QString, language);
    QFETCH(QString, making);
    QFETCH(QString, contents);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const Run run = trace({"--lang", language, "--variants", "2", "--circuit", "div", "--k", "1", "--seed", "3",
                           "--out", folder.path()});
    QCOMPARE(run.err, QString());
    QCOMPARE(run.exitCode, 0);
    const QStringList summary = PdfReader::pages(folder.filePath("answers.pdf")).value(0);
    QVERIFY2(summary.contains(making), qPrintable(summary.join('\n')));
    if (language == "en")
        QCOMPARE(summary.value(0), QStringLiteral("Answer key"));
    for (const char *document : {"answers.pdf", "worksheets.pdf"}) {
        const QStringList text = PdfReader::lines(folder.filePath(document));
        QCOMPARE(text.count(contents), 2);
        if (language == "en") {
            const QRegularExpression cyrillic(QStringLiteral("\\w*[\\x{0400}-\\x{04FF}]\\w*"));
            const QRegularExpressionMatch russian = cyrillic.match(text.join('\n'));
            QVERIFY2(!russian.hasMatch(), qPrintable(QString::fromLatin1(document) + ": " + russian.captured()));
        }
    }
}

void TraceCommand::variantsReproducible()
{
    QTemporaryDir temporary;
    QVERIFY(temporary.isValid());
    const QStringList folders = {temporary.filePath("first"), temporary.filePath("second"), temporary.filePath("other")};
    QCOMPARE(trace({"--variants", "12", "--seed", "3", "--out", folders[0]}).exitCode, 0);
    QCOMPARE(trace({"--out", folders[1], "--seed", "3", "--variants", "12"}).exitCode, 0);
    QCOMPARE(trace({"--variants", "12", "--seed", "4", "--out", folders[2]}).exitCode, 0);

    const QStringList names = QDir(folders[0]).entryList(QDir::Files, QDir::Name);
    QCOMPARE(names.size(), 12 + 3);
    QCOMPARE(QDir(folders[1]).entryList(QDir::Files, QDir::Name), names);
    int differing = 0;
    for (const QString &name : names) {
        QFile first(QDir(folders[0]).filePath(name));
        QFile second(QDir(folders[1]).filePath(name));
        QFile other(QDir(folders[2]).filePath(name));
        QVERIFY(first.open(QIODevice::ReadOnly) && second.open(QIODevice::ReadOnly) && other.open(QIODevice::ReadOnly));
        const QByteArray contents = first.readAll();
        QVERIFY2(contents == second.readAll(), qPrintable(name));
        differing += contents != other.readAll();
    }
    QCOMPARE(differing, names.size());
}

void TraceCommand::variantGroups_data()
{
    QTest::addColumn<QStringList>("options"); // besides --variants and --out
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("circuit"); // every variant's; empty: any
    QTest::addColumn<QList<int>>("k");    // the least and the most degree of g(x)
    QTest::addColumn<QList<int>>("n");    // of a(x)

    const QList<int> anyK = {1, 10};
    const QList<int> anyN = {0, 10};
    QTest::newRow("default seed, 99 variants") << QStringList() << 99 << "" << anyK << anyN;
    QTest::newRow("seed 0, one variant") << QStringList{"--seed", "0"} << 1 << "" << anyK << anyN;
    QTest::newRow("largest seed, division") << QStringList{"--seed", "4294967295", "--circuit", "div"} << 25 << "div"
                                            << anyK << anyN;
    QTest::newRow("multiplication 1, k = 3") << QStringList{"--seed", "17", "--circuit", "mul1", "-k", "3"} << 25
                                             << "mul1" << QList<int>{3, 3} << anyN;
    QTest::newRow("n = 0") << QStringList{"--seed", "5", "--n", "0"} << 25 << "" << anyK << QList<int>{0, 0};
    QTest::newRow("ranges") << QStringList{"--seed", "8", "--k", "3-5", "-n", "4-8"} << 25 << ""
                            << QList<int>{3, 5} << QList<int>{4, 8};
    // As many as there are: g(x) = x + 1, a(x) = x^2 + c1·x + c0.
    QTest::newRow("every task of a range") << QStringList{"--circuit", "mul2", "--k", "1", "--n", "2"} << 4 << "mul2"
                                           << QList<int>{1, 1} << QList<int>{2, 2};
    // A circuit the open draw leaves out is drawn when asked for by name,
    // its reports in the answer key.
    QTest::newRow("encoder") << QStringList{"--seed", "7", "--circuit", "enc"} << 12 << "enc" << anyK << anyN;
}

// Groups of other seeds and ranges, read back by the trace: distinct tasks,
// each run by its circuit, within what the options fix. The core tests
// draw the groups of many more seeds.
void TraceCommand::variantGroups()
{
    QFETCH(QStringList, options);
    QFETCH(int, count);
    QFETCH(QString, circuit);
    QFETCH(QList<int>, k);
    QFETCH(QList<int>, n);

    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const Run run = trace(QStringList(options) << "--variants" << QString::number(count) << "--out" << folder.path());
    QCOMPARE(run.err, QString());
    QCOMPARE(run.exitCode, 0);
    const QStringList files = taskFiles(folder.path());
    QCOMPARE(files.size(), count);
    QSet<QString> tasks;
    for (const QString &name : files) {
        const QJsonObject json = traceOfTask(folder.filePath(name));
        QVERIFY2(!json.isEmpty(), qPrintable(name));
        tasks << json["circuit"].toString() + json["g"].toString() + json["a"].toString() + json["init"].toString();
        if (!circuit.isEmpty())
            QCOMPARE(json["circuit"].toString(), circuit);
        QVERIFY(json["k"].toInt() >= k[0] && json["k"].toInt() <= k[1]);
        QVERIFY(json["n"].toInt() >= n[0] && json["n"].toInt() <= n[1]);
    }
    QCOMPARE(tasks.size(), count);
}

void TraceCommand::variantRefusals_data()
{
    QTest::addColumn<QStringList>("arguments"); // DIR: a folder not there; FILE: a file
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("message");

    const QStringList group = {"--variants", "5", "--out", "DIR"};
    auto bad = [](const char *name, const QStringList &arguments, const char *message) {
        QTest::newRow(name) << arguments << 2 << QString::fromUtf8(message);
    };
    bad("no folder", {"--variants", "5"}, "--out: не указана папка для вариантов");
    bad("no variants", {"--variants", "0", "--out", "DIR"}, "--variants: ожидается число вариантов от 1 до 99, а не «0»");
    bad("a hundred variants", {"--variants", "100", "--out", "DIR"},
        "--variants: ожидается число вариантов от 1 до 99, а не «100»");
    bad("not a number", {"--variants", "5x", "--out", "DIR"},
        "--variants: ожидается число вариантов от 1 до 99, а не «5x»");
    bad("seed too large", QStringList(group) << "--seed" << "4294967296",
        "--seed: ожидается целое число от 0 до 4294967295, а не «4294967296»");
    bad("seed below 0", QStringList(group) << "--seed" << "-1", "--seed: не указано значение (перед «-1»)");
    bad("seed not a number", QStringList(group) << "--seed" << "три",
        "--seed: ожидается целое число от 0 до 4294967295, а не «три»");
    bad("k 0", QStringList(group) << "--k" << "0",
        "--k: ожидается степень g(x) от 1 до 10 или их диапазон, например 3-5, а не «0»");
    bad("k above 10", QStringList(group) << "-k" << "11",
        "--k: ожидается степень g(x) от 1 до 10 или их диапазон, например 3-5, а не «11»");
    bad("n above 10", QStringList(group) << "--n" << "11",
        "--n: ожидается степень a(x) от 0 до 10 или их диапазон, например 3-5, а не «11»");
    bad("range reversed", QStringList(group) << "--k" << "5-3",
        "--k: ожидается степень g(x) от 1 до 10 или их диапазон, например 3-5, а не «5-3»");
    bad("range above 10", QStringList(group) << "--n" << "4-11",
        "--n: ожидается степень a(x) от 0 до 10 или их диапазон, например 3-5, а не «4-11»");
    bad("range open", QStringList(group) << "--k" << "3-",
        "--k: ожидается степень g(x) от 1 до 10 или их диапазон, например 3-5, а не «3-»");
    bad("range of three", QStringList(group) << "--k" << "1-2-3",
        "--k: ожидается степень g(x) от 1 до 10 или их диапазон, например 3-5, а не «1-2-3»");
    bad("unknown circuit", QStringList(group) << "--circuit" << "mul3",
        "--circuit: ожидается mul1, mul2, div или enc, а не «mul3»");
    bad("fewer tasks than variants", {"--variants", "2", "--circuit", "div", "--k", "1", "--n", "0", "--out", "DIR"},
        "--variants: различных заданий с такими --circuit, --k и --n всего 1, а не 2");
    for (const char *option : {"g", "a", "init", "task", "format", "cell"}) {
        QTest::addRow("%s with the roster", option)
            << QStringList{"--roster", "FILE", "--out", "DIR", QStringLiteral("--%1").arg(option), "1"} << 2
            << QStringLiteral("--%1: не сочетается с --variants и --roster").arg(option);
        QTest::addRow("%s with the variants", option)
            << (QStringList(group) << QStringLiteral("--%1").arg(option) << "1") << 2
            << QStringLiteral("--%1: не сочетается с --variants и --roster").arg(option);
    }
    for (const char *option : {"seed", "k", "n", "out"})
        QTest::addRow("%s without the variants", option)
            << QStringList{"--circuit", "div", "--g", "11", "--a", "1", QStringLiteral("--%1").arg(option), "1"} << 2
            << QStringLiteral("--%1: только вместе с --variants или --roster").arg(option);
    bad("a file for the folder", {"--variants", "5", "--out", "FILE"}, "--out: «FILE» — не папка");
    QTest::newRow("a folder under a file") << QStringList{"--variants", "5", "--out", "FILE/group"} << 1
                                          << "не удалось создать папку «FILE/group»: такой папки нет";
}

// What cannot make a group is refused, and nothing is written.
void TraceCommand::variantRefusals()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, status);
    QFETCH(QString, message);

    QTemporaryDir temporary;
    QVERIFY(temporary.isValid());
    const QString folder = temporary.filePath("group");
    const QString file = temporary.filePath("file");
    QFile made(file);
    QVERIFY(made.open(QIODevice::WriteOnly) && made.write("lsc-task 1\n") == 11);
    made.close();
    for (QString &argument : arguments)
        argument.replace("DIR", folder).replace("FILE", file);

    const Run run = trace(arguments);
    QCOMPARE(run.exitCode, status);
    QVERIFY(run.out.isEmpty());
    const QString expected = "lsc-trace: " + QString(message).replace("FILE", file);
    QVERIFY2(run.err.startsWith(expected), qPrintable(run.err));
    QCOMPARE(QDir(temporary.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{"file"});
}

namespace {

// A file of the test's own, with the text given.
void writeFile(const QString &path, const QByteArray &text)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write(text) == text.size());
}

// The files of a folder, by name.
QMap<QString, QByteArray> filesOf(const QString &folder)
{
    QMap<QString, QByteArray> files;
    for (const QString &name : QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System)) {
        QFile file(QDir(folder).filePath(name));
        files[name] = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
    }
    return files;
}

} // namespace

// A roster as a spreadsheet of a Russian locale saves it: one variant a
// student, its title naming the student, the name and group on every page
// of the worksheet, the students in the manifest and the answers' summary.
// Without --variants the roster alone gives the same variants.
void TraceCommand::roster()
{
    QTemporaryDir temporary;
    QVERIFY(temporary.isValid());
    const QString roster = temporary.filePath("группа 1.csv");
    writeFile(roster, "\xEF\xBB\xBF\xD0\xA4\xD0\x98\xD0\x9E;Группа\r\n"
                      "Иванов Пётр;ИКБО-01-25\r\n"
                      "\"Петрова; Анна\";ИКБО-01-25\r\n"
                      "Сидоров  Иван;\r\n"
                      ";\r\n");
    const QString folder = temporary.filePath("G");
    const Run run = trace({"--variants", "3", "--roster", roster, "--seed", "5", "--out", folder});
    QCOMPARE(run.err, QString());
    QCOMPARE(run.exitCode, 0);

    const QStringList titles = {"Вариант 01 — Иванов Пётр", "Вариант 02 — Петрова; Анна", "Вариант 03 — Сидоров Иван"};
    const QStringList heads = {"Студент: Иванов Пётр Группа: ИКБО-01-25", "Студент: Петрова; Анна Группа: ИКБО-01-25",
                               "Студент: Сидоров Иван Группа: ________________"};
    QCOMPARE(taskFiles(folder).size(), 3);
    for (int i = 0; i < 3; ++i) {
        const QByteArray task = contentsOf(QDir(folder).filePath(QStringLiteral("variant-0%1.lsc").arg(i + 1)));
        QVERIFY2(task.contains("title: " + titles[i].toUtf8() + "\n"), task.constData());
        const QList<QStringList> pages = variantPages(QDir(folder).filePath("worksheets.pdf"), titles[i]);
        QVERIFY(pages.size() >= 2);
        for (const QStringList &page : pages) {
            QCOMPARE(page.value(0), titles[i]);
            QCOMPARE(page.value(1), heads[i]);
        }
    }
    const QByteArray manifest = contentsOf(QDir(folder).filePath("lsc-group.txt"));
    QVERIFY2(manifest.contains("options: --variants 3 --roster '" + roster.toUtf8() + "' --seed 5\n"
                               "variant 01: variant-01.lsc\n"
                               "student 01: Иванов Пётр\n"
                               "group 01: ИКБО-01-25\n"
                               "variant 02: variant-02.lsc\n"
                               "student 02: Петрова; Анна\n"
                               "group 02: ИКБО-01-25\n"
                               "variant 03: variant-03.lsc\n"
                               "student 03: Сидоров Иван\n"
                               "file: variant-01.lsc\n"),
             manifest.constData());
    const QStringList summary = PdfReader::pages(QDir(folder).filePath("answers.pdf")).value(0);
    QVERIFY2(!summary.filter(QRegularExpression(QStringLiteral("^02 Петрова; Анна (div|mul1|mul2) [01]+ "))).isEmpty(),
             qPrintable(summary.join('\n')));

    const QString alone = temporary.filePath("alone");
    QCOMPARE(trace({"--roster", roster, "--seed", "5", "--out", alone}).exitCode, 0);
    for (const char *name : {"variant-01.lsc", "variant-02.lsc", "variant-03.lsc", "worksheets.pdf"})
        QVERIFY2(contentsOf(QDir(alone).filePath(name)) == contentsOf(QDir(folder).filePath(name)), name);
}

void TraceCommand::rosterRefusals_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QStringList>("options"); // besides --roster and --out
    QTest::addColumn<QString>("message");     // after "lsc-trace: --roster: «ROSTER»"

    QTest::newRow("a third column") << QByteArray("№;ФИО;Группа\n1;Иванов;ИКБО\n") << QStringList()
                                    << ", строка 1: лишний столбец «Группа»: ожидаются только имя студента и группа";
    QTest::newRow("a name missing") << QByteArray("Иванов,ИКБО\n,ИКБО\n") << QStringList()
                                    << ", строка 2: нет имени студента: первый столбец пуст";
    QTest::newRow("a student twice") << QByteArray("Иванов,ИКБО\nПетров,ИКБО\nИванов,ИКБО\n") << QStringList()
                                     << ", строка 3: «Иванов» уже есть в строке 1";
    // The grader would take the second for the first.
    QTest::newRow("a student twice, «ё» written «е»")
        << QByteArray("Иванов Пётр;ИКБО\nИванов Петр;ИКБО\n") << QStringList()
        << ", строка 2: «Иванов Петр» — тот же студент, что «Иванов Пётр» в строке 1: имена различаются только "
           "регистром букв или «ё» и «е»";
    QTest::newRow("a student twice, in other case and spacing")
        << QByteArray("Иванов Пётр;ИКБО\nиванов  пётр;ИКБО\n") << QStringList()
        << ", строка 2: «иванов пётр» — тот же студент, что «Иванов Пётр» в строке 1: имена различаются только "
           "регистром букв или «ё» и «е»";
    QTest::newRow("saved in Windows-1251") << QByteArray("\xC8\xE2\xE0\xED\xEE\xE2\n") << QStringList()
                                           << ", строка 1: текст не в кодировке UTF-8: сохраните таблицу как CSV в UTF-8";
    QTest::newRow("a header alone") << QByteArray("ФИО;Группа\n") << QStringList()
                                    << ": в списке нет ни одного студента";
}

// A roster with a bad row is refused with the line, and nothing is written:
// not even the folder.
void TraceCommand::rosterRefusals()
{
    QFETCH(QByteArray, text);
    QFETCH(QStringList, options);
    QFETCH(QString, message);

    QTemporaryDir temporary;
    QVERIFY(temporary.isValid());
    const QString roster = temporary.filePath("r.csv");
    writeFile(roster, text);
    const Run run = trace(QStringList(options) << "--roster" << roster << "--out" << temporary.filePath("G"));
    QCOMPARE(run.exitCode, 2);
    QCOMPARE(run.err, "lsc-trace: --roster: «" + roster + "»" + message + "\n");
    QCOMPARE(QDir(temporary.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{"r.csv"});

    // As many variants as students, or none said.
    writeFile(roster, "Иванов\nПетров\n");
    const Run counted = trace({"--variants", "3", "--roster", roster, "--out", temporary.filePath("G")});
    QCOMPARE(counted.exitCode, 2);
    QCOMPARE(counted.err, "lsc-trace: --variants: в списке «" + roster
                              + "» студентов 2, а вариантов указано 3; укажите столько же или не указывайте "
                                "--variants\n");
}

// A folder of an older group takes a new one whole: the old group's files
// that the new one lacks are gone, and so is what a killed run left.
void TraceCommand::groupReplaced()
{
    QTemporaryDir temporary;
    QVERIFY(temporary.isValid());
    const QString folder = temporary.filePath("G");
    QCOMPARE(trace({"--variants", "25", "--seed", "3", "--out", folder}).exitCode, 0);
    writeFile(QDir(folder).filePath(".lsc-new-answers.pdf"), "half a PDF");

    const Run run = trace({"--variants", "20", "--seed", "4", "--out", folder});
    QCOMPARE(run.err, QString());
    QCOMPARE(run.exitCode, 0);
    QStringList expected;
    for (int i = 1; i <= 20; ++i)
        expected << QStringLiteral("variant-%1.lsc").arg(i, 2, 10, QLatin1Char('0'));
    expected << "answers.pdf" << "lsc-group.txt" << "worksheets.pdf";
    expected.sort();
    QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name), expected);
    QCOMPARE(contentsOf(QDir(folder).filePath("lsc-group.txt")), manifestOf(20, 4, "--variants 20 --seed 4"));

    // The same as a group written into a new folder.
    const QString fresh = temporary.filePath("fresh");
    QCOMPARE(trace({"--variants", "20", "--seed", "4", "--out", fresh}).exitCode, 0);
    QCOMPARE(filesOf(folder), filesOf(fresh));
}

void TraceCommand::foreignFolder_data()
{
    QTest::addColumn<bool>("group");        // whether the folder holds a group first
    QTest::addColumn<QStringList>("files"); // then these files, or folders where they end in "/"
    QTest::addColumn<QString>("message");   // after "lsc-trace: --out: "

    const QString others = QStringLiteral("в папке «G» есть файлы не из группы вариантов: %1; папка не тронута. "
                                          "Укажите новую или пустую папку, или папку прежней группы");
    QTest::newRow("a file of the teacher's") << false << QStringList{"notes.txt"} << others.arg("«notes.txt»");
    QTest::newRow("many") << false << QStringList{"e", "d", "c", "b", "a"} << others.arg("«a», «b», «c» и ещё 2");
    QTest::newRow("a folder") << false << QStringList{"old/"} << others.arg("«old»");
    QTest::newRow("a group and a file") << true << QStringList{"notes.txt"} << others.arg("«notes.txt»");
    QTest::newRow("a group and a variant more") << true << QStringList{"variant-06.lsc"}
                                                << others.arg("«variant-06.lsc»");
    QTest::newRow("a folder where a file of the group was") << true << QStringList{"answers.pdf/"}
                                                            << others.arg("«answers.pdf»");
}

// A folder that holds anything but one group is refused, and nothing in it
// is touched.
void TraceCommand::foreignFolder()
{
    QFETCH(bool, group);
    QFETCH(QStringList, files);
    QFETCH(QString, message);

    QTemporaryDir temporary;
    QVERIFY(temporary.isValid());
    const QString folder = temporary.filePath("G");
    if (group) {
        QCOMPARE(trace({"--variants", "5", "--out", folder}).exitCode, 0);
    } else {
        QVERIFY(QDir().mkpath(folder));
    }
    for (const QString &file : files) {
        if (file.endsWith('/')) {
            QFile::remove(QDir(folder).filePath(file.chopped(1)));
            QVERIFY(QDir(folder).mkdir(file.chopped(1)));
        } else {
            writeFile(QDir(folder).filePath(file), "мой файл");
        }
    }
    const QStringList entries = QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    const QMap<QString, QByteArray> before = filesOf(folder);

    const Run run = trace({"--variants", "3", "--out", folder});
    QCOMPARE(run.exitCode, 2);
    QCOMPARE(run.err, "lsc-trace: --out: " + QString(message).replace("«G»", "«" + folder + "»") + "\n");
    QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), entries);
    QCOMPARE(filesOf(folder), before);
}

void TraceCommand::failedGroup_data()
{
    QTest::addColumn<bool>("group"); // whether the folder holds a group before

    QTest::newRow("into an old group") << true;
    QTest::newRow("into a new folder") << false;
}

// Where a later file of a group cannot be written (here the answer key,
// larger than a file may grow), what the run wrote is removed, the folder
// it made with it, and an old group is left as it was.
void TraceCommand::failedGroup()
{
    QFETCH(bool, group);

    QTemporaryDir temporary;
    QVERIFY(temporary.isValid());
    const QString folder = temporary.filePath(group ? "G" : "new/G");
    if (group) {
        QCOMPARE(trace({"--variants", "5", "--seed", "3", "--out", folder}).exitCode, 0);
    }
    const QMap<QString, QByteArray> before = filesOf(folder);

    QProcess process;
    process.setChildProcessModifier([] {
        // Task files of a few hundred bytes pass; a PDF file does not.
        const rlimit limit{.rlim_cur = 16 * 1024, .rlim_max = 16 * 1024};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        ::signal(SIGXFSZ, SIG_IGN);
    });
    process.start(QStringLiteral(LSC_TRACE_PATH), {"--variants", "7", "--seed", "9", "--out", folder});
    QVERIFY(process.waitForFinished(30000));
    QCOMPARE(process.exitCode(), 1);
    const QString err = QString::fromUtf8(process.readAllStandardError());
    QVERIFY2(err.startsWith("lsc-trace: не удалось записать «" + QDir(folder).filePath("answers.pdf") + "»: "),
             qPrintable(err));

    if (group) {
        QCOMPARE(filesOf(folder), before);
    } else {
        QCOMPARE(QDir(temporary.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                 QStringList());
    }
}

void TraceCommand::variantsOnAFullDisk_data()
{
    QTest::addColumn<bool>("overAGroup"); // a group of another seed there before
    QTest::addColumn<qint64>("left");     // bytes left on the file system

    QTest::newRow("a new group, disk full") << false << qint64(0);
    // Room for the task files, not for the answer key.
    QTest::newRow("a new group, filled half-way") << false << qint64(24 * 1024);
    QTest::newRow("over a group, disk full") << true << qint64(0);
}

// A group that does not fit is refused with the file and the reason, and
// leaves no file cut short or empty: an old group stays as it was, and
// whatever of the new one is there is as it is where there is room.
void TraceCommand::variantsOnAFullDisk()
{
    QFETCH(bool, overAGroup);
    QFETCH(qint64, left);

    QTemporaryDir temporary;
    QVERIFY(temporary.isValid());
    const QStringList group = {"--variants", "3", "--seed", "2", "--out"};
    const QString roomy = temporary.filePath("roomy");
    QCOMPARE(trace(QStringList(group) << roomy).exitCode, 0);
    const QMap<QString, QByteArray> whole = filesOf(roomy);

    const QString mounted = temporary.filePath("full");
    QVERIFY(QDir().mkdir(mounted));
    const SmallFileSystem fileSystem(mounted);
    if (!fileSystem.failure().isEmpty())
        QSKIP(qPrintable(QStringLiteral("no small file system can be mounted here: %1").arg(fileSystem.failure())));
    const QString folder = QDir(mounted).filePath("ИКБО-01");
    QMap<QString, QByteArray> old;
    if (overAGroup) {
        QCOMPARE(trace({"--variants", "3", "--seed", "1", "--out", folder}).exitCode, 0);
        old = filesOf(folder);
    }
    QVERIFY(fill(mounted, left));

    const Run run = trace(QStringList(group) << folder);
    QCOMPARE(run.exitCode, 1);
    QVERIFY(run.out.isEmpty());
    QVERIFY2(run.err.startsWith("lsc-trace: не удалось записать «" + folder + "/")
                 && run.err.endsWith("»: на диске нет места\n"),
             qPrintable(run.err));
    const QMap<QString, QByteArray> found = filesOf(folder);
    if (overAGroup) {
        QCOMPARE(found, old);
        return;
    }
    for (auto file = found.begin(); file != found.end(); ++file)
        QVERIFY2(whole.value(file.key()) == file.value(), qPrintable(file.key()));
}

void TraceCommand::closedOutput_data()
{
    QTest::addColumn<QStringList>("arguments");

    QTest::newRow("a run") << QStringList{"--circuit", "div", "--g", "1011", "--a", "11"};
    QTest::newRow("a picture") << QStringList{"--circuit", "div", "--g", "1011", "--a", "11", "--format", "png"};
    QTest::newRow("help") << QStringList{"--help"};
}

// With its standard output closed the trace says so, and fails.
void TraceCommand::closedOutput()
{
    QFETCH(QStringList, arguments);
    QProcess process;
    process.start("/bin/sh", QStringList{"-c", "exec \"$0\" \"$@\" >&-", LSC_TRACE_PATH} << arguments);
    QVERIFY(process.waitForFinished(30000));
    QCOMPARE(process.exitCode(), 1);
    QCOMPARE(QString::fromUtf8(process.readAllStandardError()),
             QStringLiteral("lsc-trace: не удалось записать вывод: стандартный вывод закрыт\n"));
}

// Run bare, the trace says how to call it, on stderr, as bad usage.
void TraceCommand::bare()
{
    const Run run = trace({});
    QCOMPARE(run.exitCode, 2);
    QVERIFY(run.out.isEmpty());
    QVERIFY2(run.err.startsWith(QStringLiteral("Использование: lsc-trace --circuit")), qPrintable(run.err));
}

// The help is Russian, every option in it; --help-all is the same.
void TraceCommand::helpAll()
{
    const Run help = trace({"--help"});
    QCOMPARE(help.exitCode, 0);
    QVERIFY(help.err.isEmpty());
    const QString text = QString::fromUtf8(help.out);
    for (const char *option : {"--circuit СХЕМА", "-g, --g МНОГОЧЛЕН", "-a, --a МНОГОЧЛЕН", "--init ЯЧЕЙКИ",
                               "--task ФАЙЛ", "--format ФОРМАТ", "--cell НОМЕР", "--variants ЧИСЛО",
                               "--roster ФАЙЛ", "--seed ЧИСЛО", "-k, --k СТЕПЕНИ", "-n, --n СТЕПЕНИ", "--out ПАПКА",
                               "-h, --help",
                               "-v, --version"})
        QVERIFY2(text.contains(QString::fromUtf8(option)), option);
    QVERIFY(text.startsWith(QStringLiteral("Использование: lsc-trace")));
    QCOMPARE(trace({"--help-all"}).out, help.out);
    QCOMPARE(trace({"--version"}).out, QByteArray("lsc-trace " LSC_VERSION "\n"));
}

// With --lang en the trace speaks English: its refusals, the core's
// messages it passes on, the titles of a cell's wires in the text format.
// What scripts read, the CSV's keys, stays as it is.
void TraceCommand::english_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("expected"); // in the output, or on stderr for a refusal

    auto row = [](const char *name, const QStringList &arguments, int status, const char *expected) {
        QTest::newRow(name) << (QStringList{"--lang", "en"} << arguments) << status << QString::fromUtf8(expected);
    };
    const QStringList mul1 = {"--circuit", "mul1", "--a", "1"};
    const QStringList div3 = {"--circuit", "div", "--g", "1011", "--a", "10010", "--cell", "3"};
    row("unknown option", QStringList(mul1) << "--g" << "11" << "--colour", 2,
        "lsc-trace: unknown option “--colour”\n");
    row("a wrong term", QStringList(mul1) << "--g" << "x^2 + y", 2,
        "lsc-trace: --g: “y” is not a term of the form 1, x or x^3\n");
    row("degree 0", QStringList(mul1) << "--g" << "1", 2, "lsc-trace: --g: The degree of g(x) must be at least 1\n");
    row("init of one cell", QStringList(mul1) << "--g" << "11" << "--init" << "10", 2,
        "lsc-trace: --init: expected one bit per cell, 1 in all, or ones, not “10”\n");
    row("no such task", {"--task", "/nonexistent/t.lsc"}, 2,
        "lsc-trace: --task: “/nonexistent/t.lsc”: there is no such file\n");
    row("variants out of range", {"--variants", "100", "--out", "/nonexistent"}, 2,
        "lsc-trace: --variants: expected a number of variants from 1 to 99, not “100”\n");
    row("text titles of a cell", div3, 0, " C1 C2 to_cell fb g2 g3 =1 T31 T32 out\n");
    row("CSV keys of a cell", QStringList(div3) << "--format" << "csv", 0,
        ",C1,C2,в_ячейку,ОС,g2,g3,=1,T31,T32,выход\n");
    const QStringList enc3 = {"--circuit", "enc", "--g", "1011", "--a", "1101", "--cell", "3"};
    row("text titles of the encoder's last cell", enc3, 0,
        " TT3.2 gate C1 C2 in to_cell fb_ungated fb g2 g3 =1 T31 T32 switch out\n");
    row("the circuits named", {"--circuit", "mul3"}, 2,
        "lsc-trace: --circuit: expected mul1, mul2, div or enc, not “mul3”\n");
}

void TraceCommand::english()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, status);
    QFETCH(QString, expected);

    const Run run = trace(arguments);
    QCOMPARE(run.exitCode, status);
    const QString said = status == 0 ? QString::fromUtf8(run.out) : run.err;
    QVERIFY2(said.contains(expected), qPrintable(said));
}

// The English help names every option with an English value, and no
// Russian is left in it.
void TraceCommand::englishHelp()
{
    const Run help = trace({"--lang", "en", "--help"});
    QCOMPARE(help.exitCode, 0);
    const QString text = QString::fromUtf8(help.out);
    QVERIFY2(text.startsWith(QStringLiteral("Usage: lsc-trace --circuit CIRCUIT --g POLYNOMIAL")), qPrintable(text));
    for (const char *option : {"--circuit CIRCUIT", "-g, --g POLYNOMIAL", "--init CELLS", "--task FILE",
                               "--format FORMAT", "--variants NUMBER", "-k, --k DEGREE", "--out FOLDER",
                               "--lang LANGUAGE", "-h, --help"})
        QVERIFY2(text.contains(QString::fromUtf8(option)), option);
    const QRegularExpression cyrillic(QStringLiteral("\\w*[\\x{0400}-\\x{04FF}]\\w*"));
    const QRegularExpressionMatch russian = cyrillic.match(text);
    QVERIFY2(!russian.hasMatch(), qPrintable(russian.captured()));
}

// Without --lang the trace speaks the locale's language, Russian for a
// Russian one and English for every other; --lang overrides it, and a
// language it does not know is refused in the locale's.
void TraceCommand::languageOfTheLocale_data()
{
    QTest::addColumn<QStringList>("variables"); // NAME=value; LC_ALL, LC_MESSAGES and LANG are cleared first
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("start"); // of the output, or of stderr for a refusal

    const char *russianHelp = "Использование: lsc-trace";
    QTest::newRow("Russian") << QStringList{"LANG=ru_RU.UTF-8"} << QStringList{"--help"} << 0
                             << QString::fromUtf8(russianHelp);
    QTest::newRow("English") << QStringList{"LANG=en_US.UTF-8"} << QStringList{"--help"} << 0 << "Usage: lsc-trace";
    QTest::newRow("German") << QStringList{"LANG=de_DE.UTF-8"} << QStringList{"--help"} << 0 << "Usage: lsc-trace";
    QTest::newRow("none") << QStringList{} << QStringList{"--help"} << 0 << "Usage: lsc-trace";
    QTest::newRow("LC_ALL over LANG") << QStringList{"LANG=en_US.UTF-8", "LC_ALL=ru_RU.UTF-8"}
                                      << QStringList{"--help"} << 0 << QString::fromUtf8(russianHelp);
    QTest::newRow("--lang en over the locale")
        << QStringList{"LANG=ru_RU.UTF-8"} << QStringList{"--lang", "en", "--help"} << 0 << "Usage: lsc-trace";
    QTest::newRow("--lang=ru over the locale")
        << QStringList{"LANG=en_US.UTF-8"} << QStringList{"--lang=ru", "--help"} << 0
        << QString::fromUtf8(russianHelp);
    QTest::newRow("a language not known, Russian")
        << QStringList{"LANG=ru_RU.UTF-8"} << QStringList{"--lang", "de", "--help"} << 2
        << QString::fromUtf8("lsc-trace: --lang: ожидается ru или en, а не «de»\n");
    QTest::newRow("a language not known, English")
        << QStringList{"LANG=en_US.UTF-8"} << QStringList{"--lang", "de", "--help"} << 2
        << QString::fromUtf8("lsc-trace: --lang: expected ru or en, not “de”\n");
}

void TraceCommand::languageOfTheLocale()
{
    QFETCH(QStringList, variables);
    QFETCH(QStringList, arguments);
    QFETCH(int, status);
    QFETCH(QString, start);

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"LC_ALL", "LC_MESSAGES", "LANG", "LANGUAGE"})
        environment.remove(name);
    for (const QString &variable : variables)
        environment.insert(variable.section('=', 0, 0), variable.section('=', 1));
    const Run run = trace(arguments, {}, environment);
    QCOMPARE(run.exitCode, status);
    const QString said = status == 0 ? QString::fromUtf8(run.out) : run.err;
    QVERIFY2(said.startsWith(start), qPrintable(said));
}

QTEST_GUILESS_MAIN(TraceCommand)
#include "tst_trace.moc"

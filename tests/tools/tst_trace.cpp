// lsc-trace run as a process, as a teacher would run it.

#include <QJsonArray>
#include <QtEndian>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTest>
#include <QXmlStreamReader>

class TraceCommand : public QObject {
    Q_OBJECT

private slots:
    void divisionTable();
    void jsonResult_data();
    void jsonResult();
    void waveDrom();
    void cellView_data();
    void cellView();
    void pictures_data();
    void pictures();
    void refusals_data();
    void refusals();
    void helpAll();

private:
    struct Run {
        int exitCode = -1;
        QByteArray out;
        QString err;
    };
    static Run trace(const QStringList &arguments, const QString &stdoutFile = {});
};

TraceCommand::Run TraceCommand::trace(const QStringList &arguments, const QString &stdoutFile)
{
    QProcess process;
    if (!stdoutFile.isEmpty())
        process.setStandardOutputFile(stdoutFile);
    process.start(QStringLiteral(LSC_TRACE_PATH), arguments);
    if (!process.waitForFinished(10000))
        return {};
    return {process.exitCode(), process.readAllStandardOutput(),
            QString::fromUtf8(process.readAllStandardError())};
}

void TraceCommand::divisionTable()
{
    const Run run = trace({"--circuit", "div", "--g", "x^3 + x + 1", "--a", "10010"});
    QCOMPARE(run.exitCode, 0);
    QVERIFY(run.err.isEmpty());
    const QList<QByteArray> lines = run.out.split('\n');
    // Header, blank line, column names, then ten presses.
    QVERIFY(lines.size() > 13);
    QVERIFY(lines[2].simplified().startsWith("press phase step input cell1 cell2 cell3 output TT1.1"));
    // At step 4 the first flip-flops take the new contents 010; the second
    // ones still give out 001.
    QCOMPARE(lines[9].simplified(), QByteArray("7 1 4 1 0 1 0 1 0 0 1 0 0 1 1"));
    QVERIFY(run.out.contains("b(x) = x    exponents: 1\n"));
    QVERIFY(run.out.contains("r(x) = x^2    exponents: 2\n"));
}

void TraceCommand::jsonResult_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("presses");
    QTest::addColumn<QString>("b");
    QTest::addColumn<QString>("r");

    QTest::newRow("mul1") << QStringList{"--circuit", "mul1", "--g", "1011", "--a", "x+1"} << 10
                          << "4 3 2 0" << "";
    QTest::newRow("mul1 all ones") << QStringList{"--circuit", "mul1", "--g", "1011", "--a", "11", "--init", "ones"}
                                   << 10 << "4 3 0" << "";
    QTest::newRow("mul2 leading zero") << QStringList{"--circuit", "mul2", "--g", "0110", "--a", "1"} << 8 << "2 1"
                                       << "";
    QTest::newRow("div with remainder") << QStringList{"--circuit", "div", "--g", "x^2+1", "--a", "x^3 + x^2 + 1", "--init", "00"}
                                        << 8 << "1 0" << "1";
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
    QCOMPARE(result.contains("r"), root["circuit"].toString() == "div");
    QCOMPARE(exponents(result["r"]), r);
}

void TraceCommand::waveDrom()
{
    const Run run = trace({"--circuit", "mul1", "--g", "1011", "--a", "11", "--format", "wavedrom"});
    QCOMPARE(run.exitCode, 0);
    const QJsonArray signal = QJsonDocument::fromJson(run.out).object()["signal"].toArray();
    QCOMPARE(signal.size(), 2 + 2 * 3);
    QCOMPARE(signal[0].toObject()["name"].toString(), "G1");
    QCOMPARE(signal[0].toObject()["wave"].toString(), "1010101010");
    // Cell 1 takes a1, a0, then zeros: its first flip-flop rises at press 1
    // and falls at press 5; the second follows half a period later.
    QCOMPARE(signal[2].toObject()["name"].toString(), "TT1.1");
    QCOMPARE(signal[2].toObject()["wave"].toString(), "1...0.....");
    QCOMPARE(signal[3].toObject()["name"].toString(), "TT1.2");
    QCOMPARE(signal[3].toObject()["wave"].toString(), "01...0....");
}

using Levels = QList<std::pair<QString, QString>>;

void TraceCommand::cellView_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("press");
    QTest::addColumn<Levels>("expected");
    QTest::addColumn<QString>("absent");

    // The last cell of the worked division at press 8: both flip-flops have
    // taken the new content 0, and the output register the fed-back 1.
    QTest::newRow("division, last cell")
        << QStringList{"--circuit", "div", "--g", "1011", "--a", "10010", "--cell", "3"} << 8
        << Levels{{"cell3.clock1", "0"},   {"cell3.clock2", "1"},     {"cell3.incoming", "1"},
                  {"cell3.feedback", "1"}, {"cell3.coefficient", "0"}, {"cell3.secondCoefficient", "1"},
                  {"cell3.xor", "1"},      {"cell3.ff1", "0"},         {"cell3.ff2", "0"},
                  {"cell3.register", "1"}}
        << "cell3.sumIn";
    // The last cell of (1 + x + x^3)(1 + x) after step 1: the register
    // holds the output bit, the adder the product g3·a0 of the next step.
    QTest::newRow("mult2, last cell")
        << QStringList{"--circuit", "mul2", "--g", "1011", "--a", "x+1", "--cell", "3"} << 2
        << Levels{{"cell3.clock1", "0"}, {"cell3.clock2", "1"}, {"cell3.input", "1"}, {"cell3.incoming", "0"},
                  {"cell3.coefficient", "1"}, {"cell3.xor", "1"}, {"cell3.ff1", "0"}, {"cell3.ff2", "0"},
                  {"cell3.register", "1"}}
        << "cell3.feedback";
    // Cell 1 of (1 + x + x^3)(1 + x) at the step that feeds a0 and at the
    // even press after it, when the input line has gone to 0.
    const QStringList product = {"--circuit", "mul1", "--g", "1011", "--a", "x+1", "--cell", "1"};
    QTest::newRow("mult1, cell 1 at the step of a0")
        << product << 3
        << Levels{{"cell1.clock1", "1"}, {"cell1.input", "1"}, {"cell1.coefficient", "0"},
                  {"cell1.secondCoefficient", "1"}, {"cell1.xor", "1"}, {"cell1.ff1", "1"}, {"cell1.ff2", "1"}}
        << "cell1.register";
    QTest::newRow("mult1, cell 1 after a0") << product << 4
                                            << Levels{{"cell1.clock2", "1"}, {"cell1.input", "0"}, {"cell1.xor", "0"}}
                                            << "cell1.incoming";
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

void TraceCommand::pictures_data()
{
    QTest::addColumn<QStringList>("arguments");

    QTest::newRow("division") << QStringList{"--circuit", "div", "--g", "1011", "--a", "10010"};
    QTest::newRow("mult1, k = n = 10, all ones")
        << QStringList{"--circuit", "mul1", "--g", "11000000001", "--a", "10100000101", "--init", "ones"};
    QTest::newRow("mult2 leading zero") << QStringList{"--circuit", "mul2", "--g", "0110", "--a", "1"};
}

namespace {

// The high levels of a run: G1 or G2 at every press, and every flip-flop at 1.
int highLevels(const QJsonArray &presses)
{
    int high = 0;
    for (const QJsonValue &press : presses) {
        ++high;
        const QJsonObject levels = press.toObject()["levels"].toObject();
        for (auto level = levels.begin(); level != levels.end(); ++level)
            high += level.key().startsWith("TT") && level.value().toString() == "1";
    }
    return high;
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
// of the run, the PNG as large as the SVG.
void TraceCommand::pictures()
{
    QFETCH(QStringList, arguments);
    const Run json = trace(QStringList(arguments) << "--format" << "json");
    QCOMPARE(json.exitCode, 0);
    const int high = highLevels(QJsonDocument::fromJson(json.out).object()["presses"].toArray());
    QVERIFY(high > 0);

    const Run svg = trace(QStringList(arguments) << "--format" << "svg");
    QCOMPARE(svg.exitCode, 0);
    const SvgPulses pulses = svgPulses(svg.out);
    QVERIFY(pulses.size.isValid());
    QCOMPARE(pulses.boxes, high);
    QCOMPARE(pulses.insides, high);

    const Run png = trace(QStringList(arguments) << "--format" << "png");
    QCOMPARE(png.exitCode, 0);
    QCOMPARE(pngSize(png.out), pulses.size);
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
    usage("unknown circuit", {"--circuit", "mul3", "--g", "11", "--a", "1"}, "--circuit: expected");
    usage("not a polynomial", QStringList(mul1) << "--g" << "x^2 + y", "--g: 'y' is not a term");
    usage("degree above 10", QStringList(mul1) << "--g" << "100000000000", "--g: degree 11 is above 10");
    usage("no coefficient 1", QStringList(mul1) << "--g" << "000", "--g: no coefficient is 1");
    usage("degree 0", QStringList(mul1) << "--g" << "1", "Степень многочлена g(x) должна быть не меньше 1");
    usage("division leading 0", {"--circuit", "div", "--g", "0110", "--a", "1"},
          "Последний коэффициент многочлена g(x), должен быть установлен в 1");
    usage("init too short", QStringList(mul1) << "--g" << "1011" << "--init" << "10", "--init: expected 3");
    usage("init not bits", QStringList(mul1) << "--g" << "1011" << "--init" << "1x0", "--init: cells are set");
    usage("a missing", {"--circuit", "div", "--g", "11"}, "--a: missing");
    usage("cell above k", QStringList(mul1) << "--g" << "1011" << "--cell" << "4",
          "--cell: expected a cell from 1 to 3, got '4'");
    usage("bad format", QStringList(mul1) << "--g" << "11" << "--format" << "xml", "--format: expected");
    usage("g twice", {"--circuit", "div", "--g", "11", "--g", "111", "--a", "1"}, "--g: given more than once");
    usage("circuit twice", QStringList(mul1) << "--g" << "11" << "--circuit" << "mul1",
          "--circuit: given more than once");
    usage("a twice", QStringList(mul1) << "--g" << "11" << "--a" << "1", "--a: given more than once");
    usage("init twice", QStringList(mul1) << "--g" << "11" << "--init" << "1" << "--init" << "0",
          "--init: given more than once");
    usage("format twice", QStringList(mul1) << "--g" << "11" << "--format" << "csv" << "--format" << "csv",
          "--format: given more than once");
    usage("cell twice", QStringList(mul1) << "--g" << "11" << "--cell" << "1" << "--cell" << "1",
          "--cell: given more than once");
    usage("value left out", {"--circuit", "div", "--g", "--a", "1"}, "--g: value missing before '--a'");
    usage("last value left out", QStringList(mul1) << "--g", "Missing value after '--g'");
    QTest::newRow("disk full") << QStringList{"--circuit", "div", "--g", "1011", "--a", "11"} << "/dev/full" << 1
                               << "cannot write the output";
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

void TraceCommand::helpAll()
{
    const Run run = trace({"--help-all"});
    QCOMPARE(run.exitCode, 0);
    QVERIFY(run.out.contains("--circuit <circuit>"));
    QVERIFY(run.err.isEmpty());
}

QTEST_GUILESS_MAIN(TraceCommand)
#include "tst_trace.moc"

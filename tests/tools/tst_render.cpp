// lsc-render run as a process: how it answers a command line that asks for
// its usage or that it cannot take. The drawing itself is the test run's
// render_windows.

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

class RenderCommand : public QObject {
    Q_OBJECT

private slots:
    void commandLine_data();
    void commandLine();
};

void RenderCommand::commandLine_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");

    QTest::newRow("--help") << QStringList{"--help"} << 0;
    QTest::newRow("-h") << QStringList{"-h"} << 0;
    QTest::newRow("--help after a folder") << QStringList{"pictures", "--help"} << 0;
    QTest::newRow("a folder like an option") << QStringList{"-x"} << 2;
    QTest::newRow("a misspelt option") << QStringList{"--hlep"} << 2;
    QTest::newRow("a folder like an option after --scale") << QStringList{"--scale", "2", "-x"} << 2;
    QTest::newRow("--scale without its value") << QStringList{"--scale"} << 2;
    QTest::newRow("--scale not a number") << QStringList{"--scale", "two", "pictures"} << 2;
    QTest::newRow("--scale of none") << QStringList{"--scale", "0", "pictures"} << 2;
    QTest::newRow("two folders") << QStringList{"pictures", "more"} << 2;
    QTest::newRow("--lang of none") << QStringList{"--lang", "de", "pictures"} << 2;
    QTest::newRow("--lang without its value") << QStringList{"--lang"} << 2;
    QTest::newRow("--states twice") << QStringList{"--states", "--states", "pictures"} << 2;
    // The designs draw no window whose state could be written.
    QTest::newRow("--designs with --states") << QStringList{"--designs", "--states", "designs"} << 2;
}

// The usage goes to stdout when asked for, with status 0, and to stderr
// with status 2 when the command line is refused; either way nothing is
// drawn and no folder is made.
void RenderCommand::commandLine()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);

    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    QProcess process;
    process.setWorkingDirectory(folder.path());
    process.start(QStringLiteral(LSC_RENDER_PATH), arguments);
    QVERIFY(process.waitForFinished(60000));
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(process.exitCode(), exitCode);

    const QByteArray out = process.readAllStandardOutput();
    const QByteArray err = process.readAllStandardError();
    const QByteArray &usage = exitCode == 0 ? out : err;
    const QByteArray &silent = exitCode == 0 ? err : out;
    QVERIFY2(usage.startsWith("usage: lsc-render [--scale N] [--lang ru|en] [FOLDER]\n"), usage.constData());
    QVERIFY2(silent.isEmpty(), silent.constData());
    QCOMPARE(QDir(folder.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden), QStringList());
}

QTEST_GUILESS_MAIN(RenderCommand)
#include "tst_render.moc"

// Files written whole or not at all, on a file system that fills up: what
// the program and the trace write (tasks, variants, reports, settings)
// goes through writeWholeFile, which leaves the old file as it was, or
// none where there was none, and says why.

#include "filesystems.h"
#include "files/wholefile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <optional>

class WholeFileTest : public QObject {
    Q_OBJECT

private slots:
    void fullDisk_data();
    void fullDisk();
};

namespace {

// A task file as the program writes one, some 60 bytes.
const QByteArray kTask = "lsc-task 1\ncircuit: div\ng: x^3 + x + 1\na: x^4 + x\ninit: 000\n";

QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

void WholeFileTest::fullDisk_data()
{
    QTest::addColumn<QByteArray>("old"); // empty: no file there
    QTest::addColumn<QByteArray>("contents");
    QTest::addColumn<qint64>("left");    // bytes left on the file system
    QTest::addColumn<bool>("otherUser"); // written as a user other than root
    QTest::addColumn<QString>("reason"); // empty: written

    const QByteArray newTask = QByteArray(kTask).replace("div", "mul1");
    // Under and over the 16 KiB a QFile buffers before it writes.
    const QByteArray small = QByteArray("x^3 + x + 1\n").repeated(1000);
    const QByteArray large = QByteArray("x^3 + x + 1\n").repeated(6000);
    const QString full = QStringLiteral("на диске нет места");

    QTest::newRow("a task over a task, room left") << kTask << newTask << qint64(64 * 1024) << false << QString();
    QTest::newRow("a task over a task, disk full") << kTask << newTask << qint64(0) << false << full;
    QTest::newRow("a new task, disk full") << QByteArray() << newTask << qint64(0) << false << full;
    QTest::newRow("over a task, filled half-way") << kTask << small << qint64(4096) << false << full;
    QTest::newRow("a new file, filled half-way") << QByteArray() << small << qint64(4096) << false << full;
    QTest::newRow("over a task, filled half-way, large") << kTask << large << qint64(16 * 1024) << false << full;
    QTest::newRow("another user's task, disk full") << kTask << newTask << qint64(0) << true << full;
    QTest::newRow("another user's task, room left") << kTask << newTask << qint64(64 * 1024) << true << QString();
}

// A write that fails leaves what was there byte for byte, and nothing
// beside it; one that succeeds leaves the new contents alone.
void WholeFileTest::fullDisk()
{
    QFETCH(QByteArray, old);
    QFETCH(QByteArray, contents);
    QFETCH(qint64, left);
    QFETCH(bool, otherUser);
    QFETCH(QString, reason);

    QTemporaryDir temporary;
    QVERIFY(temporary.isValid());
    const QString folder = temporary.filePath(QStringLiteral("full"));
    QVERIFY(QDir().mkdir(folder));
    const SmallFileSystem fileSystem(folder);
    if (!fileSystem.failure().isEmpty())
        QSKIP(qPrintable(QStringLiteral("no small file system can be mounted here: %1").arg(fileSystem.failure())));
    // The folder is entered by whoever writes.
    QFile::setPermissions(temporary.path(), QFile::permissions(temporary.path()) | QFile::ExeGroup | QFile::ExeOther);

    const QString path = QDir(folder).filePath(QStringLiteral("задание.lsc"));
    if (!old.isEmpty()) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(old) == old.size());
    }
    QVERIFY(fill(folder, left));
    const QStringList before = entries(folder);

    std::optional<QString> failure;
    {
        std::optional<OtherUser> user;
        if (otherUser) {
            user.emplace(QStringList{folder, path});
            if (!user->acting())
                QSKIP("no file can be written as another user here");
        }
        failure = writeWholeFile(path, contents);
    }
    QCOMPARE(failure.value_or(QString()), reason);
    if (reason.isEmpty()) {
        QCOMPARE(readAll(path), contents);
        return;
    }
    QCOMPARE(QFile::exists(path), !old.isEmpty());
    QCOMPARE(readAll(path), old);
    QCOMPARE(entries(folder), before);
}

QTEST_GUILESS_MAIN(WholeFileTest)
#include "tst_wholefile.moc"

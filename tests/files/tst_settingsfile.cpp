// The settings file: read and written as Qt's settings have it, read only
// where it is a file, never waiting on a pipe or a device, and written only
// as a file of its own, whole or not at all, what stood there left as it
// was.

#include "filesystems.h"
#include "files/settingsfile.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <optional>

#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace {

enum class Target { LinkToDevice, LinkToSettings, Pipe, Device, Folder };

QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool write(const QString &path, const QByteArray &contents)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(contents) == contents.size();
}

// What stands at a path, as lstat sees it: its type, its device, where it
// links to.
QString standing(const QString &path)
{
    struct stat status {};
    if (::lstat(QFile::encodeName(path).constData(), &status) != 0)
        return QStringLiteral("nothing");
    return QStringLiteral("%1 %2 %3")
        .arg(status.st_mode & S_IFMT, 0, 8)
        .arg(status.st_rdev)
        .arg(QFile::symLinkTarget(path));
}

} // namespace

Q_DECLARE_METATYPE(Target)

class SettingsFileTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void asQtHasThem();
    void notAFileLeftAlone_data();
    void notAFileLeftAlone();
    void fullDisk();

private:
    std::optional<QTemporaryDir> home_;
    QString folder_; // of the settings file
};

// Each test has a configuration folder of its own.
void SettingsFileTest::init()
{
    home_.emplace();
    QVERIFY(home_->isValid());
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home_->path()));
    folder_ = home_->filePath(QStringLiteral("lsc"));
    QCOMPARE(SettingsFile::path(), QDir(folder_).filePath(QStringLiteral("lsc.conf")));
}

// What Qt's settings wrote is read, the folder is made where missing, a
// value is remembered beside the others, and Qt's settings read it.
void SettingsFileTest::asQtHasThem()
{
    const QString path = SettingsFile::path();
    QCOMPARE(SettingsFile::value(QStringLiteral("language")), std::nullopt);
    QCOMPARE(SettingsFile::remember(QStringLiteral("language"), QStringLiteral("en")), std::nullopt);
    QCOMPARE(readAll(path), QByteArray("[General]\nlanguage=en\n"));
    {
        QSettings written(path, QSettings::IniFormat);
        written.setValue(QStringLiteral("other"), QStringLiteral("1"));
    }
    QCOMPARE(SettingsFile::value(QStringLiteral("language")), std::optional(QStringLiteral("en")));
    QCOMPARE(SettingsFile::remember(QStringLiteral("language"), QStringLiteral("ru")), std::nullopt);
    QCOMPARE(readAll(path), QByteArray("[General]\nlanguage=ru\nother=1\n"));
    // Qt's settings keep what they read of a path while the process lasts.
    const QString copy = home_->filePath(QStringLiteral("copy.conf"));
    QVERIFY(QFile::copy(path, copy));
    const QSettings read(copy, QSettings::IniFormat);
    QCOMPARE(read.value(QStringLiteral("language")).toString(), QStringLiteral("ru"));
    QCOMPARE(read.value(QStringLiteral("other")).toString(), QStringLiteral("1"));
}

void SettingsFileTest::notAFileLeftAlone_data()
{
    QTest::addColumn<Target>("target");
    QTest::addColumn<QString>("value");  // read from it; empty: nothing
    QTest::addColumn<QString>("reason"); // why nothing is written there

    const QString link = QStringLiteral("это символическая ссылка, а не файл");
    QTest::newRow("a link to a device") << Target::LinkToDevice << QString() << link;
    QTest::newRow("a link to settings") << Target::LinkToSettings << "en" << link;
    QTest::newRow("a pipe") << Target::Pipe << QString() << "это канал, а не файл";
    QTest::newRow("a device") << Target::Device << QString() << "это устройство, а не файл";
    QTest::newRow("a folder") << Target::Folder << QString() << "это папка, а не файл";
}

// What is not a regular file of its own at the settings' path is read at
// once, a link to settings followed and anything else taken for no
// settings; and it is never written: the choice is not remembered, for
// the reason given, and what stood there stays, with what it links to.
void SettingsFileTest::notAFileLeftAlone()
{
    QFETCH(Target, target);
    QFETCH(QString, value);
    QFETCH(QString, reason);

    QVERIFY(QDir().mkpath(folder_));
    const QString path = SettingsFile::path();
    const QByteArray name = QFile::encodeName(path);
    const QString elsewhere = home_->filePath(QStringLiteral("dotfiles.conf"));
    const QByteArray settings = "[General]\nlanguage=en\n";
    const QString zero = zeroDevice(home_->path());
    switch (target) {
    case Target::LinkToDevice:
        QVERIFY(QFile::link(zero, path));
        break;
    case Target::LinkToSettings:
        QVERIFY(write(elsewhere, settings) && QFile::link(elsewhere, path));
        break;
    case Target::Pipe:
        QVERIFY(::mkfifo(name.constData(), 0644) == 0);
        break;
    case Target::Device:
        if (::mknod(name.constData(), S_IFCHR | 0644, makedev(1, 5)) != 0)
            QSKIP("no device can be made here");
        break;
    case Target::Folder:
        QVERIFY(QDir().mkdir(path));
        break;
    }
    const QString before = standing(path);
    const QString device = standing(zero);

    QCOMPARE(SettingsFile::value(QStringLiteral("language")).value_or(QString()), value);
    QCOMPARE(SettingsFile::remember(QStringLiteral("language"), QStringLiteral("ru")), std::optional(reason));
    QCOMPARE(standing(path), before);
    QCOMPARE(standing(zero), device);
    QCOMPARE(readAll(elsewhere), target == Target::LinkToSettings ? settings : QByteArray());
    QCOMPARE(QDir(folder_).entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList{QStringLiteral("lsc.conf")});
}

// On a full disk the settings stay as they were, and the reason is given.
void SettingsFileTest::fullDisk()
{
    QVERIFY(QDir().mkpath(folder_));
    const SmallFileSystem fileSystem(folder_);
    if (!fileSystem.failure().isEmpty())
        QSKIP(qPrintable(QStringLiteral("no small file system can be mounted here: %1").arg(fileSystem.failure())));
    const QByteArray settings = "[General]\nlanguage=en\n";
    QVERIFY(write(SettingsFile::path(), settings));
    QVERIFY(fill(folder_, 0));
    const QStringList before = entries(folder_);

    QCOMPARE(SettingsFile::remember(QStringLiteral("language"), QStringLiteral("ru")),
             std::optional(QStringLiteral("на диске нет места")));
    QCOMPARE(readAll(SettingsFile::path()), settings);
    QCOMPARE(entries(folder_), before);
}

QTEST_GUILESS_MAIN(SettingsFileTest)
#include "tst_settingsfile.moc"

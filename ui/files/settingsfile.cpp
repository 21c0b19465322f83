#include "files/settingsfile.h"

#include "files/wholefile.h"
#include "files/writefailure.h"

#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QStandardPaths>

#include <filesystem>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const QString kGeneral = QStringLiteral("[General]");

// The settings take a few bytes; more than this is not the program's.
constexpr qsizetype kMaxSize = 64 * 1024;

// What the file holds, or nothing where no regular file stands at the
// path. A pipe or a device is not opened; one put there since the look
// is opened without waiting, and left unread.
QByteArray contents(const QString &path)
{
    const QByteArray name = QFile::encodeName(path);
    struct stat status {};
    if (::stat(name.constData(), &status) != 0 || !S_ISREG(status.st_mode))
        return {};
    const int handle = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (handle < 0)
        return {};
    QFile file;
    if (!file.open(handle, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(handle);
        return {};
    }
    QByteArray read;
    if (::fstat(handle, &status) == 0 && S_ISREG(status.st_mode))
        read = file.read(kMaxSize);
    return read;
}

// The keys of [General] with their values; any other section, or a line
// that is no "key=value", is not the program's and is skipped.
QMap<QString, QString> general(const QByteArray &text)
{
    QMap<QString, QString> values;
    bool inGeneral = true;
    for (const QByteArray &line : text.split('\n')) {
        const QString trimmed = QString::fromUtf8(line).trimmed();
        if (trimmed.startsWith(QLatin1Char('['))) {
            inGeneral = trimmed == kGeneral;
            continue;
        }
        const qsizetype equals = trimmed.indexOf(QLatin1Char('='));
        if (inGeneral && equals > 0)
            values.insert(trimmed.left(equals).trimmed(), trimmed.mid(equals + 1).trimmed());
    }
    return values;
}

} // namespace

QString SettingsFile::path()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QStringLiteral("/lsc/lsc.conf");
}

std::optional<QString> SettingsFile::value(const QString &key)
{
    const QMap<QString, QString> values = general(contents(path()));
    const auto found = values.constFind(key);
    return found == values.cend() ? std::nullopt : std::optional(*found);
}

std::optional<QString> SettingsFile::remember(const QString &key, const QString &value)
{
    const QString file = path();
    std::error_code error;
    std::filesystem::create_directories(QFile::encodeName(QFileInfo(file).path()).toStdString(), error);
    if (error)
        return writeFailure(error.value());
    QMap<QString, QString> values = general(contents(file));
    values.insert(key, value);
    QByteArray text = kGeneral.toUtf8() + '\n';
    for (auto entry = values.cbegin(); entry != values.cend(); ++entry)
        text += (entry.key() + QLatin1Char('=') + entry.value()).toUtf8() + '\n';
    return writeWholeFile(file, text, Links::Refused);
}

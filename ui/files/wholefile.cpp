#include "files/wholefile.h"

#include "files/writefailure.h"

#include <QCoreApplication>
#include <QFile>
#include <QSaveFile>

#include <cerrno>

#include <sys/stat.h>
#include <unistd.h>

namespace {

QString reasonOf(int errorNumber)
{
    return errorNumber != 0 ? writeFailure(errorNumber) : QCoreApplication::translate("WholeFile", "ошибка записи");
}

// Why what stands at the path cannot take the file, if it cannot. The path
// is only looked at, never opened: opening a pipe nobody reads would wait
// for a reader for ever.
std::optional<QString> refusedTarget(const QByteArray &path, Links links)
{
    struct stat status {};
    const int looked = links == Links::Followed ? ::stat(path.constData(), &status) : ::lstat(path.constData(), &status);
    if (looked != 0)
        return errno == ENOENT ? std::nullopt : std::optional(writeFailure(errno));
    if (S_ISLNK(status.st_mode))
        return QCoreApplication::translate("WholeFile", "это символическая ссылка, а не файл");
    if (S_ISREG(status.st_mode))
        return ::access(path.constData(), W_OK) == 0 ? std::nullopt : std::optional(writeFailure(errno));
    if (S_ISDIR(status.st_mode))
        return writeFailure(EISDIR);
    if (S_ISFIFO(status.st_mode))
        return QCoreApplication::translate("WholeFile", "это канал, а не файл");
    if (S_ISSOCK(status.st_mode))
        return QCoreApplication::translate("WholeFile", "это сокет, а не файл");
    return QCoreApplication::translate("WholeFile", "это устройство, а не файл");
}

} // namespace

std::optional<QString> writeWholeFile(const QString &path, const QByteArray &contents, Links links)
{
    if (std::optional<QString> refusal = refusedTarget(QFile::encodeName(path), links))
        return refusal;
    // The file itself is never opened: the temporary file is new, and the
    // rename replaces whatever stands at the path by then, even a pipe put
    // there since the look above, without waiting on it.
    QSaveFile file(path);
    errno = 0;
    // Unbuffered: a buffered write that fits the buffer is only written as
    // commit() closes the file, and commit() does not see that fail, so on a
    // full disk it would put an empty file in the old one's place.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        if (errno == EACCES || errno == EPERM)
            return QCoreApplication::translate("WholeFile", "в этой папке нельзя создать файл");
        return reasonOf(errno);
    }
    errno = 0;
    if (file.write(contents) != contents.size())
        return reasonOf(errno);
    // commit() syncs the file too but ignores a failure, which a disk that
    // defers its writes (a network one, a quota) reports only here. EINVAL
    // says that the file system keeps nothing to sync.
    if (::fsync(file.handle()) != 0 && errno != EINVAL)
        return reasonOf(errno);
    errno = 0;
    if (!file.commit())
        return reasonOf(errno);
    return std::nullopt;
}

#include "report/reportfile.h"

#include "report/writefailure.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>

namespace {

// The reason for a failed step: from the system's error number where it
// left one, else from Qt.
QString reasonOf(int errorNumber, const QFileDevice &file)
{
    return errorNumber != 0 ? writeFailure(errorNumber) : file.errorString();
}

template<typename File>
std::optional<QString> writeThrough(File &file, const QByteArray &contents, bool (*finish)(File &))
{
    errno = 0;
    if (!file.open(QIODevice::WriteOnly))
        return reasonOf(errno, file);
    errno = 0;
    if (file.write(contents) != contents.size() || !finish(file))
        return reasonOf(errno, file);
    return std::nullopt;
}

} // namespace

std::optional<QString> writeReportFile(const QString &path, const QByteArray &contents)
{
    const QFileInfo target(path);
    if (target.isDir())
        return writeFailure(EISDIR);
    if (!target.dir().exists())
        return writeFailure(ENOENT);
    if (target.exists() && !target.isFile()) {
        QFile device(path);
        return writeThrough<QFile>(device, contents, [](QFile &file) { return file.flush(); });
    }
    QSaveFile file(path);
    // Where the folder takes no new file but the file itself may be
    // written, it is written in place.
    file.setDirectWriteFallback(true);
    return writeThrough<QSaveFile>(file, contents, [](QSaveFile &saved) { return saved.commit(); });
}

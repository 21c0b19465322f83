#include "groupfolder.h"

#include "core/taskfile.h"
#include "language/language.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace GroupFolder {

std::variant<std::vector<Grading::Variant>, QString> read(const QString &folder)
{
    const QFileInfo info(folder);
    if (!info.exists())
        return QCoreApplication::translate("GroupFolder", "папки «%1» нет").arg(folder);
    if (!info.isDir())
        return QCoreApplication::translate("GroupFolder", "«%1» — не папка").arg(folder);
    const QDir dir(folder);
    const QStringList names =
        dir.entryList({QStringLiteral("variant-*.lsc")}, QDir::Files | QDir::Readable | QDir::Hidden, QDir::Name);
    if (names.isEmpty())
        return QCoreApplication::translate("GroupFolder", "в папке «%1» нет вариантов группы (variant-*.lsc)")
            .arg(folder);
    std::vector<Grading::Variant> variants;
    for (const QString &name : names) {
        const std::variant<Task, TaskFileRefusal> task =
            TaskFile::read(QFile::encodeName(dir.filePath(name)).toStdString());
        if (const auto *refusal = std::get_if<TaskFileRefusal>(&task))
            return Language::text(refusal->message());
        const QString number = name.mid(8, name.size() - 8 - 4);
        variants.push_back({.number = number.toStdString(), .task = std::get<Task>(task), .student = {}, .group = {}});
    }
    return variants;
}

} // namespace GroupFolder

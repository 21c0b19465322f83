/*
 * Loads the variants of a group, each with its task, from a folder. A manifest, where there is
 * one, decides which files are read and supplies the numbers, students and groups; otherwise the
 * files are found by their name pattern. Either way the first file that is refused ends the
 * reading with its message, so a caller gets the whole group or none of it.
 */
#include "groupfolder.h"

#include "core/groupmanifest.h"
#include "core/taskfile.h"
#include "files/visiblepath.h"
#include "language/language.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

// Encodes the path as the file system expects it, since the readers take bytes and not a QString.
std::string pathOf(const QDir &folder, const QString &name)
{
    return QFile::encodeName(folder.filePath(name)).toStdString();
}

// The task of a variant's file, or the message that refuses it.
std::variant<Task, QString> variantTask(const QDir &folder, const QString &name)
{
    std::variant<Task, TaskFileRefusal> task = TaskFile::read(pathOf(folder, name));
    if (const auto *refusal = std::get_if<TaskFileRefusal>(&task))
        return Language::text(refusal->message());
    return std::get<Task>(task);
}

std::variant<std::vector<Grading::Variant>, QString> ofManifest(const QDir &folder)
{
    const std::variant<GroupManifest, TaskFileRefusal> manifest =
        GroupManifestFile::read(pathOf(folder, QString::fromLatin1(GroupManifest::kFileName.data(),
                                                                   qsizetype(GroupManifest::kFileName.size()))));
    if (const auto *refusal = std::get_if<TaskFileRefusal>(&manifest))
        return Language::text(refusal->message());
    std::vector<Grading::Variant> variants;
    // The variants keep the manifest's order.
    for (const GroupManifest::Variant &variant : std::get<GroupManifest>(manifest).variants) {
        std::variant<Task, QString> task = variantTask(folder, QString::fromStdString(variant.file));
        if (const auto *refusal = std::get_if<QString>(&task))
            return *refusal;
        variants.push_back({.number = variant.number, .task = std::get<Task>(task), .student = variant.student,
                            .group = variant.group});
    }
    return variants;
}

} // namespace

namespace GroupFolder {

std::variant<std::vector<Grading::Variant>, QString> read(const QString &folder)
{
    const QFileInfo info(folder);
    // Asked first, because isDir is also false for a path that does not exist and the message
    // would then mislead.
    if (!info.exists())
        return QCoreApplication::translate("GroupFolder", "папки «%1» нет").arg(visiblePath(folder));
    if (!info.isDir())
        return QCoreApplication::translate("GroupFolder", "«%1» — не папка").arg(visiblePath(folder));
    const QDir dir(folder);
    // With a manifest present, variant files that it does not list are left out.
    if (dir.exists(QString::fromLatin1(GroupManifest::kFileName.data(), qsizetype(GroupManifest::kFileName.size()))))
        return ofManifest(dir);
    // Sorted by name as text, so variant-10.lsc comes before variant-2.lsc.
    const QStringList names =
        dir.entryList({QStringLiteral("variant-*.lsc")}, QDir::Files | QDir::Readable | QDir::Hidden, QDir::Name);
    if (names.isEmpty())
        return QCoreApplication::translate("GroupFolder", "в папке «%1» нет вариантов группы (variant-*.lsc)")
            .arg(visiblePath(folder));
    std::vector<Grading::Variant> variants;
    for (const QString &name : names) {
        std::variant<Task, QString> task = variantTask(dir, name);
        if (const auto *refusal = std::get_if<QString>(&task))
            return *refusal;
        // Cuts off the 8 characters of "variant-" and the 4 of ".lsc": variant-07.lsc has 14,
        // which leaves 2, "07". The number stays text, so its leading zero survives.
        const QString number = name.mid(8, name.size() - 8 - 4);
        // File names tell nothing of who has which variant, so the student and group stay empty.
        variants.push_back({.number = number.toStdString(), .task = std::get<Task>(task), .student = {}, .group = {}});
    }
    return variants;
}

} // namespace GroupFolder

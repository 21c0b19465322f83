/*
 * Decides whether a folder may take a group of files and then swaps the new group in for the old
 * one. look() changes nothing on disk: it sorts the folder's entries into old group files,
 * leftovers and others, and refuses the folder if there are others. replace() works from what
 * look() recorded, so it should follow soon after; it stages the new files, renames them into
 * place and then deletes what is left of the old group.
 */
#include "groupfolder.h"

#include "core/groupmanifest.h"
#include "files/visiblepath.h"
#include "files/wholefile.h"
#include "files/writefailure.h"
#include "language/language.h"

#include <QFile>

#include <algorithm>
#include <system_error>

namespace {

// Links the two steps: replace() puts it before each name it stages, and look() knows leftovers by
// it. Staged files sit in the target folder itself, so the renames stay within one directory.
constexpr std::string_view kStaged = ".lsc-new-";

QString shownPath(const std::filesystem::path &path)
{
    return visiblePath(QFile::decodeName(path.c_str()));
}

// "«a», «b», «c» и ещё 2": the first few names.
QString someNames(const std::vector<std::string> &names)
{
    constexpr std::size_t kShown = 3;
    QStringList shown;
    for (std::size_t i = 0; i < std::min(kShown, names.size()); ++i)
        shown << GroupFolder::tr("«%1»").arg(visiblePath(QFile::decodeName(names[i].c_str())));
    QString text = shown.join(QStringLiteral(", "));
    if (names.size() > kShown)
        text = GroupFolder::tr("%1 и ещё %2").arg(text).arg(names.size() - kShown);
    return text;
}

// The folders that making path makes, the deepest first.
std::vector<std::filesystem::path> missingFolders(const std::filesystem::path &path)
{
    std::vector<std::filesystem::path> missing;
    std::error_code error;
    // Made absolute first, so that a relative path can be followed up to a folder that exists. If
    // /a exists, /a/b/c gives /a/b/c and then /a/b.
    for (std::filesystem::path folder = std::filesystem::absolute(path, error);
         !folder.empty() && !std::filesystem::exists(folder, error); folder = folder.parent_path()) {
        missing.push_back(folder);
        // The root is its own parent, so without this the loop could go on for ever.
        if (folder == folder.parent_path())
            break;
    }
    return missing;
}

} // namespace

std::variant<GroupFolder, std::string> GroupFolder::look(const std::string &path)
{
    GroupFolder folder;
    folder.path_ = path;
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::status(folder.path_, error);
    // A path with nothing there is accepted with exists_ still false, which tells replace() to
    // create it.
    if (!std::filesystem::exists(status))
        return folder;
    const QString shown = shownPath(folder.path_);
    if (!std::filesystem::is_directory(status))
        return tr("--out: «%1» — не папка").arg(shown).toStdString();
    folder.exists_ = true;

    const std::filesystem::path manifestPath = folder.path_ / GroupManifest::kFileName;
    std::vector<std::string> groupFiles;
    // symlink_status() does not follow a link, so a dangling link under the manifest's name still
    // goes to the reader and is not taken for a folder without a group.
    if (std::filesystem::exists(std::filesystem::symlink_status(manifestPath, error))) {
        const auto read = GroupManifestFile::read(manifestPath.string());
        if (const auto *refusal = std::get_if<TaskFileRefusal>(&read))
            return tr("--out: в папке «%1» опись группы не читается, и папка не тронута: %2")
                .arg(shown, Language::text(refusal->message()))
                .toStdString();
        groupFiles = std::get<GroupManifest>(read).files;
        // The manifest is counted with its group, or the scan below would put it among the others
        // and refuse the folder.
        groupFiles.emplace_back(GroupManifest::kFileName);
    }
    std::vector<std::string> others;
    // The forms with an error code do not throw; a failed increment ends the loop and is reported
    // after it.
    for (std::filesystem::directory_iterator entry(folder.path_, error), end; !error && entry != end;
         entry.increment(error)) {
        const std::string name = entry->path().filename().string();
        // is_regular_file() follows links, hence the second test. A link or a subfolder counts
        // among the others even under a name the manifest lists, and so refuses the folder.
        const bool plain = entry->is_regular_file(error) && !entry->is_symlink(error);
        if (plain && name.starts_with(kStaged))
            folder.leftovers_.push_back(name);
        else if (plain && std::find(groupFiles.begin(), groupFiles.end(), name) != groupFiles.end())
            folder.oldFiles_.push_back(name);
        else
            others.push_back(name);
    }
    // Comes before the look at the others, because a scan that broke off has not seen every entry.
    if (error)
        return tr("--out: не удалось прочитать папку «%1»: %2").arg(shown, writeFailure(error.value())).toStdString();
    if (!others.empty()) {
        // Directory order is unspecified; sorting makes the message name the same files each time.
        std::sort(others.begin(), others.end());
        return tr("--out: в папке «%1» есть файлы не из группы вариантов: %2; папка не тронута. Укажите новую или "
                  "пустую папку, или папку прежней группы")
            .arg(shown, someNames(others))
            .toStdString();
    }
    return folder;
}

std::optional<QString> GroupFolder::replace(const std::vector<std::pair<std::string, QByteArray>> &files) const
{
    // Must be worked out before create_directories(), after which none of them would be missing.
    const std::vector<std::filesystem::path> made = exists_ ? std::vector<std::filesystem::path>() : missingFolders(path_);
    std::error_code error;
    // create_directories() also returns false when the folder is already there, so the error code
    // decides.
    if (!exists_ && !std::filesystem::create_directories(path_, error) && error)
        return tr("не удалось создать папку «%1»: %2").arg(shownPath(path_), writeFailure(error.value()));
    // Done before staging: a leftover may have the name of a file about to be staged, and removing
    // it later would remove the new file.
    for (const std::string &leftover : leftovers_)
        std::filesystem::remove(path_ / leftover, error);

    const auto staged = [this](const std::string &name) { return path_ / (std::string(kStaged) + name); };
    std::vector<std::filesystem::path> written;
    // Files go before folders, as remove() does not delete a folder that still has something in
    // it; for the same reason the folders come deepest first. If the folder existed, made is empty
    // and the folder stays.
    const auto undo = [&] {
        for (const std::filesystem::path &file : written)
            std::filesystem::remove(file, error);
        for (const std::filesystem::path &folder : made)
            std::filesystem::remove(folder, error);
    };
    // Nothing has been renamed during this loop, so a failure here leaves the old group's files
    // untouched.
    for (const auto &[name, contents] : files) {
        if (const std::optional<QString> failure = writeWholeFile(QFile::decodeName(staged(name).c_str()), contents)) {
            undo();
            return tr("не удалось записать «%1»: %2").arg(shownPath(path_ / name), *failure);
        }
        written.push_back(staged(name));
    }

    // The manifest last: until it takes its place, the old one names the
    // old group.
    std::vector<std::string> order;
    for (const auto &file : files)
        order.push_back(file.first);
    // Stable, so the other files keep the order given: manifest, a, b becomes a, b, manifest.
    std::stable_partition(order.begin(), order.end(),
                          [](const std::string &name) { return name != GroupManifest::kFileName; });
    for (auto name = order.begin(); name != order.end(); ++name) {
        // On POSIX a rename replaces a file already under that name in one step, so a name found
        // in both groups is at no moment absent.
        std::filesystem::rename(staged(*name), path_ / *name, error);
        if (error) {
            // Built before the cleanup, whose remove() calls overwrite error.
            const QString failure = tr("не удалось записать «%1»: %2").arg(shownPath(path_ / *name),
                                                                           writeFailure(error.value()));
            // Starts at the file that failed; those before it no longer have a staged name.
            for (auto rest = name; rest != order.end(); ++rest)
                std::filesystem::remove(staged(*rest), error);
            return failure;
        }
    }
    for (const std::string &old : oldFiles_) {
        // This name now holds a new file. With variants 01 to 05 before and 01 to 03 now, 04 and
        // 05 are removed.
        if (std::find(order.begin(), order.end(), old) != order.end())
            continue;
        std::filesystem::remove(path_ / old, error);
        // A file that is already gone is not an error for remove(). By this point the new group is
        // in place, manifest included.
        if (error)
            return tr("не удалось удалить «%1» прежней группы: %2")
                .arg(shownPath(path_ / old), writeFailure(error.value()));
    }
    return std::nullopt;
}

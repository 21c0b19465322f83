#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QString>

#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

// The folder a group's files go to, which holds one group or none: new,
// empty, or holding a group that the trace wrote, named by its manifest.
// A folder with anything else in it is refused, and never touched.
//
// A group is written whole or not at all. Its files are first written into
// the folder under names of their own (".lsc-new-" and the name, which no
// group's file may have), each through a temporary file beside it; only
// when all are there do they take their names, the manifest last, and the
// old group's files that the new one lacks are removed. Where a file fails
// to be written, what this run wrote is removed, a folder it made with it,
// and the old group is left as it was. Such files left by a run that was
// killed are removed by the next one.
class GroupFolder {
    Q_DECLARE_TR_FUNCTIONS(GroupFolder)

public:
    // What stands at path now; the message that refuses it, where it can
    // take no group.
    static std::variant<GroupFolder, std::string> look(const std::string &path);

    // Writes the files, each a name in the folder and its contents, and
    // removes the old group's others. Why it could not, in the language
    // installed, or nothing.
    std::optional<QString> replace(const std::vector<std::pair<std::string, QByteArray>> &files) const;

private:
    GroupFolder() = default;

    std::filesystem::path path_;
    bool exists_ = false;
    std::vector<std::string> oldFiles_; // the old group's, its manifest among them
    std::vector<std::string> leftovers_; // of a run that did not end
};

#pragma once

#include "core/taskfile.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

// What a folder of a group's variants holds and how it was made: written
// by lsc-trace --variants beside the files, so that the folder can be made
// again from it, replaced whole, and graded. A text file in UTF-8, in the
// style of the task files:
//
//   lsc-group 1
//   program: 1.0
//   draw: 2
//   seed: 3
//   options: --variants 2 --roster group.csv
//   variant 01: variant-01.lsc
//   student 01: Иванов Пётр
//   group 01: ИКБО-01-25
//   variant 02: variant-02.lsc
//   student 02: Петрова Анна
//   file: variant-01.lsc
//   file: variant-02.lsc
//   file: answers.pdf
//   file: worksheets.pdf
//
// The first line names the format and its version; each line after it is
// "key: value", a blank line, or a comment beginning with '#'; blanks
// around keys and values do not count. program, draw, seed and options are
// given once each. "variant NN" gives the file of variant NN, in the order
// of the group; "student NN" and "group NN", each at most once, name its
// student and the student's group, and stand only beside a "variant NN".
// "file" is given once for each file of the group in the folder, the
// variants' files among them, the manifest itself not: a plain name in the
// folder, never a path.
struct GroupManifest {
    static constexpr std::string_view kFileName = "lsc-group.txt";

    std::string programVersion; // e.g. "1.0"
    int drawVersion = 0;        // the version of the rule the tasks were drawn by
    std::uint32_t seed = 0;
    std::string options; // as the teacher gave them: "--variants 25 --k 3-5 --circuit div"
    struct Variant {
        std::string number;  // "07"
        std::string file;    // "variant-07.lsc"
        std::string student; // empty without a roster
        std::string group;   // empty without a roster or where the roster gives none

        bool operator==(const Variant &) const = default;
    };
    std::vector<Variant> variants;
    std::vector<std::string> files; // every file of the group in the folder, variants included

    bool operator==(const GroupManifest &) const = default;
};

namespace GroupManifestFile {

inline constexpr std::string_view kFormat = "lsc-group";
inline constexpr int kVersion = 1;
// 99 variants with long names take some 60 KiB.
inline constexpr std::size_t kMaxSize = 256 * 1024;

// Reads the manifest at path; a pipe or a device is refused unopened.
std::variant<GroupManifest, TaskFileRefusal> read(const std::string &path);
// Reads the text of a manifest, named `file` in the messages, which name
// the line of what is wrong where there is one.
std::variant<GroupManifest, TaskFileRefusal> parse(std::string_view text, const std::string &file);
// The text that parse() reads back as the manifest. The free texts
// (program, options, student, group) are written on one line, trimmed.
std::string write(const GroupManifest &manifest);

} // namespace GroupManifestFile

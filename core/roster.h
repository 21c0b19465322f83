#pragma once

#include "core/taskfile.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

// A list of a group's students, as a spreadsheet saves it in CSV: one row a
// student, the name and then the group, which may be left empty. UTF-8,
// with or without a byte-order mark, Windows line ends or not; the fields
// apart by commas or by semicolons (whichever stands first outside
// quotes), a field in double quotes where it holds one of them, a quote
// inside written twice. A first row whose first field begins with the word
// of a heading (name, student, students, имя, фио, ф.и.о., студент,
// студенты, фамилия, in any case: "Фамилия Имя") or whose second begins
// with one (group, группа, гр.) is a header and skipped; so are rows with
// nothing in them. Blanks around a field do not count, and a run of blanks
// inside one counts as one.
struct Student {
    std::string name;
    std::string group; // empty where the row gives none
    int line = 0;      // of the file, from 1

    bool operator==(const Student &) const = default;
};

namespace Roster {

// A group of students takes a few KiB.
inline constexpr std::size_t kMaxSize = 256 * 1024;

// Reads the text of a roster, named `file` in the messages; a bad row is
// refused with its line. At least one student, at most `most`, each name
// and group once. Line ends may be Windows', Unix' or the old Macintosh's.
std::variant<std::vector<Student>, TaskFileRefusal> parse(std::string_view text, const std::string &file,
                                                          std::size_t most);
// The same from the file at path; a pipe or a device is refused unopened.
std::variant<std::vector<Student>, TaskFileRefusal> read(const std::string &path, std::size_t most);

} // namespace Roster

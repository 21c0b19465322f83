#pragma once

#include "core/circuit.h"
#include "core/message.h"
#include "core/sharedstate.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

// A task a teacher sets: g(x) and a(x), the initial contents of the cells,
// and optionally the circuit and a title.
struct Task {
    std::optional<Circuit> circuit; // none: the student chooses it
    SharedState entries;            // k, g, n, a and the initial cells
    std::string title;              // one line of UTF-8; empty: none

    bool operator==(const Task &) const = default;
};

// Why a task file was not read: which file, which line, and what is wrong.
struct TaskFileRefusal {
    std::string file;
    int line = 0; // from 1; 0 where it concerns the file as a whole
    Message reason;

    // "«t.lsc», строка 3: неизвестный ключ «colour» ...", or without the
    // line.
    Message message() const;
};

// Task files (.lsc): UTF-8 text, a first line naming the format and its
// version, then a line "key: value" for each entry:
//
//   lsc-task 1
//   # a comment
//   title: Вариант 7
//   circuit: mul1
//   g: x^3 + x + 1
//   a: x^4 + x
//   init: 101
//
// The keys are g and a, in the grammar of the entry windows; circuit,
// named as lsc-trace names it; init, the bits of cells 1..k, cell 1 first,
// or "ones"; title, free text. All but g and a may be left out, none be
// given twice. Blank lines and lines that begin with '#' are skipped;
// blanks around keys and values do not count.
namespace TaskFile {

inline constexpr std::string_view kFormat = "lsc-task";
inline constexpr int kVersion = 1;
// A task takes a few hundred bytes; anything near this is not one.
inline constexpr std::size_t kMaxSize = 64 * 1024;

// Reads the file at path. A pipe or a device is refused without being
// opened, so the reader never waits on it.
std::variant<Task, TaskFileRefusal> read(const std::string &path);
// Reads the text of a task file, named `file` in the messages.
std::variant<Task, TaskFileRefusal> parse(std::string_view text, const std::string &file);
// The text of a file that parse() reads back as the task. Line breaks in
// the title become blanks, and the title is trimmed.
std::string write(const Task &task);

} // namespace TaskFile

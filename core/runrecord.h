#pragma once

#include "core/exercise.h"
#include "core/taskfile.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

// The record of a run that a report carries: who made it, on which task,
// with which version of the program and when, and what "Проверь себя"
// kept of it. The grader reads it back and grades the run afresh from the
// task and the predictions; what else it claims, the bits each step made
// and the score, is checked against a replay, never believed.
struct RunRecord {
    // The score as the report showed it: the steps whose first check was
    // wholly right, the steps checked, and the checks of steps checked
    // before.
    struct Score {
        int right = 0;
        int predicted = 0;
        int retakes = 0;
        bool operator==(const Score &) const = default;
    };

    std::string program; // the version that wrote it: "1.0.0"
    // When the report was saved, in ISO 8601 with the offset from UTC:
    // "2026-11-02T10:15:30+03:00"; a fraction of the second and "Z" are
    // read too.
    std::string saved;
    std::string student; // both may be empty
    std::string group;
    Task task; // names its circuit
    int presses = 0; // of "Шаг", when the report was saved
    // Every check in the order made, retakes included, and every answer in
    // the order given, as the exercise keeps them.
    std::vector<Exercise::Check> checks;
    std::vector<Exercise::Answer> answers;
    Score score;

    bool operator==(const RunRecord &) const = default;

    // The task's run at its press, with what its exercise kept; the rest
    // is the caller's to fill in.
    static RunRecord of(const Task &task, int presses, const Exercise &exercise);
};

// Run records: UTF-8 text, a first line naming the format and its version,
// then a line "key: value" for each entry, in the order written:
//
//   lsc-run 1
//   program: 1.0.0
//   saved: 2026-11-02T10:15:30+03:00
//   student: Иванов Пётр
//   group: ИКБО-01
//   task: lsc-task 1
//   task: title: Вариант 07
//   task: circuit: div
//   task: g: x^3 + x + 1
//   task: a: x^4 + x
//   presses: 10
//   check: 1 010 0 011 0
//   check: 1 011 0 011 0 retake
//   check: 2 101 1 101 1
//   answer: x + 1; x^2; right wrong
//   score: 1 2 1
//
// program, saved, the task, presses and score must be given; student and
// group may be left out; check and answer are given once for each. The
// task lines, in their order, are a task file, which must name the
// circuit. A check is the step, the predicted contents of cells 1..k (cell
// 1 first) and output bit, the contents and output bit the step made, and
// "retake" for a step checked before. An answer is b(x), then r(x) where
// the circuit leaves one, in the grammar of the answer line, each followed
// by "right" or "wrong" in the last field. score is the steps right at
// their first check, the steps checked, and the retakes. Blank lines and
// lines that begin with '#' are skipped, blanks around keys and values do
// not count, and no value may hold a control character.
namespace RunRecordFile {

inline constexpr std::string_view kFormat = "lsc-run";
inline constexpr int kVersion = 1;
// A record takes a few kilobytes; a longer one is not one of the program.
inline constexpr std::size_t kMaxSize = 1024 * 1024;
inline constexpr std::size_t kMaxChecks = 10000;
inline constexpr std::size_t kMaxAnswers = 1000;
// In letters, for the student, the group and the program's version.
inline constexpr std::size_t kMaxNameLength = 200;
// The name a report gives the record it carries, and a file of one ends in.
inline constexpr std::string_view kFileName = "run.lsc-run";
inline constexpr std::string_view kExtension = ".lsc-run";

// Reads the text of a record, named `file` in the messages.
std::variant<RunRecord, TaskFileRefusal> parse(std::string_view text, const std::string &file);
// The text of a record that parse() reads back as this one. Control
// characters in the names become blanks, the names are trimmed and cut to
// kMaxNameLength letters.
std::string write(const RunRecord &record);

} // namespace RunRecordFile

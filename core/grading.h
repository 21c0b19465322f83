#pragma once

#include "core/message.h"
#include "core/runrecord.h"
#include "core/taskfile.h"

#include <optional>
#include <string>
#include <variant>
#include <vector>

// Grading a group's reports from the records they carry. Every grade is
// worked out afresh: the task's run is replayed by its circuit's engine, and
// each step counts with its first check, right where the prediction is what
// the replay made; the first answer counts, right where it is the replay's
// result. What the record claims besides, the bits each step made, which
// checks were retakes, the marks of the answers and the score, is held
// against the replay, and a record that claims otherwise contradicts its
// run.
namespace Grading {

// A variant of the group: its number as its file and title write it
// ("07"), its task, and the student of the roster it was drawn for, where
// the group has a roster.
struct Variant {
    std::string number;
    Task task;
    std::string student;
    std::string group;
};

// A report handed in: the name it was given by, and its record, or why no
// record could be read from it.
struct Report {
    std::string file;
    std::variant<RunRecord, Message> record;
};

enum class Flag {
    NotInGroup,      // the task is none of the group's variants
    OtherVariant,    // the roster gives the student another variant
    Contradicts,     // the record claims what its run does not give
    SamePredictions, // another student's report of the task has the same predictions, not all as offered
    Unreadable,      // no record could be read from the report
    NotInRoster,     // the group has a roster, and the student is not on it
    NoReport,        // a student of the roster handed in no report
};
// The name a flag has in the class table's CSV, the same in every
// language: "not-in-group", ...
const char *name(Flag flag);
// What a flag says, in words: "задание не из вариантов группы".
Message description(Flag flag);

struct Grade {
    // The steps whose first check was wholly right; none where no step was
    // checked, the report made without "Проверь себя".
    std::optional<int> stepsRight;
    int steps = 0;      // the steps of the task's run
    int retakes = 0;
    std::optional<bool> answerRight; // the first answer; none without one
    // What the record claims and the replay does not give.
    std::vector<Message> contradictions;
};
// The grade of the run a record holds.
Grade regrade(const RunRecord &record);

// Why a flag stands: the task solved, the variant the roster gives, what
// the record contradicts, whose predictions are the same, why the report
// could not be read.
struct Note {
    Flag flag;
    Message text;
};

struct Row {
    std::string file; // empty for a student with no report
    std::string student;
    std::string group;
    std::string variant; // empty where the task is none of the group's
    std::optional<Grade> grade; // none where no record was read
    std::vector<Flag> flags;    // in the order of Flag, each once
    std::vector<Note> notes;    // in the order of their flags
};

// The class table. Where the group has a roster, the students of the
// roster come first, in its order, each with a row for each report of
// theirs or one that says they handed in none; then the other reports in
// the order given. Without a roster, a row for each report in that order.
// A report is the student's where the names are the same as StudentName
// reads them, but for case, "ё" and the spacing, and, where the roster
// names a student twice, the groups are too.
std::vector<Row> grade(const std::vector<Variant> &variants, const std::vector<Report> &reports);

} // namespace Grading

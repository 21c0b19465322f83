/*
 * Reports are graded by running each record's task again on its engine and comparing the record
 * with that run. A report passes through gradeReport, which replays, grades and looks for the task
 * among the variants; grade then matches the students to the roster, compares predictions across
 * reports, sorts the flags and lays out the rows. The comparison across reports needs all of them
 * graded first, and the sorting comes after the last flag is set. Between these passes the results
 * live in Graded, which points into the caller's reports instead of copying their records.
 */
#include "core/grading.h"

#include "core/circuitregistry.h"
#include "core/clockedengine.h"
#include "core/entrytext.h"
#include "core/studentname.h"

#include <algorithm>
#include <map>
#include <memory>

namespace {

// A record that contradicts its run at every check says so a few times,
// then how often more.
constexpr std::size_t kMostContradictions = 5;

Message said(const char *source, std::vector<std::string> values = {})
{
    return {.context = "Grading", .source = source, .values = std::move(values), .inner = {}};
}

// A cell that is not 0 is written as 1. The text serves both the messages and the key that groups
// equal predictions.
std::string bits(const std::vector<int> &cells)
{
    std::string text;
    for (int bit : cells)
        text += bit != 0 ? '1' : '0';
    return text;
}

// Both lists are taken by value, so sorting them leaves the caller's order alone. Repeats are not
// cancelled: {3, 3} differs from an empty list.
bool sameTerms(std::vector<int> written, std::vector<int> made)
{
    std::sort(written.begin(), written.end());
    std::sort(made.begin(), made.end());
    return written == made;
}

// The run of a task replayed to its end: the prediction the exercise
// offers before each step, what each step left, and the result.
struct Replay {
    std::vector<Exercise::StepBits> offered; // entry s-1 for step s
    std::vector<Exercise::StepBits> steps;
    int presses = 0;
    std::vector<int> product;   // highest exponent first
    std::vector<int> remainder; // in any order
};

Replay replay(const Task &task)
{
    // The task must name its circuit: the optional is dereferenced without a test here and in the
    // grading below.
    const CircuitDescription &circuit = CircuitRegistry::of(*task.circuit);
    const std::unique_ptr<ClockedEngine> engine = circuit.makeEngine(task.entries);
    Replay run;
    while (!engine->runEnded()) {
        // An even press count means the next press makes a step. The offer is taken before that
        // press, because it depends on the engine's state at that moment.
        if (engine->pressCount() % 2 == 0)
            run.offered.push_back(Exercise::offered(*engine));
        engine->press();
        ++run.presses;
        // A step's bits are taken in phase 1, right after the press that makes it; the other press
        // of the pair records nothing. The cells are copied from 1 to k, since the engine moves
        // on.
        if (engine->phase() == 1) {
            Exercise::StepBits made{.cells = {}, .output = engine->outputBit()};
            for (int cell = 1; cell <= task.entries.k; ++cell)
                made.cells.push_back(engine->content(cell));
            run.steps.push_back(std::move(made));
        }
    }
    // The result is read after the loop, when the run has ended, and regradeOn compares the
    // answers with it.
    run.product = engine->resultTerms();
    run.remainder = engine->remainderTerms();
    return run;
}

// The contradictions found, the first few told.
class Contradictions {
public:
    void add(Message message)
    {
        // The count goes on past the limit while the messages stop being kept, so told() can say
        // how many were left out.
        if (++count_ <= kMostContradictions)
            told_.push_back(std::move(message));
    }
    std::vector<Message> told() const
    {
        std::vector<Message> messages = told_;
        // With 8 contradictions this returns the first 5 and a sixth message that gives 3 as the
        // rest.
        if (count_ > kMostContradictions)
            messages.push_back(said(LSC_TR_NOOP("Grading", "и ещё расхождений: %1"),
                                    {std::to_string(count_ - kMostContradictions)}));
        return messages;
    }

private:
    std::size_t count_ = 0;
    std::vector<Message> told_;
};

bool sameTask(const Task &variant, const Task &solved)
{
    // A variant without a circuit fits a task solved on any circuit, as long as the entries agree.
    // Titles play no part.
    return (!variant.circuit || variant.circuit == solved.circuit) && variant.entries == solved.entries;
}

// The task as a key: its entries and circuit, without the title.
std::string taskKey(const Task &task)
{
    // Clearing the title on a copy lets reports of one task under different titles fall into the
    // same group.
    Task untitled = task;
    untitled.title.clear();
    return TaskFile::write(untitled);
}

// What is known of one report between the passes of grade(): the row for the table, and what is
// needed to compare it with the roster and with other reports.
struct Graded {
    Grading::Row row;
    std::string nameKey;
    // Points into the caller's report and stays null where no record was read; the later passes
    // use that null to skip the report. The reports must outlive this.
    const RunRecord *record = nullptr;
    // Whether a check predicts other than the exercise offered: predictions
    // left as offered are anyone's, and tell no copy.
    bool predictedOwn = false;
};

// The flag is added once, but each call may bring its own note: three contradictions give one
// Contradicts flag and three notes.
void flag(Grading::Row &row, Grading::Flag flag, std::optional<Message> note = std::nullopt)
{
    if (std::find(row.flags.begin(), row.flags.end(), flag) == row.flags.end())
        row.flags.push_back(flag);
    if (note)
        row.notes.push_back({.flag = flag, .text = std::move(*note)});
}

// The grade of the record's run, replayed.
Grading::Grade regradeOn(const RunRecord &record, const Replay &run)
{
    Grading::Grade grade;
    grade.steps = static_cast<int>(run.steps.size());
    Contradictions contradictions;
    // This and the other contradictions below are noted without stopping the grading: the grade
    // comes from the replay, whatever the record claims.
    if (record.presses > run.presses)
        contradictions.add(said(LSC_TR_NOOP("Grading", "нажатий «Шаг» %1, а во всей работе схемы их %2"),
                                {std::to_string(record.presses), std::to_string(run.presses)}));
    // The step the press count reached: step s is made at press 2s - 1.
    const int stepsMade = (record.presses + 1) / 2;
    // Tells a step's first check from its repeats; entry s-1 belongs to step s.
    std::vector<bool> checked(run.steps.size(), false);
    int predicted = 0;
    int right = 0;
    for (const Exercise::Check &check : record.checks) {
        const std::string step = std::to_string(check.step);
        // A step past the end of the run has nothing to be compared with and would index outside
        // run.steps, so such a check counts neither as a prediction nor as a retake.
        if (check.step > grade.steps) {
            contradictions.add(said(LSC_TR_NOOP("Grading", "проверен шаг %1, а в работе схемы шагов %2"),
                                    {step, std::to_string(grade.steps)}));
            continue;
        }
        // After 3 presses (3 + 1) / 2 = 2 steps are made, so a check of step 3 is a contradiction.
        // It is still graded below, as the replay does have that step.
        if (check.step > stepsMade)
            contradictions.add(said(LSC_TR_NOOP("Grading", "проверен шаг %1, а к нажатию %2 он ещё не сделан"),
                                    {step, std::to_string(record.presses)}));
        const Exercise::StepBits &made = run.steps[static_cast<std::size_t>(check.step - 1)];
        // The bits the record gives for the step are compared here and nowhere else; whether the
        // prediction is right depends on the replay's bits.
        if (check.made != made)
            contradictions.add(said(LSC_TR_NOOP("Grading",
                                                "шаг %1: схема даёт ячейки %2 и выход %3, а в записи — %4 и %5"),
                                    {step, bits(made.cells), std::to_string(made.output), bits(check.made.cells),
                                     std::to_string(check.made.output)}));
        // A vector<bool> hands out a proxy, so setting seen below marks the step in checked
        // itself.
        std::vector<bool>::reference seen = checked[static_cast<std::size_t>(check.step - 1)];
        // The retake mark must be set exactly when the step was checked before; the two messages
        // cover the two ways it can differ.
        if (check.retake != seen)
            contradictions.add(seen ? said(LSC_TR_NOOP("Grading", "шаг %1 проверен снова, а повтором не отмечен"),
                                           {step})
                                    : said(LSC_TR_NOOP("Grading", "шаг %1 отмечен повтором, а проверен впервые"),
                                           {step}));
        if (seen) {
            ++grade.retakes;
        } else {
            seen = true;
            ++predicted;
            // Compared with the replay and not with check.made, so altered bits in the record
            // cannot turn a wrong prediction into a right one.
            if (check.predicted == made)
                ++right;
        }
    }

    // Where the circuit leaves no remainder, whatever the answer says of one is ignored and counts
    // as right, and the record's own mark is expected to agree.
    const bool remainder = CircuitRegistry::of(*record.task.circuit).leavesRemainder();
    if (!record.answers.empty() && record.presses < run.presses)
        contradictions.add(said(LSC_TR_NOOP("Grading", "ответ дан, а работа схемы не закончена")));
    // Later answers do not change the grade, but their marks are still held against the replay.
    for (std::size_t i = 0; i < record.answers.size(); ++i) {
        const Exercise::Answer &answer = record.answers[i];
        const bool productRight = sameTerms(answer.product, run.product);
        const bool remainderRight = !remainder || sameTerms(answer.remainder, run.remainder);
        if (i == 0)
            grade.answerRight = productRight && remainderRight;
        if (answer.productRight != productRight || answer.remainderRight != remainderRight)
            contradictions.add(said(LSC_TR_NOOP("Grading",
                                                "ответ %1 отмечен не так, как его проверяет результат схемы"),
                                    {std::to_string(i + 1)}));
    }

    // With nothing predicted the field stays empty, which keeps "no step checked" apart from "0
    // steps right".
    if (predicted > 0)
        grade.stepsRight = right;
    // Say step 1 is checked and right, then checked again, and step 2 is checked and wrong: right
    // is 1, predicted 2 and retakes 1. The record must claim the same three numbers.
    const RunRecord::Score score{.right = right, .predicted = predicted, .retakes = grade.retakes};
    if (record.score != score)
        contradictions.add(said(LSC_TR_NOOP("Grading", "в записи «Верно: %1 из %2 (повторов: %3)», а по прогнозам — "
                                                       "«Верно: %4 из %5 (повторов: %6)»"),
                                {std::to_string(record.score.right), std::to_string(record.score.predicted),
                                 std::to_string(record.score.retakes), std::to_string(score.right),
                                 std::to_string(score.predicted), std::to_string(score.retakes)}));
    grade.contradictions = contradictions.told();
    return grade;
}

// The variant of the roster that names the student, with the group where
// the roster names the student more than once.
const Grading::Variant *rosterVariant(const std::vector<Grading::Variant> &variants, const Graded &graded)
{
    std::vector<const Grading::Variant *> named;
    for (const Grading::Variant &variant : variants) {
        // Variants without a student are passed over, so a record with an empty name cannot match
        // them.
        if (!variant.student.empty() && StudentName::key(variant.student) == graded.nameKey)
            named.push_back(&variant);
    }
    if (named.size() > 1) {
        const std::string group = StudentName::key(graded.row.group);
        const auto same = std::find_if(named.begin(), named.end(),
                                       [&](const Grading::Variant *v) { return StudentName::key(v->group) == group; });
        // If none of the namesakes has the report's group, the first in roster order is taken, so
        // a mistyped group does not put the student off the roster.
        return same == named.end() ? named.front() : *same;
    }
    return named.empty() ? nullptr : named.front();
}

Graded gradeReport(const std::vector<Grading::Variant> &variants, const Grading::Report &report)
{
    Graded graded;
    Grading::Row &row = graded.row;
    row.file = report.file;
    // An unreadable report ends here with just its file name and the reason: no student, no grade
    // and a null record.
    if (const auto *why = std::get_if<Message>(&report.record)) {
        flag(row, Grading::Flag::Unreadable, *why);
        return graded;
    }
    const RunRecord &record = std::get<RunRecord>(report.record);
    graded.record = &record;
    graded.nameKey = StudentName::key(record.student);
    row.student = record.student;
    row.group = record.group;
    // One replay serves both the grade and the comparison with the offered predictions.
    const Replay run = replay(record.task);
    row.grade = regradeOn(record, run);
    // One check that differs from the offer is enough. Steps past the end of the run have no offer
    // and are left out, which also keeps the index in range.
    graded.predictedOwn = std::any_of(record.checks.begin(), record.checks.end(), [&](const Exercise::Check &check) {
        return check.step <= static_cast<int>(run.offered.size())
               && check.predicted != run.offered[static_cast<std::size_t>(check.step - 1)];
    });
    const auto solved = std::find_if(variants.begin(), variants.end(),
                                     [&](const Grading::Variant &v) { return sameTask(v.task, record.task); });
    if (solved != variants.end()) {
        row.variant = solved->number;
    } else {
        const SharedState &entries = record.task.entries;
        // The order of the values matches the placeholders: circuit, g(x), a(x). With a title, it
        // is put in front and the others move up by one, as the second message expects.
        std::vector<std::string> task = {CircuitRegistry::of(*record.task.circuit).traceName,
                                          polynomialText(entries.k, entries.g), polynomialText(entries.n, entries.a)};
        if (record.task.title.empty()) {
            flag(row, Grading::Flag::NotInGroup,
                 said(LSC_TR_NOOP("Grading", "в отчёте задание %1, g(x) = %2, a(x) = %3"), task));
        } else {
            task.insert(task.begin(), visiblePart(record.task.title, kQuotedPathLength));
            flag(row, Grading::Flag::NotInGroup,
                 said(LSC_TR_NOOP("Grading", "в отчёте задание «%1»: %2, g(x) = %3, a(x) = %4"), task));
        }
    }
    // Contradictions become notes of the row one by one, already cut to the first few by told().
    for (const Message &contradiction : row.grade->contradictions)
        flag(row, Grading::Flag::Contradicts, contradiction);
    return graded;
}

Message quoted(const std::string &file)
{
    return said(LSC_TR_NOOP("Grading", "«%1»"), {visiblePart(file, kQuotedPathLength)});
}

// Reports of different students with the same predictions on the same
// task, where they predicted other than the exercise offered.
void flagSamePredictions(std::vector<Graded> &graded)
{
    // From a key of task and predictions to the indices of the reports that share it; a list of
    // one index leads to no flag.
    std::map<std::string, std::vector<std::size_t>> alike;
    for (std::size_t i = 0; i < graded.size(); ++i) {
        const RunRecord *record = graded[i].record;
        if (record == nullptr || !graded[i].predictedOwn)
            continue;
        // Checks enter the key in the order made, repeats included: step 2 with cells 101 and
        // output 1 adds "2 101 1" and a line end. Two reports are alike only if the whole sequence
        // agrees.
        std::string key = taskKey(record->task);
        for (const Exercise::Check &check : record->checks)
            key += std::to_string(check.step) + ' ' + bits(check.predicted.cells) + ' '
                   + std::to_string(check.predicted.output) + '\n';
        alike[key].push_back(i);
    }
    // A few of the others are named, then how many more.
    constexpr std::size_t kNamed = 5;
    for (const auto &[key, same] : alike) {
        for (const std::size_t i : same) {
            std::optional<Message> others;
            std::size_t count = 0;
            for (const std::size_t j : same) {
                // Two reports of one student are no match. Where both names are empty, the
                // students cannot be told apart by name, so different files stand for different
                // students.
                const bool otherStudent = graded[i].nameKey != graded[j].nameKey
                                          || (graded[i].nameKey.empty() && graded[i].row.file != graded[j].row.file);
                // The count rises for other students alone, as the first test cuts the second
                // short. Past the fifth a report is counted but not named.
                if (!otherStudent || ++count > kNamed)
                    continue;
                Message file = quoted(graded[j].row.file);
                // The list grows by nesting: the text so far becomes %1 of a new message and the
                // next file %2, so three files read as ((a, b), c).
                others = others ? Message{.context = "Grading",
                                          .source = LSC_TR_NOOP("Grading", "%1, %2"),
                                          .values = {},
                                          .inner = {std::move(*others), std::move(file)}}
                                : std::move(file);
            }
            // The number takes %1 because it is in values, and the list in inner follows as %2.
            // With 7 other reports, 5 are named and %1 is 2. A count above 0 means others is set,
            // so it can be dereferenced.
            if (count > kNamed)
                flag(graded[i].row, Grading::Flag::SamePredictions,
                     Message{.context = "Grading",
                             .source = LSC_TR_NOOP("Grading", "как в %2 и ещё в %1"),
                             .values = {std::to_string(count - kNamed)},
                             .inner = {std::move(*others)}});
            else if (count > 0)
                flag(graded[i].row, Grading::Flag::SamePredictions,
                     Message{.context = "Grading",
                             .source = LSC_TR_NOOP("Grading", "как в %1"),
                             .values = {},
                             .inner = {std::move(*others)}});
        }
    }
}

} // namespace

namespace Grading {

const char *name(Flag flag)
{
    switch (flag) {
    case Flag::NotInGroup:
        return "not-in-group";
    case Flag::OtherVariant:
        return "other-variant";
    case Flag::Contradicts:
        return "contradicts-run";
    case Flag::SamePredictions:
        return "same-predictions";
    case Flag::Unreadable:
        return "unreadable";
    case Flag::NotInRoster:
        return "not-in-roster";
    case Flag::NoReport:
        return "no-report";
    }
    // Reached just by a value outside the enumeration. A new flag needs a case here and in
    // description().
    return "";
}

Message description(Flag flag)
{
    switch (flag) {
    case Flag::NotInGroup:
        return said(LSC_TR_NOOP("Grading", "задание не из вариантов группы"));
    case Flag::OtherVariant:
        return said(LSC_TR_NOOP("Grading", "не свой вариант"));
    case Flag::Contradicts:
        return said(LSC_TR_NOOP("Grading", "запись противоречит работе схемы"));
    case Flag::SamePredictions:
        return said(LSC_TR_NOOP("Grading", "те же прогнозы, что у другого студента"));
    case Flag::Unreadable:
        return said(LSC_TR_NOOP("Grading", "отчёт не прочитан"));
    case Flag::NotInRoster:
        return said(LSC_TR_NOOP("Grading", "студента нет в списке группы"));
    case Flag::NoReport:
        return said(LSC_TR_NOOP("Grading", "отчёта нет"));
    }
    return {};
}

Grade regrade(const RunRecord &record)
{
    return regradeOn(record, replay(record.task));
}

std::vector<Row> grade(const std::vector<Variant> &variants, const std::vector<Report> &reports)
{
    std::vector<Graded> graded;
    for (const Report &report : reports)
        graded.push_back(gradeReport(variants, report));

    // One variant with a student makes the group one with a roster; without any, no report is
    // checked against it.
    const bool roster =
        std::any_of(variants.begin(), variants.end(), [](const Variant &v) { return !v.student.empty(); });
    // Runs parallel to graded: the roster entry of each report, null where none was found or
    // looked for.
    std::vector<const Variant *> ofRoster(graded.size(), nullptr);
    for (std::size_t i = 0; i < graded.size(); ++i) {
        // An unreadable report names no student, so it is not flagged as missing from the roster.
        if (graded[i].record == nullptr || !roster)
            continue;
        Row &row = graded[i].row;
        ofRoster[i] = rosterVariant(variants, graded[i]);
        if (ofRoster[i] == nullptr)
            flag(row, Flag::NotInRoster);
        else if (!row.variant.empty() && row.variant != ofRoster[i]->number)
            flag(row, Flag::OtherVariant,
                 said(LSC_TR_NOOP("Grading", "по списку группы — вариант %1"), {ofRoster[i]->number}));
    }
    // Has to come before the sorting below, since it may add flags and notes to any report that
    // was read.
    flagSamePredictions(graded);
    for (Graded &report : graded) {
        Row &row = report.row;
        std::sort(row.flags.begin(), row.flags.end());
        // Stable, so notes of the same flag, such as several contradictions, keep the order in
        // which they were found.
        std::stable_sort(row.notes.begin(), row.notes.end(),
                         [](const Note &a, const Note &b) { return a.flag < b.flag; });
    }

    std::vector<Row> rows;
    std::vector<bool> placed(graded.size(), false);
    for (const Variant &variant : variants) {
        if (variant.student.empty())
            continue;
        bool handedIn = false;
        for (std::size_t i = 0; i < graded.size(); ++i) {
            // Compared by address: ofRoster points into this same variants vector. A student with
            // two reports gets two rows here.
            if (ofRoster[i] == &variant) {
                rows.push_back(graded[i].row);
                placed[i] = handedIn = true;
            }
        }
        if (!handedIn) {
            Row missing{.file = {}, .student = variant.student, .group = variant.group, .variant = variant.number,
                        .grade = std::nullopt, .flags = {}, .notes = {}};
            flag(missing, Flag::NoReport);
            rows.push_back(std::move(missing));
        }
    }
    // What is left are unreadable reports, students off the roster and, without a roster, all
    // reports.
    for (std::size_t i = 0; i < graded.size(); ++i) {
        if (!placed[i])
            rows.push_back(graded[i].row);
    }
    return rows;
}

} // namespace Grading

// Grading: the grade worked out afresh from a record agrees with the
// exercise that made it and with the model's result; a record edited to
// claim more is caught and graded from its predictions; and the flags of a
// class table stand where they should and nowhere else.

#include "core/grading.h"
#include "problem.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <random>
#include <set>
#include <string>

namespace {

using StepBits = Exercise::StepBits;
using Grading::Flag;

// What step s of the task's run leaves, by an engine of its own.
StepBits truth(const Task &task, int step)
{
    const std::unique_ptr<ClockedEngine> engine = CircuitRegistry::of(*task.circuit).makeEngine(task.entries);
    for (int press = 1; press <= 2 * step - 1; ++press)
        engine->press();
    return {.cells = cellContents(*engine), .output = engine->outputBit()};
}

// Flips the prediction, which starts from the cells shown and an output
// of 0, until it holds target.
void predict(Exercise &exercise, const StepBits &target)
{
    const StepBits start = *exercise.prediction();
    for (std::size_t i = 0; i < target.cells.size(); ++i) {
        if (target.cells[i] != start.cells[i])
            exercise.flipCell(static_cast<int>(i) + 1);
    }
    if (target.output != start.output)
        exercise.flipOutput();
}

struct Plan {
    // The prediction of each step at its first check, from the truth.
    std::function<StepBits(int step, StepBits truth)> first = [](int, StepBits truth) { return truth; };
    // Steps taken back after their first check and predicted again, right.
    std::set<int> retaken;
    // Steps whose first prediction is left as the exercise offers it.
    std::set<int> untouched;
    // The answers written at the end: b(x) and r(x), highest first.
    std::vector<std::pair<std::vector<int>, std::vector<int>>> answers;
};

// The record of a whole run of the task made in the exercise by plan, as
// the program writes it.
RunRecord runOf(const Task &task, const Plan &plan, const std::string &student = "")
{
    const std::unique_ptr<ClockedEngine> engine = CircuitRegistry::of(*task.circuit).makeEngine(task.entries);
    Exercise exercise(*engine);
    exercise.setOn(true);
    std::set<int> retaken;
    while (!engine->runEnded()) {
        const int step = engine->stepCount() + 1;
        const StepBits right = truth(task, step);
        if (retaken.count(step) || !plan.untouched.count(step))
            predict(exercise, retaken.count(step) ? right : plan.first(step, right));
        engine->press();
        exercise.follow();
        if (plan.retaken.count(step) && !retaken.count(step)) {
            retaken.insert(step);
            engine->takeBack();
            exercise.follow();
            continue;
        }
        engine->press();
        exercise.follow();
    }
    for (const auto &[b, r] : plan.answers) {
        exercise.giveAnswer(b, r);
        engine->takeBack();
        exercise.follow();
        engine->press();
        exercise.follow();
    }
    RunRecord record = RunRecord::of(task, engine->pressCount(), exercise);
    record.program = "1.0.0";
    record.saved = "2026-11-02T10:15:30+03:00";
    record.student = student;
    return record;
}

Task taskOf(Circuit circuit, const Problem &p, const std::string &title = "")
{
    Task task;
    task.circuit = circuit;
    task.title = title;
    load(task.entries, p);
    return task;
}

// g(x) = x^3 + x + 1, a(x) = x^4 + x: five steps, b(x) = x, r(x) = x^2.
const Problem kWorked{.k = 3, .g = 0b1011, .n = 4, .a = 0b10010};

// One bit of the cells wrong.
StepBits wrongCell(StepBits bits)
{
    bits.cells[0] ^= 1;
    return bits;
}

class Regrade : public ::testing::TestWithParam<Circuit> {};

// Random runs with right, wrong and retaken steps and random answers:
// the grade from the record is the exercise's score, the steps are the
// run's, the first answer is right exactly where it is the model's result,
// and a record the program wrote contradicts nothing.
TEST_P(Regrade, AgreesWithTheExerciseAndTheModel)
{
    const Circuit circuit = GetParam();
    std::mt19937 random(34);
    auto below = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); };
    for (int run = 0; run < 150; ++run) {
        const int k = 1 + below(10);
        const int n = below(11);
        const Problem p{.k = k, .g = (gf2::Poly{1} << k) | (random() & ((gf2::Poly{1} << k) - 1)), .n = n,
                        .a = (gf2::Poly{1} << n) | (random() & ((gf2::Poly{1} << n) - 1)),
                        .init = static_cast<unsigned>(below(1 << k))};
        const Task task = taskOf(circuit, p);
        const gf2::Expected expected = expectedRun(circuit, p);
        Plan plan;
        std::vector<bool> wrong(22);
        for (std::size_t s = 0; s < wrong.size(); ++s)
            wrong[s] = below(3) == 0;
        plan.first = [&](int step, StepBits right) { return wrong[std::size_t(step)] ? wrongCell(right) : right; };
        for (int s = 1; s <= 21; ++s) {
            if (below(5) == 0)
                plan.retaken.insert(s);
        }
        const bool answeredRight = below(2) == 0;
        if (below(4) != 0)
            plan.answers.push_back({answeredRight ? gf2::exponents(expected.b) : std::vector<int>{below(21)},
                                    answeredRight ? gf2::exponents(expected.r) : std::vector<int>{}});
        const RunRecord record = runOf(task, plan);

        const Grading::Grade grade = Grading::regrade(record);
        SCOPED_TRACE(RunRecordFile::write(record));
        EXPECT_EQ(grade.stepsRight, record.score.right);
        EXPECT_EQ(grade.retakes, record.score.retakes);
        EXPECT_EQ(grade.steps, expected.presses / 2);
        EXPECT_EQ(record.score.predicted, grade.steps);
        int right = 0;
        for (int s = 1; s <= grade.steps; ++s)
            right += wrong[std::size_t(s)] ? 0 : 1;
        EXPECT_EQ(grade.stepsRight, right);
        if (plan.answers.empty()) {
            EXPECT_EQ(grade.answerRight, std::nullopt);
        } else {
            const std::vector<int> &b = plan.answers.front().first;
            const bool modelRight = gf2::fromExponents(b) == expected.b
                                    && (circuit != Circuit::Division
                                        || gf2::fromExponents(plan.answers.front().second) == expected.r);
            EXPECT_EQ(grade.answerRight, modelRight);
        }
        EXPECT_TRUE(grade.contradictions.empty()) << grade.contradictions.front().russian();
    }
}

INSTANTIATE_TEST_SUITE_P(Grading, Regrade, ::testing::ValuesIn(everyCircuit()), circuitName);

// The worked division, step 1 predicted wrong, taken back and predicted
// right, the rest right, and the right answer: 4 of 5 with a retake.
RunRecord workedRecord()
{
    Plan plan;
    plan.first = [](int step, StepBits right) { return step == 1 ? wrongCell(right) : right; };
    plan.retaken = {1};
    plan.answers = {{{1}, {2}}};
    return runOf(taskOf(Circuit::Division, kWorked), plan);
}

struct Edit {
    const char *name;
    std::function<void(RunRecord &)> edit;
    const char *said; // the first contradiction
};

class EditedRecord : public ::testing::TestWithParam<Edit> {};

// Whatever the edit claims, the grade is the one the predictions earn.
TEST_P(EditedRecord, IsCaughtAndGradedFromItsPredictions)
{
    RunRecord record = workedRecord();
    ASSERT_EQ(record.score, (RunRecord::Score{.right = 4, .predicted = 5, .retakes = 1}));
    GetParam().edit(record);
    const Grading::Grade grade = Grading::regrade(record);
    EXPECT_EQ(grade.stepsRight, 4);
    EXPECT_EQ(grade.steps, 5);
    EXPECT_EQ(grade.retakes, 1);
    EXPECT_EQ(grade.answerRight, true);
    ASSERT_FALSE(grade.contradictions.empty());
    EXPECT_EQ(grade.contradictions.front().russian(), GetParam().said);
}

const Edit kEdits[] = {
    {"a better score", [](RunRecord &r) { r.score = {.right = 5, .predicted = 5, .retakes = 0}; },
     "в записи «Верно: 5 из 5 (повторов: 0)», а по прогнозам — «Верно: 4 из 5 (повторов: 1)»"},
    {"the step made as predicted",
     [](RunRecord &r) {
         r.checks.front().made = r.checks.front().predicted;
     },
     "шаг 1: схема даёт ячейки 100 и выход 0, а в записи — 000 и 0"},
    {"the retake unmarked", [](RunRecord &r) { r.checks[1].retake = false; },
     "шаг 1 проверен снова, а повтором не отмечен"},
    {"a step the run does not have",
     [](RunRecord &r) {
         r.checks.push_back(r.checks.back());
         r.checks.back().step = 9;
     },
     "проверен шаг 9, а в работе схемы шагов 5"},
    {"saved before the steps checked",
     [](RunRecord &r) { r.presses = 3; },
     "проверен шаг 3, а к нажатию 3 он ещё не сделан"},
    {"more presses than the run", [](RunRecord &r) { r.presses = 12; }, "нажатий «Шаг» 12, а во всей работе схемы их 10"},
    {"a wrong answer marked right",
     [](RunRecord &r) {
         r.answers.push_back(r.answers.front());
         r.answers.back().product = {2};
         r.answers.back().retake = true;
     },
     "ответ 2 отмечен не так, как его проверяет результат схемы"},
};

INSTANTIATE_TEST_SUITE_P(Grading, EditedRecord, ::testing::ValuesIn(kEdits),
                         [](const ::testing::TestParamInfo<Edit> &info) {
                             std::string name = info.param.name;
                             for (char &c : name)
                                 c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                             return name;
                         });

TEST(Grading, AHostileRecordSaysSoAFewTimes)
{
    RunRecord record = workedRecord();
    for (int i = 0; i < 10000; ++i) {
        record.checks.push_back(record.checks.back());
        record.checks.back().step = 50;
    }
    const Grading::Grade grade = Grading::regrade(record);
    EXPECT_EQ(grade.stepsRight, 4);
    ASSERT_EQ(grade.contradictions.size(), 6u);
    EXPECT_EQ(grade.contradictions.front().russian(), "проверен шаг 50, а в работе схемы шагов 5");
    EXPECT_EQ(grade.contradictions.back().russian(), "и ещё расхождений: 9995");
}

std::vector<std::string> flagNames(const Grading::Row &row)
{
    std::vector<std::string> names;
    for (const Flag flag : row.flags)
        names.push_back(Grading::name(flag));
    return names;
}

struct ClassRow {
    std::string file;
    std::string student;
    std::string variant;
    std::optional<int> stepsRight;
    std::optional<int> retakes;
    std::vector<std::string> flags;
};

void expectRows(const std::vector<Grading::Row> &rows, const std::vector<ClassRow> &expected)
{
    ASSERT_EQ(rows.size(), expected.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE("row " + std::to_string(i + 1) + ", " + expected[i].file);
        EXPECT_EQ(rows[i].file, expected[i].file);
        EXPECT_EQ(rows[i].student, expected[i].student);
        EXPECT_EQ(rows[i].variant, expected[i].variant);
        EXPECT_EQ(rows[i].grade ? std::optional(rows[i].grade->stepsRight) : std::nullopt, expected[i].stepsRight);
        EXPECT_EQ(rows[i].grade ? std::optional(rows[i].grade->retakes) : std::nullopt, expected[i].retakes);
        EXPECT_EQ(flagNames(rows[i]), expected[i].flags);
    }
}

// Four variants of the division drawn for a roster of four.
std::vector<Grading::Variant> rosterGroup()
{
    const char *students[] = {"Иванов Пётр", "Петрова Анна", "Сидоров Олег", "Кузнецов Иван"};
    std::vector<Grading::Variant> group;
    for (int i = 0; i < 4; ++i) {
        Problem p = kWorked;
        p.a |= gf2::Poly{1} << (5 + i); // n = 5 + i
        p.n = 5 + i;
        group.push_back({.number = "0" + std::to_string(i + 1), .task = taskOf(Circuit::Division, p),
                         .student = students[i], .group = "ИКБО-01"});
    }
    return group;
}

TEST(Grading, ClassTableOfARoster)
{
    const std::vector<Grading::Variant> group = rosterGroup();
    const auto wrongAt = [](int wrongStep) {
        Plan plan;
        plan.first = [wrongStep](int step, StepBits right) { return step == wrongStep ? wrongCell(right) : right; };
        return plan;
    };
    Plan retake = wrongAt(2);
    retake.retaken = {2};
    const std::vector<Grading::Report> reports = {
        {.file = "ivanov.pdf", .record = runOf(group[0].task, {}, "Иванов Пётр")},
        // Typed otherwise, the same student.
        {.file = "petrova.pdf", .record = runOf(group[1].task, retake, " петрова   АННА ")},
        {.file = "smirnov.pdf", .record = runOf(taskOf(Circuit::Division, kWorked, "Вариант 09"), {}, "Смирнов")},
        // The retake copied from Petrova's report, on her variant.
        {.file = "sidorov.pdf", .record = runOf(group[1].task, retake, "Сидоров Олёг")},
        {.file = "broken.pdf",
         .record = Message{.context = "Grading", .source = "повреждён", .values = {}, .inner = {}}},
    };
    const int steps = group[1].task.entries.n + 1;
    expectRows(Grading::grade(group, reports),
               {
                   {"ivanov.pdf", "Иванов Пётр", "01", 6, 0, {}},
                   {"petrova.pdf", " петрова   АННА ", "02", steps - 1, 1, {"same-predictions"}},
                   {"sidorov.pdf", "Сидоров Олёг", "02", steps - 1, 1, {"other-variant", "same-predictions"}},
                   {"", "Кузнецов Иван", "04", std::nullopt, std::nullopt, {"no-report"}},
                   {"smirnov.pdf", "Смирнов", "", 5, 0, {"not-in-group", "not-in-roster"}},
                   {"broken.pdf", "", "", std::nullopt, std::nullopt, {"unreadable"}},
               });
    const std::vector<Grading::Row> rows = Grading::grade(group, reports);
    const auto notes = [](const Grading::Row &row) {
        std::vector<std::string> texts;
        for (const Grading::Note &note : row.notes)
            texts.push_back(std::string(Grading::name(note.flag)) + ": " + note.text.russian());
        return texts;
    };
    EXPECT_EQ(notes(rows[1]), std::vector<std::string>{"same-predictions: как в «sidorov.pdf»"});
    EXPECT_EQ(notes(rows[2]), (std::vector<std::string>{"other-variant: по списку группы — вариант 03",
                                                        "same-predictions: как в «petrova.pdf»"}));
    EXPECT_EQ(notes(rows[4]), std::vector<std::string>{
                                  "not-in-group: в отчёте задание «Вариант 09»: div, g(x) = x^3 + x + 1, a(x) = x^4 + x"});
    EXPECT_EQ(notes(rows[5]), std::vector<std::string>{"unreadable: повреждён"});
}

// A run made without "Проверь себя" has no steps right, not 0 of them: it
// was never checked; and its record, whose score is 0 of 0, contradicts
// nothing.
TEST(Grading, ARunWithoutChecksHasNoStepsRight)
{
    const Task task = taskOf(Circuit::Division, kWorked);
    const std::unique_ptr<ClockedEngine> engine = CircuitRegistry::of(*task.circuit).makeEngine(task.entries);
    Exercise exercise(*engine);
    while (!engine->runEnded())
        engine->press();
    const Grading::Grade grade = Grading::regrade(RunRecord::of(task, engine->pressCount(), exercise));
    EXPECT_EQ(grade.stepsRight, std::nullopt);
    EXPECT_EQ(grade.steps, 5);
    EXPECT_EQ(grade.retakes, 0);
    EXPECT_EQ(grade.answerRight, std::nullopt);
    EXPECT_TRUE(grade.contradictions.empty());
}

// Predictions left as the exercise offers them, the contents shown and an
// output of 0, are anyone's: two students who changed none are no copy of
// each other, while two who changed the same predictions alike are, even
// where they left the rest as offered.
TEST(Grading, OnlyPredictionsChangedAlikeAreTheSame)
{
    std::vector<Grading::Variant> group = rosterGroup();
    for (Grading::Variant &variant : group)
        variant.student.clear();
    const Task &task = group[0].task;
    const int steps = task.entries.n + 1;
    Plan untouched;
    for (int step = 1; step <= steps; ++step)
        untouched.untouched.insert(step);
    // Step 1 leaves cell 1 at 1, where the exercise offers 0.
    Plan firstChanged = untouched;
    firstChanged.untouched.erase(1);

    const auto flagsOf = [&](const Plan &plan) {
        const std::vector<Grading::Row> rows =
            Grading::grade(group, {{.file = "a.pdf", .record = runOf(task, plan, "Иванов Пётр")},
                                   {.file = "b.pdf", .record = runOf(task, plan, "Петрова Анна")}});
        return std::vector<std::vector<std::string>>{flagNames(rows.at(0)), flagNames(rows.at(1))};
    };
    using Flags = std::vector<std::vector<std::string>>;
    EXPECT_EQ(flagsOf(untouched), (Flags{{}, {}}));
    EXPECT_EQ(flagsOf(firstChanged), (Flags{{"same-predictions"}, {"same-predictions"}}));
}

// Of many alike, a few are named, then how many more.
TEST(Grading, ManyAlikeAreNamedThenCounted)
{
    std::vector<Grading::Variant> group = rosterGroup();
    for (Grading::Variant &variant : group)
        variant.student.clear();
    std::vector<Grading::Report> reports;
    for (int i = 1; i <= 7; ++i)
        reports.push_back({.file = std::to_string(i) + ".pdf", .record = runOf(group[0].task, {}, std::to_string(i))});
    const std::vector<Grading::Row> rows = Grading::grade(group, reports);
    ASSERT_EQ(rows.size(), 7u);
    ASSERT_EQ(rows[0].notes.size(), 1u);
    EXPECT_EQ(rows[0].notes[0].text.russian(), "как в «2.pdf», «3.pdf», «4.pdf», «5.pdf», «6.pdf» и ещё в 1");
    ASSERT_EQ(rows[6].notes.size(), 1u);
    EXPECT_EQ(rows[6].notes[0].text.russian(), "как в «1.pdf», «2.pdf», «3.pdf», «4.pdf», «5.pdf» и ещё в 1");
}

// Without a roster every report is a row of its own in the order given,
// and one student's two reports with the same predictions are no copy.
TEST(Grading, ClassTableWithoutARoster)
{
    std::vector<Grading::Variant> group = rosterGroup();
    for (Grading::Variant &variant : group)
        variant.student.clear();
    const RunRecord twice = runOf(group[2].task, {}, "Иванов Пётр");
    const std::vector<Grading::Report> reports = {
        {.file = "b.pdf", .record = twice},
        {.file = "a.pdf", .record = runOf(group[0].task, {}, "")},
        {.file = "b-again.pdf", .record = twice},
    };
    expectRows(Grading::grade(group, reports), {
                                                   {"b.pdf", "Иванов Пётр", "03", 8, 0, {}},
                                                   {"a.pdf", "", "01", 6, 0, {}},
                                                   {"b-again.pdf", "Иванов Пётр", "03", 8, 0, {}},
                                               });
}

// Where the roster names a student twice, the group tells which.
TEST(Grading, NamesakesAreToldApartByTheGroup)
{
    std::vector<Grading::Variant> group = rosterGroup();
    group[1].student = group[0].student;
    group[1].group = "ИКБО-02";
    RunRecord record = runOf(group[1].task, {}, "Иванов Пётр");
    record.group = "икбо-02";
    const std::vector<Grading::Row> rows = Grading::grade(group, {{.file = "r.pdf", .record = record}});
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[0].file, "");
    EXPECT_EQ(flagNames(rows[0]), std::vector<std::string>{"no-report"});
    EXPECT_EQ(rows[1].file, "r.pdf");
    EXPECT_EQ(rows[1].flags, std::vector<Flag>{});
}

} // namespace

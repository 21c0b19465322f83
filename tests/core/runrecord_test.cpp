// Run records: what the writer writes reads back as it was, a run's
// exercise goes into it whole, hostile names are made plain, and what is
// refused names the line and what is wrong.

#include "core/circuitregistry.h"
#include "core/runrecord.h"
#include "problem.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <variant>

namespace {

// Checks RunRecordFile::write and parse against each other and against one record set down by hand
// in two forms, the text kDescribed and the values of describedRecord(). Random runs take the
// longer way: task, engine, Exercise, RunRecord::of, write, parse. Many of the refused texts are
// kDescribed with a line swapped by replaced(), and a refusal is matched by its file, line and
// whole reason. parsed() reports an unexpected refusal without ending the test and returns an
// empty record, so the comparison after it still runs.
RunRecord parsed(std::string_view text)
{
    const auto read = RunRecordFile::parse(text, "r.lsc-run");
    if (const auto *refusal = std::get_if<TaskFileRefusal>(&read))
        ADD_FAILURE() << refusal->message().russian() << "\n" << text;
    return std::holds_alternative<RunRecord>(read) ? std::get<RunRecord>(read) : RunRecord{};
}

// The worked division: g(x) = x^3 + x + 1, a(x) = x^4 + x, of five steps.
Task workedDivision()
{
    Task task;
    task.circuit = Circuit::Division;
    task.title = "Вариант 07";
    // Bit i is the coefficient of x^i: 0b1011 is x^3 + x + 1 and 0b10010 is x^4 + x. The cells
    // start at zero, as no .init is given.
    load(task.entries, Problem{.k = 3, .g = 0b1011, .n = 4, .a = 0b10010});
    return task;
}

// The record of the format's description: step 1 predicted wrong, taken
// back and predicted right, step 2 right, and two answers.
const char *const kDescribed = "lsc-run 1\n"
                               "program: 1.0.0\n"
                               "saved: 2026-11-02T10:15:30+03:00\n"
                               "student: Иванов Пётр\n"
                               "group: ИКБО-01\n"
                               "task: lsc-task 1\n"
                               "task: title: Вариант 07\n"
                               "task: circuit: div\n"
                               "task: g: x^3 + x + 1\n"
                               "task: a: x^4 + x\n"
                               "presses: 10\n"
                               "check: 1 010 0 100 0\n"
                               "check: 1 100 0 100 0 retake\n"
                               "check: 2 010 0 010 0\n"
                               "answer: x + 1; x^2; wrong right\n"
                               "answer: x; x^2; right right\n"
                               "score: 1 2 1\n";

RunRecord describedRecord()
{
    // Filled in by hand rather than by parse, so that writing and reading are each compared with
    // something neither of them produced.
    RunRecord record;
    record.program = "1.0.0";
    record.saved = "2026-11-02T10:15:30+03:00";
    record.student = "Иванов Пётр";
    record.group = "ИКБО-01";
    record.task = workedDivision();
    // The whole run: five steps of two presses each.
    record.presses = 10;
    using Bits = Exercise::StepBits;
    // A check line gives the step, the predicted cells and output, then the cells and output the
    // step made. So "1 010 0 100 0" predicts a one in cell 2 where step 1 put it in cell 1, and
    // the second attempt at step 1 is the retake.
    record.checks = {
        {.step = 1, .predicted = Bits{{0, 1, 0}, 0}, .made = Bits{{1, 0, 0}, 0}, .retake = false},
        {.step = 1, .predicted = Bits{{1, 0, 0}, 0}, .made = Bits{{1, 0, 0}, 0}, .retake = true},
        {.step = 2, .predicted = Bits{{0, 1, 0}, 0}, .made = Bits{{0, 1, 0}, 0}, .retake = false},
    };
    // Polynomials are lists of exponents, highest first: {1, 0} is x + 1. The division gives b(x)
    // = x and r(x) = x^2, so the first answer is wrong in b(x) only. An answer line has no retake
    // word, unlike a check line, so the flag can be read back only from the answer's place after
    // the first.
    record.answers = {
        {.product = {1, 0}, .remainder = {2}, .productRight = false, .remainderRight = true, .retake = false},
        {.product = {1}, .remainder = {2}, .productRight = true, .remainderRight = true, .retake = true},
    };
    // Step 1 was missed at its first attempt and step 2 was right, which makes 1 of 2. The
    // repeated check of step 1 is the one retake; the second answer is not counted here.
    record.score = {.right = 1, .predicted = 2, .retakes = 1};
    return record;
}

TEST(RunRecord, WritesTheDescribedFormat)
{
    EXPECT_EQ(RunRecordFile::write(describedRecord()), kDescribed);
    EXPECT_EQ(parsed(kDescribed), describedRecord());

    // A multiplication leaves no remainder; no student or group, no lines.
    RunRecord product = describedRecord();
    product.task.circuit = Circuit::Multiplication2;
    product.student.clear();
    product.group.clear();
    // With no remainder to judge, remainderRight is true, yet the line written has a single
    // verdict, for b(x).
    product.answers = {{.product = {5, 0}, .remainder = {}, .productRight = false, .remainderRight = true,
                        .retake = false}};
    const std::string text = RunRecordFile::write(product);
    // The line ends on both sides make this match the whole line, so a remainder or a second
    // verdict after "wrong" would fail it.
    EXPECT_NE(text.find("\nanswer: x^5 + 1; wrong\n"), std::string::npos) << text;
    EXPECT_EQ(text.find("student:"), std::string::npos) << text;
    EXPECT_EQ(text.find("group:"), std::string::npos) << text;
    // A missing student or group line has to read back as an empty name.
    EXPECT_EQ(parsed(text), product);
}

// A run made in the exercise, with retakes and answers, goes into the
// record as the exercise kept it, and reads back as written, for every
// circuit and random tasks and names.
class RecordOfARun : public ::testing::TestWithParam<Circuit> {};

TEST_P(RecordOfARun, ReadsBackAsWritten)
{
    // The fixed seed lets a failing run be repeated, though uniform_int_distribution may draw
    // other numbers with another standard library.
    std::mt19937 random(33);
    // Gives 0 to n - 1, so n must be at least 1.
    auto below = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); };
    // The names carry the format's own signs: a semicolon as between the parts of an answer, a
    // colon as after a key, a # as before a comment. The others are an empty name, a tab and a
    // character of four bytes in UTF-8.
    const char *names[] = {"Иванов Пётр", "", "O'Brien; x: 1", "# не комментарий", "ёж\tЁЖ", "\xF0\x9F\x93\x90"};
    for (int run = 0; run < 200; ++run) {
        Task task;
        task.circuit = GetParam();
        const int k = 1 + below(10);
        const int n = below(11);
        // g_k and g_0 are both set, since there are circuits that run only with them: for k = 3, g
        // is an odd number from 9 to 15. a_n is set as well, so a(x) has degree n exactly, and
        // init stays below 2^k to fit the k cells.
        load(task.entries, Problem{.k = k, .g = (gf2::Poly{1} << k) | 1 | (random() & ((gf2::Poly{1} << k) - 1)),
                                   .n = n, .a = (gf2::Poly{1} << n) | (random() & ((gf2::Poly{1} << n) - 1)),
                                   .init = static_cast<unsigned>(below(1 << k))});
        task.title = names[below(6)];
        // makeEngine takes the entries by reference, so the task is declared first and outlives
        // the engine; the exercise, built on the engine, goes before both.
        const std::unique_ptr<ClockedEngine> engine = makeEngine(*task.circuit, task.entries);
        Exercise exercise(*engine);
        exercise.setOn(true);
        while (!engine->runEnded()) {
            // The number of flips, 0 to 2, is drawn once per press; both may fall on the same
            // cell.
            for (int flips = below(3); flips > 0; --flips)
                exercise.flipCell(1 + below(k));
            engine->press();
            exercise.follow();
            // About one press in six is followed by going back two, the length of a step, so that
            // steps come up again and retakes arise. The count must be above 1 for there to be two
            // presses to take back. The loop still tends to the end: it mostly gains one press a
            // round and now and then loses one.
            if (below(6) == 0 && engine->pressCount() > 1) {
                engine->takeBack();
                engine->takeBack();
                exercise.follow();
            }
        }
        for (int answers = below(3); answers > 0; --answers) {
            // About half of the answers have the engine's own b(x), the others one random term
            // from 1 to x^20, the highest degree that factors of degree 10 can give. The remainder
            // is one random term below x^k, handed over even for a multiplication.
            exercise.giveAnswer(below(2) ? engine->resultTerms() : std::vector<int>{below(21)},
                                std::vector<int>{below(k)});
            // Back by one press and forward again: the run ends anew before the next answer, and
            // follow() is called after each of the two moves.
            engine->takeBack();
            exercise.follow();
            engine->press();
            exercise.follow();
        }
        RunRecord record = RunRecord::of(task, engine->pressCount(), exercise);
        record.program = "1.0.0";
        record.saved = below(2) ? "2026-01-31T23:59:59Z" : "2026-11-02T10:15:30.125-05:30";
        record.student = names[below(6)];
        record.group = names[below(6)];
        // Compared with the exercise before anything is written: if RunRecord::of dropped an
        // attempt, the text would still read back equal to the record.
        ASSERT_EQ(record.checks, exercise.attempts());
        ASSERT_EQ(record.answers, exercise.answers());
        const std::string text = RunRecordFile::write(record);
        // The tab in a name stays; it is no line break.
        EXPECT_EQ(parsed(text), record) << text;
    }
}

INSTANTIATE_TEST_SUITE_P(RunRecord, RecordOfARun, ::testing::ValuesIn(everyCircuit()), circuitName);

// What a student could type into the dialog, or a hand edit put into the
// record, is written on one line and within bounds, and reads back.
TEST(RunRecord, MakesHostileNamesPlain)
{
    RunRecord record = describedRecord();
    record.student = std::string(100000, 'A');
    record.group = " ИКБО\r\n\x1B[31m-01\x7F\xC2\x85 ";
    record.task.title = "Вариант\n07\x01";
    const RunRecord read = parsed(RunRecordFile::write(record));
    EXPECT_EQ(read.student, std::string(RunRecordFile::kMaxNameLength, 'A'));
    // \r, \n and the escape character each become a space, which gives the three in the middle,
    // while the printable [31m stays. The delete character and the two-byte U+0085 at the end
    // become blanks too and are trimmed with the outer ones.
    EXPECT_EQ(read.group, "ИКБО   [31m-01");
    EXPECT_EQ(read.task.title, "Вариант 07");
    // Cut between letters, never inside one.
    record.student = std::string(199, 'a') + "ЖЖ";
    // The limit of 200 counts letters, not bytes: 199 letters and one Ж are kept, 201 bytes in
    // all, and the second Ж is dropped.
    EXPECT_EQ(parsed(RunRecordFile::write(record)).student, std::string(199, 'a') + "Ж");
}

TEST(RunRecord, ReadsWhatEditorsMakeOfIt)
{
    std::string text = kDescribed;
    // Blanks, a comment and a blank line, Windows line ends, a byte-order
    // mark, no line end at the end.
    text.replace(text.find("presses: 10"), 11, "  presses :  10 \r\n# kept\n");
    // Dropping the last character removes the line end after the score. The blank line comes from
    // the replacement above: it stops short of the old line's own \n, which then stands alone
    // after "# kept".
    text = "\xEF\xBB\xBF" + text.substr(0, text.size() - 1);
    EXPECT_EQ(parsed(text), describedRecord());
}

struct Refused {
    const char *name;
    std::string text;
    // The line in the whole record, counted from 1, also for what is refused inside the embedded
    // task; 0 where no line can be named.
    int line;
    const char *reason;
};

// The record of the description with one line replaced, or, for an empty
// `with`, left out.
std::string replaced(const std::string &line, const std::string &with)
{
    std::string text = kDescribed;
    // The line must be in kDescribed as written: otherwise find gives npos and replace throws
    // std::out_of_range. Both arguments may span several lines. Leaving a line out takes its line
    // end along, so the lines below move up by one.
    const std::size_t at = text.find(line + '\n');
    text.replace(at, line.size() + 1, with.empty() ? with : with + '\n');
    return text;
}

class RefusedRecord : public ::testing::TestWithParam<Refused> {};

TEST_P(RefusedRecord, NamesTheLineAndTheReason)
{
    const Refused &refused = GetParam();
    const auto read = RunRecordFile::parse(refused.text, "r.lsc-run");
    ASSERT_TRUE(std::holds_alternative<TaskFileRefusal>(read)) << refused.text;
    const TaskFileRefusal &refusal = std::get<TaskFileRefusal>(read);
    EXPECT_EQ(refusal.line, refused.line);
    EXPECT_EQ(refusal.reason.russian(), refused.reason);
    EXPECT_EQ(refusal.file, "r.lsc-run");
}

// count must be at least 1, as the last line end is cut off: replaced() puts one back. All the
// checks are of step 1, hence retake on each after the first.
std::string manyChecks(std::size_t count)
{
    std::string checks;
    for (std::size_t i = 0; i < count; ++i)
        checks += "check: 1 100 0 100 0" + std::string(i > 0 ? " retake" : "") + '\n';
    return replaced("check: 1 010 0 100 0", checks.substr(0, checks.size() - 1));
}

const Refused kRefused[] = {
    {"empty", "", 0, "это не запись работы: первая строка должна быть «lsc-run 1»"},
    {"a task file", "lsc-task 1\ng: 11\na: 1\n", 1, "это не запись работы: первая строка должна быть «lsc-run 1»"},
    {"another version", replaced("lsc-run 1", "lsc-run 2"), 1,
     "это не запись работы: первая строка должна быть «lsc-run 1»"},
    {"binary", std::string(kDescribed) + std::string("\0\1", 2), 18,
     "нулевой байт: это двоичный файл, а не запись работы"},
    {"not UTF-8", replaced("student: Иванов Пётр", "student: \xC8\xE2\xE0\xED\xEE\xE2"), 4,
     "текст не в кодировке UTF-8"},
    {"too large", std::string(kDescribed) + std::string(RunRecordFile::kMaxSize, '#'), 0,
     "больше 1024 КиБ: это не запись работы"},
    {"no colon", replaced("presses: 10", "presses 10"), 11, "ожидается строка вида «ключ: значение», а не «presses 10»"},
    {"unknown key", replaced("presses: 10", "grade: 5"), 11, "неизвестный ключ «grade»"},
    {"given twice", replaced("presses: 10", "presses: 10\nstudent: Петров"), 12, "ключ «student» уже задан в строке 4"},
    {"control character", replaced("student: Иванов Пётр", "student: Иванов\x1B[2J"), 4,
     "управляющий символ в значении ключа «student»"},
    {"C1 control character", replaced("group: ИКБО-01", "group: ИКБО\xC2\x9B" "01"), 5,
     "управляющий символ в значении ключа «group»"},
    {"name too long", replaced("student: Иванов Пётр", "student: " + std::string(100000, 'A')), 4,
     "student: длиннее 200 знаков"},
    {"no score", replaced("score: 1 2 1", ""), 0, "нет строки «score: …»"},
    {"no task", replaced("task: lsc-task 1\ntask: title: Вариант 07\ntask: circuit: div\ntask: g: x^3 + x + 1\n"
                         "task: a: x^4 + x",
                         ""),
     0, "нет строки «task: …»"},
    {"no version", replaced("program: 1.0.0", "program:"), 2, "program: не указана версия программы"},
    {"time", replaced("saved: 2026-11-02T10:15:30+03:00", "saved: 02.11.2026 10:15"), 3,
     "saved: ожидается время вида 2026-11-02T10:15:30+03:00, а не «02.11.2026 10:15»"},
    {"month 13", replaced("saved: 2026-11-02T10:15:30+03:00", "saved: 2026-13-02T10:15:30Z"), 3,
     "saved: ожидается время вида 2026-11-02T10:15:30+03:00, а не «2026-13-02T10:15:30Z»"},
    {"task refused", replaced("task: g: x^3 + x + 1", "task: g: x^11 + 1"), 9, "task: g: степень 11 больше 10"},
    {"task without a circuit", replaced("task: circuit: div", ""), 6,
     "task: не указана схема: нет строки «circuit: …»"},
    {"presses", replaced("presses: 10", "presses: -1"), 11, "presses: ожидается число от 0 до 200, а не «-1»"},
    {"check of step 0", replaced("check: 2 010 0 010 0", "check: 0 010 0 010 0"), 14,
     "check: ожидается шаг от 1 до 100, а не «0»"},
    {"check of a huge step", replaced("check: 2 010 0 010 0", "check: 99999999999 010 0 010 0"), 14,
     "check: ожидается шаг от 1 до 100, а не «99999999999»"},
    {"check of too few cells", replaced("check: 2 010 0 010 0", "check: 2 01 0 010 0"), 14,
     "check: ожидается 3 бит содержимого ячеек, а не «01»"},
    {"check of a bit 2", replaced("check: 2 010 0 010 0", "check: 2 010 0 010 2"), 14,
     "check: ожидается бит выхода 0 или 1, а не «2»"},
    {"check with a word too many", replaced("check: 2 010 0 010 0", "check: 2 010 0 010 0 again"), 14,
     "check: ожидаются шаг, прогноз ячеек и выхода, ячейки и выход после шага и, у повтора, retake, а не «2 010 0 "
     "010 0 again»"},
    {"too many checks", manyChecks(RunRecordFile::kMaxChecks + 1), 12 + int(RunRecordFile::kMaxChecks),
     "больше 10000 проверок: это не запись работы"},
    {"answer without r(x)", replaced("answer: x; x^2; right right", "answer: x; right"), 16,
     "answer: ожидается «b(x); r(x); right|wrong right|wrong», а не «x; right»"},
    {"answer marked otherwise", replaced("answer: x; x^2; right right", "answer: x; x^2; верно верно"), 16,
     "answer: ожидается «b(x); r(x); right|wrong right|wrong», а не «x; x^2; верно верно»"},
    {"answer not a polynomial", replaced("answer: x; x^2; right right", "answer: x; y; right right"), 16,
     "answer r(x): «y» — не член многочлена вида 1, x или x^3"},
    {"score", replaced("score: 1 2 1", "score: 5 из 5"), 17,
     "score: ожидаются три числа — верных шагов, проверенных шагов и повторов, а не «5 из 5»"},
};

INSTANTIATE_TEST_SUITE_P(RunRecord, RefusedRecord, ::testing::ValuesIn(kRefused),
                         [](const ::testing::TestParamInfo<Refused> &info) {
                             // gtest takes only letters, digits and underscores in a name, so "not
                             // UTF-8" becomes not_UTF_8. Names in the table must still differ
                             // after that. The cast is needed because isalnum is undefined for a
                             // negative char.
                             std::string name = info.param.name;
                             for (char &c : name)
                                 c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                             return name;
                         });

} // namespace

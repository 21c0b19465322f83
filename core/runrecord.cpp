/*
 * Turns a run record into its text and back, refusing bad input with a message and, where one is
 * to blame, a line number. Reading takes two passes: the first cleans the text, checks the first
 * line and files each value under its key; the second interprets the values, the task before the
 * checks and answers, whose shape depends on its cell count and circuit. Writing walks the record
 * in a fixed order of keys and puts free text on one line first, since a stray line break would
 * start a new entry. Both directions share the key table, the header and the marks, so a change
 * there alters what is written and what is accepted at once.
 */
#include "core/runrecord.h"

#include "core/circuitregistry.h"
#include "core/clockedengine.h"
#include "core/entrytext.h"
#include "core/textfile.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <optional>

namespace {

// The values index both kKeys and the reader's entries_, so a new key goes in at the same place in
// both lists, before KeyCount, which gives the size of both arrays.
enum Key { ProgramKey, SavedKey, StudentKey, GroupKey, TaskKey, PressesKey, CheckKey, AnswerKey, ScoreKey, KeyCount };
constexpr std::array<std::string_view, KeyCount> kKeys = {"program", "saved",  "student", "group", "task",
                                                          "presses", "check", "answer",  "score"};
// The keys given once for each check, answer or line of the task.
bool repeated(std::size_t key)
{
    // For every other key a second line is refused.
    return key == TaskKey || key == CheckKey || key == AnswerKey;
}

constexpr std::string_view kRetake = "retake";
constexpr const char *kRight = "right";
// The reader compares these with string_views, so it is the characters that are compared, not the
// pointers.
constexpr const char *kWrong = "wrong";
// Presses may run past the highest step a check can name, but not past twice that limit.
constexpr int kMostPresses = 2 * ClockedEngine::kMaxSteps;

// The source stays untranslated here, with the values in the order of its %1, %2; the context
// matches the one given to LSC_TR_NOOP at each call.
Message recordMessage(const char *source, std::vector<std::string> values = {})
{
    return {.context = "RunRecord", .source = source, .values = std::move(values), .inner = {}};
}

// Gives "lsc-run 1". The reader compares its first line with this whole text, so a record with
// another version number is refused.
std::string header()
{
    return std::string(RunRecordFile::kFormat) + ' ' + std::to_string(RunRecordFile::kVersion);
}

// A control character other than the tab: C0, DEL, or C1 in UTF-8.
bool isControl(std::string_view text, std::size_t i)
{
    // Plain char may be signed, and a byte above 0x7F would then be negative and pass for less
    // than 0x20.
    const auto byte = static_cast<unsigned char>(text[i]);
    if ((byte < 0x20 && byte != '\t') || byte == 0x7F)
        return true;
    // U+0080 to U+009F are encoded as C2 80 to C2 9F. C2 A0, the no-break space, is where
    // printable characters begin, so it is let through.
    return byte == 0xC2 && i + 1 < text.size() && static_cast<unsigned char>(text[i + 1]) < 0xA0;
}

// The number of letters of UTF-8 text: its bytes that start one.
std::size_t letters(std::string_view text)
{
    // Continuation bytes have the form 10xxxxxx and are not counted: "Пётр" is 8 bytes and 4
    // letters. A combining mark counts as a letter of its own.
    return static_cast<std::size_t>(
        std::count_if(text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

// The text on one line, each control character a blank, trimmed, and at
// most `most` letters long.
std::string plain(std::string_view text, std::size_t most)
{
    std::string line;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (isControl(text, i)) {
            line += ' ';
            // A C1 control takes two bytes; both must go, or the second would stay behind as a
            // stray continuation byte and spoil the UTF-8.
            if (static_cast<unsigned char>(text[i]) == 0xC2)
                ++i;
        } else {
            line += text[i];
        }
    }
    // kept is a view into the local line, hence the copy made on return.
    std::string_view kept = TextFile::trimmed(line);
    std::size_t seen = 0;
    for (std::size_t i = 0; i < kept.size(); ++i) {
        // The cut falls on the first byte of letter number most + 1, so no letter is split. The
        // second trim drops a blank the cut may expose: "ab cd" cut to 3 letters is "ab " and then
        // "ab". Left in, that blank would be lost on reading, which trims values.
        if ((static_cast<unsigned char>(kept[i]) & 0xC0) != 0x80 && ++seen > most) {
            kept = TextFile::trimmed(kept.substr(0, i));
            break;
        }
    }
    return std::string(kept);
}

// The words are views into text, which must outlive them. A run of blanks separates like a single
// one, so there are no empty words, and blank text gives an empty list.
std::vector<std::string_view> words(std::string_view text)
{
    std::vector<std::string_view> found;
    std::size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && (text[i] == ' ' || text[i] == '\t'))
            ++i;
        const std::size_t start = i;
        while (i < text.size() && text[i] != ' ' && text[i] != '\t')
            ++i;
        // i equals start only when the text ended in blanks.
        if (i > start)
            found.push_back(text.substr(start, i - start));
    }
    return found;
}

// A number of at most six digits, and nothing else.
std::optional<int> number(std::string_view text)
{
    int value = 0;
    const auto digit = [](char c) { return c >= '0' && c <= '9'; };
    // Six digits reach 999999 at most, which fits an int, so the conversion below cannot fail and
    // its result is not looked at. A sign or a blank is refused; leading zeros are accepted, "007"
    // being 7.
    if (text.empty() || text.size() > 6 || !std::all_of(text.begin(), text.end(), digit))
        return std::nullopt;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

// "2026-11-02T10:15:30", a fraction of the second, then "Z" or "+03:00".
bool isTime(std::string_view text)
{
    // The length is tested before substr, so a text that ends early gives false instead of an
    // exception.
    const auto digits = [&](std::size_t at, std::size_t count, int least, int most) {
        if (at + count > text.size())
            return false;
        const std::optional<int> value = number(text.substr(at, count));
        return value && *value >= least && *value <= most;
    };
    // Past the end this is false, which lets the tests below probe any position without a length
    // check of their own.
    const auto is = [&](std::size_t at, char c) { return at < text.size() && text[at] == c; };
    // Each field has a fixed place and range; 60 seconds are allowed for a leap second.
    if (!(digits(0, 4, 0, 9999) && is(4, '-') && digits(5, 2, 1, 12) && is(7, '-') && digits(8, 2, 1, 31)
          && is(10, 'T') && digits(11, 2, 0, 23) && is(13, ':') && digits(14, 2, 0, 59) && is(16, ':')
          && digits(17, 2, 0, 60)))
        return false;
    // The date and time take exactly 19 characters, 0 to 18. In "2026-11-02T10:15:30+03:00" the
    // sign is at 19, the second colon of the offset's form at 22, and the text ends at 25.
    std::size_t at = 19;
    if (is(at, '.')) {
        const std::size_t start = ++at;
        // At most nine digits are consumed; a tenth would then stand where the zone is expected
        // and be refused.
        while (at < text.size() && at - start < 9 && text[at] >= '0' && text[at] <= '9')
            ++at;
        // A point needs at least one digit after it.
        if (at == start)
            return false;
    }
    if (is(at, 'Z'))
        return at + 1 == text.size();
    // The last test refuses anything after the offset. A time with no zone at all fails here too.
    return (is(at, '+') || is(at, '-')) && digits(at + 1, 2, 0, 23) && is(at + 3, ':') && digits(at + 4, 2, 0, 59)
           && at + 6 == text.size();
}

// Cell 1 comes first, as cells() reads it back: {0, 1, 1} gives "011".
std::string bits(const std::vector<int> &cells)
{
    std::string text;
    for (int bit : cells)
        text += bit != 0 ? '1' : '0';
    return text;
}

const char *mark(bool right)
{
    return right ? kRight : kWrong;
}

// A value as the record gives it, with the number of its line.
struct Entry {
    int line;
    // A view into the text given to parse(), not a copy, so that text must live as long as the
    // entries.
    std::string_view value;
};

// Good for one parse: entries_ and record_ are filled and never cleared, so a second text would
// meet the keys of the first. take() only sorts lines by key, which lets keys come in any order in
// the file; record() then gives them meaning.
class Reader {
public:
    explicit Reader(const std::string &file)
        : file_(file)
    {
    }

    std::variant<RunRecord, TaskFileRefusal> parse(std::string_view text)
    {
        if (text.size() > RunRecordFile::kMaxSize)
            return refuse(0, recordMessage(LSC_TR_NOOP("RunRecord", "больше %1 КиБ: это не запись работы"),
                                           {std::to_string(RunRecordFile::kMaxSize / 1024)}));
        // Must precede the comparison with the header, which a mark at the start would defeat.
        text = TextFile::withoutByteOrderMark(text);
        // A zero byte is valid UTF-8, so the next check would not catch it.
        if (const std::size_t zero = text.find('\0'); zero != std::string_view::npos)
            return refuse(TextFile::lineAt(text, zero),
                          recordMessage(LSC_TR_NOOP("RunRecord",
                                                    "нулевой байт: это двоичный файл, а не запись работы")));
        if (const std::size_t bad = TextFile::firstInvalidUtf8(text); bad != std::string_view::npos)
            return refuse(TextFile::lineAt(text, bad),
                          recordMessage(LSC_TR_NOOP("RunRecord", "текст не в кодировке UTF-8")));
        const std::vector<std::string_view> lines = TextFile::lines(text);
        // Emptiness is tested first because front() needs a line.
        if (lines.empty() || TextFile::trimmed(lines.front()) != header())
            return refuse(lines.empty() ? 0 : 1,
                          recordMessage(LSC_TR_NOOP("RunRecord",
                                                    "это не запись работы: первая строка должна быть «%1»"),
                                        {header()}));
        for (std::size_t i = 1; i < lines.size(); ++i) {
            const int number = static_cast<int>(i) + 1;
            const std::string_view line = TextFile::trimmed(lines[i]);
            // Only a '#' that opens the line makes a comment; one inside a value belongs to the
            // value.
            if (line.empty() || line.starts_with('#'))
                continue;
            if (std::optional<Message> wrong = take(number, line))
                return refuse(number, *wrong);
        }
        return record();
    }

private:
    // Files one line under its key and returns what is wrong with it, if anything; the caller adds
    // the line number.
    std::optional<Message> take(int number, std::string_view line)
    {
        // The first colon splits, so "task: title: Вариант 07" has the key "task" and the value
        // "title: Вариант 07", and the colons of a time stay in its value.
        const std::size_t colon = line.find(':');
        if (colon == std::string_view::npos)
            return recordMessage(LSC_TR_NOOP("RunRecord", "ожидается строка вида «ключ: значение», а не «%1»"),
                                 {visiblePart(line)});
        const std::string_view key = TextFile::trimmed(line.substr(0, colon));
        const std::string_view value = TextFile::trimmed(line.substr(colon + 1));
        const auto known = std::find(kKeys.begin(), kKeys.end(), key);
        if (known == kKeys.end())
            return recordMessage(LSC_TR_NOOP("RunRecord", "неизвестный ключ «%1»"), {visiblePart(key)});
        for (std::size_t i = 0; i < value.size(); ++i) {
            if (isControl(value, i))
                return recordMessage(LSC_TR_NOOP("RunRecord", "управляющий символ в значении ключа «%1»"),
                                     {visiblePart(key)});
        }
        // The position in kKeys is the Key itself, as both have the same order.
        const auto index = static_cast<std::size_t>(known - kKeys.begin());
        std::vector<Entry> &entries = entries_[index];
        if (!repeated(index) && !entries.empty())
            return recordMessage(LSC_TR_NOOP("RunRecord", "ключ «%1» уже задан в строке %2"),
                                 {visiblePart(key), std::to_string(entries.front().line)});
        // Tested before the entry is added, so check number kMaxChecks is still taken and the next
        // one is refused. The answers below work the same way.
        if (index == CheckKey && entries.size() == RunRecordFile::kMaxChecks)
            return recordMessage(LSC_TR_NOOP("RunRecord", "больше %1 проверок: это не запись работы"),
                                 {std::to_string(RunRecordFile::kMaxChecks)});
        if (index == AnswerKey && entries.size() == RunRecordFile::kMaxAnswers)
            return recordMessage(LSC_TR_NOOP("RunRecord", "больше %1 ответов: это не запись работы"),
                                 {std::to_string(RunRecordFile::kMaxAnswers)});
        entries.push_back({.line = number, .value = value});
        return std::nullopt;
    }

    // The entries checked once all are read, since the checks and the
    // answers depend on the task.
    std::variant<RunRecord, TaskFileRefusal> record()
    {
        // From here on front() may be called for these five keys. Checks and answers are not among
        // them: a run without either is a valid record.
        for (const std::size_t key : {ProgramKey, SavedKey, TaskKey, PressesKey, ScoreKey}) {
            if (entries_[key].empty())
                return refuse(0, recordMessage(LSC_TR_NOOP("RunRecord", "нет строки «%1: …»"),
                                               {std::string(kKeys[key])}));
        }
        for (const std::size_t key : {ProgramKey, StudentKey, GroupKey}) {
            if (!entries_[key].empty() && letters(entries_[key].front().value) > RunRecordFile::kMaxNameLength)
                return refuse(entries_[key].front().line,
                              recordMessage(LSC_TR_NOOP("RunRecord", "%1: длиннее %2 знаков"),
                                            {std::string(kKeys[key]), std::to_string(RunRecordFile::kMaxNameLength)}));
        }
        record_.program = entries_[ProgramKey].front().value;
        // "program:" with nothing after it passes the test for presence and is caught here.
        if (record_.program.empty())
            return refuse(entries_[ProgramKey].front().line,
                          recordMessage(LSC_TR_NOOP("RunRecord", "program: не указана версия программы")));
        record_.student = value(StudentKey);
        record_.group = value(GroupKey);
        const Entry &saved = entries_[SavedKey].front();
        if (!isTime(saved.value))
            return refuse(saved.line, recordMessage(LSC_TR_NOOP("RunRecord",
                                                                "saved: ожидается время вида 2026-11-02T10:15:30+03:00, "
                                                                "а не «%1»"),
                                                    {visiblePart(saved.value)}));
        record_.saved = saved.value;

        // Must come before the checks and answers: cells() needs the task's k, and readAnswer()
        // dereferences its circuit.
        if (std::optional<TaskFileRefusal> refusal = readTask())
            return *refusal;
        const Entry &presses = entries_[PressesKey].front();
        const std::optional<int> pressCount = number(presses.value);
        if (!pressCount || *pressCount > kMostPresses)
            return refuse(presses.line, recordMessage(LSC_TR_NOOP("RunRecord", "presses: ожидается число от 0 до %1, а "
                                                                               "не «%2»"),
                                                      {std::to_string(kMostPresses), visiblePart(presses.value)}));
        record_.presses = *pressCount;
        // Entries keep the order of the file, which becomes the order of the checks; for answers
        // it also decides which are retakes.
        for (const Entry &entry : entries_[CheckKey]) {
            if (std::optional<Message> wrong = readCheck(entry.value))
                return refuse(entry.line, *wrong);
        }
        for (const Entry &entry : entries_[AnswerKey]) {
            if (std::optional<Message> wrong = readAnswer(entry.value))
                return refuse(entry.line, *wrong);
        }
        const Entry &score = entries_[ScoreKey].front();
        const std::vector<std::string_view> counts = words(score.value);
        std::array<std::optional<int>, 3> read;
        // With any other count of words the loop does not run, the three stay empty, and the test
        // below refuses the line as it does a bad number.
        for (std::size_t i = 0; i < read.size() && counts.size() == read.size(); ++i)
            read[i] = number(counts[i]);
        if (std::any_of(read.begin(), read.end(), [](const std::optional<int> &n) { return !n; }))
            return refuse(score.line, recordMessage(LSC_TR_NOOP("RunRecord", "score: ожидаются три числа — верных "
                                                                             "шагов, проверенных шагов и повторов, а "
                                                                             "не «%1»"),
                                                    {visiblePart(score.value)}));
        // Taken as the record claims it; nothing here compares it with the checks.
        record_.score = {.right = *read[0], .predicted = *read[1], .retakes = *read[2]};
        return record_;
    }

    // A key left out and a key with an empty value both give an empty string.
    std::string value(std::size_t key) const
    {
        return entries_[key].empty() ? std::string() : std::string(entries_[key].front().value);
    }

    // The task lines read as the task file they are, which must name its
    // circuit; a line it refuses is named by its line in the record.
    std::optional<TaskFileRefusal> readTask()
    {
        const std::vector<Entry> &lines = entries_[TaskKey];
        std::string text;
        // Each entry becomes exactly one line, so line n of this text is lines[n - 1].
        for (const Entry &line : lines)
            text += std::string(line.value) + '\n';
        const std::variant<Task, TaskFileRefusal> task = TaskFile::parse(text, file_);
        if (const auto *refusal = std::get_if<TaskFileRefusal>(&task)) {
            const int line =
                refusal->line > 0 ? lines[static_cast<std::size_t>(refusal->line - 1)].line : lines.front().line;
            return refuse(line, keyedRefusal("task", refusal->reason));
        }
        record_.task = std::get<Task>(task);
        // A task file may parse without a circuit, but a record needs one.
        if (!record_.task.circuit)
            return refuse(lines.front().line,
                          keyedRefusal("task", recordMessage(LSC_TR_NOOP("RunRecord", "не указана схема: нет строки "
                                                                                      "«circuit: …»"))));
        return std::nullopt;
    }

    std::optional<Message> cells(std::string_view text, std::vector<int> &into) const
    {
        // k is the number of cells of the task already read; the field must have just that many
        // bits. They are appended, so into must come in empty.
        const int k = record_.task.entries.k;
        if (static_cast<int>(text.size()) != k
            || !std::all_of(text.begin(), text.end(), [](char c) { return c == '0' || c == '1'; }))
            return recordMessage(LSC_TR_NOOP("RunRecord", "check: ожидается %1 бит содержимого ячеек, а не «%2»"),
                                 {std::to_string(k), visiblePart(text)});
        for (char c : text)
            into.push_back(c - '0');
        return std::nullopt;
    }

    static std::optional<Message> output(std::string_view text, int &into)
    {
        if (text != "0" && text != "1")
            return recordMessage(LSC_TR_NOOP("RunRecord", "check: ожидается бит выхода 0 или 1, а не «%1»"),
                                 {visiblePart(text)});
        into = text[0] - '0';
        return std::nullopt;
    }

    std::optional<Message> readCheck(std::string_view value)
    {
        const std::vector<std::string_view> fields = words(value);
        // A sixth field is accepted only if it is "retake".
        if (fields.size() != 5 && !(fields.size() == 6 && fields[5] == kRetake))
            return recordMessage(LSC_TR_NOOP("RunRecord",
                                             "check: ожидаются шаг, прогноз ячеек и выхода, ячейки и выход после "
                                             "шага и, у повтора, retake, а не «%1»"),
                                 {visiblePart(value)});
        const std::optional<int> step = number(fields[0]);
        if (!step || *step < 1 || *step > ClockedEngine::kMaxSteps)
            return recordMessage(LSC_TR_NOOP("RunRecord", "check: ожидается шаг от 1 до %1, а не «%2»"),
                                 {std::to_string(ClockedEngine::kMaxSteps), visiblePart(fields[0])});
        // Here the retake is taken from the word in the line, not worked out from earlier checks.
        Exercise::Check check{.step = *step, .predicted = {}, .made = {}, .retake = fields.size() == 6};
        // A braced list is evaluated from left to right, and all four fields are read before the
        // loop starts, so the error reported is the leftmost. The check joins the record only if
        // none is wrong.
        for (std::optional<Message> wrong :
             {cells(fields[1], check.predicted.cells), output(fields[2], check.predicted.output),
              cells(fields[3], check.made.cells), output(fields[4], check.made.output)}) {
            if (wrong)
                return wrong;
        }
        record_.checks.push_back(std::move(check));
        return std::nullopt;
    }

    std::optional<Message> readAnswer(std::string_view value)
    {
        // readTask() has made sure that the circuit is set.
        const bool remainder = CircuitRegistry::of(*record_.task.circuit).leavesRemainder();
        std::vector<std::string_view> fields;
        // Splits at each semicolon: "x + 1; x^2; right wrong" gives "x + 1", "x^2" and "right
        // wrong". The last field holds the marks, one for each polynomial.
        for (std::size_t start = 0;;) {
            const std::size_t end = value.find(';', start);
            fields.push_back(TextFile::trimmed(value.substr(start, end == std::string_view::npos ? end : end - start)));
            if (end == std::string_view::npos)
                break;
            start = end + 1;
        }
        const std::vector<std::string_view> marks = fields.empty() ? fields : words(fields.back());
        const std::size_t polynomials = remainder ? 2 : 1;
        const bool marked = std::all_of(marks.begin(), marks.end(),
                                        [](std::string_view m) { return m == kRight || m == kWrong; });
        // A circuit with a remainder needs 3 fields and 2 marks, another 2 fields and 1 mark. The
        // count of marks must be tested apart, since all_of is true for an empty list, and it
        // guards the indexing below.
        if (fields.size() != polynomials + 1 || marks.size() != polynomials || !marked)
            return remainder ? recordMessage(LSC_TR_NOOP("RunRecord", "answer: ожидается «b(x); r(x); right|wrong "
                                                                      "right|wrong», а не «%1»"),
                                             {visiblePart(value)})
                             : recordMessage(LSC_TR_NOOP("RunRecord", "answer: ожидается «b(x); right|wrong», а не "
                                                                      "«%1»"),
                                             {visiblePart(value)});
        // Without a remainder its mark counts as right and marks[1], which does not exist, is not
        // touched. Every answer after the first is a retake, so the text needs no word for it.
        Exercise::Answer answer{.product = {}, .remainder = {}, .productRight = marks[0] == kRight,
                                .remainderRight = !remainder || marks[1] == kRight, .retake = !record_.answers.empty()};
        // Pairs the name shown in a message with the place the terms go; the second pair is used
        // only where there is a remainder.
        const std::array<std::pair<const char *, std::vector<int> *>, 2> read = {
            {{"answer b(x)", &answer.product}, {"answer r(x)", &answer.remainder}}};
        for (std::size_t i = 0; i < polynomials; ++i) {
            ResultParse parse = parseResult(fields[i]);
            if (parse.error)
                return keyedRefusal(read[i].first, *parse.error);
            *read[i].second = std::move(parse.terms);
        }
        record_.answers.push_back(std::move(answer));
        return std::nullopt;
    }

    TaskFileRefusal refuse(int line, Message why) const
    {
        return {.file = file_, .line = line, .reason = std::move(why)};
    }

    // A reference, so the name must outlive the reader.
    const std::string &file_;
    // One list for each Key, in the order of the file.
    std::array<std::vector<Entry>, KeyCount> entries_;
    RunRecord record_;
};

} // namespace

RunRecord RunRecord::of(const Task &task, int presses, const Exercise &exercise)
{
    RunRecord record;
    record.task = task;
    record.presses = presses;
    record.checks = exercise.attempts();
    record.answers = exercise.answers();
    // Taken from the same exercise as the checks and answers above, so the score and the lists
    // describe one state of it.
    record.score = {
        .right = exercise.rightSteps(), .predicted = exercise.predictedSteps(), .retakes = exercise.retakes()};
    return record;
}

namespace RunRecordFile {

std::variant<RunRecord, TaskFileRefusal> parse(std::string_view text, const std::string &file)
{
    // The reader lasts only for this expression, within which both text and file are alive, as its
    // views and its reference require.
    return Reader(file).parse(text);
}

std::string write(const RunRecord &record)
{
    std::string text = header() + '\n';
    // Writes the value as it stands, so it must already be free of line breaks.
    const auto line = [&](std::string_view key, const std::string &value) {
        text += std::string(key) + ": " + value + '\n';
    };
    line(kKeys[ProgramKey], plain(record.program, kMaxNameLength));
    line(kKeys[SavedKey], record.saved);
    // An empty name gets no line; the reader turns the missing line back into an empty string.
    for (const Key key : {StudentKey, GroupKey}) {
        if (const std::string name = plain(key == StudentKey ? record.student : record.group, kMaxNameLength);
            !name.empty())
            line(kKeys[key], name);
    }
    // A copy, so the caller's record keeps its title. The title is free text, and a line break in
    // it would split it into two lines of the task.
    Task task = record.task;
    task.title = plain(task.title, TaskFile::kMaxSize);
    // Needs a name of its own: lines() returns views into it, and they must stay valid through the
    // loop.
    const std::string taskText = TaskFile::write(task);
    for (const std::string_view taskLine : TextFile::lines(taskText))
        line(kKeys[TaskKey], std::string(taskLine));
    line(kKeys[PressesKey], std::to_string(record.presses));
    for (const Exercise::Check &check : record.checks) {
        // Step 1, predicted cells 0, 1, 0 with output 0, made cells 0, 1, 1 with output 0 gives "1
        // 010 0 011 0".
        line(kKeys[CheckKey], std::to_string(check.step) + ' ' + bits(check.predicted.cells) + ' '
                                  + std::to_string(check.predicted.output) + ' ' + bits(check.made.cells) + ' '
                                  + std::to_string(check.made.output) + (check.retake ? " retake" : ""));
    }
    // The circuit is optional in a task, so it is tested before it is dereferenced.
    const bool remainder = record.task.circuit && CircuitRegistry::of(*record.task.circuit).leavesRemainder();
    for (const Exercise::Answer &answer : record.answers) {
        // Polynomials first, then all the marks in one last field, as readAnswer() expects: "b(x);
        // r(x); right wrong", or "b(x); right" without a remainder.
        std::string value = formatPolynomial(answer.product) + "; ";
        if (remainder)
            value += formatPolynomial(answer.remainder) + "; ";
        value += mark(answer.productRight);
        if (remainder)
            value += std::string(" ") + mark(answer.remainderRight);
        line(kKeys[AnswerKey], value);
    }
    // Right, predicted, retakes: record() tells the three numbers apart by this order alone.
    line(kKeys[ScoreKey], std::to_string(record.score.right) + ' ' + std::to_string(record.score.predicted) + ' '
                              + std::to_string(record.score.retakes));
    return text;
}

} // namespace RunRecordFile

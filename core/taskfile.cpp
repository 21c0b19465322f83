/*
 * Turns the text of a task file into a Task or into a refusal that names the line at fault, and a
 * Task back into text. Both read() and parse() hand the text to a Reader, which checks it as a
 * whole, then its first line, then takes the keyed lines one by one. Checks that need several keys
 * wait until the last line, since the keys may come in any order. The first fault ends the
 * reading, and refuse() wraps its Message in a TaskFileRefusal.
 */
#include "core/taskfile.h"

#include "core/circuitregistry.h"
#include "core/entrytext.h"
#include "core/textfile.h"

#include <algorithm>
#include <array>
#include <vector>

namespace {

using TextFile::firstInvalidUtf8;
using TextFile::lineAt;
using TextFile::oneLine;
using TextFile::trimmed;
using TextFile::withoutByteOrderMark;

// The enumerators index both kKeys and entries_, so their order must match the names in kKeys:
// "init" at position 3 is InitKey. KeyCount stays last, as it sizes both arrays.
enum Key { CircuitKey, GKey, AKey, InitKey, TitleKey, KeyCount };
constexpr std::array<std::string_view, KeyCount> kKeys = {"circuit", "g", "a", "init", "title"};

// A value as the file gives it, with the number of its line.
struct Entry {
    int line;
    std::string_view value;
};

constexpr const char *kContext = "TaskFile";

Message fileMessage(const char *source, std::vector<std::string> values = {})
{
    return {.context = kContext, .source = source, .values = std::move(values), .inner = {}};
}

std::string header()
{
    return std::string(TaskFile::kFormat) + ' ' + std::to_string(TaskFile::kVersion);
}

Message tooLarge()
{
    return fileMessage(LSC_TR_NOOP("TaskFile", "файл больше %1 КиБ: это не задание"),
                       {std::to_string(TaskFile::kMaxSize / 1024)});
}

// Reads one text: entries_ and task_ fill up during parse() and are not reset, so a second text
// needs a Reader of its own.
class Reader {
public:
    explicit Reader(const std::string &file)
        : file_(file)
    {
    }

    std::variant<Task, TaskFileRefusal> parse(std::string_view text)
    {
        if (text.size() > TaskFile::kMaxSize)
            return refuse(0, tooLarge());
        text = withoutByteOrderMark(text);
        // A zero byte is valid UTF-8, so the encoding check below does not cover it.
        if (const std::size_t zero = text.find('\0'); zero != std::string_view::npos)
            return refuse(lineAt(text, zero),
                          fileMessage(LSC_TR_NOOP("TaskFile", "нулевой байт: это двоичный файл, а не задание")));
        if (const std::size_t bad = firstInvalidUtf8(text); bad != std::string_view::npos)
            return refuse(lineAt(text, bad), fileMessage(LSC_TR_NOOP("TaskFile", "текст не в кодировке UTF-8")));

        const std::vector<std::string_view> lines = TextFile::lines(text);
        if (lines.empty())
            return refuse(0, fileMessage(LSC_TR_NOOP("TaskFile", "файл пуст, а первая строка задания — «%1»"),
                                         {header()}));
        // The header must be the very first line: comments and blank lines are skipped only from
        // the second line on.
        if (std::optional<Message> wrong = checkHeader(trimmed(lines.front())))
            return refuse(1, *wrong);

        for (std::size_t i = 1; i < lines.size(); ++i) {
            const int number = static_cast<int>(i) + 1;
            const std::string_view line = trimmed(lines[i]);
            if (line.empty() || line.starts_with('#'))
                continue;
            if (std::optional<Message> wrong = take(number, line))
                return refuse(number, *wrong);
        }
        return task();
    }

private:
    static std::optional<Message> checkHeader(std::string_view line)
    {
        const Message notATask = fileMessage(LSC_TR_NOOP("TaskFile",
                                                         "это не файл задания: первая строка должна быть «%1»"),
                                             {header()});
        if (!line.starts_with(TaskFile::kFormat))
            return notATask;
        const std::string_view rest = line.substr(TaskFile::kFormat.size());
        const std::string_view version = trimmed(rest);
        if (version.empty())
            return fileMessage(LSC_TR_NOOP("TaskFile", "не указана версия формата: первая строка должна быть «%1»"),
                               {header()});
        // The line comes in trimmed, so rest differs from version only by the blanks after the
        // format name. "lsc-task1" gives "1" for both and is no header; "lsc-task 1" gives " 1"
        // and "1" and goes on.
        if (rest.size() == version.size())
            return notATask;
        // Compared as text, so "01" is refused as well as "2".
        if (version != std::to_string(TaskFile::kVersion))
            return fileMessage(LSC_TR_NOOP("TaskFile",
                                           "версия формата «%1» неизвестна: программа читает задания версии %2"),
                          {visiblePart(version), std::to_string(TaskFile::kVersion)});
        return std::nullopt;
    }

    // One line "key: value"; the values of the polynomials and the circuit
    // are checked at once, those that depend on others at the end.
    std::optional<Message> take(int number, std::string_view line)
    {
        // Only the first colon splits, so a title may hold colons itself: "title: Тема: сдвиг"
        // gives the value "Тема: сдвиг".
        const std::size_t colon = line.find(':');
        if (colon == std::string_view::npos)
            return fileMessage(LSC_TR_NOOP("TaskFile", "ожидается строка вида «ключ: значение», а не «%1»"),
                               {visiblePart(line)});
        const std::string_view key = trimmed(line.substr(0, colon));
        const std::string_view value = trimmed(line.substr(colon + 1));
        const auto known = std::find(kKeys.begin(), kKeys.end(), key);
        if (known == kKeys.end())
            return fileMessage(LSC_TR_NOOP("TaskFile", "неизвестный ключ «%1»: ожидаются circuit, g, a, init и title"),
                               {visiblePart(key)});
        std::optional<Entry> &entry = entries_[static_cast<std::size_t>(known - kKeys.begin())];
        // A key counts as given even with an empty value, so a second "title:" is refused after an
        // empty first one.
        if (entry)
            return fileMessage(LSC_TR_NOOP("TaskFile", "ключ «%1» уже задан в строке %2"),
                               {std::string(key), std::to_string(entry->line)});
        entry = Entry{.line = number, .value = value};

        SharedState &state = task_.entries;
        switch (known - kKeys.begin()) {
        case CircuitKey: {
            const CircuitDescription *circuit = CircuitRegistry::byTraceName(value);
            if (circuit == nullptr)
                return unknownCircuit(value);
            task_.circuit = circuit->id;
            break;
        }
        case GKey:
            return readPolynomial("g", value, state.k, state.g);
        case AKey:
            return readPolynomial("a", value, state.n, state.a);
        case TitleKey:
            task_.title = value;
            break;
        // The init value waits in entries_ for task(): its bits are those of cells 1..k, and the
        // line that gives k may come later.
        default:
            break;
        }
        return std::nullopt;
    }

    // Writes the degree and the coefficients only once the value has parsed; on a refusal both
    // keep their former values.
    static std::optional<Message> readPolynomial(const char *key, std::string_view value, int &degree,
                                                     SharedState::Coefficients &coefficients)
    {
        const PolynomialParse parse = parsePolynomial(value);
        if (parse.error)
            return keyedRefusal(key, *parse.error);
        degree = parse.polynomial.degree;
        coefficients = parse.polynomial.coefficients;
        return std::nullopt;
    }

    // "circuit: ожидается mul1, mul2 или div, а не ...", as the registry
    // names them.
    static Message unknownCircuit(std::string_view value)
    {
        const auto circuits = CircuitRegistry::all();
        std::string names;
        for (std::size_t i = 0; i + 1 < circuits.size(); ++i)
            names += std::string(i == 0 ? "" : ", ") + circuits[i].traceName;
        return fileMessage(LSC_TR_NOOP("TaskFile", "circuit: ожидается %1 или %2, а не «%3»"),
                      {names, circuits.back().traceName, visiblePart(value)});
    }

    // Runs after the last line, for the checks that span several keys. Both polynomials must be
    // present before a circuit is asked, since refusal() is given the entries as a whole. The
    // initial contents come last, read into entries that already hold the k from g.
    std::variant<Task, TaskFileRefusal> task()
    {
        if (!entries_[GKey])
            return refuse(0, fileMessage(LSC_TR_NOOP("TaskFile", "нет строки «g: …»: не задан многочлен g(x)")));
        if (!entries_[AKey])
            return refuse(0, fileMessage(LSC_TR_NOOP("TaskFile", "нет строки «a: …»: не задан многочлен a(x)")));
        // A circuit's refusal is reported at the line of g, even where a "circuit" line chose that
        // circuit.
        if (std::optional<Message> refusal = circuitRefusal())
            return refuse(entries_[GKey]->line, keyedRefusal("g", *refusal));
        if (entries_[InitKey]) {
            if (std::optional<Message> refusal = parseInitialCells(entries_[InitKey]->value, task_.entries))
                return refuse(entries_[InitKey]->line, keyedRefusal("init", *refusal));
        }
        return task_;
    }

    // The refusal of the circuit the task names; without one, a g(x) that
    // no circuit runs on is refused as the first circuit refuses it.
    std::optional<Message> circuitRefusal() const
    {
        if (task_.circuit)
            return CircuitRegistry::of(*task_.circuit).refusal(task_.entries);
        std::optional<Message> first;
        // One circuit that accepts the entries is enough; the first refusal stands only when no
        // circuit accepts them.
        for (const CircuitDescription &circuit : CircuitRegistry::all()) {
            std::optional<Message> refusal = circuit.refusal(task_.entries);
            if (!refusal)
                return std::nullopt;
            if (!first)
                first = std::move(refusal);
        }
        return first;
    }

    // Copies the file name, so the refusal may outlive the Reader and the string it refers to.
    TaskFileRefusal refuse(int line, Message why) const
    {
        return {.file = file_, .line = line, .reason = std::move(why)};
    }

    // Held by reference: the caller's string must live as long as the Reader.
    const std::string &file_;
    std::array<std::optional<Entry>, KeyCount> entries_;
    Task task_;
};

} // namespace

Message TaskFileRefusal::message() const
{
    const std::string shown = visiblePart(file, kQuotedPathLength);
    // Each pattern has one placeholder more than the values given here; the reason is added below
    // as the inner message.
    Message where = line > 0 ? fileMessage(LSC_TR_NOOP("TaskFile", "«%1», строка %2: %3"), {shown, std::to_string(line)})
                             : fileMessage(LSC_TR_NOOP("TaskFile", "«%1»: %2"), {shown});
    where.inner.push_back(reason);
    return where;
}

namespace TaskFile {

std::variant<Task, TaskFileRefusal> read(const std::string &path)
{
    std::variant<std::string, Message> text = TextFile::read(path, kMaxSize, tooLarge());
    if (auto *failure = std::get_if<Message>(&text))
        return TaskFileRefusal{.file = path, .line = 0, .reason = std::move(*failure)};
    // The variant keeps the text alive through this call, which the entries of the Reader need:
    // their values are views into it.
    return Reader(path).parse(std::get<std::string>(text));
}

std::variant<Task, TaskFileRefusal> parse(std::string_view text, const std::string &file)
{
    return Reader(file).parse(text);
}

std::string write(const Task &task)
{
    std::string text = header() + '\n';
    // A line break left in the title would start a new line, which parse() would read as a key of
    // its own.
    if (const std::string title = oneLine(task.title); !title.empty())
        text += "title: " + title + '\n';
    if (task.circuit)
        text += std::string("circuit: ") + CircuitRegistry::of(*task.circuit).traceName + '\n';
    const SharedState &entries = task.entries;
    text += "g: " + polynomialText(entries.k, entries.g) + '\n';
    text += "a: " + polynomialText(entries.n, entries.a) + '\n';
    // Entry i-1 holds cell i, so the first k entries are the cells in use: for k = 3, entries 0 to
    // 2. Contents that are all zero need no init line, since a new Task starts with them.
    const bool contents = std::any_of(entries.initialCells.begin(), entries.initialCells.begin() + entries.k,
                                      [](int cell) { return cell != 0; });
    if (contents)
        text += "init: " + initialCellsText(entries) + '\n';
    return text;
}

} // namespace TaskFile

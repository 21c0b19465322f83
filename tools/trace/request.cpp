/*
 * Turns the parsed command line into a request for a run of one circuit, a request for a group's
 * variants, or a message that refuses it. readRequest picks the kind by the presence of --variants
 * or --roster, and each kind refuses the options that belong only to the other. A run takes its
 * circuit and state from a task file or from options, and only then settles the format and the
 * viewed cell. The first refusal ends the reading, so the order of the checks decides which
 * mistake the user is told of.
 */
#include "request.h"

#include "commandline.h"
#include "core/circuitregistry.h"
#include "core/entrytext.h"
#include "core/message.h"
#include "core/taskfile.h"
#include "language/language.h"

#include <QtGlobal>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <limits>
#include <optional>
#include <span>
#include <string_view>
#include <utility>

namespace {

// What a run of one circuit takes, and what only a group's variants take.
constexpr const char *kRunOptions[] = {"g", "a", "init", "task", "format", "cell"};
// --variants and --roster are not listed, since readRequest has already branched on them when it
// walks this list. --circuit is in neither list because both kinds of request read it.
constexpr const char *kVariantOptions[] = {"seed", "k", "n", "out"};

// A message of the core, in the trace's language.
std::string shown(const Message &message)
{
    return Language::text(message).toStdString();
}

// One of the trace's own, marked QT_TRANSLATE_NOOP("TraceRequest", ...),
// with the values in place of %1, %2, ...
std::string said(const char *source, std::vector<std::string> values = {})
{
    // QT_TRANSLATE_NOOP only marks a text for extraction and yields it unchanged; the lookup
    // happens here. The context must therefore stay the same string as in the macros, or the
    // translations are not found.
    return shown({.context = "TraceRequest", .source = source, .values = std::move(values), .inner = {}});
}

// A whole number written in digits alone, in [least, most]; nothing for
// any other text.
std::optional<std::uint64_t> wholeNumber(const std::string &text, std::uint64_t least, std::uint64_t most)
{
    // No option takes more than ten digits, and so many cannot overflow.
    if (text.empty() || text.size() > 10 || text.find_first_not_of("0123456789") != std::string::npos)
        return std::nullopt;
    // Only one to ten digits get here, so stoull cannot throw. Leading zeros are accepted: "007"
    // is 7.
    const std::uint64_t value = std::stoull(text);
    // Both bounds are inclusive. The length check alone does not keep a seed in 32 bits:
    // 4294967296 also has ten digits and is refused only here.
    return value >= least && value <= most ? std::optional(value) : std::nullopt;
}

// The names of the circuits as lsc-trace takes them, in the order of the
// operation choice, the last after "или".
std::string circuitNames()
{
    const std::span<const CircuitDescription> circuits = CircuitRegistry::all();
    std::string names;
    // Stops one short of the end, since the last name is joined by "или": A, B and C give "A, B
    // или C". Writing i + 1 on the left keeps the unsigned size from wrapping below zero. The
    // wording relies on at least two circuits being registered.
    for (std::size_t i = 0; i + 1 < circuits.size(); ++i)
        names += std::string(i == 0 ? "" : ", ") + circuits[i].traceName;
    return said(QT_TRANSLATE_NOOP("TraceRequest", "%1 или %2"), {names, circuits.back().traceName});
}

// A circuit, or the message that refuses its name.
using NamedCircuit = std::variant<const CircuitDescription *, std::string>;

// The circuit --circuit names.
NamedCircuit namedCircuit(const std::string &name)
{
    if (const CircuitDescription *circuit = CircuitRegistry::byTraceName(name))
        return circuit;
    return said(QT_TRANSLATE_NOOP("TraceRequest", "--circuit: ожидается %1, а не «%2»"),
                {circuitNames(), visiblePart(name)});
}

// The circuit, the polynomials and the initial contents from their options.
std::optional<std::string> readOptions(const CommandLine &line, TraceRequest &request)
{
    const std::optional<std::string> circuitName = line.value("circuit");
    if (!circuitName)
        return said(QT_TRANSLATE_NOOP("TraceRequest", "--circuit: не указана схема: %1"), {circuitNames()});
    const NamedCircuit named = namedCircuit(*circuitName);
    if (const auto *refusal = std::get_if<std::string>(&named))
        return *refusal;
    const CircuitDescription *circuit = std::get<const CircuitDescription *>(named);
    request.circuit = circuit->id;

    SharedState &state = request.state;
    // The members are references into request.state, so storing a parsed polynomial through this
    // table fills the request itself, although the table is const. g comes first, so when both are
    // missing it is --g that is reported.
    const struct {
        const char *option;
        int &degree;
        SharedState::Coefficients &coefficients;
    } polynomials[] = {{"g", state.k, state.g}, {"a", state.n, state.a}};
    for (const auto &p : polynomials) {
        const std::string name = std::string("--") + p.option;
        const std::optional<std::string> text = line.value(p.option);
        if (!text)
            return said(QT_TRANSLATE_NOOP("TraceRequest", "%1: не указан многочлен %2(x)"), {name, p.option});
        const PolynomialParse parse = parsePolynomial(*text);
        if (parse.error)
            return shown(keyedRefusal(name, *parse.error));
        p.degree = parse.polynomial.degree;
        p.coefficients = parse.polynomial.coefficients;
    }
    // Needs both polynomials in place, so it follows the loop. Whatever the circuit objects to is
    // reported under --g.
    if (const std::optional<Message> refusal = circuit->refusal(state))
        return shown(keyedRefusal("--g", *refusal));

    // Comes after the polynomials because parseInitialCells is given the state with its degrees
    // already set. Without --init the cells keep what SharedState starts with.
    if (const std::optional<std::string> init = line.value("init")) {
        if (const std::optional<Message> refusal = parseInitialCells(*init, state))
            return shown(keyedRefusal("--init", *refusal));
    }
    return std::nullopt;
}

// The same from a task file. A task that names no circuit takes the one
// --circuit names, which may not stand beside one the task names.
std::optional<std::string> readTask(const CommandLine &line, const std::string &path, TraceRequest &request)
{
    // Checked before the file is read, so a conflicting option is reported even when the file
    // itself could not be read.
    for (const char *option : {"g", "a", "init"}) {
        if (line.value(option))
            return said(QT_TRANSLATE_NOOP("TraceRequest",
                                          "%1: не сочетается с --task: многочлены и содержимое ячеек задаёт файл "
                                          "задания"),
                        {std::string("--") + option});
    }
    const std::variant<Task, TaskFileRefusal> read = TaskFile::read(path);
    if (const auto *refusal = std::get_if<TaskFileRefusal>(&read))
        return shown(keyedRefusal("--task", refusal->message()));
    const Task &task = std::get<Task>(read);
    const std::optional<std::string> circuitName = line.value("circuit");
    // The circuit must come from exactly one place: this refuses two sources, the next check
    // refuses none.
    if (task.circuit && circuitName)
        return said(QT_TRANSLATE_NOOP("TraceRequest", "--circuit: не сочетается с --task, где схема уже указана"));
    if (!task.circuit && !circuitName)
        return said(QT_TRANSLATE_NOOP("TraceRequest",
                                      "--task: в задании не указана схема; укажите её параметром --circuit: %1"),
                    {circuitNames()});
    // Past the two checks above, a task without a circuit means that --circuit was given, so
    // circuitName holds a value in the branch that dereferences it.
    const NamedCircuit named =
        task.circuit ? NamedCircuit(&CircuitRegistry::of(*task.circuit)) : namedCircuit(*circuitName);
    if (const auto *refusal = std::get_if<std::string>(&named))
        return *refusal;
    const CircuitDescription *circuit = std::get<const CircuitDescription *>(named);
    if (const std::optional<Message> refusal = circuit->refusal(task.entries))
        return shown(keyedRefusal("--circuit", *refusal));
    // The request is filled only once the circuit has accepted the task's entries.
    request.circuit = circuit->id;
    request.state = task.entries;
    request.title = task.title;
    return std::nullopt;
}

// The degrees an option gives: "4" or "3-5", within [least, most].
std::optional<TaskVariants::Degrees> degreesOf(const std::string &text, int least, int most)
{
    const std::size_t dash = text.find('-');
    // Without a dash, substr(0, npos) is the whole text and serves as both ends: "4" gives 4 to 4.
    // "3-5" splits into "3" and "5". A missing end, as in "3-" or "-3", leaves an empty part,
    // which wholeNumber refuses; so is the "5-7" left over from "3-5-7".
    const auto lowest = wholeNumber(text.substr(0, dash), std::uint64_t(least), std::uint64_t(most));
    const auto highest =
        dash == std::string::npos ? lowest : wholeNumber(text.substr(dash + 1), std::uint64_t(least), std::uint64_t(most));
    // A range written backwards, such as "5-3", is refused rather than swapped.
    if (!lowest || !highest || *lowest > *highest)
        return std::nullopt;
    return TaskVariants::Degrees{.least = int(*lowest), .most = int(*highest)};
}

// A value as a POSIX shell reads it back: in single quotes where it holds
// anything but letters, digits and a few signs.
std::string shellWord(const std::string &value)
{
    // An empty value must be quoted, or the shell would see no argument at all. Bytes from 0x80 up
    // count as plain, so Cyrillic in UTF-8 stays unquoted; the cast to unsigned char is needed
    // because isalnum is undefined for negative values.
    const bool plain = !value.empty() && std::all_of(value.begin(), value.end(), [](char c) {
        return static_cast<unsigned char>(c) >= 0x80 || std::isalnum(static_cast<unsigned char>(c))
               || std::string_view("-_./:,+=^%@").find(c) != std::string_view::npos;
    });
    if (plain)
        return value;
    std::string quoted = "'";
    // Nothing can be escaped inside single quotes, so a quote closes the string, adds an escaped
    // quote and opens it again: it's becomes 'it'\''s'.
    for (const char c : value)
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

// The options a group was made with, for its manifest: all but the folder.
std::string optionsText(const CommandLine &line)
{
    std::string text;
    for (const auto &[name, value] : line.given()) {
        if (name == "out")
            continue;
        // The separator depends on the text gathered so far, not on the position, so a skipped
        // --out in first place leaves no leading space. The result reads like "--variants 5 --seed
        // 7".
        text += (text.empty() ? "--" : " --") + name + ' ' + shellWord(value);
    }
    return text;
}

// A group's variants: how many, or one a student of the roster, from which
// seed, what of their tasks is fixed, and the folder for them.
std::variant<VariantsRequest, std::string> readVariants(const CommandLine &line)
{
    for (const char *option : kRunOptions) {
        if (line.value(option))
            return said(QT_TRANSLATE_NOOP("TraceRequest",
                                          "%1: не сочетается с --variants и --roster: варианты составляются "
                                          "случайно, а записываются в папку --out"),
                        {std::string("--") + option});
    }
    VariantsRequest request;
    request.options = optionsText(line);
    const std::optional<std::string> count = line.value("variants");
    if (count) {
        const std::optional<std::uint64_t> variants = wholeNumber(*count, 1, TaskVariants::kMostVariants);
        if (!variants)
            return said(QT_TRANSLATE_NOOP("TraceRequest",
                                          "--variants: ожидается число вариантов от 1 до %1, а не «%2»"),
                        {std::to_string(TaskVariants::kMostVariants), visiblePart(*count)});
        request.count = static_cast<int>(*variants);
    }
    if (const std::optional<std::string> roster = line.value("roster")) {
        // Kept non-const so that the students can be moved out below; from a const variant
        // std::move would copy them.
        auto read = Roster::read(*roster, TaskVariants::kMostVariants);
        if (const auto *refusal = std::get_if<TaskFileRefusal>(&read))
            return shown(keyedRefusal("--roster", refusal->message()));
        request.students = std::get<std::vector<Student>>(std::move(read));
        const int students = static_cast<int>(request.students.size());
        // With a roster --variants is optional, but if given it must agree: 20 variants for 25
        // students are refused, not cut or padded.
        if (count && request.count != students)
            return said(QT_TRANSLATE_NOOP("TraceRequest",
                                          "--variants: в списке «%1» студентов %2, а вариантов указано %3; укажите "
                                          "столько же или не указывайте --variants"),
                        {visiblePart(*roster, kQuotedPathLength), std::to_string(students), *count});
        request.count = students;
    }
    if (const std::optional<std::string> text = line.value("seed")) {
        constexpr std::uint32_t kMostSeed = std::numeric_limits<std::uint32_t>::max();
        const std::optional<std::uint64_t> seed = wholeNumber(*text, 0, kMostSeed);
        if (!seed)
            return said(QT_TRANSLATE_NOOP("TraceRequest", "--seed: ожидается целое число от 0 до %1, а не «%2»"),
                        {std::to_string(kMostSeed), visiblePart(*text)});
        request.seed = static_cast<std::uint32_t>(*seed);
    }
    if (const std::optional<std::string> name = line.value("circuit")) {
        const NamedCircuit named = namedCircuit(*name);
        if (const auto *refusal = std::get_if<std::string>(&named))
            return *refusal;
        request.range.circuit = std::get<const CircuitDescription *>(named)->id;
    }
    // As in readOptions, the references lead into the request. g(x) needs degree 1 at least, while
    // a(x) may be a constant, of degree 0. An option left out keeps the default of the range.
    const struct {
        const char *option;
        const char *polynomial;
        int least;
        TaskVariants::Degrees &degrees;
    } degrees[] = {{"k", "g", 1, request.range.k}, {"n", "a", 0, request.range.n}};
    for (const auto &d : degrees) {
        const std::optional<std::string> text = line.value(d.option);
        if (!text)
            continue;
        const std::optional<TaskVariants::Degrees> given = degreesOf(*text, d.least, SharedState::kMaxDegree);
        if (!given)
            return said(QT_TRANSLATE_NOOP("TraceRequest",
                                          "%1: ожидается степень %2(x) от %3 до %4 или их диапазон, например 3-5, "
                                          "а не «%5»"),
                        {std::string("--") + d.option, d.polynomial, std::to_string(d.least),
                         std::to_string(SharedState::kMaxDegree), visiblePart(*text)});
        d.degrees = *given;
    }
    // Needs the final count and the whole range, so it follows all the options that set them. If
    // the range holds 12 different tasks, a request for 20 is refused here.
    const std::uint64_t distinct = TaskVariants::distinctTasks(request.range);
    if (distinct < std::uint64_t(request.count))
        return said(QT_TRANSLATE_NOOP("TraceRequest",
                                      "--variants: различных заданий с такими --circuit, --k и --n всего %1, а не %2"),
                    {std::to_string(distinct), std::to_string(request.count)});

    const std::optional<std::string> folder = line.value("out");
    if (!folder)
        return said(QT_TRANSLATE_NOOP("TraceRequest", "--out: не указана папка для вариантов"));
    // Looked at last, so a mistake in the other options is reported before anything about the
    // folder.
    auto looked = GroupFolder::look(*folder);
    if (auto *refusal = std::get_if<std::string>(&looked))
        return std::move(*refusal);
    request.folder = std::get<GroupFolder>(std::move(looked));
    return request;
}

} // namespace

std::variant<TraceRequest, VariantsRequest, std::string> readRequest(const CommandLine &line)
{
    // Either option alone selects the variants, so readVariants can count on a number from
    // --variants or from the roster.
    if (line.value("variants") || line.value("roster")) {
        auto read = readVariants(line);
        if (auto *refusal = std::get_if<std::string>(&read))
            return std::move(*refusal);
        // readVariants returns a variant with fewer alternatives, which does not convert to this
        // one as a whole; the value is taken out and wrapped anew.
        return std::get<VariantsRequest>(std::move(read));
    }
    for (const char *option : kVariantOptions) {
        if (line.value(option))
            return said(QT_TRANSLATE_NOOP("TraceRequest", "%1: только вместе с --variants или --roster"),
                        {std::string("--") + option});
    }

    TraceRequest request;
    const std::optional<std::string> task = line.value("task");
    // Both readers fill the same request through the reference and return a message only on
    // refusal; a half-filled request is then dropped.
    if (const std::optional<std::string> refusal = task ? readTask(line, *task, request) : readOptions(line, request))
        return *refusal;
    const SharedState &state = request.state;

    const std::string format = line.value("format").value_or("text");
    // "task" is recognised before parseTraceFormat is asked, so request.format keeps its default,
    // Text, and writesTask has to be tested separately wherever the format matters.
    request.writesTask = format == "task";
    if (!request.writesTask && !parseTraceFormat(format, request.format))
        return said(QT_TRANSLATE_NOOP("TraceRequest",
                                      "--format: ожидается text, csv, json, wavedrom, svg, png, pdf или task, а не "
                                      "«%1»"), {visiblePart(format)});

    if (const std::optional<std::string> cell = line.value("cell")) {
        // The tests run left to right: at most two digits and nothing else reach stoi, so it
        // cannot throw. With k = 4, "4" and "04" pass, while "0" and "5" are refused. The bound is
        // why the state must be read first.
        if (cell->empty() || cell->size() > 2 || cell->find_first_not_of("0123456789") != std::string::npos
            || std::stoi(*cell) < 1 || std::stoi(*cell) > state.k)
            return said(QT_TRANSLATE_NOOP("TraceRequest", "--cell: ожидается номер ячейки от 1 до %1, а не «%2»"),
                        {std::to_string(state.k), visiblePart(*cell)});
        if (request.format == TraceFormat::Pdf)
            return said(QT_TRANSLATE_NOOP("TraceRequest",
                                          "--cell: отчёт PDF не показывает уровни отдельной ячейки; уберите --cell "
                                          "или выберите другой формат"));
        if (request.writesTask)
            return said(QT_TRANSLATE_NOOP("TraceRequest",
                                          "--cell: в задании нет уровней отдельной ячейки; уберите --cell или "
                                          "выберите другой формат"));
        request.viewedCell = std::stoi(*cell);
    }
    return request;
}

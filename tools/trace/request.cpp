#include "request.h"

#include "commandline.h"
#include "core/circuitregistry.h"
#include "core/entrytext.h"
#include "core/message.h"
#include "core/taskfile.h"
#include "language/language.h"

#include <QtGlobal>

#include <cstdint>
#include <filesystem>
#include <limits>
#include <optional>
#include <system_error>
#include <utility>

namespace {

// What a run of one circuit takes, and what only a group's variants take.
constexpr const char *kRunOptions[] = {"g", "a", "init", "task", "format", "cell"};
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
    return shown({.context = "TraceRequest", .source = source, .values = std::move(values), .inner = {}});
}

// A whole number written in digits alone, in [least, most]; nothing for
// any other text.
std::optional<std::uint64_t> wholeNumber(const std::string &text, std::uint64_t least, std::uint64_t most)
{
    // No option takes more than ten digits, and so many cannot overflow.
    if (text.empty() || text.size() > 10 || text.find_first_not_of("0123456789") != std::string::npos)
        return std::nullopt;
    const std::uint64_t value = std::stoull(text);
    return value >= least && value <= most ? std::optional(value) : std::nullopt;
}

// A circuit, or the message that refuses its name.
using NamedCircuit = std::variant<const CircuitDescription *, std::string>;

// The circuit --circuit names.
NamedCircuit namedCircuit(const std::string &name)
{
    if (const CircuitDescription *circuit = CircuitRegistry::byTraceName(name))
        return circuit;
    return said(QT_TRANSLATE_NOOP("TraceRequest", "--circuit: ожидается div, mul1 или mul2, а не «%1»"),
                {visiblePart(name)});
}

// The circuit, the polynomials and the initial contents from their options.
std::optional<std::string> readOptions(const CommandLine &line, TraceRequest &request)
{
    const std::optional<std::string> circuitName = line.value("circuit");
    if (!circuitName)
        return said(QT_TRANSLATE_NOOP("TraceRequest", "--circuit: не указана схема: div, mul1 или mul2"));
    const NamedCircuit named = namedCircuit(*circuitName);
    if (const auto *refusal = std::get_if<std::string>(&named))
        return *refusal;
    const CircuitDescription *circuit = std::get<const CircuitDescription *>(named);
    request.circuit = circuit->id;

    SharedState &state = request.state;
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
    if (const std::optional<Message> refusal = circuit->refusal(state))
        return shown(keyedRefusal("--g", *refusal));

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
    if (task.circuit && circuitName)
        return said(QT_TRANSLATE_NOOP("TraceRequest", "--circuit: не сочетается с --task, где схема уже указана"));
    if (!task.circuit && !circuitName)
        return said(QT_TRANSLATE_NOOP("TraceRequest",
                                      "--task: в задании не указана схема; укажите её параметром --circuit: div, "
                                      "mul1 или mul2"));
    const NamedCircuit named =
        task.circuit ? NamedCircuit(&CircuitRegistry::of(*task.circuit)) : namedCircuit(*circuitName);
    if (const auto *refusal = std::get_if<std::string>(&named))
        return *refusal;
    const CircuitDescription *circuit = std::get<const CircuitDescription *>(named);
    if (const std::optional<Message> refusal = circuit->refusal(task.entries))
        return shown(keyedRefusal("--circuit", *refusal));
    request.circuit = circuit->id;
    request.state = task.entries;
    request.title = task.title;
    return std::nullopt;
}

// A group's variants: how many, from which seed, what of their tasks is
// fixed, and the folder for them.
std::variant<VariantsRequest, std::string> readVariants(const CommandLine &line, const std::string &count)
{
    for (const char *option : kRunOptions) {
        if (line.value(option))
            return said(QT_TRANSLATE_NOOP("TraceRequest",
                                          "%1: не сочетается с --variants: варианты составляются случайно, а "
                                          "записываются в папку --out"),
                        {std::string("--") + option});
    }
    VariantsRequest request;
    const std::optional<std::uint64_t> variants = wholeNumber(count, 1, TaskVariants::kMostVariants);
    if (!variants)
        return said(QT_TRANSLATE_NOOP("TraceRequest", "--variants: ожидается число вариантов от 1 до %1, а не «%2»"),
                    {std::to_string(TaskVariants::kMostVariants), visiblePart(count)});
    request.count = static_cast<int>(*variants);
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
    const struct {
        const char *option;
        const char *polynomial;
        int least;
        std::optional<int> &degree;
    } degrees[] = {{"k", "g", 1, request.range.k}, {"n", "a", 0, request.range.n}};
    for (const auto &d : degrees) {
        const std::optional<std::string> text = line.value(d.option);
        if (!text)
            continue;
        const std::optional<std::uint64_t> degree =
            wholeNumber(*text, static_cast<std::uint64_t>(d.least), SharedState::kMaxDegree);
        if (!degree)
            return said(QT_TRANSLATE_NOOP("TraceRequest", "%1: ожидается степень %2(x) от %3 до %4, а не «%5»"),
                        {std::string("--") + d.option, d.polynomial, std::to_string(d.least),
                         std::to_string(SharedState::kMaxDegree), visiblePart(*text)});
        d.degree = static_cast<int>(*degree);
    }
    const std::uint64_t distinct = TaskVariants::distinctTasks(request.range);
    if (distinct < *variants)
        return said(QT_TRANSLATE_NOOP("TraceRequest",
                                      "--variants: различных заданий с такими --circuit, --k и --n всего %1, а не %2"),
                    {std::to_string(distinct), std::to_string(*variants)});

    const std::optional<std::string> folder = line.value("out");
    if (!folder)
        return said(QT_TRANSLATE_NOOP("TraceRequest", "--out: не указана папка для вариантов"));
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::status(*folder, error);
    if (std::filesystem::exists(status) && !std::filesystem::is_directory(status))
        return said(QT_TRANSLATE_NOOP("TraceRequest", "--out: «%1» — не папка"),
                    {visiblePart(*folder, kQuotedPathLength)});
    request.folder = *folder;
    return request;
}

} // namespace

std::variant<TraceRequest, VariantsRequest, std::string> readRequest(const CommandLine &line)
{
    if (const std::optional<std::string> count = line.value("variants")) {
        auto read = readVariants(line, *count);
        if (auto *refusal = std::get_if<std::string>(&read))
            return std::move(*refusal);
        return std::get<VariantsRequest>(std::move(read));
    }
    for (const char *option : kVariantOptions) {
        if (line.value(option))
            return said(QT_TRANSLATE_NOOP("TraceRequest", "%1: только вместе с --variants"),
                        {std::string("--") + option});
    }

    TraceRequest request;
    const std::optional<std::string> task = line.value("task");
    if (const std::optional<std::string> refusal = task ? readTask(line, *task, request) : readOptions(line, request))
        return *refusal;
    const SharedState &state = request.state;

    const std::string format = line.value("format").value_or("text");
    request.writesTask = format == "task";
    if (!request.writesTask && !parseTraceFormat(format, request.format))
        return said(QT_TRANSLATE_NOOP("TraceRequest",
                                      "--format: ожидается text, csv, json, wavedrom, svg, png, pdf или task, а не "
                                      "«%1»"), {visiblePart(format)});

    if (const std::optional<std::string> cell = line.value("cell")) {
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

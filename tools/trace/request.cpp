#include "request.h"

#include "commandline.h"
#include "core/circuitregistry.h"
#include "core/entrytext.h"
#include "core/taskfile.h"

#include <optional>

namespace {

std::string quoted(const std::string &text)
{
    return "«" + text + "»";
}

// The circuit, the polynomials and the initial contents from their options.
std::optional<std::string> readOptions(const CommandLine &line, TraceRequest &request)
{
    const std::optional<std::string> circuitName = line.value("circuit");
    if (!circuitName)
        return "--circuit: не указана схема: div, mul1 или mul2";
    const CircuitDescription *circuit = CircuitRegistry::byTraceName(*circuitName);
    if (circuit == nullptr)
        return "--circuit: ожидается div, mul1 или mul2, а не " + quoted(*circuitName);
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
            return name + ": не указан многочлен " + p.option + "(x)";
        const PolynomialParse parse = parsePolynomial(*text);
        if (!parse.error.empty())
            return name + ": " + parse.error;
        p.degree = parse.polynomial.degree;
        p.coefficients = parse.polynomial.coefficients;
    }
    if (const std::optional<std::string> refusal = circuit->refusal(state))
        return "--g: " + *refusal;

    if (const std::optional<std::string> init = line.value("init")) {
        if (const std::optional<std::string> refusal = parseInitialCells(*init, state))
            return "--init: " + *refusal;
    }
    return std::nullopt;
}

// The same from a task file. A task that names no circuit takes the one
// --circuit names, which may not stand beside one the task names.
std::optional<std::string> readTask(const CommandLine &line, const std::string &path, TraceRequest &request)
{
    for (const char *option : {"g", "a", "init"}) {
        if (line.value(option))
            return std::string("--") + option + ": не сочетается с --task: многочлены и содержимое ячеек задаёт "
                   "файл задания";
    }
    const std::variant<Task, TaskFileRefusal> read = TaskFile::read(path);
    if (const auto *refusal = std::get_if<TaskFileRefusal>(&read))
        return "--task: " + refusal->message();
    const Task &task = std::get<Task>(read);
    const std::optional<std::string> circuitName = line.value("circuit");
    if (task.circuit && circuitName)
        return "--circuit: не сочетается с --task, где схема уже указана";
    if (!task.circuit && !circuitName)
        return "--task: в задании не указана схема; укажите её параметром --circuit: div, mul1 или mul2";
    const CircuitDescription *circuit =
        task.circuit ? &CircuitRegistry::of(*task.circuit) : CircuitRegistry::byTraceName(*circuitName);
    if (circuit == nullptr)
        return "--circuit: ожидается div, mul1 или mul2, а не " + quoted(*circuitName);
    if (const std::optional<std::string> refusal = circuit->refusal(task.entries))
        return "--circuit: " + *refusal;
    request.circuit = circuit->id;
    request.state = task.entries;
    request.title = task.title;
    return std::nullopt;
}

} // namespace

std::variant<TraceRequest, std::string> readRequest(const CommandLine &line)
{
    TraceRequest request;
    const std::optional<std::string> task = line.value("task");
    if (const std::optional<std::string> refusal = task ? readTask(line, *task, request) : readOptions(line, request))
        return *refusal;
    const SharedState &state = request.state;

    const std::string format = line.value("format").value_or("text");
    request.writesTask = format == "task";
    if (!request.writesTask && !parseTraceFormat(format, request.format))
        return "--format: ожидается text, csv, json, wavedrom, svg, png, pdf или task, а не " + quoted(format);

    if (const std::optional<std::string> cell = line.value("cell")) {
        const std::string range = "от 1 до " + std::to_string(state.k);
        if (cell->empty() || cell->size() > 2 || cell->find_first_not_of("0123456789") != std::string::npos
            || std::stoi(*cell) < 1 || std::stoi(*cell) > state.k)
            return "--cell: ожидается номер ячейки " + range + ", а не " + quoted(*cell);
        if (request.format == TraceFormat::Pdf)
            return "--cell: отчёт PDF не показывает уровни отдельной ячейки; уберите --cell или выберите "
                   "другой формат";
        if (request.writesTask)
            return "--cell: в задании нет уровней отдельной ячейки; уберите --cell или выберите другой формат";
        request.viewedCell = std::stoi(*cell);
    }
    return request;
}

#include "request.h"

#include "commandline.h"
#include "core/circuitregistry.h"
#include "polynomial.h"

#include <optional>

namespace {

std::string quoted(const std::string &text)
{
    return "«" + text + "»";
}

// "3 бита", "5 бит", "1 бит".
std::string bitCount(int count)
{
    const int last = count % 10;
    const bool teens = count % 100 >= 11 && count % 100 <= 14;
    const char *word = !teens && last >= 2 && last <= 4 ? "бита" : "бит";
    return std::to_string(count) + " " + word;
}

// The initial contents: a bit a cell, or "ones".
std::optional<std::string> readInit(const std::string &init, SharedState &state)
{
    if (init == "ones") {
        for (int i = 0; i < state.k; ++i)
            state.initialCells[i] = 1;
        return std::nullopt;
    }
    if (init.find_first_not_of("01") != std::string::npos)
        return "содержимое ячеек задаётся только битами 0 и 1 или словом ones, а не " + quoted(init);
    if (static_cast<int>(init.size()) != state.k)
        return "ожидается " + bitCount(state.k) + ", по одному на ячейку, или ones, а не " + quoted(init);
    for (int i = 0; i < state.k; ++i)
        state.initialCells[i] = init[i] == '1';
    return std::nullopt;
}

} // namespace

std::variant<TraceRequest, std::string> readRequest(const CommandLine &line)
{
    TraceRequest request;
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
        if (const std::optional<std::string> refusal = readInit(*init, state))
            return "--init: " + *refusal;
    }

    const std::string format = line.value("format").value_or("text");
    if (!parseTraceFormat(format, request.format))
        return "--format: ожидается text, csv, json, wavedrom, svg, png или pdf, а не " + quoted(format);

    if (const std::optional<std::string> cell = line.value("cell")) {
        const std::string range = "от 1 до " + std::to_string(state.k);
        if (cell->empty() || cell->size() > 2 || cell->find_first_not_of("0123456789") != std::string::npos
            || std::stoi(*cell) < 1 || std::stoi(*cell) > state.k)
            return "--cell: ожидается номер ячейки " + range + ", а не " + quoted(*cell);
        if (request.format == TraceFormat::Pdf)
            return "--cell: отчёт PDF не показывает уровни отдельной ячейки; уберите --cell или выберите "
                   "другой формат";
        request.viewedCell = std::stoi(*cell);
    }
    return request;
}

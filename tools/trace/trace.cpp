#include "trace.h"

#include "core/divisionengine.h"
#include "core/mult1engine.h"
#include "core/mult2engine.h"

#include <optional>
#include <utility>

namespace {

std::string cellLevelName(const char *prefix, int cell, const char *suffix = "")
{
    return prefix + std::to_string(cell) + suffix;
}

std::string levelText(bool high)
{
    return high ? "1" : "0";
}

void addFlipFlops(const ClockedEngine &engine, int k, std::vector<Lane> &levels)
{
    for (int cell = 1; cell <= k; ++cell) {
        levels.push_back({cellLevelName("TT", cell, ".1"), levelText(engine.firstFlipFlop(cell))});
        levels.push_back({cellLevelName("TT", cell, ".2"), levelText(engine.secondFlipFlop(cell))});
    }
}

void addCircuitLevels(const DivisionEngine &engine, int, std::vector<Lane> &levels)
{
    levels.push_back({"feedback", levelText(engine.feedback())});
}

void addCircuitLevels(const Mult1Engine &engine, int k, std::vector<Lane> &levels)
{
    for (int cell = 1; cell <= k; ++cell)
        levels.push_back({cellLevelName("sum", cell), levelText(engine.sum(cell))});
}

void addCircuitLevels(const Mult2Engine &engine, int k, std::vector<Lane> &levels)
{
    for (int cell = 1; cell <= k; ++cell)
        levels.push_back({cellLevelName("adder", cell), levelText(engine.adderOutput(cell))});
}

// The wires of a standard-cell view, as the trace names them.
constexpr std::pair<CellSignal, const char *> kViewWires[] = {
    {CellSignal::ClockPhase1, "clock1"},
    {CellSignal::ClockPhase2, "clock2"},
    {CellSignal::InputBit, "input"},
    {CellSignal::Incoming, "incoming"},
    {CellSignal::Feedback, "feedback"},
    {CellSignal::Coefficient, "coefficient"},
    {CellSignal::SecondCoefficient, "secondCoefficient"},
    {CellSignal::SumIn, "sumIn"},
    {CellSignal::XorOutput, "xor"},
    {CellSignal::FirstFlipFlop, "ff1"},
    {CellSignal::SecondFlipFlop, "ff2"},
    {CellSignal::OutputRegister, "register"},
};

void addCellView(const ClockedEngine &engine, int cell, std::vector<Lane> &levels)
{
    const CellView view = engine.cellView(cell);
    for (const auto &[signal, wire] : kViewWires) {
        if (const std::optional<bool> high = view.level(signal))
            levels.push_back({cellLevelName("cell", cell, ".") + wire, levelText(*high)});
    }
}

template<typename Engine>
void run(SharedState &state, int viewedCell, Trace &trace)
{
    Engine engine(state);
    const int k = state.k;
    while (!engine.runEnded()) {
        engine.press();
        TraceRow row;
        row.press = engine.pressCount();
        row.phase = engine.phase();
        row.step = engine.stepCount();
        row.input = engine.inputBit();
        row.cells.assign(state.cells.begin(), state.cells.begin() + k);
        row.output = engine.outputBit();
        addFlipFlops(engine, k, row.levels);
        addCircuitLevels(engine, k, row.levels);
        if (viewedCell >= 1 && viewedCell <= k)
            addCellView(engine, viewedCell, row.levels);
        trace.rows.push_back(std::move(row));
    }
    trace.history = engine.history();
    trace.b = engine.resultTerms();
    trace.r = engine.remainderTerms();
}

} // namespace

Trace traceRun(Circuit circuit, SharedState state, int viewedCell)
{
    Trace trace;
    trace.circuit = circuit;
    trace.start = state;
    switch (circuit) {
    case Circuit::Division:
        run<DivisionEngine>(state, viewedCell, trace);
        break;
    case Circuit::Multiplication1:
        run<Mult1Engine>(state, viewedCell, trace);
        break;
    case Circuit::Multiplication2:
        run<Mult2Engine>(state, viewedCell, trace);
        break;
    }
    return trace;
}

const char *circuitName(Circuit circuit)
{
    switch (circuit) {
    case Circuit::Division:
        return "div";
    case Circuit::Multiplication1:
        return "mul1";
    case Circuit::Multiplication2:
        return "mul2";
    }
    return "";
}

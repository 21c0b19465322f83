#include "trace.h"

#include "core/divisionengine.h"
#include "core/mult1engine.h"
#include "core/mult2engine.h"

namespace {

std::string cellLevelName(const char *prefix, int cell, const char *suffix = "")
{
    return prefix + std::to_string(cell) + suffix;
}

void addFlipFlops(const ClockedEngine &engine, int k, std::vector<Lane> &levels)
{
    for (int cell = 1; cell <= k; ++cell) {
        levels.push_back({cellLevelName("TT", cell, ".1"), std::string(engine.tt1Level(cell))});
        levels.push_back({cellLevelName("TT", cell, ".2"), std::string(engine.tt2Level(cell))});
    }
}

void addCircuitLevels(const DivisionEngine &engine, int, std::vector<Lane> &levels)
{
    levels.push_back({"feedback", std::string(engine.feedbackLevel())});
}

void addCircuitLevels(const Mult1Engine &engine, int k, std::vector<Lane> &levels)
{
    for (int cell = 1; cell <= k; ++cell)
        levels.push_back({cellLevelName("sum", cell), std::string(engine.sumLevel(cell))});
}

void addCircuitLevels(const Mult2Engine &engine, int k, std::vector<Lane> &levels)
{
    for (int cell = 1; cell <= k; ++cell)
        levels.push_back({cellLevelName("adder", cell), std::string(engine.adderLevel(cell))});
}

std::vector<int> remainderOf(const DivisionEngine &engine)
{
    return engine.remainderTerms();
}

std::vector<int> remainderOf(const ClockedEngine &)
{
    return {};
}

template<typename Engine>
void run(SharedState &state, Trace &trace)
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
        trace.rows.push_back(std::move(row));
    }
    trace.b = engine.resultTerms();
    trace.r = remainderOf(engine);
}

} // namespace

Trace traceRun(Circuit circuit, SharedState state)
{
    Trace trace;
    trace.circuit = circuit;
    state.savedN = state.n;
    trace.start = state;
    switch (circuit) {
    case Circuit::Division:
        run<DivisionEngine>(state, trace);
        break;
    case Circuit::Multiplication1:
        run<Mult1Engine>(state, trace);
        break;
    case Circuit::Multiplication2:
        run<Mult2Engine>(state, trace);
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

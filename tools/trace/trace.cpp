#include "trace.h"

#include "core/circuitregistry.h"
#include "core/clockedengine.h"

#include <QCoreApplication>

#include <algorithm>
#include <memory>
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

// A lane titled as it is named, in every language.
Lane sameTitle(std::string name, bool high)
{
    std::string title = name;
    return {.name = std::move(name), .title = std::move(title), .level = levelText(high)};
}

std::string translated(const char *source)
{
    return QCoreApplication::translate("Trace", source).toStdString();
}

void addFlipFlops(const ClockedEngine &engine, int k, std::vector<Lane> &levels)
{
    for (int cell = 1; cell <= k; ++cell) {
        levels.push_back(sameTitle(cellLevelName("TT", cell, ".1"), engine.firstFlipFlop(cell)));
        levels.push_back(sameTitle(cellLevelName("TT", cell, ".2"), engine.secondFlipFlop(cell)));
    }
}

// The circuit's own lines: one for the circuit, or one for each cell.
void addCircuitLevels(const ClockedEngine &engine, int k, std::vector<Lane> &levels)
{
    const CircuitLine &line = engine.description().line;
    if (!line.eachCell) {
        levels.push_back(
            {.name = line.name, .title = translated(line.title), .level = levelText(engine.lineLevel(0))});
        return;
    }
    for (int cell = 1; cell <= k; ++cell) {
        levels.push_back({.name = cellLevelName(line.name, cell),
                          .title = QCoreApplication::translate("Trace", line.title).arg(cell).toStdString(),
                          .level = levelText(engine.lineLevel(cell))});
    }
}

// A wire of a standard-cell view by the name the view gives it: the clock
// lines C1 and C2 and the flip-flops as captioned, a coefficient as g_i,
// the XOR gate by its symbol, the rest by what it carries.
std::string wireName(CellSignal signal, const CellView &view, const CircuitDescription &circuit, int k)
{
    switch (signal) {
    case CellSignal::ClockPhase1:
        return "C1";
    case CellSignal::ClockPhase2:
        return "C2";
    case CellSignal::InputBit:
        return QT_TRANSLATE_NOOP("Trace", "вход");
    case CellSignal::Incoming:
        return QT_TRANSLATE_NOOP("Trace", "в_ячейку");
    case CellSignal::Feedback:
        return QT_TRANSLATE_NOOP("Trace", "ОС");
    case CellSignal::Coefficient:
        return "g" + std::to_string(circuit.coefficientIndex(CellGate::Own, view.cell, k));
    case CellSignal::SecondCoefficient:
        return "g" + std::to_string(circuit.coefficientIndex(CellGate::Second, view.cell, k));
    case CellSignal::SumIn:
        return QT_TRANSLATE_NOOP("Trace", "сумма");
    case CellSignal::XorOutput:
        return "=1";
    case CellSignal::FirstFlipFlop:
        return view.firstFlipFlop;
    case CellSignal::SecondFlipFlop:
        return view.secondFlipFlop;
    case CellSignal::OutputRegister:
        return QT_TRANSLATE_NOOP("Trace", "выход");
    case CellSignal::FeedbackSum:
        return QT_TRANSLATE_NOOP("Trace", "ОС_до_ключа");
    case CellSignal::GateControl:
        return QT_TRANSLATE_NOOP("Trace", "ключ");
    case CellSignal::SwitchOutput:
        return QT_TRANSLATE_NOOP("Trace", "переключатель");
    }
    return {};
}

// In the order the trace writes them: from the input and the feedback
// through the gates to the flip-flops and the output.
constexpr CellSignal kViewWires[] = {
    CellSignal::ClockPhase1,    CellSignal::ClockPhase2,   CellSignal::InputBit,    CellSignal::Incoming,
    CellSignal::FeedbackSum,    CellSignal::GateControl,   CellSignal::Feedback,    CellSignal::Coefficient,
    CellSignal::SecondCoefficient, CellSignal::SumIn,      CellSignal::XorOutput,   CellSignal::FirstFlipFlop,
    CellSignal::SecondFlipFlop, CellSignal::SwitchOutput,  CellSignal::OutputRegister,
};

// A wire of the view titled as one of the circuit's own levels is that
// level (a flip-flop of the last cell, or a line of the whole circuit that
// its last cell shows), so it is not written a second time.
void addCellView(const ClockedEngine &engine, int k, int cell, const std::vector<Lane> &circuitLevels,
                 std::vector<Lane> &levels)
{
    const CellView view = engine.cellView(cell);
    for (const CellSignal signal : kViewWires) {
        const std::optional<bool> high = view.level(signal);
        if (!high)
            continue;
        std::string name = wireName(signal, view, engine.description(), k);
        std::string title = translated(name.c_str());
        if (std::ranges::none_of(circuitLevels, [&title](const Lane &lane) { return lane.title == title; }))
            levels.push_back({.name = std::move(name), .title = std::move(title), .level = levelText(*high)});
    }
}

} // namespace

Trace traceRun(Circuit circuit, SharedState state, int viewedCell)
{
    Trace trace;
    trace.circuit = circuit;
    trace.start = state;
    trace.viewedCell = viewedCell;
    const std::unique_ptr<ClockedEngine> engine = CircuitRegistry::of(circuit).makeEngine(state);
    const int k = state.k;
    while (!engine->runEnded()) {
        engine->press();
        TraceRow row{PressRecord::of(*engine), {}, {}};
        addFlipFlops(*engine, k, row.levels);
        addCircuitLevels(*engine, k, row.levels);
        if (viewedCell >= 1 && viewedCell <= k)
            addCellView(*engine, k, viewedCell, row.levels, row.viewLevels);
        trace.rows.push_back(std::move(row));
    }
    trace.history = engine->history();
    trace.b = engine->resultTerms();
    trace.r = engine->remainderTerms();
    return trace;
}

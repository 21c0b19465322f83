/*
 * Ties each circuit to the record of its windows and looks the record up by circuit. A table fixed
 * at compile time gives the order, and the first call of all() turns it into the list of records
 * that of() searches.
 */
#include "circuits/circuitwindowregistry.h"

#include "common/circuitwindows.h"
#include "core/circuitregistry.h"
#include "division/division.h"
#include "mult1/mult1.h"
#include "mult2/mult2.h"

#include <QtGlobal>

#include <array>
#include <vector>

namespace {

struct Row {
    Circuit circuit;
    // A function and not the record itself, so the table can be constexpr while the records are
    // fetched at run time.
    const CircuitWindows &(*windows)();
};

// In the order of the core's registry.
constexpr std::array<Row, CircuitRegistry::kCount> kRows = {{
    {.circuit = Circuit::Multiplication1, .windows = &mult1Windows},
    {.circuit = Circuit::Multiplication2, .windows = &mult2Windows},
    {.circuit = Circuit::Division, .windows = &divisionWindows},
}};

// A row left out leaves the last one with the first circuit's value.
constexpr bool everyCircuitInOrder()
{
    for (std::size_t i = 0; i < kRows.size(); ++i) {
        if (kRows[i].circuit != CircuitRegistry::kOrder[i])
            return false;
    }
    return true;
}
static_assert(everyCircuitInOrder(), "every circuit of the core's registry has its windows here, in its order");

} // namespace

namespace CircuitWindowRegistry {

std::span<const CircuitWindows *const> all()
{
    // Built once and then left unchanged, so the span returned stays valid after the call.
    static const std::vector<const CircuitWindows *> kAll = [] {
        std::vector<const CircuitWindows *> all;
        for (const Row &row : kRows) {
            all.push_back(&row.windows());
            // The static check sees only the table's own values; this one, in debug builds, checks
            // that the function named beside a circuit returns that circuit's record.
            Q_ASSERT(all.back()->circuit.id == row.circuit);
        }
        return all;
    }();
    return kAll;
}

const CircuitWindows &of(Circuit circuit)
{
    for (const CircuitWindows *windows : all()) {
        if (windows->circuit.id == circuit)
            return *windows;
    }
    // Ends the program and does not return, so no value is needed after it.
    qFatal("no windows for circuit %d", static_cast<int>(circuit));
}

} // namespace CircuitWindowRegistry

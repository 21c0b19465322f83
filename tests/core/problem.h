#pragma once

// The model's problems put into the shared state, and run by an engine.

#include "circuitmodel.h"
#include "core/clockedengine.h"
#include "core/sharedstate.h"

#include <memory>
#include <vector>

using gf2::Problem;

// Leaves the shared state as the entry windows and the operation choice
// would for the run p.
inline void load(SharedState &state, const Problem &p)
{
    state = SharedState{};
    state.k = p.k;
    state.n = p.n;
    for (int i = 0; i <= SharedState::kMaxDegree; ++i) {
        state.g[i] = (p.g >> i) & 1;
        state.a[i] = (p.a >> i) & 1;
        state.initialCells[i] = (p.init >> i) & 1;
    }
}

// Presses "Шаг" until the run ends; gives up after limit presses.
inline int runToEnd(ClockedEngine &engine, int limit = 400)
{
    int presses = 0;
    while (!engine.runEnded() && presses < limit) {
        engine.press();
        ++presses;
    }
    return presses;
}

inline std::vector<int> cellContents(const SharedState &state)
{
    return {state.cells.begin(), state.cells.begin() + state.k};
}

// A circuit's engine on the state, for tables of cases over the circuits.
template<typename Engine>
std::unique_ptr<ClockedEngine> makeEngine(SharedState &state)
{
    return std::make_unique<Engine>(state);
}
using EngineMaker = std::unique_ptr<ClockedEngine> (*)(SharedState &);

#pragma once

// The model's problems put into the shared state, and run by an engine.

#include "circuitoracle.h"
#include "core/circuitregistry.h"
#include "core/clockedengine.h"
#include "core/sharedstate.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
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

// The contents of cells 1..k as the engine shows them.
inline std::vector<int> cellContents(const ClockedEngine &engine)
{
    std::vector<int> contents;
    for (int cell = 1; cell <= engine.entered().k; ++cell)
        contents.push_back(engine.content(cell));
    return contents;
}

inline std::unique_ptr<ClockedEngine> makeEngine(Circuit circuit, SharedState &state)
{
    return CircuitRegistry::of(circuit).makeEngine(state);
}

// Every circuit, for a test that runs for each, named as lsc-trace names
// it.
inline std::vector<Circuit> everyCircuit()
{
    std::vector<Circuit> circuits;
    for (const CircuitDescription &circuit : CircuitRegistry::all())
        circuits.push_back(circuit.id);
    return circuits;
}

inline std::string circuitName(const ::testing::TestParamInfo<Circuit> &info)
{
    return CircuitRegistry::of(info.param).traceName;
}

#pragma once

#include "core/clockedengine.h"
#include "core/sharedstate.h"
#include "gf2.h"

#include <string>
#include <vector>

// One run of a circuit as the entry windows and the operation choice would
// leave it in the shared state.
struct Problem {
    int k = 0;
    gf2::Poly g = 0;
    int n = 0;
    gf2::Poly a = 0;
    unsigned init = 0; // bit i-1: initial content of cell i

    void load(SharedState &state) const
    {
        state = SharedState{};
        state.k = k;
        state.n = n;
        state.savedN = n;
        for (int i = 0; i <= SharedState::kMaxDegree; ++i) {
            state.g[i] = (g >> i) & 1;
            state.a[i] = (a >> i) & 1;
            state.initialCells[i] = (init >> i) & 1;
        }
    }
};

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

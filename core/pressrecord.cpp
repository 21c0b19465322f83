#include "core/pressrecord.h"

#include "core/clockedengine.h"
#include "core/sharedstate.h"

PressRecord PressRecord::of(const ClockedEngine &engine, const SharedState &state)
{
    const int k = state.k;
    return {.press = engine.pressCount(),
            .phase = engine.phase(),
            .step = engine.stepCount(),
            .input = engine.inputBit(),
            .cells = std::vector<int>(state.cells.begin(), state.cells.begin() + k),
            .output = engine.outputBit()};
}

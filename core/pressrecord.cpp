/*
 * Copies the engine's current counters, phase and bits into a plain record, gathering cells 1..k
 * in order, so later presses leave the record unchanged.
 */
#include "core/pressrecord.h"

#include "core/clockedengine.h"

PressRecord PressRecord::of(const ClockedEngine &engine)
{
    std::vector<int> cells;
    for (int cell = 1; cell <= engine.entered().k; ++cell)
        cells.push_back(engine.content(cell));
    return {.press = engine.pressCount(),
            .phase = engine.phase(),
            .step = engine.stepCount(),
            .input = engine.inputBit(),
            .cells = std::move(cells),
            .output = engine.outputBit()};
}

// One full redraw of the timing diagram, as every mouse move over the window
// does: the largest case, the longest run at k = 10, 42 presses, with the
// input, the output and the press numbers.

#include "common/pulsediagram.h"
#include "core/circuitregistry.h"
#include "core/clockedengine.h"
#include "core/sharedstate.h"

#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>

namespace {

// The circuit whose run at k = n = 10 is longest.
const CircuitDescription &longestRun()
{
    const auto all = CircuitRegistry::all();
    return *std::max_element(all.begin(), all.end(), [](const CircuitDescription &a, const CircuitDescription &b) {
        return a.runLength(10, 10) < b.runLength(10, 10);
    });
}

void fullRedraw(benchmark::State &bench)
{
    SharedState state;
    state.k = 10;
    state.n = 10;
    state.g.fill(1);
    for (int i = 0; i <= 10; i += 2)
        state.a[i] = 1;
    const std::unique_ptr<ClockedEngine> engine = longestRun().makeEngine(state);
    while (!engine->runEnded())
        engine->press();

    QImage canvas(583, 437, QImage::Format_ARGB32_Premultiplied);
    canvas.fill(Qt::lightGray);
    for (auto _ : bench) {
        QPainter painter(&canvas);
        PulseDiagram::paintWithInputAndOutput(painter, engine->history(), state.k);
    }
    bench.counters["presses"] = engine->history().count();
}

BENCHMARK(fullRedraw)->Name("diagram/full-redraw/k10-42presses")->Unit(benchmark::kMicrosecond);

} // namespace

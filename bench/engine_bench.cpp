// How long one press and one whole run of each circuit take at the largest
// degrees the program allows.

#include "core/circuitregistry.h"
#include "core/clockedengine.h"
#include "core/sharedstate.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

void loadLargest(SharedState &state)
{
    state = SharedState{};
    state.k = 10;
    state.n = 10;
    state.g.fill(1);
    for (int i = 0; i <= 10; i += 3)
        state.a[i] = 1;
}

// One press, over and over: the engine is reset whenever a run ends,
// outside the timing.
void onePress(benchmark::State &bench, Circuit circuit)
{
    SharedState state;
    loadLargest(state);
    const std::unique_ptr<ClockedEngine> engine = CircuitRegistry::of(circuit).makeEngine(state);
    for (auto _ : bench) {
        engine->press();
        if (engine->runEnded()) {
            bench.PauseTiming();
            engine->reset();
            bench.ResumeTiming();
        }
    }
}

void wholeRun(benchmark::State &bench, Circuit circuit)
{
    SharedState state;
    loadLargest(state);
    const std::unique_ptr<ClockedEngine> engine = CircuitRegistry::of(circuit).makeEngine(state);
    for (auto _ : bench) {
        engine->reset();
        while (!engine->runEnded())
            engine->press();
        benchmark::DoNotOptimize(engine->resultTerms());
    }
}

BENCHMARK_CAPTURE(onePress, division, Circuit::Division)->Name("press/division");
BENCHMARK_CAPTURE(onePress, mult1, Circuit::Multiplication1)->Name("press/mult1");
BENCHMARK_CAPTURE(onePress, mult2, Circuit::Multiplication2)->Name("press/mult2");
BENCHMARK_CAPTURE(onePress, encoder, Circuit::Encoder)->Name("press/encoder");
BENCHMARK_CAPTURE(wholeRun, division, Circuit::Division)->Name("run/division");
BENCHMARK_CAPTURE(wholeRun, mult1, Circuit::Multiplication1)->Name("run/mult1");
BENCHMARK_CAPTURE(wholeRun, mult2, Circuit::Multiplication2)->Name("run/mult2");
BENCHMARK_CAPTURE(wholeRun, encoder, Circuit::Encoder)->Name("run/encoder");

} // namespace

BENCHMARK_MAIN();

// How long one press and one whole run of each circuit take at the largest
// degrees the program allows.

#include "core/circuitregistry.h"
#include "core/clockedengine.h"
#include "core/sharedstate.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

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

} // namespace

// Both benchmarks for every circuit of the registry, named as lsc-trace
// names it: "press/div", "run/div", ...
int main(int argc, char **argv)
{
    for (const CircuitDescription &circuit : CircuitRegistry::all()) {
        const std::string name = circuit.traceName;
        benchmark::RegisterBenchmark(("press/" + name).c_str(), onePress, circuit.id);
        benchmark::RegisterBenchmark(("run/" + name).c_str(), wholeRun, circuit.id);
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

// How long one press and one whole run of each circuit take at the largest
// degrees the program allows.

#include "core/divisionengine.h"
#include "core/mult1engine.h"
#include "core/mult2engine.h"
#include "core/sharedstate.h"

#include <benchmark/benchmark.h>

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
template<typename Engine>
void onePress(benchmark::State &bench)
{
    SharedState state;
    loadLargest(state);
    Engine engine(state);
    for (auto _ : bench) {
        engine.press();
        if (engine.runEnded()) {
            bench.PauseTiming();
            engine.reset();
            bench.ResumeTiming();
        }
    }
}

template<typename Engine>
void wholeRun(benchmark::State &bench)
{
    SharedState state;
    loadLargest(state);
    Engine engine(state);
    for (auto _ : bench) {
        engine.reset();
        while (!engine.runEnded())
            engine.press();
        benchmark::DoNotOptimize(engine.resultTerms());
    }
}

BENCHMARK(onePress<DivisionEngine>)->Name("press/division");
BENCHMARK(onePress<Mult1Engine>)->Name("press/mult1");
BENCHMARK(onePress<Mult2Engine>)->Name("press/mult2");
BENCHMARK(wholeRun<DivisionEngine>)->Name("run/division");
BENCHMARK(wholeRun<Mult1Engine>)->Name("run/mult1");
BENCHMARK(wholeRun<Mult2Engine>)->Name("run/mult2");

} // namespace

BENCHMARK_MAIN();

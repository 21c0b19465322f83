// Start-up inside the process: the look applied, the window set made with
// its start window shown, then everything taken down again.

#include "shell/windowset.h"

#include <QApplication>

#include <benchmark/benchmark.h>

namespace {

void BM_StartProgram(benchmark::State &state)
{
    for (auto _ : state) {
        std::unique_ptr<WindowSet> windows = startProgram(Language::Choice::Russian);
        QApplication::processEvents();
        benchmark::DoNotOptimize(windows.get());
    }
}
BENCHMARK(BM_StartProgram)->Unit(benchmark::kMillisecond);

} // namespace

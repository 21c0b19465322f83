// One press of "Шаг" in a circuit window at k = 10 and the repaint of the
// window that shows it, on the real window set driven as a user drives it.
// A run that ends is started anew outside the timing.

#include "core/circuitregistry.h"
#include "program.h"

#include <QAbstractButton>
#include <QTest>

#include <benchmark/benchmark.h>

#include <string>

namespace {

void pressAndRepaint(benchmark::State &bench, ::Circuit id)
{
    const Program::Circuit &circuit = Program::of(id);
    std::unique_ptr<Program> program;
    QAbstractButton *step = nullptr;
    Form *window = nullptr;
    const auto start = [&] {
        program.reset();
        program = std::make_unique<Program>();
        // x^10 + x^3 + 1 and all eleven coefficients of a(x) set.
        program->openCircuit(circuit, 10, 0b10000001001, 10, 0b11111111111);
        step = program->control<QAbstractButton>(circuit.window, "Button1");
        window = program->form(circuit.window);
        if (!QTest::qWaitForWindowExposed(window))
            bench.SkipWithError("the circuit window was never exposed");
    };
    start();
    for (auto _ : bench) {
        step->click();
        window->repaint();
        if (!step->isEnabled()) {
            bench.PauseTiming();
            start();
            bench.ResumeTiming();
        }
    }
}

// One for every circuit of the registry, named as lsc-trace names it:
// "step/div/k10", ...
const bool kRegistered = [] {
    for (const CircuitDescription &circuit : CircuitRegistry::all())
        benchmark::RegisterBenchmark(("step/" + std::string(circuit.traceName) + "/k10").c_str(), pressAndRepaint,
                                     circuit.id)
            ->Unit(benchmark::kMicrosecond);
    return true;
}();

} // namespace

// One press of "Шаг" in a circuit window at k = 10 and the repaint of the
// window that shows it, on the real window set driven as a user drives it.
// A run that ends is started anew outside the timing.

#include "program.h"

#include <QAbstractButton>
#include <QTest>

#include <benchmark/benchmark.h>

namespace {

struct Circuit {
    const char *radioButton;
    const char *window;
};

void pressAndRepaint(benchmark::State &bench, Circuit circuit)
{
    std::unique_ptr<Program> program;
    QAbstractButton *step = nullptr;
    Form *window = nullptr;
    const auto start = [&] {
        program.reset();
        program = std::make_unique<Program>();
        // x^10 + x^3 + 1 and all eleven coefficients of a(x) set.
        program->openCircuit(circuit.radioButton, 10, 0b10000001001, 10, 0b11111111111);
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

BENCHMARK_CAPTURE(pressAndRepaint, division, Circuit{"RadioButton3", "Tform6"})
    ->Name("step/division/k10")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(pressAndRepaint, mult1, Circuit{"RadioButton1", "TForm4"})
    ->Name("step/mult1/k10")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(pressAndRepaint, mult2, Circuit{"RadioButton2", "TForm3"})
    ->Name("step/mult2/k10")
    ->Unit(benchmark::kMicrosecond);

} // namespace

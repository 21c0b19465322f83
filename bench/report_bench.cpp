// A report written as the program writes one: the run replayed in a window
// of its own, laid out on pages and drawn into a PDF file in memory. The
// largest case: the circuit with the longest run, k = n = 10, 42 presses.

#include "core/circuitregistry.h"
#include "core/sharedstate.h"
#include "report/replayedrun.h"
#include "report/reportdocument.h"
#include "widgets/appearance.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <algorithm>

namespace {

void wholeReport(benchmark::State &bench)
{
    Appearance::apply(*qApp);
    SharedState entered;
    entered.k = 10;
    entered.n = 10;
    entered.g.fill(1);
    for (int i = 0; i <= 10; i += 2)
        entered.a[i] = 1;
    const ReportHeading heading{.student = QStringLiteral("Иванова Мария"), .group = QStringLiteral("ИУ5-31"),
                                .saved = QDateTime(QDate(2025, 5, 21), QTime(10, 15)), .task = {}};
    const auto all = CircuitRegistry::all();
    const CircuitDescription &longest = *std::max_element(
        all.begin(), all.end(),
        [](const CircuitDescription &a, const CircuitDescription &b) { return a.runLength(10, 10) < b.runLength(10, 10); });
    qsizetype bytes = 0;
    int presses = 0;
    for (auto _ : bench) {
        const ReplayedRun run(longest.id, entered);
        const QByteArray pdf = ReportDocument(run, heading, nullptr).pdf();
        bytes = pdf.size();
        presses = static_cast<int>(run.presses().size());
        benchmark::DoNotOptimize(pdf.constData());
    }
    bench.counters["presses"] = presses;
    bench.counters["bytes"] = static_cast<double>(bytes);
}

BENCHMARK(wholeReport)->Name("report/pdf/k10-42presses")->Unit(benchmark::kMillisecond);

} // namespace

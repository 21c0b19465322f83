#include "core/taskvariants.h"

#include "core/circuitregistry.h"

#include <algorithm>
#include <cassert>
#include <random>
#include <span>
#include <utility>

namespace {

constexpr int kLowestK = 1;

// Numbers below a bound from the generator, alike on every standard
// library.
class Draws {
public:
    explicit Draws(std::uint32_t seed)
        : generator_(seed)
    {
    }

    int below(int bound)
    {
        constexpr std::uint64_t kRange = std::uint64_t{1} << 32;
        const auto m = static_cast<std::uint64_t>(bound);
        const std::uint64_t limit = kRange - kRange % m;
        std::uint64_t x = generator_();
        while (x >= limit)
            x = generator_();
        return static_cast<int>(x % m);
    }

    // A number in [lowest, highest].
    int between(int lowest, int highest) { return lowest + below(highest - lowest + 1); }

private:
    std::mt19937 generator_;
};

// The degrees a(x) may have beside g(x) of degree k: a division of a(x) of
// lower degree gives the quotient 0 and only copies a(x) into the cells.
std::pair<int, int> degreesOfA(const CircuitDescription &circuit, const TaskVariants::Range &range, int k)
{
    if (range.n)
        return {*range.n, *range.n};
    return {circuit.leavesRemainder() ? k : 0, SharedState::kMaxDegree};
}

std::pair<int, int> degreesOfG(const TaskVariants::Range &range)
{
    return range.k ? std::pair(*range.k, *range.k) : std::pair(kLowestK, SharedState::kMaxDegree);
}

// g_0 = 1 as well as g_k: a g(x) that x divides only shifts what a shorter
// one gives.
void drawG(Draws &draws, int k, SharedState::Coefficients &g)
{
    g[0] = 1;
    for (int e = 1; e < k; ++e)
        g[e] = draws.below(2);
    g[k] = 1;
}

void drawA(Draws &draws, int n, SharedState::Coefficients &a)
{
    for (int e = 0; e < n; ++e)
        a[e] = draws.below(2);
    a[n] = 1;
}

bool sameTask(const Task &a, const Task &b)
{
    return a.circuit == b.circuit && a.entries == b.entries;
}

} // namespace

namespace TaskVariants {

std::uint64_t distinctTasks(const Range &range)
{
    std::uint64_t count = 0;
    for (const CircuitDescription &circuit : CircuitRegistry::all()) {
        if (range.circuit && *range.circuit != circuit.id)
            continue;
        const auto [lowestK, highestK] = degreesOfG(range);
        for (int k = lowestK; k <= highestK; ++k) {
            const auto [lowestN, highestN] = degreesOfA(circuit, range, k);
            for (int n = lowestN; n <= highestN; ++n)
                count += std::uint64_t{1} << (std::max(0, k - 1) + n);
        }
    }
    return count;
}

std::string number(int i, int count)
{
    const std::size_t width = std::max<std::size_t>(2, std::to_string(count).size());
    const std::string digits = std::to_string(i);
    return std::string(width - std::min(width, digits.size()), '0') + digits;
}

Message title(int i, int count)
{
    return {.context = "TaskVariants",
            .source = LSC_TR_NOOP("TaskVariants", "Вариант %1"),
            .values = {number(i, count)},
            .inner = {}};
}

std::vector<Task> draw(int count, std::uint32_t seed, const Range &range)
{
    assert(count >= 1 && count <= kMostVariants && std::uint64_t(count) <= distinctTasks(range));
    const std::span<const CircuitDescription> circuits = CircuitRegistry::all();
    Draws draws(seed);
    std::vector<Task> tasks;
    while (static_cast<int>(tasks.size()) < count) {
        const CircuitDescription &circuit =
            range.circuit ? CircuitRegistry::of(*range.circuit)
                          : circuits[static_cast<std::size_t>(draws.below(static_cast<int>(circuits.size())))];
        Task task;
        task.circuit = circuit.id;
        SharedState &entries = task.entries;
        const auto [lowestK, highestK] = degreesOfG(range);
        entries.k = draws.between(lowestK, highestK);
        const auto [lowestN, highestN] = degreesOfA(circuit, range, entries.k);
        entries.n = draws.between(lowestN, highestN);
        drawG(draws, entries.k, entries.g);
        drawA(draws, entries.n, entries.a);
        if (std::any_of(tasks.begin(), tasks.end(), [&task](const Task &other) { return sameTask(task, other); }))
            continue;
        tasks.push_back(std::move(task));
    }
    return tasks;
}

} // namespace TaskVariants

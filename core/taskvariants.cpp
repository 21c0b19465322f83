#include "core/taskvariants.h"

#include "core/circuitregistry.h"

#include <algorithm>
#include <cassert>
#include <iterator>
#include <limits>
#include <optional>
#include <random>
#include <utility>

namespace {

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
        // Leaves a range that m divides evenly, so no remainder is favoured. For m = 3, 2^32 mod 3
        // is 1 and only x = 4294967295 is redrawn; for m = 2 nothing is.
        const std::uint64_t limit = kRange - kRange % m;
        std::uint64_t x = generator_();
        while (x >= limit)
            x = generator_();
        return static_cast<int>(x % m);
    }

private:
    std::mt19937 generator_;
};

int workOf(const CircuitDescription &circuit, int k, int n)
{
    return circuit.runLength(k, n) * (k + 1);
}

// The degrees of a task that the group may hold for one circuit, and how
// many distinct tasks they give.
struct Shape {
    const CircuitDescription *circuit;
    int k;
    int n;
    int work;
    std::uint64_t tasks;
};

// How far a division's quotient falls short: 0 for degree 1 or more, 1 for
// the quotient 1, 2 for the quotient 0. Every other circuit is 0.
int shortfall(const CircuitDescription &circuit, int k, int n)
{
    if (!circuit.leavesRemainder() || n > k)
        return 0;
    return n == k ? 1 : 2;
}

constexpr int kWorstShortfall = 2;

std::vector<const CircuitDescription *> drawnCircuits(const TaskVariants::Range &range)
{
    if (range.circuit)
        return {&CircuitRegistry::of(*range.circuit)};
    std::vector<const CircuitDescription *> circuits;
    for (const char *name : TaskVariants::kDrawn) {
        const CircuitDescription *circuit = CircuitRegistry::byTraceName(name);
        assert(circuit != nullptr);
        circuits.push_back(circuit);
    }
    return circuits;
}

std::vector<Shape> shapesOf(const std::vector<const CircuitDescription *> &circuits, const TaskVariants::Range &range,
                            int worstShortfall)
{
    std::vector<Shape> shapes;
    for (const CircuitDescription *circuit : circuits) {
        for (int k = range.k.least; k <= range.k.most; ++k) {
            for (int n = range.n.least; n <= range.n.most; ++n) {
                if (shortfall(*circuit, k, n) > worstShortfall)
                    continue;
                shapes.push_back({.circuit = circuit,
                                  .k = k,
                                  .n = n,
                                  .work = workOf(*circuit, k, n),
                                  .tasks = std::uint64_t{1} << (k - 1 + n)});
            }
        }
    }
    return shapes;
}

// Whether the shapes whose work lies in [lowest, highest] may make the
// group: a shape of every circuit, and enough distinct tasks.
bool holdsGroup(const std::vector<Shape> &shapes, const std::vector<const CircuitDescription *> &circuits,
                std::uint64_t count, int lowest, int highest)
{
    std::uint64_t tasks = 0;
    std::vector<const CircuitDescription *> present;
    for (const Shape &shape : shapes) {
        if (shape.work < lowest || shape.work > highest)
            continue;
        tasks += shape.tasks;
        if (std::find(present.begin(), present.end(), shape.circuit) == present.end())
            present.push_back(shape.circuit);
    }
    return tasks >= count && present.size() == circuits.size();
}

// The shapes the group draws from, before the band: the divisions of the
// least shortfall that still hold the group.
std::vector<Shape> groupShapes(const std::vector<const CircuitDescription *> &circuits,
                               const TaskVariants::Range &range, int count)
{
    for (int worst = 0; worst < kWorstShortfall; ++worst) {
        std::vector<Shape> shapes = shapesOf(circuits, range, worst);
        if (holdsGroup(shapes, circuits, std::uint64_t(count), 0, std::numeric_limits<int>::max()))
            return shapes;
    }
    return shapesOf(circuits, range, kWorstShortfall);
}

// A factor of work, highest / lowest.
struct Factor {
    std::uint64_t highest;
    std::uint64_t lowest;

    bool operator<(const Factor &other) const { return highest * other.lowest < other.highest * lowest; }
};

// The factor of the band of work: 2, or where no band of 2 holds the group,
// the least H/L of works L ≤ H for which [L, H] does.
template<typename Holds>
Factor factorOf(const std::vector<int> &works, const Holds &holds)
{
    if (std::any_of(works.begin(), works.end(), [&](int w) { return holds(w, 2 * std::uint64_t(w)); }))
        return {.highest = 2, .lowest = 1};
    std::optional<Factor> least;
    for (std::size_t l = 0; l < works.size(); ++l) {
        for (std::size_t h = l; h < works.size(); ++h) {
            if (!holds(works[l], works[h]))
                continue;
            const Factor factor{.highest = std::uint64_t(works[h]), .lowest = std::uint64_t(works[l])};
            if (!least || factor < *least)
                least = factor;
            break;
        }
    }
    assert(least);
    return *least;
}

// The shapes of the band of work; see the header, step 2.
std::vector<Shape> bandShapes(const std::vector<Shape> &shapes, const std::vector<const CircuitDescription *> &circuits,
                              int count)
{
    std::vector<int> works;
    for (const Shape &shape : shapes)
        works.push_back(shape.work);
    std::sort(works.begin(), works.end());
    works.erase(std::unique(works.begin(), works.end()), works.end());
    const auto holds = [&](std::uint64_t lowest, std::uint64_t highest) {
        return holdsGroup(shapes, circuits, std::uint64_t(count), int(lowest), int(highest));
    };
    const Factor factor = factorOf(works, holds);
    // The band [w, f·w] holds the works x with x · lowest ≤ w · highest.
    const auto top = [&](int w) { return std::uint64_t(w) * factor.highest / factor.lowest; };

    // The middles compared squared and times factor.lowest, in whole
    // numbers: the band's is f·w², that of all the shapes least · most.
    const std::uint64_t middle = factor.lowest * std::uint64_t(works.front()) * std::uint64_t(works.back());
    const auto bandMiddle = [&](int w) { return factor.highest * std::uint64_t(w) * std::uint64_t(w); };
    // Whether band w lies nearer the middle than band `other`, by the ratio
    // of the larger middle to the smaller.
    const auto nearer = [&](int w, int other) {
        const std::uint64_t a = bandMiddle(w);
        const std::uint64_t b = bandMiddle(other);
        return std::max(a, middle) * std::min(b, middle) < std::max(b, middle) * std::min(a, middle);
    };
    std::optional<int> chosen;
    for (const int w : works) {
        if (holds(w, top(w)) && (!chosen || nearer(w, *chosen)))
            chosen = w;
    }
    assert(chosen);
    std::vector<Shape> band;
    std::copy_if(shapes.begin(), shapes.end(), std::back_inserter(band),
                 [&](const Shape &s) { return s.work >= *chosen && std::uint64_t(s.work) <= top(*chosen); });
    return band;
}

bool sameTask(const Task &a, const Task &b)
{
    // Coefficients above a drawn degree stay 0, so comparing whole arrays compares the
    // polynomials.
    return a.circuit == b.circuit && a.entries == b.entries;
}

// g_0 = 1 as well as g_k: a g(x) that x divides only shifts what a shorter
// one gives.
Task drawnTask(Draws &draws, const Shape &shape)
{
    Task task;
    task.circuit = shape.circuit->id;
    SharedState &s = task.entries;
    s.k = shape.k;
    s.n = shape.n;
    s.g[0] = 1;
    for (int e = 1; e < s.k; ++e)
        s.g[e] = draws.below(2);
    s.g[s.k] = 1;
    for (int e = 0; e < s.n; ++e)
        s.a[e] = draws.below(2);
    s.a[s.n] = 1;
    return task;
}

} // namespace

namespace TaskVariants {

int work(const Task &task)
{
    return workOf(CircuitRegistry::of(*task.circuit), task.entries.k, task.entries.n);
}

std::uint64_t distinctTasks(const Range &range)
{
    std::uint64_t count = 0;
    for (const Shape &shape : shapesOf(drawnCircuits(range), range, kWorstShortfall))
        count += shape.tasks;
    return count;
}

std::string number(int i, int count)
{
    const std::size_t width = std::max<std::size_t>(2, std::to_string(count).size());
    const std::string digits = std::to_string(i);
    // std::min keeps the unsigned subtraction from wrapping when i has more digits than the width.
    return std::string(width - std::min(width, digits.size()), '0') + digits;
}

Message title(int i, int count, const std::string &student)
{
    if (student.empty())
        return {.context = "TaskVariants",
                .source = LSC_TR_NOOP("TaskVariants", "Вариант %1"),
                .values = {number(i, count)},
                .inner = {}};
    return {.context = "TaskVariants",
            .source = LSC_TR_NOOP("TaskVariants", "Вариант %1 — %2"),
            .values = {number(i, count), student},
            .inner = {}};
}

std::vector<Task> draw(int count, std::uint32_t seed, const Range &range)
{
    assert(range.k.least >= 1 && range.k.least <= range.k.most && range.k.most <= SharedState::kMaxDegree);
    assert(range.n.least >= 0 && range.n.least <= range.n.most && range.n.most <= SharedState::kMaxDegree);
    assert(count >= 1 && count <= kMostVariants && std::uint64_t(count) <= distinctTasks(range));
    const std::vector<const CircuitDescription *> circuits = drawnCircuits(range);
    const std::vector<Shape> band = bandShapes(groupShapes(circuits, range, count), circuits, count);
    std::vector<std::uint64_t> taken(band.size(), 0);
    const auto open = [&](const CircuitDescription *circuit) {
        std::vector<std::size_t> shapes;
        for (std::size_t i = 0; i < band.size(); ++i) {
            if (band[i].circuit == circuit && taken[i] < band[i].tasks)
                shapes.push_back(i);
        }
        return shapes;
    };

    Draws draws(seed);
    std::vector<Task> tasks;
    std::vector<const CircuitDescription *> round = circuits;
    std::size_t next = round.size();
    while (static_cast<int>(tasks.size()) < count) {
        if (next == round.size()) {
            round = circuits;
            for (std::size_t i = round.size() - 1; i > 0; --i)
                std::swap(round[i], round[static_cast<std::size_t>(draws.below(static_cast<int>(i) + 1))]);
            next = 0;
        }
        const std::vector<std::size_t> shapes = open(round[next++]);
        if (shapes.empty())
            continue;
        while (true) {
            const std::size_t shape = shapes[static_cast<std::size_t>(draws.below(static_cast<int>(shapes.size())))];
            Task task = drawnTask(draws, band[shape]);
            if (std::any_of(tasks.begin(), tasks.end(), [&task](const Task &other) { return sameTask(task, other); }))
                continue;
            ++taken[shape];
            tasks.push_back(std::move(task));
            break;
        }
    }
    return tasks;
}

} // namespace TaskVariants

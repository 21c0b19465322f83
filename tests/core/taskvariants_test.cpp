// A group's variants: distinct tasks that every circuit runs, the same for
// a seed on every machine and every later version, and fair: as much work
// in every variant, within a factor of 2.

#include "circuitoracle.h"
#include "core/circuitregistry.h"
#include "core/entrytext.h"
#include "core/taskfile.h"
#include "core/taskvariants.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <limits>
#include <set>
#include <string>
#include <tuple>
#include <variant>
#include <vector>

namespace {

using Range = TaskVariants::Range;

// Draws groups with TaskVariants::draw and checks them against pinned tasks, against the limits of
// their Range, and against groups of another seed or size; the number of tasks in a range is
// checked against a plain count. Tasks are compared mostly as text: traceName and identity turn
// the circuit, polynomials and contents into strings, which needs a task with its circuit set. A
// Range field left unset leaves that choice open, and a set one fixes it.
std::string traceName(const Task &task)
{
    return CircuitRegistry::of(*task.circuit).traceName;
}

// The task as a line of text: "div x^3 + x + 1 | x^6 + x^4".
std::string text(const Task &task)
{
    const SharedState &s = task.entries;
    return traceName(task) + ' ' + polynomialText(s.k, s.g) + " | " + polynomialText(s.n, s.a);
}

gf2::Problem problem(const Task &task)
{
    const SharedState &s = task.entries;
    gf2::Problem p{.k = s.k, .g = 0, .n = s.n, .a = 0, .init = 0};
    for (int e = 0; e <= s.k; ++e)
        p.g |= gf2::Poly(s.g[e]) << e;
    for (int e = 0; e <= s.n; ++e)
        p.a |= gf2::Poly(s.a[e]) << e;
    return p;
}

// What the worksheet asks for, from the model: each step's cells and output.
int entries(const Task &task)
{
    return expectedRun(*task.circuit, problem(task)).presses / 2 * (task.entries.k + 1);
}

// The quotient of a division, from the model.
gf2::Poly quotient(const Task &task)
{
    return expectedRun(*task.circuit, problem(task)).b;
}

struct PinnedCase {
    const char *name;
    int count;
    std::uint32_t seed;
    Range range;
    std::vector<std::string> tasks;
};

class PinnedGroup : public ::testing::TestWithParam<PinnedCase> {};

// Groups of draw version 2, as a second implementation of the rule the
// header documents (in Python, with a hand-written MT19937) gives them. A
// teacher makes a group again from its seed years later: a change here is
// a new draw version, never an edit of these lines.
TEST_P(PinnedGroup, StaysAsDrawnByVersion2)
{
    const PinnedCase &c = GetParam();
    ASSERT_EQ(TaskVariants::kDrawVersion, 2);
    std::vector<std::string> drawn;
    for (const Task &task : TaskVariants::draw(c.count, c.seed, c.range))
        drawn.push_back(text(task));
    EXPECT_EQ(drawn, c.tasks);
}

INSTANTIATE_TEST_SUITE_P(
    Seeds, PinnedGroup,
    ::testing::Values(
        PinnedCase{"Seed3", 6, 3, {},
                   {"div x^3 + x + 1 | x^6 + x^4 + x^3 + x^2",
                    "mul1 x^3 + x^2 + x + 1 | x^4 + x^2 + x",
                    "mul2 x + 1 | x^9 + x^7 + x^3 + x^2",
                    "div x + 1 | x^10 + x^9 + x^8 + x^5 + x^3 + x^2 + 1",
                    "mul1 x^4 + x^2 + 1 | 1",
                    "mul2 x^3 + x^2 + 1 | x^4 + x^2 + x + 1"}},
        PinnedCase{"Seed0", 6, 0, {},
                   {"mul1 x^3 + x^2 + 1 | x^6 + x^5 + x^4 + x^3 + x^2 + x + 1",
                    "mul2 x^2 + 1 | x^8 + x^6 + 1",
                    "div x^5 + x^4 + x + 1 | x^6 + x^4 + x^2 + x + 1",
                    "mul2 x^4 + x^3 + x + 1 | x + 1",
                    "mul1 x^2 + 1 | x^10 + x^8 + x^6 + x^5 + x^4 + x^3 + x^2 + 1",
                    "div x^5 + x^3 + x^2 + x + 1 | x^6 + x^4 + x^3 + 1"}},
        PinnedCase{"LargestSeed", 6, 4294967295u, {},
                   {"mul2 x^4 + x + 1 | x^2",
                    "div x^3 + x^2 + 1 | x^8 + x^6 + x^5 + x^3 + x^2 + 1",
                    "mul1 x^3 + x + 1 | x^4 + x^3 + x^2 + x",
                    "div x^3 + x^2 + 1 | x^6 + x^2",
                    "mul1 x^3 + x + 1 | x^2 + x + 1",
                    "mul2 x^2 + x + 1 | x^7 + x^5 + x^4 + x^3 + x^2 + x + 1"}},
        PinnedCase{"DivisionOfARange", 4, 3, {.circuit = Circuit::Division, .k = {.least = 3, .most = 5}},
                   {"div x^5 + x^3 + x^2 + 1 | x^6 + x^4 + x^3 + x^2",
                    "div x^3 + x^2 + x + 1 | x^8 + x^7 + x^2 + x",
                    "div x^3 + 1 | x^8 + x^6 + x",
                    "div x^3 + x + 1 | x^6 + x^4 + x^3 + 1"}}),
    [](const auto &info) { return std::string(info.param.name); });

struct RangeCase {
    const char *name;
    Range range;
    int count;
    // The largest work over the smallest that the group may hold: 2, or
    // more where the range allows nothing fairer.
    double spread;
    // The least a division's quotient may be: 2 for x or more, 1 where
    // the range allows n = k at most, 0 where it allows only n < k.
    gf2::Poly leastQuotient;
};

class GroupOfRange : public ::testing::TestWithParam<RangeCase> {};

// Over many seeds: every task distinct, run by its circuit, within the
// range, written and read back as it is; the work within the spread, the
// quotients above their least, and every circuit of the draw in a group
// of three or more.
TEST_P(GroupOfRange, IsDistinctFairAndWithinTheRange)
{
    const RangeCase &c = GetParam();
    const Range &range = c.range;
    for (std::uint32_t seed = 0; seed < 40; ++seed) {
        const std::vector<Task> tasks = TaskVariants::draw(c.count, seed, range);
        ASSERT_EQ(static_cast<int>(tasks.size()), c.count);
        SCOPED_TRACE("seed " + std::to_string(seed));
        std::set<std::string> seen;
        std::set<std::string> circuits;
        int least = std::numeric_limits<int>::max();
        int most = 0;
        for (const Task &task : tasks) {
            const SharedState &s = task.entries;
            SCOPED_TRACE(text(task));
            EXPECT_TRUE(seen.insert(text(task)).second);
            EXPECT_EQ(task.title, "");
            ASSERT_TRUE(task.circuit.has_value());
            const CircuitDescription &circuit = CircuitRegistry::of(*task.circuit);
            circuits.insert(circuit.traceName);
            EXPECT_EQ(circuit.refusal(s), std::nullopt);
            if (range.circuit) {
                EXPECT_EQ(*task.circuit, *range.circuit);
            } else {
                EXPECT_NE(std::find(std::begin(TaskVariants::kDrawn), std::end(TaskVariants::kDrawn),
                                    std::string(circuit.traceName)),
                          std::end(TaskVariants::kDrawn));
            }
            EXPECT_GE(s.k, range.k.least);
            EXPECT_LE(s.k, range.k.most);
            EXPECT_GE(s.n, range.n.least);
            EXPECT_LE(s.n, range.n.most);
            EXPECT_EQ(s.g[0], 1);
            EXPECT_EQ(s.g[s.k], 1);
            EXPECT_EQ(s.a[s.n], 1);
            for (int e = s.k + 1; e <= SharedState::kMaxDegree; ++e)
                EXPECT_EQ(s.g[e], 0);
            for (int e = s.n + 1; e <= SharedState::kMaxDegree; ++e)
                EXPECT_EQ(s.a[e], 0);
            EXPECT_EQ(s.initialCells, SharedState::Coefficients{});
            if (circuit.leavesRemainder()) {
                EXPECT_GE(quotient(task), c.leastQuotient);
            }
            EXPECT_EQ(TaskVariants::work(task), entries(task));
            least = std::min(least, entries(task));
            most = std::max(most, entries(task));
            const auto read = TaskFile::parse(TaskFile::write(task), "variant.lsc");
            ASSERT_TRUE(std::holds_alternative<Task>(read));
            EXPECT_EQ(std::get<Task>(read), task);
        }
        EXPECT_LE(most, c.spread * least) << least << " to " << most;
        if (!range.circuit && c.count >= 3) {
            EXPECT_EQ(circuits.size(), std::size(TaskVariants::kDrawn));
        }
    }
}

constexpr gf2::Poly kX = 2;

INSTANTIATE_TEST_SUITE_P(
    Ranges, GroupOfRange,
    ::testing::Values(
        RangeCase{"Open", {}, 25, 2, kX},
        RangeCase{"Largest", {}, TaskVariants::kMostVariants, 2, kX},
        RangeCase{"Three", {}, 3, 2, kX},
        RangeCase{"Division", {.circuit = Circuit::Division}, 25, 2, kX},
        RangeCase{"Multiplication1", {.circuit = Circuit::Multiplication1}, 25, 2, kX},
        RangeCase{"Multiplication2", {.circuit = Circuit::Multiplication2}, 25, 2, kX},
        RangeCase{"KOfARange", {.k = {.least = 3, .most = 5}}, 25, 2, kX},
        RangeCase{"KFixed", {.k = {.least = 4, .most = 4}}, 25, 2, kX},
        // Division of a(x) of degree 9 by g(x) of degree 10 would give the
        // quotient 0.
        RangeCase{"NFixed", {.circuit = Circuit::Division, .n = {.least = 9, .most = 9}}, 10, 2, kX},
        // The divisions can only be short and the multiplications long.
        RangeCase{"NothingFairer", {.k = {.least = 10, .most = 10}, .n = {.least = 0, .most = 0}}, 3, 11, 0},
        RangeCase{"QuotientOneAtMost",
                  {.circuit = Circuit::Division, .k = {.least = 10, .most = 10}, .n = {.least = 5, .most = 10}}, 20,
                  2, 1},
        // 16 tasks of n > k, and 4 more of n = k.
        RangeCase{"QuotientOneForTheRest",
                  {.circuit = Circuit::Division, .k = {.least = 2, .most = 2}, .n = {.least = 2, .most = 3}}, 20, 2,
                  1},
        RangeCase{"OnlyTwo",
                  {.circuit = Circuit::Division, .k = {.least = 1, .most = 1}, .n = {.least = 1, .most = 1}}, 2, 2,
                  1}),
    [](const auto &info) { return std::string(info.param.name); });

// The issue's own measure: for 20 seeds of 25 variants, the worksheet
// entries within a factor of 2, and no division by a quotient 1.
TEST(TaskVariants, TwentySeedsOfTwentyFiveAreFair)
{
    for (std::uint32_t seed = 1; seed <= 20; ++seed) {
        const std::vector<Task> tasks = TaskVariants::draw(25, seed, {});
        const auto [fewest, most] = std::minmax_element(
            tasks.begin(), tasks.end(), [](const Task &a, const Task &b) { return entries(a) < entries(b); });
        EXPECT_LE(entries(*most), 2 * entries(*fewest)) << "seed " << seed;
        for (const Task &task : tasks) {
            if (CircuitRegistry::of(*task.circuit).leavesRemainder()) {
                EXPECT_GT(quotient(task), 1u) << "seed " << seed << ": " << text(task);
            }
        }
    }
}

// Every task of a small range, counted one by one: g(x) with g_0 = g_k = 1,
// a(x) with a_n = 1, of the degrees of the range.
std::uint64_t counted(const Range &range)
{
    std::uint64_t count = 0;
    for (const CircuitDescription &circuit : CircuitRegistry::all()) {
        const bool drawn = range.circuit ? circuit.id == *range.circuit
                                         : std::find(std::begin(TaskVariants::kDrawn), std::end(TaskVariants::kDrawn),
                                                     std::string(circuit.traceName)) != std::end(TaskVariants::kDrawn);
        if (!drawn)
            continue;
        for (int k = range.k.least; k <= range.k.most; ++k) {
            for (int n = range.n.least; n <= range.n.most; ++n) {
                for (unsigned g = 0; g < (1u << (k + 1)); ++g) {
                    for (unsigned a = 0; a < (1u << (n + 1)); ++a)
                        count += (g & 1) && (g >> k) == 1 && (a >> n) == 1;
                }
            }
        }
    }
    return count;
}

TEST(TaskVariants, CountsTheTasksOfARange)
{
    const Range ranges[] = {
        {.circuit = Circuit::Division, .k = {.least = 1, .most = 1}, .n = {.least = 1, .most = 1}},
        {.circuit = Circuit::Division, .k = {.least = 3, .most = 3}},
        {.circuit = Circuit::Multiplication1, .n = {.least = 2, .most = 2}},
        {.k = {.least = 2, .most = 2}, .n = {.least = 0, .most = 0}},
        {.k = {.least = 5, .most = 6}, .n = {.least = 4, .most = 6}}};
    for (const Range &range : ranges)
        EXPECT_EQ(TaskVariants::distinctTasks(range), counted(range));
}

// Named, any circuit of the registry makes a group of its own, whether or
// not the draw without --circuit takes it.
TEST(TaskVariants, EveryCircuitOfTheRegistryMayBeNamed)
{
    for (const CircuitDescription &circuit : CircuitRegistry::all()) {
        for (const Task &task : TaskVariants::draw(5, 1, {.circuit = circuit.id}))
            EXPECT_EQ(traceName(task), circuit.traceName);
    }
}

TEST(TaskVariants, SameSeedSameGroupOtherSeedOtherGroup)
{
    const Range range{.circuit = Circuit::Multiplication1};
    EXPECT_EQ(TaskVariants::draw(25, 7, range), TaskVariants::draw(25, 7, range));
    EXPECT_NE(TaskVariants::draw(25, 7, range), TaskVariants::draw(25, 8, range));
    // A larger group of the same seed begins as the smaller one where the
    // range holds both in the same band of work.
    const std::vector<Task> small = TaskVariants::draw(5, 7, range);
    const std::vector<Task> large = TaskVariants::draw(25, 7, range);
    for (std::size_t i = 0; i < small.size(); ++i)
        EXPECT_EQ(text(small[i]), text(large[i]));
}

TEST(TaskVariants, NumbersAndTitlesAreZeroPaddedToTheWidthOfTheGroup)
{
    const struct {
        int i;
        int count;
        const char *number;
    } cases[] = {{1, 1, "01"}, {7, 25, "07"}, {25, 25, "25"}, {9, 99, "09"}, {7, 100, "007"}, {100, 100, "100"}};
    for (const auto &c : cases) {
        EXPECT_EQ(TaskVariants::number(c.i, c.count), c.number) << c.i << " of " << c.count;
        EXPECT_EQ(TaskVariants::title(c.i, c.count).russian(), "Вариант " + std::string(c.number));
    }
    EXPECT_EQ(TaskVariants::title(2, 25, "Иванов Пётр").russian(), "Вариант 02 — Иванов Пётр");
}

} // namespace

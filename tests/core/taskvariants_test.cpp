// A group's variants: distinct tasks that every circuit runs, the same for
// a seed on every machine.

#include "core/circuitregistry.h"
#include "core/entrytext.h"
#include "core/taskfile.h"
#include "core/taskvariants.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <set>
#include <string>
#include <tuple>
#include <variant>
#include <vector>

namespace {

using Range = TaskVariants::Range;

std::string traceName(const Task &task)
{
    return CircuitRegistry::of(*task.circuit).traceName;
}

// What tells tasks apart: the circuit, the polynomials and the contents.
std::tuple<std::string, std::string, std::string, std::string> identity(const Task &task)
{
    const SharedState &s = task.entries;
    return {traceName(task), polynomialText(s.k, s.g), polynomialText(s.n, s.a), initialCellsText(s)};
}

struct Drawn {
    const char *circuit;
    const char *g;
    const char *a;
};

struct PinnedCase {
    const char *name;
    std::uint32_t seed;
    std::vector<Drawn> first;
};

class PinnedGroup : public ::testing::TestWithParam<PinnedCase> {};

// The first variants of a seed, as a second implementation of the
// documented draws (a hand-written MT19937 and the steps of the header)
// gives them: a change to the draws changes every teacher's groups.
TEST_P(PinnedGroup, FollowsTheDocumentedDraws)
{
    const PinnedCase &c = GetParam();
    const std::vector<Task> tasks = TaskVariants::draw(static_cast<int>(c.first.size()), c.seed, Range{});
    ASSERT_EQ(tasks.size(), c.first.size());
    for (std::size_t i = 0; i < tasks.size(); ++i) {
        const SharedState &s = tasks[i].entries;
        EXPECT_EQ(traceName(tasks[i]), c.first[i].circuit) << i + 1;
        EXPECT_EQ(polynomialText(s.k, s.g), c.first[i].g) << i + 1;
        EXPECT_EQ(polynomialText(s.n, s.a), c.first[i].a) << i + 1;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Seeds, PinnedGroup,
    ::testing::Values(
        PinnedCase{"Seed3", 3,
                   {{"mul2", "x^9 + x^7 + x^6 + x^5 + x + 1", "x^7 + x^5 + x^4 + x^2 + x + 1"},
                    {"div", "x^5 + x^2 + x + 1", "x^5 + x"},
                    {"mul1", "x^2 + x + 1", "1"},
                    {"mul1", "x^3 + 1", "x^9 + x^8 + x^6 + x^4 + x + 1"},
                    {"mul1", "x^2 + 1", "x^8 + x^5 + x^4 + x^3 + 1"},
                    {"mul2", "x^4 + x^3 + 1", "x^6 + x^3 + x^2"},
                    {"div", "x^8 + x^7 + x^6 + x^5 + x^4 + x^3 + x^2 + 1", "x^10 + x^7 + x^5 + x^4 + x"},
                    {"div", "x + 1", "x + 1"}}},
        PinnedCase{"Seed0", 0,
                   {{"div", "x^10 + x^8 + x^7 + x^6 + x^5 + x^4 + x^3 + x^2 + 1", "x^10 + x^9 + x^7 + x"},
                    {"div", "x^5 + x^4 + x^3 + x^2 + x + 1", "x^7 + x^6 + x^5 + x^3 + x"},
                    {"mul2", "x^10 + x^9 + x^8 + x^7 + x^6 + x^5 + x^3 + 1", "x"}}},
        PinnedCase{"LargestSeed", 4294967295u,
                   {{"mul1", "x^9 + x^8 + x^6 + x + 1", "1"},
                    {"mul2", "x^3 + x + 1", "x^8 + x^7 + x^4 + x^3 + x + 1"},
                    {"mul1", "x^4 + 1", "x^6 + x^3 + 1"}}}),
    [](const auto &info) { return std::string(info.param.name); });

struct RangeCase {
    const char *name;
    Range range;
};

class GroupOfRange : public ::testing::TestWithParam<RangeCase> {};

// Over many seeds, the largest group the range allows: every task distinct,
// run by its circuit, within the range, and written and read back as it is.
TEST_P(GroupOfRange, IsDistinctValidAndWithinTheRange)
{
    const Range &range = GetParam().range;
    const int count = static_cast<int>(std::min<std::uint64_t>(TaskVariants::kMostVariants,
                                                               TaskVariants::distinctTasks(range)));
    for (std::uint32_t seed = 0; seed < 60; ++seed) {
        const std::vector<Task> tasks = TaskVariants::draw(count, seed, range);
        ASSERT_EQ(static_cast<int>(tasks.size()), count);
        std::set<decltype(identity(tasks[0]))> seen;
        for (std::size_t i = 0; i < tasks.size(); ++i) {
            const Task &task = tasks[i];
            const SharedState &s = task.entries;
            SCOPED_TRACE("seed " + std::to_string(seed) + ", task " + std::to_string(i + 1));
            EXPECT_TRUE(seen.insert(identity(task)).second);
            EXPECT_EQ(task.title, "");
            ASSERT_TRUE(task.circuit.has_value());
            const CircuitDescription &circuit = CircuitRegistry::of(*task.circuit);
            EXPECT_EQ(circuit.refusal(s), std::nullopt);
            if (range.circuit) {
                EXPECT_EQ(*task.circuit, *range.circuit);
            } else {
                // A circuit added since groups were first given out is
                // drawn only when asked for by name.
                EXPECT_NE(*task.circuit, Circuit::Encoder);
            }

            EXPECT_GE(s.k, range.k.value_or(1));
            EXPECT_LE(s.k, range.k.value_or(SharedState::kMaxDegree));
            const int leastN = range.n.value_or(circuit.leavesRemainder() ? s.k : 0);
            EXPECT_GE(s.n, leastN);
            EXPECT_LE(s.n, range.n.value_or(SharedState::kMaxDegree));
            EXPECT_EQ(s.g[0], 1);
            EXPECT_EQ(s.g[s.k], 1);
            EXPECT_EQ(s.a[s.n], 1);
            for (int e = s.k + 1; e <= SharedState::kMaxDegree; ++e)
                EXPECT_EQ(s.g[e], 0);
            for (int e = s.n + 1; e <= SharedState::kMaxDegree; ++e)
                EXPECT_EQ(s.a[e], 0);
            EXPECT_EQ(s.initialCells, SharedState::Coefficients{});
            const auto read = TaskFile::parse(TaskFile::write(task), "variant.lsc");
            ASSERT_TRUE(std::holds_alternative<Task>(read));
            EXPECT_EQ(std::get<Task>(read), task);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Ranges, GroupOfRange,
    ::testing::Values(RangeCase{"Open", {}},
                      RangeCase{"Division", {.circuit = Circuit::Division}},
                      RangeCase{"Multiplication1", {.circuit = Circuit::Multiplication1}},
                      RangeCase{"Multiplication2", {.circuit = Circuit::Multiplication2}},
                      RangeCase{"Encoder", {.circuit = Circuit::Encoder}},
                      RangeCase{"KFixed", {.k = 4}},
                      RangeCase{"NFixed", {.n = 3}},
                      RangeCase{"DivisionOfALowerA", {.circuit = Circuit::Division, .k = 5, .n = 2}},
                      // Fewer tasks than a full group: every one of them.
                      RangeCase{"SmallestG", {.circuit = Circuit::Multiplication2, .k = 1, .n = 5}},
                      RangeCase{"OnlyTwo", {.circuit = Circuit::Division, .k = 1, .n = 1}}),
    [](const auto &info) { return std::string(info.param.name); });

// Every task of a small range, counted one by one: g(x) with g_0 = g_k = 1,
// a(x) with a_n = 1, of the degrees the range gives each circuit; a range
// that names no circuit holds those of the first three.
std::uint64_t counted(const Range &range)
{
    std::uint64_t count = 0;
    for (const CircuitDescription &circuit : CircuitRegistry::all()) {
        const bool drawn = circuit.id != Circuit::Encoder;
        if (range.circuit ? circuit.id != *range.circuit : !drawn)
            continue;
        for (int k = 1; k <= SharedState::kMaxDegree; ++k) {
            for (int n = 0; n <= SharedState::kMaxDegree; ++n) {
                const bool kFits = range.k ? k == *range.k : true;
                const bool nFits = range.n ? n == *range.n : n >= (circuit.leavesRemainder() ? k : 0);
                if (!kFits || !nFits)
                    continue;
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
    const Range ranges[] = {{.circuit = Circuit::Division, .k = 1, .n = 1},
                            {.circuit = Circuit::Division, .k = 3},
                            {.circuit = Circuit::Multiplication1, .n = 2},
                            {.circuit = Circuit::Encoder, .k = 2},
                            {.k = 2, .n = 0},
                            {.k = 6, .n = 6}};
    for (const Range &range : ranges)
        EXPECT_EQ(TaskVariants::distinctTasks(range), counted(range));
}

TEST(TaskVariants, SameSeedSameGroupOtherSeedOtherGroup)
{
    const Range range{.circuit = Circuit::Multiplication1};
    EXPECT_EQ(TaskVariants::draw(25, 7, range), TaskVariants::draw(25, 7, range));
    EXPECT_NE(TaskVariants::draw(25, 7, range), TaskVariants::draw(25, 8, range));
    // A larger group of the same seed begins as the smaller one, but for the
    // width of the numbers in the titles.
    const std::vector<Task> small = TaskVariants::draw(5, 7, range);
    const std::vector<Task> large = TaskVariants::draw(25, 7, range);
    for (std::size_t i = 0; i < small.size(); ++i)
        EXPECT_EQ(identity(small[i]), identity(large[i]));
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
}

} // namespace

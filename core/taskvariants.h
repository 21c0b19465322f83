#pragma once

#include "core/circuit.h"
#include "core/message.h"
#include "core/taskfile.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// Individual tasks for a group: distinct tasks drawn from a seed, the same
// for the same seed on every machine.
//
// The draws are std::mt19937 seeded with the seed, whose sequence the C++
// standard fixes, turned into a number below m by this code alone (the
// standard distributions differ between libraries): a draw of 2^32 − (2^32
// mod m) or more is drawn again, and what remains is taken mod m; a number
// in [l, h] is l plus one below h − l + 1. Each variant takes, in this
// order: its circuit (one of the three, in the order of the operation
// choice) unless the group's is fixed; the degree k of g(x) in [1, 10] and
// the degree n of a(x) in [0, 10], for the division in [k, 10] so that the
// quotient is not 0, unless fixed; then g_1 .. g_(k−1) and a_0 .. a_(n−1),
// one bit each, with g_0 = g_k = a_n = 1. A task the group already holds is
// drawn again. The cells start empty.
namespace TaskVariants {

// What the group's tasks may be; what is left open is drawn.
struct Range {
    std::optional<Circuit> circuit = std::nullopt;
    std::optional<int> k = std::nullopt; // 1..10
    std::optional<int> n = std::nullopt; // 0..10
};

inline constexpr int kMostVariants = 99;
inline constexpr std::uint32_t kDefaultSeed = 1;

// How many distinct tasks the range holds.
std::uint64_t distinctTasks(const Range &range);

// The number of variant i of a group of count, as its title and its file
// name write it: zero-padded to the width of count, at least two digits.
std::string number(int i, int count);

// The title of variant i of a group of count: "Вариант 07".
Message title(int i, int count);

// count distinct tasks, untitled, since a title is in the user's language;
// count is 1..kMostVariants and at most distinctTasks(range).
std::vector<Task> draw(int count, std::uint32_t seed, const Range &range);

} // namespace TaskVariants

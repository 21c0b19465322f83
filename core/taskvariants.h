#pragma once

#include "core/circuit.h"
#include "core/message.h"
#include "core/taskfile.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// Individual tasks for a group: distinct tasks drawn from a seed, the same
// for the same seed on every machine and every later version of the
// program, and fair: every variant asks for about as much work.
//
// The draw is versioned: kDrawVersion names the rule below, and a group's
// manifest records it. A change that would give a seed another group is a
// new version; so a circuit added to the program is drawn only when asked
// for by name, and the circuits a group may draw are the list kDrawn, by
// trace name.
//
// Draw version 2. The work of a variant is the number of entries its
// worksheet asks for: the steps of its run times the cells and the output,
// runLength(k, n) · (k + 1). In this order:
//
// 1. The shapes of the range: each circuit to draw (the one --circuit
//    names, or every circuit of kDrawn, in its order), each k and each n
//    of the range, in that order. A division keeps n > k, so that its
//    quotient is neither 0 nor 1. Where the shapes then hold no division,
//    or fewer distinct tasks in all than the group has variants, the
//    division takes those of n = k as well, and where still so, those of
//    n < k. A shape (circuit, k, n) holds 2^(k − 1 + n) distinct tasks.
// 2. The band of work: [w, 2w] for a work w of a shape, such that the
//    shapes whose work lies in it hold a shape of every circuit to draw
//    and at least as many distinct tasks as the group has variants. Where
//    no w gives such a band, the factor 2 becomes the smallest f = H/L of
//    works L ≤ H of shapes for which [L, H] does, and the bands are
//    [w, f·w]. Of those bands, the one whose middle, √(w · f·w), is nearest
//    the middle of the works of all the shapes, √(least · most), by the
//    ratio of the larger middle to the smaller; of two as near, the lower.
//    The group draws from the shapes whose work lies in that band.
// 3. Each variant in turn: its circuit, in rounds. At the start of each
//    round the circuits to draw, in the order of step 1, are shuffled: for
//    i from the last place down to place 1, counting from 0, place i
//    swaps with place below(i + 1). The round hands them out in that
//    order, passing over a circuit whose shapes in the band hold no task
//    the group does not have yet; so a group of at least as many variants
//    as circuits holds every one. Then the variant's shape: one below the
//    count of that circuit's shapes in the band that still hold such a
//    task, in the order of step 1; then g_1 .. g_(k−1) and a_0 .. a_(n−1),
//    one bit each, with g_0 = g_k = a_n = 1. A task the group already
//    holds is drawn again from its shape on. The cells start empty.
//
// The draws are std::mt19937 seeded with the seed, whose sequence the C++
// standard fixes, turned into a number below m by this code alone (the
// standard distributions differ between libraries): a draw of 2^32 − (2^32
// mod m) or more is drawn again, and what remains is taken mod m.
namespace TaskVariants {

inline constexpr int kDrawVersion = 2;
// The circuits a group may draw, by trace name, in the order of the draw.
inline constexpr const char *kDrawn[] = {"mul1", "mul2", "div"};

// Degrees from `least` to `most`.
struct Degrees {
    int least;
    int most;

    bool operator==(const Degrees &) const = default;
};

// What the group's tasks may be; what is left open is drawn.
struct Range {
    std::optional<Circuit> circuit = std::nullopt; // any circuit of the registry
    Degrees k = {.least = 1, .most = 10};             // within 1..10
    Degrees n = {.least = 0, .most = 10};             // within 0..10
};

inline constexpr int kMostVariants = 99;
inline constexpr std::uint32_t kDefaultSeed = 1;

// The work a task asks for: the entries of its worksheet.
int work(const Task &task);

// How many distinct tasks the range holds.
std::uint64_t distinctTasks(const Range &range);

// The number of variant i of a group of count, as its title and its file
// name write it: zero-padded to the width of count, at least two digits.
std::string number(int i, int count);

// The title of variant i of a group of count: "Вариант 07", or with the
// student's name, "Вариант 07 — Иванов Пётр".
Message title(int i, int count, const std::string &student = {});

// count distinct tasks, untitled, since a title is in the user's language;
// count is 1..kMostVariants and at most distinctTasks(range).
std::vector<Task> draw(int count, std::uint32_t seed, const Range &range);

} // namespace TaskVariants

#pragma once

#include <array>

// The values the windows hand to each other: g(x) and its degree k, a(x) and
// its degree n, the cell contents of the circuit being run and the initial
// contents chosen for the next run. One instance lives for the whole program;
// every engine and window works on that one.
struct SharedState {
    static constexpr int kMaxDegree = 10;
    using Coefficients = std::array<int, kMaxDegree + 1>;

    int k = 0;
    int n = 0;
    Coefficients g{};
    Coefficients a{};
    Coefficients cells{};
    // Entry i-1 is the content of cell i before the next step; the engines
    // use it as their working copy during a run.
    Coefficients initialCells{};
    // The degree of a(x) when multiplication variant 1 was chosen; that
    // engine counts n down and needs the original for its end count.
    int savedN = 0;

    // What every exit item clears. savedN survives: the next choice of
    // multiplication variant 1 overwrites it.
    void reset();
};

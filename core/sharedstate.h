#pragma once

#include <array>

// The values the windows hand to each other: g(x) and its degree k, a(x) and
// its degree n, and the initial cell contents, as the user entered them. One
// instance lives for the whole program. The windows write what the user
// enters; the engine of a circuit only reads it, and keeps the contents of
// its cells itself.
struct SharedState {
    static constexpr int kMaxDegree = 10;
    using Coefficients = std::array<int, kMaxDegree + 1>;

    int k = 0;
    int n = 0;
    Coefficients g{};
    Coefficients a{};
    // The content of cell i before the first step, in entry i-1.
    Coefficients initialCells{};

    // What leaving a circuit window clears: the initial contents chosen for
    // its run.
    void clearInitialCells();
    // What every exit item clears: all the user entered.
    void reset();

    bool operator==(const SharedState &) const = default;
};

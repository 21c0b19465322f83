#pragma once

#include <array>

// The values the windows hand to each other: g(x) and its degree k, a(x) and
// its degree n, and the initial cell contents, as the user entered them; and
// the cell contents of the circuit being run. One instance lives for the
// whole program. The windows write what the user enters; the engine of a
// circuit reads it and writes only the present cell contents.
struct SharedState {
    static constexpr int kMaxDegree = 10;
    using Coefficients = std::array<int, kMaxDegree + 1>;

    int k = 0;
    int n = 0;
    Coefficients g{};
    Coefficients a{};
    // The present content of the cells of the circuit being run, entry i-1
    // for cell i; the engine writes it after every step.
    Coefficients cells{};
    // The content of cell i before the first step, in entry i-1.
    Coefficients initialCells{};

    // What leaving a circuit window clears: the cells of its run and the
    // initial contents chosen for it.
    void clearCells();
    // What every exit item clears: the cells and all the user entered.
    void reset();
};

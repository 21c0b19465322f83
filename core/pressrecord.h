#pragma once

#include <vector>

class ClockedEngine;

// What a press of "Шаг" leaves for a table of the run: the press, its step
// and phase, the bit fed and the bit given out by the latest step, and the
// contents of cells 1..k after the press.
struct PressRecord {
    int press = 0;
    int phase = 0;
    int step = 0;
    int input = 0;
    std::vector<int> cells;
    int output = 0;

    // The engine's latest press.
    static PressRecord of(const ClockedEngine &engine);
};

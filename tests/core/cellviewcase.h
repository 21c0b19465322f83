#pragma once

#include "core/cellview.h"
#include "problem.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// One row of a table of standard-cell views: a run pressed so far, the cell
// opened, and what its view shows.
struct ExpectedLevel {
    CellSignal signal;
    const char *level; // empty for a wire the cell does not have
};

struct CellViewCase {
    const char *name;
    Problem problem;
    int presses;
    int cell;
    const char *firstFlipFlop;
    const char *secondFlipFlop;
    std::vector<ExpectedLevel> levels;
};

template<typename Engine>
void expectCellView(const CellViewCase &c)
{
    SharedState state;
    c.problem.load(state);
    Engine engine(state);
    for (int p = 0; p < c.presses; ++p)
        engine.press();

    const CellView view = engine.cellView(c.cell);
    EXPECT_EQ(view.firstFlipFlop, c.firstFlipFlop);
    EXPECT_EQ(view.secondFlipFlop, c.secondFlipFlop);
    for (const ExpectedLevel &expected : c.levels) {
        SCOPED_TRACE(static_cast<int>(expected.signal));
        EXPECT_EQ(view.level(expected.signal), expected.level);
    }
}

inline std::string cellViewCaseName(const testing::TestParamInfo<CellViewCase> &info)
{
    return info.param.name;
}

// A press taken back, a run started again, and the length of a run counted
// before it is made.

#include "problem.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Everything of an engine that a window, a cell view or a diagram shows,
// one line each, so that a difference reads as the line that differs.
std::vector<std::string> shown(const ClockedEngine &engine, const SharedState &state)
{
    std::vector<std::string> lines;
    auto bit = [](bool b) { return b ? '1' : '0'; };
    std::string cells = "cells ";
    for (int cell = 1; cell <= state.k; ++cell)
        cells += std::to_string(engine.content(cell));
    lines.push_back(cells);
    lines.push_back("press " + std::to_string(engine.pressCount()) + " step " + std::to_string(engine.stepCount()) +
                    " phase " + std::to_string(engine.phase()) + (engine.runEnded() ? " ended" : ""));
    lines.push_back("in " + std::to_string(engine.inputBit()) + " out " + std::to_string(engine.outputBit()));
    std::string history = "history";
    for (int entry = 1; entry <= 100; ++entry) {
        history += ' ';
        history += bit(engine.history().g1(entry));
        history += bit(engine.history().g2(entry));
        history += bit(engine.history().input(entry));
        history += bit(engine.history().output(entry));
        for (int cell = 1; cell <= 10; ++cell) {
            history += bit(engine.history().tt1(cell, entry));
            history += bit(engine.history().tt2(cell, entry));
        }
    }
    lines.push_back(history);
    for (int cell = 1; cell <= state.k; ++cell) {
        const CellView view = engine.cellView(cell);
        std::string levels = "view " + std::to_string(cell) + ' ' + view.firstFlipFlop + ' ' + view.secondFlipFlop;
        for (int s = 0; s < CellView::kSignals; ++s) {
            const std::optional<bool> level = view.level(CellSignal(s));
            levels += ' ';
            levels += level ? bit(*level) : '-';
        }
        lines.push_back(levels);
    }
    std::string result = "b";
    for (int e : engine.resultTerms())
        result += ' ' + std::to_string(e);
    result += " r";
    for (int e : engine.remainderTerms())
        result += ' ' + std::to_string(e);
    lines.push_back(result);
    return lines;
}

const Problem kProblems[] = {
    {.k = 3, .g = 0b1011, .n = 4, .a = 0b10010, .init = 0b101},
    {.k = 1, .g = 0b11, .n = 0, .a = 0b1},
    {.k = 10, .g = 0b10100110111, .n = 10, .a = 0b11111111111, .init = 0b1010011011},
};

class Replay : public ::testing::TestWithParam<Circuit> {};

// Taking back press p leaves the engine as a fresh one pressed p-1 times,
// at every press of the run, the last included.
TEST_P(Replay, TakingBackAPressIsThePressBefore)
{
    for (const Problem &p : kProblems) {
        SCOPED_TRACE(::testing::Message() << "k " << p.k << " n " << p.n);
        SharedState state;
        load(state, p);
        const std::unique_ptr<ClockedEngine> engine = makeEngine(GetParam(), state);
        const int presses = expectedRun(GetParam(), p).presses;
        for (int press = 1; press <= presses; ++press) {
            SCOPED_TRACE(::testing::Message() << "press " << press);
            engine->press();
            engine->takeBack();
            SharedState freshState;
            load(freshState, p);
            const std::unique_ptr<ClockedEngine> fresh = makeEngine(GetParam(), freshState);
            for (int i = 1; i < press; ++i)
                fresh->press();
            EXPECT_EQ(shown(*engine, state), shown(*fresh, freshState));
            engine->press();
        }
        EXPECT_TRUE(engine->runEnded());
    }
}

TEST_P(Replay, NothingToTakeBackBeforeTheFirstPress)
{
    SharedState state;
    load(state, kProblems[0]);
    const std::unique_ptr<ClockedEngine> engine = makeEngine(GetParam(), state);
    const std::vector<std::string> idle = shown(*engine, state);
    engine->takeBack();
    EXPECT_EQ(shown(*engine, state), idle);
    EXPECT_EQ(engine->pressCount(), 0);
}

// Reset is a new start on the same entries: the cells hold their initial
// contents again and the same presses give the same run.
TEST_P(Replay, ResetStartsTheSameRunAgain)
{
    SharedState state;
    load(state, kProblems[0]);
    const std::unique_ptr<ClockedEngine> engine = makeEngine(GetParam(), state);
    const std::vector<std::string> idle = shown(*engine, state);
    runToEnd(*engine);
    const std::vector<std::string> ended = shown(*engine, state);
    engine->reset();
    EXPECT_EQ(shown(*engine, state), idle);
    EXPECT_EQ(cellContents(*engine), (std::vector<int>{1, 0, 1}));
    runToEnd(*engine);
    EXPECT_EQ(shown(*engine, state), ended);
}

// The steps of the whole run are known before its first press and at every
// press of it, and counting them leaves the user's state as it was.
TEST_P(Replay, StepsOfTheRunAreCountedAhead)
{
    for (const Problem &p : kProblems) {
        SCOPED_TRACE(::testing::Message() << "k " << p.k << " n " << p.n);
        SharedState state;
        load(state, p);
        const std::unique_ptr<ClockedEngine> engine = makeEngine(GetParam(), state);
        const int steps = expectedRun(GetParam(), p).presses / 2;
        while (!engine->runEnded()) {
            const SharedState before = state;
            EXPECT_EQ(engine->stepsOfRun(), steps);
            EXPECT_EQ(state.initialCells, before.initialCells);
            engine->press();
        }
        EXPECT_EQ(engine->stepsOfRun(), steps);
        EXPECT_EQ(engine->stepCount(), steps);
    }
}

INSTANTIATE_TEST_SUITE_P(Circuits, Replay, ::testing::ValuesIn(everyCircuit()), circuitName);

} // namespace

#pragma once

#include "core/clockedengine.h"

// Multiplication, variant 1: the coefficients of a(x) are shifted through a
// chain of k cells, highest first, followed by zeros. g_k weighs the input and
// g_(k-j) the content of cell j; the adders sum these along a line whose end
// is the output. The output bits of the k+m+1 steps (m = savedN, the degree
// of a(x)) are b(x) = g(x)·a(x), highest degree first.
//
// Step k arms the end count with m+1; every later step counts it down, and
// the even press that finds it at 0 ends the run.
class Mult1Engine : public ClockedEngine {
public:
    using ClockedEngine::ClockedEngine;

    // The running sum leaving the adder of cell j: at an odd press with the
    // input of the step and the contents before it, at an even press with
    // the next input and the present contents.
    std::string_view sumLevel(int cell) const;
    // The contents of cells 1..k before the latest step.
    int previousCell(int cell) const;
    int remainingSteps() const { return remainingSteps_; }
    bool endArmed() const { return endArmed_; }

    void reset() override;

protected:
    StepBits step(int s) override;
    bool settle() override;
    void describeCell(CellView &view) const override;
    std::string_view flipFlopPrefix() const override { return "TT"; }

private:
    // The next coefficient of a(x) to be fed, 0 once all have been fed.
    int nextInput() const;
    // Fills the sum levels for input u and the present contents of the
    // cells; returns the sum at the end of the line.
    int runSums(int u);

    CellLevels sumLevel_{};
    // The input the sums were formed with.
    int sumInput_ = 0;
    CellLevels previousCells_{};
    int remainingSteps_ = 0;
    bool endArmed_ = false;
};

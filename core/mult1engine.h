#pragma once

#include "core/clockedengine.h"

// Multiplication, variant 1: the coefficients of a(x) are shifted through a
// chain of k cells, highest first, followed by zeros. g_k weighs the input and
// g_(k-j) the content of cell j; the adders sum these along a line whose end
// is the output. The output bits of the k+n+1 steps are b(x) = g(x)·a(x),
// highest degree first.
//
// Step k arms the end count with n+1; every later step counts it down, and
// the even press that finds it at 0 ends the run.
class Mult1Engine : public ClockedEngine {
public:
    using ClockedEngine::ClockedEngine;

    Circuit circuit() const override { return Circuit::Multiplication1; }
    bool lineLevel(int cell) const override { return sum(cell); }

    // The running sum leaving the adder of cell j: at an odd press with the
    // input of the step and the contents before it, at an even press with
    // the next input and the present contents.
    bool sum(int cell) const;

    void reset() override;

protected:
    StepBits step(Registers &next) override;
    bool settle() override;
    void describeCell(CellView &view) const override;
    std::string_view flipFlopPrefix() const override { return "TT"; }

private:
    // Fills the sum levels for input u and the present contents of the
    // cells; returns the sum at the end of the line.
    int runSums(int u);

    CellLevels sums_{};
    // The input the sums were formed with.
    int sumInput_ = 0;
    int remainingSteps_ = 0;
    bool endArmed_ = false;
};

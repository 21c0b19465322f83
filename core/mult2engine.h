#pragma once

#include "core/clockedengine.h"

// Multiplication, variant 2: every input bit is fed at once to the
// multipliers g0..gk; the product with g0 enters cell 1, and the adder after
// cell i adds the content of cell i and the product with g_i and passes the
// sum on to cell i+1, the adder after cell k giving the output. a_n .. a_0
// are fed first, then k zeros, so a run has n+k+1 steps, and the output bits
// are b(x) = a(x)·g(x), highest degree first.
class Mult2Engine : public ClockedEngine {
public:
    using ClockedEngine::ClockedEngine;

    Circuit circuit() const override { return Circuit::Multiplication2; }
    bool lineLevel(int cell) const override { return adderOutput(cell); }

    // The output of the adder after cell i, which is also the input of cell
    // i+1: TTi.2 plus g_i times the input bit of the latest step. At an odd
    // press it is the sum the step loads into cell i+1.
    bool adderOutput(int cell) const;

    void reset() override;

protected:
    StepBits step(Registers &next) override;
    bool settle() override;
    void describeCell(CellView &view) const override;
    std::string_view flipFlopPrefix() const override { return "TT"; }

private:
    CellLevels adderOutputs_{};
    // The steps that fed a zero after a_0.
    int zeroSteps_ = 0;
};

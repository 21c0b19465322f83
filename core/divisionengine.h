#pragma once

#include "core/clockedengine.h"

// The division circuit: a feedback shift register of k cells. The
// coefficients of a(x) enter cell 1 highest first; the content of cell k is
// the output bit of a step and is fed back through g0..g(k-1) into the adders
// in front of the cells. The output bits are the quotient b(x), the cells at
// the end the remainder r(x), cell 1 holding x^0.
//
// A run feeds a_n .. a_0 and so takes n+1 steps; the even press after the
// step that fed a_0 ends it.
class DivisionEngine : public ClockedEngine {
public:
    using ClockedEngine::ClockedEngine;

    Circuit circuit() const override { return Circuit::Division; }
    bool lineLevel(int) const override { return feedback(); }

    // The level on the feedback line, the same for every cell: the AND of
    // g_k and TTk.2. At an odd press it is what the step feeds back; once
    // TTk.2 has taken the new content, what the next step will.
    bool feedback() const { return feedback_ != 0; }
    std::vector<int> remainderTerms() const override;

    void reset() override;

protected:
    StepBits step(Registers &next) override;
    bool settle() override;
    void describeCell(CellView &view) const override;
    std::string_view flipFlopPrefix() const override { return "T"; }

private:
    int feedback_ = 0;
};

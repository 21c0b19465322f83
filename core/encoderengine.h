#pragma once

#include "core/clockedengine.h"

// The encoder of a cyclic code: the division circuit with the message fed
// at its high end, a gate on the feedback line and a switch at the output.
// One control line drives both. While it is high the gate is open: the
// input bit a_i, highest first, is added to the content of cell k and fed
// back through g0..g(k-1) into the cells, and the switch passes a_i itself
// to the output. After a_0 it goes low: the gate cuts the feedback, the
// cells shift their contents on towards cell k, and the switch passes what
// cell k gives out. So the n+1 message steps give out a(x) and leave in the
// cells r(x), the remainder of x^k·a(x) by g(x) (cell 1 holding x^0), and
// the k steps after them give out r(x), highest first: the output bits of
// the run are the codeword b(x) = x^k·a(x) + r(x), highest degree first.
//
// Initial contents c(x) are a remainder the register already holds, so it
// divides x^k·a(x) + x^(n+1)·c(x). A run takes n+1+k steps; the even press
// after the last of them ends it.
class EncoderEngine : public ClockedEngine {
public:
    enum class SwitchPosition { Message, CheckBits };

    using ClockedEngine::ClockedEngine;

    Circuit circuit() const override { return Circuit::Encoder; }
    bool lineLevel(int) const override { return gateOpen(); }

    // The control line: at an odd press as the step made finds it, at an
    // even press and before the first as the next step will, so low from
    // the even press after the step that fed a_0 on.
    bool gateOpen() const { return gate_ != 0; }
    SwitchPosition switchPosition() const { return gateOpen() ? SwitchPosition::Message : SwitchPosition::CheckBits; }
    // The feedback line behind the gate, the same for every cell: the
    // input line plus g_k AND TTk.2, where the gate is open. At an odd press
    // it is what the step feeds back; at an even press, with the next input
    // bit on the line and the new content in TTk.2, what the next step will.
    bool feedback() const { return feedback_ != 0; }
    // Exponents of the check bits r(x) given out so far, lowest first: all
    // of them once the run has ended.
    std::vector<int> remainderTerms() const override;

    void reset() override;

protected:
    StepBits step(Registers &next) override;
    bool settle() override;
    void describeCell(CellView &view) const override;
    std::string_view flipFlopPrefix() const override { return "T"; }

private:
    // Sets the lines from the bit on the input line, the control line and
    // the output of cell k; returns what the switch passes on.
    int drive(int input, bool open, int last);

    int input_ = 0; // on the input line
    // Before the first step the control line is as that step will find it:
    // high, for a_n.
    int gate_ = 1;
    int feedbackSum_ = 0;
    int feedback_ = 0;
    int switchOutput_ = 0;
    // Entry j is the coefficient of x^j of r(x), as it has come out.
    Registers checkBits_{};
};

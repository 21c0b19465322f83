#pragma once

#include "core/cellview.h"
#include "core/sharedstate.h"
#include "core/signalhistory.h"

#include <array>
#include <string_view>
#include <vector>

// What the three circuits have in common: "Шаг" is one half of a two-phase
// clock. An odd press (phase G1) makes a step of the circuit; an even press
// (phase G2) moves the flip-flop levels on and may end the run. Every press is
// recorded in the signal history, and the output bits of the steps, highest
// degree first, form the result b(x).
//
// Both flip-flops TTi.1 and TTi.2 of a cell show its content before the step
// at the odd press and its content after the step at the even press, in every
// circuit; the base class keeps them. A derived engine supplies the step and
// the end test.
class ClockedEngine {
public:
    static constexpr int kMaxCells = SignalHistory::kCells;
    static constexpr int kMaxSteps = 100;

    explicit ClockedEngine(SharedState &state);
    virtual ~ClockedEngine() = default;
    ClockedEngine(const ClockedEngine &) = delete;
    ClockedEngine &operator=(const ClockedEngine &) = delete;

    // One press of "Шаг". Once the run has ended a press changes nothing.
    void press();
    // The engine's share of the exit item: back to idle. The shared values
    // are reset by the caller.
    virtual void reset();

    bool runBegun() const { return stepCount_ != 0; }
    bool runEnded() const { return runEnded_; }
    int pressCount() const { return pressCount_; }
    int phase() const { return phase_; }
    int stepCount() const { return stepCount_; }
    int inputBit() const { return inputBit_; }
    int outputBit() const { return outputBit_; }
    std::string_view outputText() const;
    // The output bit of step s (1-based); 0 for a step not made.
    int outputBitOfStep(int s) const;

    std::string_view tt1Level(int cell) const;
    std::string_view tt2Level(int cell) const;
    const SignalHistory &history() const { return history_; }
    const SharedState &state() const { return state_; }

    // Exponents of b(x), highest first: the output bit of step s of S steps
    // is the coefficient of x^(S-s).
    std::vector<int> resultTerms() const;

    // The standard-cell view of cell 1..k at the latest press. Every view
    // shows the clock lines and both flip-flops; the circuit adds the rest.
    CellView cellView(int cell) const;

protected:
    struct StepBits {
        int input = 0;
        int output = 0;
    };
    using CellLevels = SignalHistory::CellLevels;

    // Phase 1 of step s; returns the input bit fed and the output bit.
    virtual StepBits step(int s) = 0;
    // Phase 2; returns true when this press ends the run.
    virtual bool settle() = 0;
    // The circuit's own wires of the cell in view.
    virtual void describeCell(CellView &view) const = 0;
    // The flip-flops of cell i are named this prefix, i, and "1" or "2".
    virtual std::string_view flipFlopPrefix() const = 0;

    // Coefficient i of p, or 0 where i lies outside 0..10.
    static int coefficient(const SharedState::Coefficients &p, int i);

    SharedState &state_;

private:
    // TTi.1 from first[i-1], TTi.2 from second[i-1], for the cells of the
    // circuit; cells above k read 0.
    void latch(const SharedState::Coefficients &first, const SharedState::Coefficients &second);

    int pressCount_ = 0;
    int phase_ = 0;
    int stepCount_ = 0;
    int inputBit_ = 0;
    int outputBit_ = 0;
    bool runEnded_ = false;
    std::array<int, kMaxSteps + 1> outputBits_{};
    CellLevels tt1Level_{};
    CellLevels tt2Level_{};
    SignalHistory history_;
};

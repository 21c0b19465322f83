#pragma once

#include "core/cellview.h"
#include "core/circuitregistry.h"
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
// An engine owns its run: it reads what the user entered (g, a, k, n and the
// initial contents) from the shared state and never changes it; it keeps its
// own registers and its own position in a(x). The windows, the tables of a
// run and the report read the contents of the cells from the engine alone.
//
// Every memory cell is a pair of D flip-flops clocked in two phases, in every
// circuit; the base class keeps them. At an odd press (C1) the first, TTi.1,
// takes the cell's new content while the second, TTi.2, still gives out the
// content before the step; at the even press (C2) the second copies the
// first. At the first step the second flip-flops give out the initial
// contents. A derived engine supplies the step and the end test.
class ClockedEngine {
public:
    static constexpr int kMaxCells = SignalHistory::kCells;
    static constexpr int kMaxSteps = 100;

    explicit ClockedEngine(const SharedState &state);
    virtual ~ClockedEngine() = default;
    ClockedEngine(const ClockedEngine &) = delete;
    ClockedEngine &operator=(const ClockedEngine &) = delete;

    // One press of "Шаг". Once the run has ended a press changes nothing.
    void press();
    // Back to idle, before the first press: no cell holds anything yet.
    virtual void reset();
    // Takes the last press back. The run is replayed from its start to the
    // press before, which a deterministic engine reaches exactly as it did
    // the first time; a run has at most 42 presses. Nothing happens before
    // the first press.
    void takeBack();
    // The steps of the whole run on the present entries.
    int stepsOfRun() const;

    // The circuit the engine runs, and what the program knows of it.
    virtual Circuit circuit() const = 0;
    const CircuitDescription &description() const { return CircuitRegistry::of(circuit()); }
    // The level of the circuit's own line (the description's `line`) at the
    // latest press: of cell 1..k for a line of each cell, and with cell 0
    // for a line of the whole circuit.
    virtual bool lineLevel(int cell) const = 0;

    // What the user entered.
    const SharedState &entered() const { return state_; }

    bool runBegun() const { return stepCount_ != 0; }
    bool runEnded() const { return runEnded_; }
    int pressCount() const { return pressCount_; }
    int phase() const { return phase_; }
    int stepCount() const { return stepCount_; }
    int inputBit() const { return inputBit_; }
    int outputBit() const { return outputBit_; }

    // The content of cell i as the circuit window shows it: the initial
    // content entered until the first step, from then on the content after
    // the latest step.
    int content(int cell) const;
    // The outputs of the flip-flops TTi.1 and TTi.2 of cell i.
    bool firstFlipFlop(int cell) const;
    bool secondFlipFlop(int cell) const;
    const SignalHistory &history() const { return history_; }

    // Exponents of b(x), highest first: the output bit of step s of S steps
    // is the coefficient of x^(S-s).
    std::vector<int> resultTerms() const;
    // Exponents of r(x), lowest first; only the division leaves one.
    virtual std::vector<int> remainderTerms() const { return {}; }

    // The standard-cell view of cell 1..k at the latest press. Every view
    // shows the clock lines and both flip-flops, the view of the last cell
    // also the output register; the circuit adds the rest.
    CellView cellView(int cell) const;

protected:
    struct StepBits {
        int input = 0;
        int output = 0;
    };
    using CellLevels = SignalHistory::CellLevels;
    // Entry i-1 is the content of cell i; the division keeps the fed-back
    // bit in entry k, the multiplication 2 its output bit.
    using Registers = SharedState::Coefficients;

    // Phase 1: the step. Reads the contents before the step from
    // registers(), writes the contents after it into next (a copy of them),
    // and returns the input bit fed and the output bit.
    virtual StepBits step(Registers &next) = 0;
    // Phase 2; returns true when this press ends the run.
    virtual bool settle() = 0;
    // The circuit's own wires of the cell in view.
    virtual void describeCell(CellView &view) const = 0;
    // The flip-flops of cell i are named this prefix, i, and "1" or "2".
    virtual std::string_view flipFlopPrefix() const = 0;

    // The present contents of the cells.
    const Registers &registers() const { return registers_; }

    // The coefficient of a(x) the next step feeds; 0 once a_0 has been fed.
    int nextCoefficient() const { return coefficient(state_.a, position_); }
    // True once a_0 has been fed.
    bool inputFed() const { return position_ < 0; }

    // Coefficient i of p, or 0 where i lies outside 0..10.
    static int coefficient(const SharedState::Coefficients &p, int i);
    // The coefficient of g(x) that a gate of cell 1..k weighs with.
    int coefficientAt(CellGate gate, int cell) const;

private:
    // The first step starts from the initial contents of cells 1..k and
    // from a_n.
    void begin();
    // The first flip-flop of every cell of the circuit from first, the
    // second from second; cells above k read 0.
    void latch(const Registers &first, const Registers &second);

    const SharedState &state_;
    Registers registers_{};
    // The exponent of the next coefficient of a(x) to feed, counting down
    // from n; below 0 once all have been fed.
    int position_ = 0;
    int pressCount_ = 0;
    int phase_ = 0;
    int stepCount_ = 0;
    int inputBit_ = 0;
    int outputBit_ = 0;
    bool runEnded_ = false;
    std::array<int, kMaxSteps + 1> outputBits_{};
    CellLevels firstFlipFlops_{};
    CellLevels secondFlipFlops_{};
    SignalHistory history_;
};

/*
 * Drives a circuit by a two-phase clock: an odd press runs one step of the concrete engine, an
 * even press settles it, and each accepted press adds one record to the history. The contents live
 * in registers_, and the flip-flop arrays are a picture of them that latch() refreshes. Undoing a
 * press and listing the result are both derived from this state, by replay and from the stored
 * output bits.
 */
#include "core/clockedengine.h"

#include <string>

ClockedEngine::ClockedEngine(const SharedState &state)
    : state_(state)
{
}

void ClockedEngine::press()
{
    if (runEnded_)
        return;
    ++pressCount_;
    // Step s spans presses 2s-1 and 2s: press 5 starts step 3 and press 6 completes it.
    if (pressCount_ % 2 == 1) {
        phase_ = 1;
        if (++stepCount_ == 1)
            begin();
        const Registers before = registers_;
        // The step works on a copy, so registers_ keeps the old contents until the step returns.
        Registers next = registers_;
        const StepBits bits = step(next);
        registers_ = next;
        // C1 rises: the first flip-flop of every cell takes its new content;
        // the second still gives out the content before the step.
        latch(registers_, before);
        // Lowered only after the step, so with n = 2 the first step runs at position 2 and the
        // second at 1.
        --position_;
        inputBit_ = bits.input;
        outputBit_ = bits.output;
        if (stepCount_ <= kMaxSteps)
            outputBits_[stepCount_] = bits.output;
    } else {
        phase_ = 2;
        // C2 rises: the second flip-flop copies the first.
        latch(registers_, registers_);
        // Checked on even presses only, so a run can't end halfway through a step.
        runEnded_ = settle();
    }
    const CircuitLine &line = description().line;
    history_.record(phase_, firstFlipFlops_, secondFlipFlops_, inputBit_ != 0, outputBit_ != 0,
                    line.drawnInDiagram && lineLevel(0));
}

void ClockedEngine::begin()
{
    registers_.fill(0);
    for (int i = 0; i < state_.k && i < kMaxCells; ++i)
        registers_[i] = state_.initialCells[i];
    position_ = state_.n;
}

void ClockedEngine::reset()
{
    registers_.fill(0);
    position_ = 0;
    pressCount_ = 0;
    phase_ = 0;
    stepCount_ = 0;
    inputBit_ = 0;
    outputBit_ = 0;
    runEnded_ = false;
    outputBits_.fill(0);
    firstFlipFlops_.fill(0);
    secondFlipFlops_.fill(0);
    history_.clear();
}

void ClockedEngine::takeBack()
{
    const int before = pressCount_ - 1;
    if (before < 0)
        return;
    // There is no inverse step, so the run is replayed from the start: after 5 presses it resets
    // and presses 4 times.
    reset();
    while (pressCount_ < before)
        press();
}

int ClockedEngine::stepsOfRun() const
{
    return description().runLength(state_.k, state_.n);
}

int ClockedEngine::content(int cell) const
{
    if (cell < 1 || cell > state_.k || cell > kMaxCells)
        return 0;
    // The registers are loaded only at the first press; until then the entered contents stand in
    // for them.
    return runBegun() ? registers_[cell - 1] : state_.initialCells[cell - 1];
}

bool ClockedEngine::firstFlipFlop(int cell) const
{
    return cell >= 1 && cell <= kMaxCells && firstFlipFlops_[cell];
}

bool ClockedEngine::secondFlipFlop(int cell) const
{
    return cell >= 1 && cell <= kMaxCells && secondFlipFlops_[cell];
}

std::vector<int> ClockedEngine::resultTerms() const
{
    std::vector<int> terms;
    for (int s = 1; s <= stepCount_ && s <= kMaxSteps; ++s) {
        // Powers count back from the latest step: after 3 steps with output bits 1, 0, 1 the terms
        // are 2 and 0. Each further step raises them by one.
        if (outputBits_[s] != 0)
            terms.push_back(stepCount_ - s);
    }
    return terms;
}

CellView ClockedEngine::cellView(int cell) const
{
    CellView view;
    view.cell = cell;
    view.lastCell = cell == state_.k;
    // Cell 10 needs a point between its number and the flip-flop's.
    const std::string stem = std::string(flipFlopPrefix()) + std::to_string(cell) + (cell >= 10 ? "." : "");
    view.firstFlipFlop = stem + "1";
    view.secondFlipFlop = stem + "2";
    view.set(CellSignal::ClockPhase1, phase_ == 1);
    view.set(CellSignal::ClockPhase2, phase_ == 2);
    view.set(CellSignal::FirstFlipFlop, firstFlipFlop(cell));
    view.set(CellSignal::SecondFlipFlop, secondFlipFlop(cell));
    // The register after the last cell is clocked by C1 with the first
    // flip-flops: it takes the output bit of the step and holds it through
    // C2.
    if (view.lastCell)
        view.set(CellSignal::OutputRegister, outputBit_);
    // Called last, so a level it writes replaces one set above.
    describeCell(view);
    return view;
}

int ClockedEngine::coefficient(const SharedState::Coefficients &p, int i)
{
    return i >= 0 && i < static_cast<int>(p.size()) ? p[i] : 0;
}

int ClockedEngine::coefficientAt(CellGate gate, int cell) const
{
    return coefficient(state_.g, description().coefficientIndex(gate, cell, state_.k));
}

void ClockedEngine::latch(const Registers &first, const Registers &second)
{
    // Goes past k to clear the unused cells. Flip-flops are indexed by cell number from 1,
    // registers from 0.
    for (int cell = 1; cell <= kMaxCells; ++cell) {
        const bool inCircuit = cell <= state_.k;
        firstFlipFlops_[cell] = inCircuit && first[cell - 1] != 0;
        secondFlipFlops_[cell] = inCircuit && second[cell - 1] != 0;
    }
}

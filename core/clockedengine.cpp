#include "core/clockedengine.h"

#include "core/level.h"

#include <string>

ClockedEngine::ClockedEngine(SharedState &state)
    : state_(state)
{
}

void ClockedEngine::press()
{
    if (runEnded_)
        return;
    ++pressCount_;
    if (pressCount_ % 2 == 1) {
        phase_ = 1;
        ++stepCount_;
        latch(state_.initialCells, state_.initialCells);
        const StepBits bits = step(stepCount_);
        inputBit_ = bits.input;
        outputBit_ = bits.output;
        if (stepCount_ <= kMaxSteps)
            outputBits_[stepCount_] = bits.output;
    } else {
        phase_ = 2;
        latch(state_.cells, state_.initialCells);
        runEnded_ = settle();
    }
    history_.record(phase_, tt1Level_, tt2Level_);
}

void ClockedEngine::reset()
{
    pressCount_ = 0;
    phase_ = 0;
    stepCount_ = 0;
    inputBit_ = 0;
    outputBit_ = 0;
    runEnded_ = false;
    outputBits_.fill(0);
    tt1Level_.fill(0);
    tt2Level_.fill(0);
    history_.clear();
}

std::string_view ClockedEngine::outputText() const
{
    return levelText(outputBit_);
}

int ClockedEngine::outputBitOfStep(int s) const
{
    return s >= 1 && s <= kMaxSteps ? outputBits_[s] : 0;
}

std::string_view ClockedEngine::tt1Level(int cell) const
{
    return levelText(cell >= 1 && cell <= kMaxCells && tt1Level_[cell]);
}

std::string_view ClockedEngine::tt2Level(int cell) const
{
    return levelText(cell >= 1 && cell <= kMaxCells && tt2Level_[cell]);
}

std::vector<int> ClockedEngine::resultTerms() const
{
    std::vector<int> terms;
    for (int s = 1; s <= stepCount_ && s <= kMaxSteps; ++s) {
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
    view.set(CellSignal::FirstFlipFlop, cell >= 1 && cell <= kMaxCells && tt1Level_[cell]);
    view.set(CellSignal::SecondFlipFlop, cell >= 1 && cell <= kMaxCells && tt2Level_[cell]);
    describeCell(view);
    return view;
}

int ClockedEngine::coefficient(const SharedState::Coefficients &p, int i)
{
    return i >= 0 && i < static_cast<int>(p.size()) ? p[i] : 0;
}

void ClockedEngine::latch(const SharedState::Coefficients &first, const SharedState::Coefficients &second)
{
    for (int cell = 1; cell <= kMaxCells; ++cell) {
        const bool inCircuit = cell <= state_.k;
        tt1Level_[cell] = inCircuit && first[cell - 1] != 0;
        tt2Level_[cell] = inCircuit && second[cell - 1] != 0;
    }
}

#include "core/mult2engine.h"

bool Mult2Engine::adderOutput(int cell) const
{
    return cell >= 1 && cell <= kMaxCells && adderOutputs_[cell];
}

void Mult2Engine::reset()
{
    ClockedEngine::reset();
    adderOutputs_.fill(0);
    zeroSteps_ = 0;
}

ClockedEngine::StepBits Mult2Engine::step(Registers &next)
{
    const SharedState &in = entered();
    const Registers &before = registers();
    const int k = in.k;

    int u = 0;
    if (!inputFed()) {
        u = nextCoefficient();
        next[0] = u & in.g[0];
        for (int i = 1; i <= k; ++i)
            next[i] = before[i - 1] ^ (u & in.g[i]);
    } else {
        // After a_0 only zeros are fed.
        ++zeroSteps_;
        next[0] = 0;
        for (int i = 1; i <= k; ++i)
            next[i] = before[i - 1];
    }

    adderOutputs_.fill(0);
    for (int i = 1; i <= k; ++i)
        adderOutputs_[i] = static_cast<std::uint8_t>(next[i]);
    return {u, next[k]};
}

bool Mult2Engine::settle()
{
    // TTi.2 has taken the new content of cell i, and the adder after it adds
    // that to the product of g_i with the bit the input line still carries.
    adderOutputs_.fill(0);
    for (int i = 1; i <= entered().k; ++i)
        adderOutputs_[i] = static_cast<std::uint8_t>(secondFlipFlop(i) != ((entered().g[i] & inputBit()) != 0));
    // All of a(x) must have been fed: with cells, the k zero steps come only
    // after a_0 anyway; without cells this makes b(x) = g0·a(x).
    return inputFed() && zeroSteps_ == entered().k;
}

void Mult2Engine::describeCell(CellView &view) const
{
    const int cell = view.cell;
    view.set(CellSignal::InputBit, inputBit());
    view.set(CellSignal::Coefficient, coefficientAt(CellGate::Own, cell));
    view.set(CellSignal::XorOutput, adderOutput(cell));
    // Cell 1 takes the product of g_0 and the input; every other cell the
    // adder after the cell before it.
    if (cell == 1)
        view.set(CellSignal::SecondCoefficient, coefficientAt(CellGate::Second, cell));
    else
        view.set(CellSignal::Incoming, adderOutput(cell - 1));
}

#include "core/divisionengine.h"

std::vector<int> DivisionEngine::remainderTerms() const
{
    std::vector<int> terms;
    for (int i = 1; i <= entered().k && i <= kMaxCells; ++i) {
        if (registers()[i - 1] != 0)
            terms.push_back(i - 1);
    }
    return terms;
}

void DivisionEngine::reset()
{
    ClockedEngine::reset();
    feedback_ = 0;
}

ClockedEngine::StepBits DivisionEngine::step(Registers &next)
{
    const SharedState &in = entered();
    const Registers &before = registers();
    const int k = in.k;
    const int input = nextCoefficient();
    // Without cells (k = 0, g(x) = 1) the input leaves the circuit at once,
    // which still divides correctly: b(x) = a(x), r(x) = 0.
    const int fb = k >= 1 ? before[k - 1] : input;

    if (k >= 1) {
        next[0] = input ^ (in.g[0] & fb);
        for (int i = 1; i < k; ++i)
            next[i] = before[i - 1] ^ (in.g[i] & fb);
    }
    // g_k is 1 whenever a division runs, so the quotient bit is fb itself.
    next[k] = fb;
    feedback_ = in.g[k] & fb;
    return {input, fb};
}

bool DivisionEngine::settle()
{
    const int k = entered().k;
    if (k >= 1)
        feedback_ = entered().g[k] & secondFlipFlop(k);
    return inputFed();
}

void DivisionEngine::describeCell(CellView &view) const
{
    const int cell = view.cell;
    // Cell 1 takes the input; every other cell the second flip-flop of the
    // cell before it.
    const int incoming = cell == 1 ? inputBit() : secondFlipFlop(cell - 1);
    const int g = coefficientAt(CellGate::Own, cell);
    view.set(CellSignal::Incoming, incoming);
    view.set(CellSignal::Feedback, feedback_);
    view.set(CellSignal::Coefficient, g);
    view.set(CellSignal::XorOutput, incoming ^ (g & feedback_));
    if (view.lastCell)
        view.set(CellSignal::SecondCoefficient, coefficientAt(CellGate::Second, cell));
}

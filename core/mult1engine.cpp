#include "core/mult1engine.h"

bool Mult1Engine::sum(int cell) const
{
    return cell >= 1 && cell <= kMaxCells && sums_[cell];
}

void Mult1Engine::reset()
{
    ClockedEngine::reset();
    sums_.fill(0);
    sumInput_ = 0;
    remainingSteps_ = 0;
    endArmed_ = false;
}

int Mult1Engine::runSums(int u)
{
    const SharedState &in = entered();
    sumInput_ = u;
    int sum = in.g[in.k] & u;
    sums_.fill(0);
    for (int j = 1; j <= in.k; ++j) {
        sum ^= in.g[in.k - j] & registers()[j - 1];
        sums_[j] = static_cast<std::uint8_t>(sum);
    }
    return sum;
}

ClockedEngine::StepBits Mult1Engine::step(Registers &next)
{
    const int k = entered().k;
    const int u = nextCoefficient();

    // The output weighs the input and the contents before the step.
    const int output = runSums(u);

    next[0] = u;
    for (int j = 1; j < k; ++j)
        next[j] = registers()[j - 1];

    // Step k arms the count; without cells (k = 0) the first step does, so
    // that such a run still ends after the n+1 coefficients of a(x).
    if (stepCount() >= k && !endArmed_) {
        remainingSteps_ = entered().n + 1;
        endArmed_ = true;
    }
    if (stepCount() > k)
        --remainingSteps_;
    return {u, output};
}

bool Mult1Engine::settle()
{
    runSums(nextCoefficient());
    return endArmed_ && remainingSteps_ == 0;
}

void Mult1Engine::describeCell(CellView &view) const
{
    const int cell = view.cell;
    view.set(CellSignal::Coefficient, coefficientAt(CellGate::Own, cell));
    view.set(CellSignal::XorOutput, sum(cell));
    if (cell == 1) {
        // The input line carries what the XOR gate adds: the step's input
        // at an odd press, the next coefficient at an even one, so 0 from
        // the even press after the step that feeds a_0 on.
        view.set(CellSignal::InputBit, sumInput_);
        view.set(CellSignal::SecondCoefficient, coefficientAt(CellGate::Second, cell));
    } else {
        // What the first flip-flop takes at C1 is the content the cell
        // before gives out, on its second flip-flop.
        view.set(CellSignal::Incoming, secondFlipFlop(cell - 1));
        view.set(CellSignal::SumIn, sum(cell - 1));
    }
}

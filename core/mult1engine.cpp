#include "core/mult1engine.h"

#include "core/level.h"

std::string_view Mult1Engine::sumLevel(int cell) const
{
    return levelText(cell >= 1 && cell <= kMaxCells && sumLevel_[cell]);
}

int Mult1Engine::previousCell(int cell) const
{
    return cell >= 1 && cell <= kMaxCells ? previousCells_[cell] : 0;
}

void Mult1Engine::reset()
{
    ClockedEngine::reset();
    sumLevel_.fill(0);
    sumInput_ = 0;
    previousCells_.fill(0);
    remainingSteps_ = 0;
    endArmed_ = false;
}

int Mult1Engine::nextInput() const
{
    return coefficient(state_.a, state_.n);
}

int Mult1Engine::runSums(int u)
{
    const SharedState &st = state_;
    sumInput_ = u;
    int sum = st.g[st.k] & u;
    sumLevel_.fill(0);
    for (int j = 1; j <= st.k; ++j) {
        sum ^= st.g[st.k - j] & st.initialCells[j - 1];
        sumLevel_[j] = static_cast<std::uint8_t>(sum);
    }
    return sum;
}

ClockedEngine::StepBits Mult1Engine::step(int t)
{
    SharedState &st = state_;
    const int k = st.k;
    const int u = nextInput();

    // The output weighs the input and the contents before the step.
    const int output = runSums(u);
    previousCells_.fill(0);
    for (int j = 1; j <= k; ++j)
        previousCells_[j] = static_cast<std::uint8_t>(st.initialCells[j - 1]);

    st.cells[0] = u;
    for (int j = 1; j < k; ++j)
        st.cells[j] = st.initialCells[j - 1];
    for (int i = 0; i < k; ++i)
        st.initialCells[i] = st.cells[i];

    // Step k arms the count; without cells (k = 0) the first step does, so
    // that such a run still ends after the m+1 coefficients of a(x).
    if (t >= k && !endArmed_) {
        remainingSteps_ = st.savedN + 1;
        endArmed_ = true;
    }
    if (t > k)
        --remainingSteps_;

    --st.n;
    return {u, output};
}

bool Mult1Engine::settle()
{
    runSums(nextInput());
    return endArmed_ && remainingSteps_ == 0;
}

void Mult1Engine::describeCell(CellView &view) const
{
    const int cell = view.cell;
    const int k = state_.k;
    view.set(CellSignal::Coefficient, coefficient(state_.g, k - cell));
    view.set(CellSignal::XorOutput, sumLevel(cell) == "1");
    if (cell == 1) {
        // The input line carries what the XOR gate adds: the step's input
        // at an odd press, the next coefficient at an even one, so 0 from
        // the even press after the step that feeds a_0 on.
        view.set(CellSignal::InputBit, sumInput_);
        view.set(CellSignal::SecondCoefficient, coefficient(state_.g, k));
    } else {
        view.set(CellSignal::Incoming, tt1Level(cell - 1) == "1");
        view.set(CellSignal::SumIn, sumLevel(cell - 1) == "1");
    }
    if (view.lastCell)
        view.set(CellSignal::OutputRegister, phase() == 2 && outputBit() != 0);
}

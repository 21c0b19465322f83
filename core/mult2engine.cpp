#include "core/mult2engine.h"

#include "core/level.h"

std::string_view Mult2Engine::adderLevel(int cell) const
{
    return levelText(cell >= 1 && cell <= kMaxCells && adderLevel_[cell]);
}

void Mult2Engine::reset()
{
    ClockedEngine::reset();
    adderLevel_.fill(0);
    inputIndex_ = 0;
    inputDone_ = false;
    zeroSteps_ = 0;
}

ClockedEngine::StepBits Mult2Engine::step(int s)
{
    SharedState &st = state_;
    const int k = st.k;
    if (s == 1)
        inputIndex_ = st.n;

    int u = 0;
    if (s == 1 || !inputDone_) {
        u = coefficient(st.a, inputIndex_);
        st.cells[0] = u & st.g[0];
        for (int i = 1; i <= k; ++i)
            st.cells[i] = st.initialCells[i - 1] ^ (u & st.g[i]);
    } else {
        // After a_0 only zeros are fed. a_0 is cleared so that the product
        // levels of the even presses read 0 from here on.
        ++zeroSteps_;
        st.a[0] = 0;
        st.cells[0] = 0;
        for (int i = 1; i <= k; ++i)
            st.cells[i] = st.initialCells[i - 1];
    }

    adderLevel_.fill(0);
    for (int i = 1; i <= k; ++i)
        adderLevel_[i] = static_cast<std::uint8_t>(st.cells[i]);

    for (int i = 0; i < k; ++i)
        st.initialCells[i] = st.cells[i];

    if (inputIndex_ <= 0)
        inputDone_ = true;
    else
        --inputIndex_;
    return {u, st.cells[k]};
}

bool Mult2Engine::settle()
{
    const int next = coefficient(state_.a, inputIndex_);
    adderLevel_.fill(0);
    for (int i = 1; i <= state_.k; ++i)
        adderLevel_[i] = static_cast<std::uint8_t>(state_.g[i] & next);
    // All of a(x) must have been fed: with cells, the k zero steps come only
    // after a_0 anyway; without cells this makes b(x) = g0·a(x).
    return inputDone_ && zeroSteps_ == state_.k;
}

void Mult2Engine::describeCell(CellView &view) const
{
    const int cell = view.cell;
    view.set(CellSignal::InputBit, inputBit());
    view.set(CellSignal::Coefficient, coefficient(state_.g, cell));
    view.set(CellSignal::XorOutput, adderLevel(cell) == "1");
    // Cell 1 takes the product of g_0 and the input; every other cell the
    // adder after the cell before it.
    if (cell == 1)
        view.set(CellSignal::SecondCoefficient, coefficient(state_.g, 0));
    else
        view.set(CellSignal::Incoming, adderLevel(cell - 1) == "1");
    if (view.lastCell)
        view.set(CellSignal::OutputRegister, phase() == 2 && coefficient(state_.cells, state_.k) != 0);
}

#include "core/divisionengine.h"

#include "core/level.h"

std::string_view DivisionEngine::feedbackLevel() const
{
    return levelText(feedback_);
}

std::vector<int> DivisionEngine::remainderTerms() const
{
    std::vector<int> terms;
    for (int i = 1; i <= state_.k && i <= kMaxCells; ++i) {
        if (state_.cells[i - 1] != 0)
            terms.push_back(i - 1);
    }
    return terms;
}

void DivisionEngine::reset()
{
    ClockedEngine::reset();
    feedback_ = 0;
}

ClockedEngine::StepBits DivisionEngine::step(int)
{
    SharedState &st = state_;
    const int k = st.k;
    const int input = coefficient(st.a, st.n);
    // Without cells (k = 0, g(x) = 1) the input leaves the circuit at once,
    // which still divides correctly: b(x) = a(x), r(x) = 0.
    const int fb = k >= 1 ? st.initialCells[k - 1] : input;

    if (k >= 1) {
        st.cells[0] = input ^ (st.g[0] & fb);
        for (int i = 1; i < k; ++i)
            st.cells[i] = st.initialCells[i - 1] ^ (st.g[i] & fb);
    }
    // g_k is 1 whenever a division runs, so the quotient bit is fb itself.
    st.cells[k] = fb;
    feedback_ = st.g[k] & fb;

    for (int i = 0; i <= k; ++i)
        st.initialCells[i] = st.cells[i];
    --st.n;
    return {input, fb};
}

bool DivisionEngine::settle()
{
    return state_.n < 0;
}

void DivisionEngine::describeCell(CellView &view) const
{
    const int cell = view.cell;
    // Cell 1 takes the input; every other cell the second flip-flop of the
    // cell before it.
    const int incoming = cell == 1 ? inputBit() : tt2Level(cell - 1) == "1";
    const int g = coefficient(state_.g, cell - 1);
    view.set(CellSignal::Incoming, incoming);
    view.set(CellSignal::Feedback, feedback_);
    view.set(CellSignal::Coefficient, g);
    view.set(CellSignal::XorOutput, incoming ^ (g & feedback_));
    if (view.lastCell) {
        view.set(CellSignal::SecondCoefficient, coefficient(state_.g, state_.k));
        // The output register takes the fed-back bit on the second phase.
        view.set(CellSignal::OutputRegister, phase() == 2 && feedback_ != 0);
    }
}

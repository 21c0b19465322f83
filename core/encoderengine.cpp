#include "core/encoderengine.h"

std::vector<int> EncoderEngine::remainderTerms() const
{
    std::vector<int> terms;
    for (int j = 0; j < entered().k && j < kMaxCells; ++j) {
        if (checkBits_[j] != 0)
            terms.push_back(j);
    }
    return terms;
}

void EncoderEngine::reset()
{
    ClockedEngine::reset();
    input_ = 0;
    gate_ = 1;
    feedbackSum_ = 0;
    feedback_ = 0;
    switchOutput_ = 0;
    checkBits_.fill(0);
}

int EncoderEngine::drive(int input, bool open, int last)
{
    const SharedState &in = entered();
    input_ = input;
    gate_ = open ? 1 : 0;
    feedbackSum_ = input ^ (in.g[in.k] & last);
    feedback_ = gate_ & feedbackSum_;
    switchOutput_ = open ? input : last;
    return switchOutput_;
}

ClockedEngine::StepBits EncoderEngine::step(Registers &next)
{
    const int k = entered().k;
    const Registers &before = registers();
    // The gate is open for the steps that feed a(x); after a_0 the input
    // line carries 0.
    const bool open = !inputFed();
    const int input = nextCoefficient();
    const int output = drive(input, open, k >= 1 ? before[k - 1] : 0);

    if (k >= 1) {
        next[0] = entered().g[0] & feedback_;
        for (int i = 1; i < k; ++i)
            next[i] = before[i - 1] ^ (entered().g[i] & feedback_);
    }
    // Check step j after a_0 gives out the coefficient of x^(k-j) of r(x).
    const int checkStep = stepCount() - (entered().n + 1);
    if (!open && checkStep >= 1 && checkStep <= k)
        checkBits_[k - checkStep] = output;
    return {input, output};
}

bool EncoderEngine::settle()
{
    // The lines show what the next step takes: the next coefficient, and
    // the new content of cell k.
    const int k = entered().k;
    drive(nextCoefficient(), !inputFed(), k >= 1 ? secondFlipFlop(k) : 0);
    return stepCount() == stepsOfRun();
}

void EncoderEngine::describeCell(CellView &view) const
{
    const int cell = view.cell;
    // Every cell but the first takes the second flip-flop of the cell
    // before it; nothing comes before cell 1, so its adder's other input is
    // tied to 0.
    const int incoming = cell == 1 ? 0 : secondFlipFlop(cell - 1);
    const int g = coefficientAt(CellGate::Own, cell);
    view.set(CellSignal::Incoming, incoming);
    view.set(CellSignal::Feedback, feedback_);
    view.set(CellSignal::Coefficient, g);
    view.set(CellSignal::XorOutput, incoming ^ (g & feedback_));
    if (view.lastCell) {
        view.set(CellSignal::SecondCoefficient, coefficientAt(CellGate::Second, cell));
        view.set(CellSignal::InputBit, input_);
        view.set(CellSignal::FeedbackSum, feedbackSum_);
        view.set(CellSignal::GateControl, gate_);
        view.set(CellSignal::SwitchOutput, switchOutput_);
    }
}

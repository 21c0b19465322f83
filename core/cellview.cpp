/*
 * Keeps one level per wire in an array indexed by the signal's enum value, with -1 for a wire the
 * cell lacks. A wire exists once set() has written it, and level() asks has() first so that an
 * absent wire doesn't read as 1.
 */
#include "core/cellview.h"

void CellView::set(CellSignal signal, int bit)
{
    // Any nonzero bit is stored as 1, so a written level never equals kUnset: even set(signal, -1)
    // stores 1.
    levels_[static_cast<int>(signal)] = bit != 0 ? 1 : 0;
}

bool CellView::has(CellSignal signal) const
{
    return levels_[static_cast<int>(signal)] != kUnset;
}

std::optional<bool> CellView::level(CellSignal signal) const
{
    if (!has(signal))
        return std::nullopt;
    return levels_[static_cast<int>(signal)] != 0;
}

const char *cellSignalName(CellSignal signal)
{
    switch (signal) {
    case CellSignal::ClockPhase1:
        return "clockPhase1";
    case CellSignal::ClockPhase2:
        return "clockPhase2";
    case CellSignal::InputBit:
        return "inputBit";
    case CellSignal::Incoming:
        return "incoming";
    case CellSignal::Feedback:
        return "feedback";
    case CellSignal::Coefficient:
        return "coefficient";
    case CellSignal::SecondCoefficient:
        return "secondCoefficient";
    case CellSignal::SumIn:
        return "sumIn";
    case CellSignal::XorOutput:
        return "xorOutput";
    case CellSignal::FirstFlipFlop:
        return "firstFlipFlop";
    case CellSignal::SecondFlipFlop:
        return "secondFlipFlop";
    case CellSignal::OutputRegister:
        return "outputRegister";
    case CellSignal::FeedbackSum:
        return "feedbackSum";
    case CellSignal::GateControl:
        return "gateControl";
    case CellSignal::SwitchOutput:
        return "switchOutput";
    }
    // Reached only by a value that is none of the enumerators.
    return "";
}

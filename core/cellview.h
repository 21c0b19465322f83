#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

// The named wires of a standard cell, as its view writes a level beside
// each. Not every circuit's cell has every wire.
enum class CellSignal : std::uint8_t {
    ClockPhase1,       // the clock line carrying G1: "1" after an odd press
    ClockPhase2,       // the clock line carrying G2: "1" after an even press
    InputBit,          // the coefficient of a(x) on the input line
    Incoming,          // what enters the cell from the previous cell or the input
    Feedback,          // the bit fed back from the last cell
    Coefficient,       // the cell's own coefficient of g(x), at its AND gate
    SecondCoefficient, // the coefficient at the second AND gate of cell 1 or of the last cell
    SumIn,             // the running sum arriving at the cell's XOR gate
    XorOutput,         // the output of the cell's XOR gate
    FirstFlipFlop,     // the output of TTi.1
    SecondFlipFlop,    // the output of TTi.2
    OutputRegister,    // the output of the register after the last cell
    FeedbackSum,       // the input bit plus the last cell's output, before the gate on the feedback line
    GateControl,       // the control line of that gate and of the output switch: 1 while the message is fed
    SwitchOutput,      // what the output switch passes on: the input bit, or the last cell's output
};

// A signal by a name of its own, the same in every language, as the web
// edition's binding and the exported designs name it: "clockPhase1", ...
const char *cellSignalName(CellSignal signal);

// What the standard-cell view of one cell shows after the latest press of
// "Шаг": the level on each wire the cell has, and the names of its two
// flip-flops.
class CellView {
public:
    static constexpr int kSignals = static_cast<int>(CellSignal::SwitchOutput) + 1;

    int cell = 0;
    bool lastCell = false;
    std::string firstFlipFlop;
    std::string secondFlipFlop;

    void set(CellSignal signal, int bit);
    bool has(CellSignal signal) const;
    // The level on a wire; none for a wire the cell does not have.
    std::optional<bool> level(CellSignal signal) const;

private:
    static constexpr std::int8_t kUnset = -1;
    std::array<std::int8_t, kSignals> levels_ = [] {
        std::array<std::int8_t, kSignals> unset{};
        unset.fill(kUnset);
        return unset;
    }();
};

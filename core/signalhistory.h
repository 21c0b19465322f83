#pragma once

#include <array>
#include <cstdint>

// The levels of the clock phases G1 and G2, of both flip-flops of every
// cell, of the circuit's input and output, and of the circuit's own line
// where its timing diagram draws one, recorded once per press of "Шаг".
// Entries are numbered from 1; an entry that was never recorded reads low.
class SignalHistory {
public:
    static constexpr int kCapacity = 100;
    static constexpr int kCells = 10;
    // Indexed by cell number 1..10; entry 0 is unused.
    using CellLevels = std::array<std::uint8_t, kCells + 1>;

    int count() const { return count_; }
    bool g1(int entry) const;
    bool g2(int entry) const;
    bool tt1(int cell, int entry) const;
    bool tt2(int cell, int entry) const;
    // The coefficient fed at the latest step, and the bit it gave out.
    bool input(int entry) const;
    bool output(int entry) const;
    // The circuit's own line that its diagram draws; low where it draws none.
    bool line(int entry) const;

    // Appends one press; once the capacity is reached further presses are
    // not recorded.
    void record(int phase, const CellLevels &tt1, const CellLevels &tt2, bool input, bool output, bool line);
    void clear();

private:
    struct Sample {
        std::uint8_t phase = 0;
        CellLevels tt1{};
        CellLevels tt2{};
        bool input = false;
        bool output = false;
        bool line = false;
    };

    const Sample *sample(int entry) const;

    std::array<Sample, kCapacity> samples_{};
    int count_ = 0;
};

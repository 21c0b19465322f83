/*
 * Keeps the levels of the recorded steps in a fixed array and answers questions about single
 * entries. record() fills the array from the front and count_ marks the filled part. The level
 * queries go through sample(), which turns an entry number into a slot or a null pointer, and they
 * read low on null.
 */
#include "core/signalhistory.h"

const SignalHistory::Sample *SignalHistory::sample(int entry) const
{
    // With count_ at 3, entries 1 to 3 map to slots 0 to 2, while 0 and 4 give null.
    if (entry < 1 || entry > count_)
        return nullptr;
    return &samples_[entry - 1];
}

bool SignalHistory::g1(int entry) const
{
    const Sample *s = sample(entry);
    return s && s->phase == 1;
}

bool SignalHistory::g2(int entry) const
{
    const Sample *s = sample(entry);
    return s && s->phase == 2;
}

bool SignalHistory::tt1(int cell, int entry) const
{
    const Sample *s = sample(entry);
    // The cell number is checked before it indexes the levels.
    return s && cell >= 1 && cell <= kCells && s->tt1[cell];
}

bool SignalHistory::tt2(int cell, int entry) const
{
    const Sample *s = sample(entry);
    return s && cell >= 1 && cell <= kCells && s->tt2[cell];
}

bool SignalHistory::input(int entry) const
{
    const Sample *s = sample(entry);
    return s && s->input;
}

bool SignalHistory::output(int entry) const
{
    const Sample *s = sample(entry);
    return s && s->output;
}

bool SignalHistory::line(int entry) const
{
    const Sample *s = sample(entry);
    return s && s->line;
}

void SignalHistory::record(int phase, const CellLevels &tt1, const CellLevels &tt2, bool input, bool output,
                           bool line)
{
    // Without this the write below would run past the end of the array.
    if (count_ == kCapacity)
        return;
    samples_[count_] = Sample{.phase = static_cast<std::uint8_t>(phase),
                              .tt1 = tt1,
                              .tt2 = tt2,
                              .input = input,
                              .output = output,
                              .line = line};
    ++count_;
}

void SignalHistory::clear()
{
    samples_.fill(Sample{});
    count_ = 0;
}

#pragma once

#include "core/circuit.h"
#include "core/pressrecord.h"
#include "core/sharedstate.h"

#include <climits>
#include <memory>
#include <vector>

class CircuitView;
class ClockedEngine;
class QWidget;

// A run replayed from what the user entered, up to a given press, by an
// engine of its own into a view of its circuit that is never shown. Runs
// are deterministic, so the replay stands where the user's window stood at
// that press: the report reads its presses and draws its view. The user's
// window, engine and state are left alone.
class ReplayedRun {
public:
    static constexpr int kWholeRun = INT_MAX;

    // Takes g(x), a(x), k, n and the initial contents from `entered`.
    ReplayedRun(Circuit circuit, const SharedState &entered, int presses = kWholeRun);
    ~ReplayedRun();
    ReplayedRun(const ReplayedRun &) = delete;
    ReplayedRun &operator=(const ReplayedRun &) = delete;

    Circuit circuit() const { return circuit_; }
    const SharedState &entered() const { return entered_; }
    const std::vector<PressRecord> &presses() const { return presses_; }
    const ClockedEngine &engine() const { return *engine_; }
    // The circuit and its state as the circuit window shows them, without
    // "Шаг" and the progress line.
    QWidget &view() const;

private:
    Circuit circuit_;
    SharedState entered_;
    std::unique_ptr<ClockedEngine> engine_;
    std::unique_ptr<CircuitView> view_;
    std::vector<PressRecord> presses_;
};

#include "report/replayedrun.h"

#include "core/clockedengine.h"
#include "division/divisionwindow.h"
#include "mult1/mult1window.h"
#include "mult2/mult2window.h"

namespace {

std::unique_ptr<CircuitWindow> windowFor(Circuit circuit, SharedState &state)
{
    switch (circuit) {
    case Circuit::Multiplication1:
        return std::make_unique<Mult1Window>(state);
    case Circuit::Multiplication2:
        return std::make_unique<Mult2Window>(state);
    case Circuit::Division:
        break;
    }
    return std::make_unique<DivisionWindow>(state);
}

// Only what the user enters; the cells are the engine's.
SharedState entriesOf(const SharedState &state)
{
    SharedState entries;
    entries.k = state.k;
    entries.n = state.n;
    entries.g = state.g;
    entries.a = state.a;
    entries.initialCells = state.initialCells;
    return entries;
}

} // namespace

ReplayedRun::ReplayedRun(Circuit circuit, const SharedState &entered, int presses)
    : circuit_(circuit)
    , entered_(entriesOf(entered))
    , state_(entered_)
    , window_(windowFor(circuit, state_))
{
    window_->setUp();
    const ClockedEngine &engine = window_->engine();
    while (engine.pressCount() < presses && !engine.runEnded()) {
        window_->step();
        presses_.push_back(PressRecord::of(engine, state_));
    }
    // A page shows the circuit and its state, not the controls that step it.
    window_->hideRunControls();
}

ReplayedRun::~ReplayedRun() = default;

const ClockedEngine &ReplayedRun::engine() const
{
    return window_->engine();
}

QWidget &ReplayedRun::view() const
{
    return *window_->client();
}

/*
 * Replays a run by pressing a new engine up to the wanted count or the run's end, recording each
 * press, and then has the view show the state reached.
 */
#include "report/replayedrun.h"

#include "circuits/circuitwindowregistry.h"
#include "common/circuitwindows.h"
#include "core/circuitregistry.h"
#include "core/clockedengine.h"

// The engine is made from the member entered_, not the parameter, and the view from the engine, so
// these members must stay declared in that order.
ReplayedRun::ReplayedRun(Circuit circuit, const SharedState &entered, int presses)
    : circuit_(circuit)
    , entered_(entered)
    , engine_(CircuitRegistry::of(circuit).makeEngine(entered_))
    , view_(std::make_unique<CircuitView>(nullptr, CircuitWindowRegistry::of(circuit).window.view, *engine_))
{
    view_->setUp();
    // With kWholeRun it is in practice runEnded() that stops the loop.
    while (engine_->pressCount() < presses && !engine_->runEnded()) {
        engine_->press();
        presses_.push_back(PressRecord::of(*engine_));
    }
    view_->showRun();
}

ReplayedRun::~ReplayedRun() = default;

QWidget &ReplayedRun::view() const
{
    return *view_;
}

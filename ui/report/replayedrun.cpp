/*
 * Replays a run inside the constructor: an engine works on the member copy of the entered state,
 * each press is recorded, and the view is shown the run once at the end.
 */
#include "report/replayedrun.h"

#include "common/circuitview.h"
#include "core/circuitregistry.h"
#include "core/clockedengine.h"
#include "division/divisionview.h"
#include "mult1/mult1view.h"
#include "mult2/mult2view.h"

#include <algorithm>
#include <array>

namespace {

// Each circuit's view, as its folder designs it.
const CircuitView::Design &viewOf(Circuit circuit)
{
    static const std::array<const CircuitView::Design *, 3> kViews = {&divisionView(), &mult1View(), &mult2View()};
    // The search result is dereferenced at once, so every circuit passed in must have its view in
    // the array.
    return **std::ranges::find(kViews, circuit, &CircuitView::Design::circuit);
}

} // namespace

ReplayedRun::ReplayedRun(Circuit circuit, const SharedState &entered, int presses)
    : circuit_(circuit)
    , entered_(entered)
    , engine_(CircuitRegistry::of(circuit).makeEngine(entered_))
    , view_(std::make_unique<CircuitView>(nullptr, viewOf(circuit), *engine_))
{
    view_->setUp();
    // With kWholeRun the count is out of reach and the run's end stops the loop.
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

#pragma once

#include "core/clockedengine.h"
#include "core/exercise.h"
#include "core/sharedstate.h"

#include <memory>
#include <string>
#include <vector>

struct CircuitDescription;

// One run of a circuit as a circuit window holds it: the entries, the
// engine that reads them and the exercise that follows the engine. Every
// press, press taken back and new start brings the exercise along, so that
// the page cannot forget it.
class Run {
public:
    Run(const CircuitDescription &circuit, const SharedState &entries);
    Run(const Run &) = delete;
    Run &operator=(const Run &) = delete;

    const ClockedEngine &engine() const { return *engine_; }
    Exercise &exercise() { return exercise_; }
    const Exercise &exercise() const { return exercise_; }
    const SharedState &entries() const { return entries_; }

    void press();
    void takeBack();
    void reset();
    // The contents of cells 1..k, taken only before the first step: the
    // engine reads them from the entries, and replays a press taken back
    // from them. Whether they were taken.
    bool setInitialCells(const SharedState::Coefficients &cells);

private:
    SharedState entries_;
    std::unique_ptr<ClockedEngine> engine_;
    Exercise exercise_;
};

/*
 * Moves the engine first and then has the exercise follow, so that the exercise meets the state
 * after the move.
 */
#include "run.h"

#include "core/circuitregistry.h"

// Members are built in declaration order: the engine needs entries_, the exercise the engine.
Run::Run(const CircuitDescription &circuit, const SharedState &entries)
    : entries_(entries), engine_(circuit.makeEngine(entries_)), exercise_(*engine_)
{
}

void Run::press()
{
    engine_->press();
    exercise_.follow();
}

void Run::takeBack()
{
    engine_->takeBack();
    exercise_.follow();
}

void Run::reset()
{
    engine_->reset();
    exercise_.follow();
}

bool Run::setInitialCells(const SharedState::Coefficients &cells)
{
    if (engine_->runBegun())
        return false;
    entries_.initialCells = cells;
    exercise_.follow();
    return true;
}

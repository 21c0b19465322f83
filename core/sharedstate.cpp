/*
 * Zeroes the entered values; a full reset includes the initial cells.
 */
#include "core/sharedstate.h"

void SharedState::clearInitialCells()
{
    initialCells.fill(0);
}

void SharedState::reset()
{
    g.fill(0);
    a.fill(0);
    clearInitialCells();
    n = 0;
    k = 0;
}

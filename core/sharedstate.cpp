#include "core/sharedstate.h"

void SharedState::clearCells()
{
    cells.fill(0);
    initialCells.fill(0);
}

void SharedState::reset()
{
    g.fill(0);
    a.fill(0);
    clearCells();
    n = 0;
    k = 0;
}

#include "core/sharedstate.h"

void SharedState::reset()
{
    g.fill(0);
    a.fill(0);
    cells.fill(0);
    initialCells.fill(0);
    n = 0;
    k = 0;
}

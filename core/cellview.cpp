/*
 * Keeps one level per wire of a cell as 0 or 1, with -1 left for wires never set.
 */
#include "core/cellview.h"

void CellView::set(CellSignal signal, int bit)
{
    levels_[static_cast<int>(signal)] = bit != 0 ? 1 : 0;
}

bool CellView::has(CellSignal signal) const
{
    return levels_[static_cast<int>(signal)] != kUnset;
}

std::optional<bool> CellView::level(CellSignal signal) const
{
    if (!has(signal))
        return std::nullopt;
    return levels_[static_cast<int>(signal)] != 0;
}

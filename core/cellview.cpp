#include "core/cellview.h"

#include "core/level.h"

void CellView::set(CellSignal signal, int bit)
{
    levels_[static_cast<int>(signal)] = bit != 0 ? 1 : 0;
}

bool CellView::has(CellSignal signal) const
{
    return levels_[static_cast<int>(signal)] != kUnset;
}

std::string_view CellView::level(CellSignal signal) const
{
    return has(signal) ? levelText(levels_[static_cast<int>(signal)]) : std::string_view();
}

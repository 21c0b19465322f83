#include "core/circuit.h"

#include "core/sharedstate.h"

std::optional<std::string> circuitRefusal(const SharedState &state, Circuit circuit)
{
    // Every circuit needs at least one memory cell.
    if (state.k < 1)
        return "Степень многочлена g(x) должна быть не меньше 1";
    // The division circuit feeds back only through a leading coefficient 1.
    if (circuit == Circuit::Division && state.g[state.k] != 1)
        return "Последний коэффициент многочлена g(x), должен быть установлен в 1";
    return std::nullopt;
}

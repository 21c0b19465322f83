#pragma once

// What a whole run of each circuit of the program must give, by the oracle
// of the GF(2)[x] model that stands for it. The model knows nothing of the
// program; this table is the one place that pairs them.

#include "circuitmodel.h"
#include "core/circuitregistry.h"

#include <algorithm>
#include <array>
#include <stdexcept>

namespace gf2 {

struct Oracle {
    Circuit circuit;
    Expected (*expected)(const Problem &);
};

// In the order of the program's registry, every circuit of it.
inline constexpr std::array<Oracle, CircuitRegistry::kCount> kOracles = {{
    {.circuit = Circuit::Multiplication1, .expected = &gf2::mult1Oracle},
    {.circuit = Circuit::Multiplication2, .expected = &gf2::mult2Oracle},
    {.circuit = Circuit::Division, .expected = &gf2::divisionOracle},
    {.circuit = Circuit::Encoder, .expected = &gf2::encoderOracle},
}};

// A row left out leaves the last one with the first circuit's value.
constexpr bool everyCircuitInOrder()
{
    for (std::size_t i = 0; i < kOracles.size(); ++i) {
        if (kOracles[i].circuit != CircuitRegistry::kOrder[i])
            return false;
    }
    return true;
}
static_assert(everyCircuitInOrder(), "every circuit of the program's registry has its oracle here, in its order");

} // namespace gf2

inline gf2::Expected expectedRun(Circuit circuit, const gf2::Problem &problem)
{
    const auto found = std::find_if(gf2::kOracles.begin(), gf2::kOracles.end(),
                                    [circuit](const gf2::Oracle &oracle) { return oracle.circuit == circuit; });
    if (found == gf2::kOracles.end())
        throw std::out_of_range("a circuit without an oracle");
    return found->expected(problem);
}

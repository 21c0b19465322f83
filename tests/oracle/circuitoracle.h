#pragma once

// What a whole run of each circuit of the program must give, by the oracle
// of the GF(2)[x] model that stands for it. The model knows nothing of the
// program; this table is the one place that pairs them.

#include "circuitmodel.h"
#include "core/circuit.h"

#include <algorithm>
#include <array>

inline gf2::Expected expectedRun(Circuit circuit, const gf2::Problem &problem)
{
    struct Oracle {
        Circuit circuit;
        gf2::Expected (*expected)(const gf2::Problem &);
    };
    static constexpr std::array<Oracle, 4> kOracles = {{
        {.circuit = Circuit::Multiplication1, .expected = &gf2::mult1Oracle},
        {.circuit = Circuit::Multiplication2, .expected = &gf2::mult2Oracle},
        {.circuit = Circuit::Division, .expected = &gf2::divisionOracle},
        {.circuit = Circuit::Encoder, .expected = &gf2::encoderOracle},
    }};
    return std::ranges::find(kOracles, circuit, &Oracle::circuit)->expected(problem);
}

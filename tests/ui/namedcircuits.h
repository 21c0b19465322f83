#pragma once

#include "program.h"

// The circuits by name, for the tests that treat one of them.
namespace Circuits {

inline const Program::Circuit &division()
{
    return Program::of(::Circuit::Division);
}

inline const Program::Circuit &mult1()
{
    return Program::of(::Circuit::Multiplication1);
}

inline const Program::Circuit &mult2()
{
    return Program::of(::Circuit::Multiplication2);
}

} // namespace Circuits

#pragma once

#include "core/circuit.h"

#include <span>

struct CircuitWindows;

// The windows of every circuit, one record each, beside the core's
// registry of what the circuits compute. A new circuit is its folder of
// designs and one row here.
namespace CircuitWindowRegistry {

// Every circuit's windows, in the order of the core's registry, which is
// the order of the operation choice.
std::span<const CircuitWindows *const> all();
const CircuitWindows &of(Circuit circuit);

} // namespace CircuitWindowRegistry

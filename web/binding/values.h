#pragma once

#include "core/message.h"
#include "core/sharedstate.h"

#include <emscripten/val.h>

#include <optional>
#include <string>
#include <vector>

struct CircuitDescription;

// The core's values as the page's JavaScript holds them: plain objects and
// arrays of numbers, strings and booleans, and null for what is not there.
namespace Values {

// {context, source, values, inner}: the page translates the source under
// its context and puts the values and the inner messages in for %1, %2, ...
emscripten::val message(const Message &message);
emscripten::val message(const std::optional<Message> &message);

emscripten::val integers(const std::vector<int> &values);
emscripten::val coefficients(const SharedState::Coefficients &coefficients);
// {k, n, g, a, initialCells}, each list of coefficients 11 long.
emscripten::val entries(const SharedState &entries);

// What the page hands in. A value of another shape is the page's fault,
// never the user's, and the core is never given it: a TypeError is thrown
// into the page instead. It leaves the C++ frames it crosses without
// unwinding them, which a fault of the page may cost.
[[noreturn]] void refuse(const std::string &what);

// A degree of g(x) or a(x), 0 to 10.
int degreeFrom(const emscripten::val &value);
// A list of whole numbers.
std::vector<int> integersFrom(const emscripten::val &value);
// Eleven coefficients, each 0 or 1.
SharedState::Coefficients coefficientsFrom(const emscripten::val &value);
// Entries as entries() gives them, with k and n from 0 to 10.
SharedState entriesFrom(const emscripten::val &value);
// The circuit that lsc-trace names so.
const CircuitDescription &circuitFrom(const emscripten::val &name);

} // namespace Values

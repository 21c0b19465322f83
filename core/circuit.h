#pragma once

#include <optional>
#include <string>

struct SharedState;

enum class Circuit { Multiplication1, Multiplication2, Division };

// What the operation choice checks before a circuit runs on the entered
// g(x): the message that refuses it, or nothing when it may run.
std::optional<std::string> circuitRefusal(const SharedState &state, Circuit circuit);

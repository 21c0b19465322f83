#pragma once

#include "language/language.h"

#include <string>
#include <vector>

// The language a command of the program speaks, chosen before anything is
// printed: the one --lang names among the arguments, or the locale's. A
// --lang that names none is refused later, in the locale's language.
namespace CommandLanguage {

Language::Choice chosen(const std::vector<std::string> &arguments);

} // namespace CommandLanguage

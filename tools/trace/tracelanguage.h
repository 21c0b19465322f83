#pragma once

#include "language/language.h"

#include <string>
#include <vector>

// The language the trace speaks, chosen before anything is printed: the
// one --lang names among the arguments, or the locale's. A --lang that
// names none is refused later, in the locale's language.
namespace TraceLanguage {

Language::Choice chosen(const std::vector<std::string> &arguments);

} // namespace TraceLanguage

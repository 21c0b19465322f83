#pragma once

#include <QString>

namespace HelpResource {

// A help text or figure, by its file name, in the language installed.
QString path(const char *file);

} // namespace HelpResource

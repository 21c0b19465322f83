#pragma once

#include <QString>

// Why a file or an output could not be written, in the language installed,
// from the system's error number: no permission, no space, a folder that is
// gone, a name too long. Every number has a reason of the program's own; one
// without a reason of its own is named by its number, never by the system's
// text.
QString writeFailure(int errorNumber);

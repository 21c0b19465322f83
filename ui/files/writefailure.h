#pragma once

#include <QString>

// Why a file or an output could not be written, in Russian, from the
// system's error number: no permission, no space, a folder that is gone, a
// name too long. Every number has a Russian reason; one without a reason of
// its own is named by its number, never by the system's English text.
QString writeFailure(int errorNumber);

#pragma once

#include <QString>

// Why a file or an output could not be written, in Russian, from the
// system's error number: no permission, no space, a folder that is gone.
QString writeFailure(int errorNumber);

#pragma once

#include <QString>

// A file's name as a message quotes it: its bytes as the file system has
// them, the controls and what is not UTF-8 written out, and a very long
// name cut in the middle (the core's visiblePart).
QString visiblePath(const QString &path);

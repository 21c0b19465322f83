#pragma once

#include <QString>

// The name a file the program offers to save takes from what the user
// typed or a task's title. What a file system refuses, or a memory stick
// or a share that the file may be copied to, is made valid rather than
// refused: a slash, a backslash and : * ? " < > | each become "-", control
// characters blanks, blanks run together, and neither blanks nor dots end
// the name or a dot starts it; a name too long is cut, between letters, so
// that with its extension it takes at most 255 bytes. A name left empty is
// the fallback.
namespace FileName {

QString valid(const QString &name, const QString &extension, const QString &fallback);

} // namespace FileName

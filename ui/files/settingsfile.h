#pragma once

#include <QString>

#include <optional>

// The user's settings, in lsc/lsc.conf of the user's configuration folder
// (~/.config, or where XDG_CONFIG_HOME says): lines "key=value" under
// "[General]", as Qt's settings write them, of keys and values that are
// words of the program's own. The file is the program's: it is read only
// where it is a regular file, or a link to one, so that a pipe or a device
// there never holds the program; and it is written only as a regular file,
// whole or not at all, so that a link and what it leads to, a pipe or a
// device stay as they are.
namespace SettingsFile {

QString path();

// The value remembered under the key; nothing where there is none, or no
// file to read it from.
std::optional<QString> value(const QString &key);

// Remembers the value under the key, the other keys as they were. Returns
// why it could not, in the language installed, or nothing.
std::optional<QString> remember(const QString &key, const QString &value);

} // namespace SettingsFile

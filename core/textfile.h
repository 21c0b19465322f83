#pragma once

#include "core/message.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

// What the core's readers of small text files (tasks, a group's manifest, a
// roster) share: the file read whole, and the checks of its text.
namespace TextFile {

// The file at path, at most maxSize bytes; or why it was not read, with
// `tooLarge` for a larger one. A pipe or a device is refused without being
// opened, so the reader never waits on it.
std::variant<std::string, Message> read(const std::string &path, std::size_t maxSize, const Message &tooLarge);

// The text without blanks at either end (a '\r' of a Windows line end too).
std::string_view trimmed(std::string_view text);
// The line, from 1, that the byte at offset is on.
int lineAt(std::string_view text, std::size_t offset);
// Where the text stops being UTF-8: a stray continuation byte, a sequence
// cut short, an overlong form, a surrogate or a code point above U+10FFFF;
// npos where it is UTF-8 throughout.
std::size_t firstInvalidUtf8(std::string_view text);
// The text without the byte-order mark some editors write at its start.
std::string_view withoutByteOrderMark(std::string_view text);
// The lines of the text, without their '\n'.
std::vector<std::string_view> lines(std::string_view text);
// The text on one line: line breaks become blanks, and it is trimmed.
std::string oneLine(std::string_view text);

} // namespace TextFile

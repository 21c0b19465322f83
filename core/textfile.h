#pragma once

#include "core/message.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

// What the core's text formats, the task files and the run records, share:
// a small file read whole, its text checked to be UTF-8, and its lines.
namespace TextFile {

// The text of the plain file at path, of at most maxSize bytes, or why it
// was not read; tooLarge is what is said of a larger file. A folder, a pipe,
// a socket or a device is refused without being opened, so the reader never
// waits on it.
std::variant<std::string, Message> read(const std::string &path, std::size_t maxSize, const Message &tooLarge);

// What makes a text no text of these formats: a zero byte, or a byte that
// is not UTF-8; with the number of its line, from 1.
struct Fault {
    int line;
    Message reason;
};
// Takes a byte-order mark, which some editors write at the start of UTF-8,
// off the text, and finds its first fault; binary is what is said of a zero
// byte.
std::optional<Fault> check(std::string_view &text, const Message &binary);

// The text without the white space around it.
std::string_view trimmed(std::string_view text);
// The lines of the text, without their '\n'; none for an empty text.
std::vector<std::string_view> lines(std::string_view text);
// The number of letters of UTF-8 text: its bytes that start a letter.
std::size_t letters(std::string_view text);

} // namespace TextFile

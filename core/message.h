#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// Marks a text of the core for Qt's translation tools, which read it as
// QT_TRANSLATE_NOOP(context, text); the core itself keeps the Russian text.
#define LSC_TR_NOOP(context, text) text

// A text the core gives its user, say why an entry was refused: the Russian
// source, marked with LSC_TR_NOOP under its context, with %1, %2, ... where
// the values go. The windows and the trace show it in the user's language;
// the core, without Qt, knows only the Russian.
struct Message {
    const char *context = "";
    const char *source = "";
    std::vector<std::string> values;
    // Messages that go in after the values, in the same language: the
    // reason in "«t.lsc», строка 3: %3".
    std::vector<Message> inner;

    // The source with the values and the inner messages in place of %1,
    // %2, ...
    std::string russian() const;
    bool operator==(const Message &) const = default;
};

// What a message quotes of a text the user gave, a typed line, a line of a
// file, an option or a file's name, so that any text shows as one short
// line: every control character, and every byte that is not UTF-8, written
// out (\n, \r, \t, \x1B, \u2028), and of a text longer than `most`
// characters as shown, its beginning and its end around "…".
inline constexpr std::size_t kQuotedLength = 40;
// A file's name is read whole far more often than cut.
inline constexpr std::size_t kQuotedPathLength = 100;
std::string visiblePart(std::string_view text, std::size_t most = kQuotedLength);

#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

// One character of UTF-8 text: its code point and the bytes it takes.
struct Utf8Character {
    char32_t code;
    std::size_t length;
};

// The character that starts at `at`; nothing where the bytes there are
// not UTF-8: a stray continuation byte, a sequence cut short, an overlong
// form, a surrogate or a code point above U+10FFFF.
std::optional<Utf8Character> utf8CharacterAt(std::string_view text, std::size_t at);

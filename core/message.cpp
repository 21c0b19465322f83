#include "core/message.h"

#include "core/utf8.h"

#include <optional>

namespace {

std::string hex(unsigned value, int digits)
{
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string text;
    for (int shift = 4 * (digits - 1); shift >= 0; shift -= 4)
        text += kDigits[(value >> shift) & 0xF];
    return text;
}

// Characters that would break the line or turn the text around it: the
// controls, the line and paragraph separators, the marks and overrides of
// direction, and the byte-order mark.
bool invisible(char32_t code)
{
    return code < 0x20 || (code >= 0x7F && code <= 0x9F) || code == 0x061C || code == 0x200E || code == 0x200F
           || code == 0x2028 || code == 0x2029 || (code >= 0x202A && code <= 0x202E)
           || (code >= 0x2066 && code <= 0x2069) || code == 0xFEFF;
}

// How one character, or one byte that is not UTF-8, is shown, and how
// many characters that takes.
struct Shown {
    std::string text;
    std::size_t width;
};

Shown shownAt(std::string_view text, std::size_t at, std::size_t &length)
{
    const std::optional<Utf8Character> character = utf8CharacterAt(text, at);
    if (!character) {
        length = 1;
        return {"\\x" + hex(static_cast<unsigned char>(text[at]), 2), 4};
    }
    length = character->length;
    const char32_t code = character->code;
    if (!invisible(code))
        return {std::string(text.substr(at, length)), 1};
    switch (code) {
    case '\n':
        return {"\\n", 2};
    case '\r':
        return {"\\r", 2};
    case '\t':
        return {"\\t", 2};
    default:
        return code < 0x80 ? Shown{"\\x" + hex(code, 2), 4} : Shown{"\\u" + hex(code, 4), 6};
    }
}

} // namespace

std::string visiblePart(std::string_view text, std::size_t most)
{
    std::vector<Shown> shown;
    std::size_t width = 0;
    for (std::size_t at = 0, length = 0; at < text.size(); at += length) {
        shown.push_back(shownAt(text, at, length));
        width += shown.back().width;
    }
    std::string part;
    if (width <= most) {
        for (const Shown &character : shown)
            part += character.text;
        return part;
    }
    // The ellipsis takes one character, the beginning half of the rest and
    // the end what the beginning leaves.
    std::size_t head = 0;
    std::size_t headWidth = 0;
    while (headWidth + shown[head].width <= (most - 1) / 2)
        headWidth += shown[head++].width;
    std::size_t tail = shown.size();
    std::size_t tailWidth = 0;
    while (tail > head && tailWidth + shown[tail - 1].width <= most - 1 - headWidth)
        tailWidth += shown[--tail].width;
    for (std::size_t i = 0; i < head; ++i)
        part += shown[i].text;
    part += "…";
    for (std::size_t i = tail; i < shown.size(); ++i)
        part += shown[i].text;
    return part;
}

std::string Message::russian() const
{
    std::string text;
    for (const char *c = source; *c != '\0'; ++c) {
        const bool placeholder = c[0] == '%' && c[1] >= '1' && c[1] <= '9';
        const std::size_t index = placeholder ? static_cast<std::size_t>(c[1] - '1') : 0;
        if (placeholder && index < values.size()) {
            text += values[index];
            ++c;
        } else if (placeholder && index < values.size() + inner.size()) {
            text += inner[index - values.size()].russian();
            ++c;
        } else {
            text += *c;
        }
    }
    return text;
}

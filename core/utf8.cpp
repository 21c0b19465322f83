/*
 * Decodes one character by taking its length from the lead byte, gathering six bits from each
 * continuation byte, and then checking the value. The caller keeps `at` below text.size().
 */
#include "core/utf8.h"

std::optional<Utf8Character> utf8CharacterAt(std::string_view text, std::size_t at)
{
    const auto lead = static_cast<unsigned char>(text[at]);
    if (lead < 0x80)
        return Utf8Character{.code = lead, .length = 1};
    std::size_t length = 0;
    char32_t least = 0; // the smallest code point of that length
    if ((lead & 0xE0) == 0xC0) {
        length = 2;
        least = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3;
        least = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4;
        least = 0x10000;
    } else {
        return std::nullopt;
    }
    if (at + length > text.size())
        return std::nullopt;
    // The mask keeps the lead byte's payload: 0x1F, 0x0F or 0x07 for lengths 2, 3 and 4. E2 82 AC
    // starts at 2, then becomes 0x82 and 0x20AC.
    char32_t code = lead & (0x7F >> length);
    for (std::size_t j = 1; j < length; ++j) {
        const auto next = static_cast<unsigned char>(text[at + j]);
        if ((next & 0xC0) != 0x80)
            return std::nullopt;
        code = (code << 6) | (next & 0x3F);
    }
    // C0 80 decodes to 0, below the 0x80 of its length, so it is refused as overlong.
    if (code < least || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
        return std::nullopt;
    return Utf8Character{.code = code, .length = length};
}

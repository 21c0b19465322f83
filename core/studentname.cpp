/*
 * Compares names through a normalised key. same() tests two keys for equality and heldIn() looks
 * for one key inside another, so both follow the one set of rules in key().
 */
#include "core/studentname.h"

namespace StudentName {

std::string key(std::string_view name)
{
    std::string key;
    bool blank = false;
    for (std::size_t i = 0; i < name.size();) {
        const auto lead = static_cast<unsigned char>(name[i]);
        if (lead == ' ' || lead == '\t') {
            // A blank is only noted here and written before the next character: leading ones are
            // dropped because the key is still empty, trailing ones because nothing follows.
            blank = !key.empty();
            ++i;
            continue;
        }
        if (blank)
            key += ' ';
        blank = false;
        if (lead < 0x80) {
            key += static_cast<char>(lead >= 'A' && lead <= 'Z' ? lead + ('a' - 'A') : lead);
            ++i;
        } else if ((lead == 0xD0 || lead == 0xD1) && i + 1 < name.size()) {
            // Cyrillic А..я, Ѐ..Џ and ѐ..џ in two bytes: U+0400..U+045F.
            unsigned code = ((lead & 0x1Fu) << 6) | (static_cast<unsigned char>(name[i + 1]) & 0x3Fu);
            // Р (U+0420, bytes D0 A0) becomes р (U+0440, bytes D1 80): the lead byte can change,
            // so both bytes are rebuilt below.
            if (code >= 0x0410 && code <= 0x042F)
                code += 0x20;
            else if (code >= 0x0400 && code <= 0x040F)
                code += 0x50;
            // Tested after the lowering, so that Ё, by now U+0451, ends as е too.
            if (code == 0x0451) // ё
                code = 0x0435;
            key += static_cast<char>(0xC0 | (code >> 6));
            key += static_cast<char>(0x80 | (code & 0x3F));
            i += 2;
        } else {
            key += name[i];
            ++i;
        }
    }
    return key;
}

bool same(std::string_view one, std::string_view other)
{
    return key(one) == key(other);
}

bool heldIn(std::string_view text, std::string_view name)
{
    return key(text).find(key(name)) != std::string::npos;
}

} // namespace StudentName

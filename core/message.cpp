/*
 * Expands %1 to %9 in one pass, numbering inner messages after the values; a placeholder without a
 * match stays as written, and inserted text is not scanned again.
 */
#include "core/message.h"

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

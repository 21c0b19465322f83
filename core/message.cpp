#include "core/message.h"

std::string Message::russian() const
{
    std::string text;
    for (const char *c = source; *c != '\0'; ++c) {
        const int index = c[0] == '%' && c[1] >= '1' && c[1] <= '9' ? c[1] - '1' : -1;
        if (index >= 0 && index < static_cast<int>(values.size())) {
            text += values[static_cast<std::size_t>(index)];
            ++c;
        } else {
            text += *c;
        }
    }
    return text;
}

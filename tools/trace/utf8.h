#pragma once

#include <algorithm>
#include <cstddef>
#include <string>

// The width of UTF-8 text in letters, not bytes: the trace's messages and
// the names of a cell's wires may be Russian.
inline std::size_t letters(const std::string &text)
{
    return static_cast<std::size_t>(
        std::ranges::count_if(text, [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

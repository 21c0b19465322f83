#pragma once

#include <string_view>

// Signal levels are shown and drawn as the texts "0" and "1"; the engines keep
// them as bits and turn them into text where they are read.
constexpr std::string_view levelText(int bit)
{
    return bit != 0 ? std::string_view("1") : std::string_view("0");
}

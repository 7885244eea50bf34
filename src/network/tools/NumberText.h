#pragma once
#include <charconv>
#include <string>

// A number as the editor log prints it: the shortest text that reads back as the same float ("1",
// "0.5", "2.345").
inline std::string NumberText(float value) {
    char buffer[32];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    return std::string(buffer, end);
}

#pragma once
#include <cstdint>
#include <string>

// A PNG file of the given size, every pixel one colour.
std::string MakePng(int width, int height, uint8_t r, uint8_t g, uint8_t b);

#include "content/sounds/WhiteNoise.h"

// xorshift never leaves the all-zero state, so a zero seed is swapped for a fixed odd constant.
WhiteNoise::WhiteNoise(uint32_t seed) : state_(seed != 0 ? seed : 0x9E3779B9u) {}

float WhiteNoise::Next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    // The top 24 bits fit a float exactly: no rounding bias toward either end.
    return static_cast<float>(state_ >> 8) * (2.0f / 16777215.0f) - 1.0f;
}

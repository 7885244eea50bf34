#pragma once
#include <cstdint>

// White noise from a fixed seed (xorshift32). The same seed gives the same samples on every machine
// and compiler, so the procedural sounds come out identical from run to run.
class WhiteNoise {
public:
    explicit WhiteNoise(uint32_t seed);

    // Uniform in [-1, 1].
    float Next();

private:
    uint32_t state_;
};

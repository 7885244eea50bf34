#pragma once
#include <cstdint>
#include <functional>

namespace platform {
class World;
}

// Steps a world headless until a simulated duration has passed or a stop condition holds.
class FrameRunner {
public:
    struct Result {
        uint64_t frames = 0;
        double simulated_seconds = 0.0;
    };

    // Runs at most `frames` headless frames; `stop` (optional) is checked after each one.
    static Result Run(platform::World& world, uint64_t frames, const std::function<bool()>& stop = {});
    // Runs headless frames until `seconds` of unscaled simulated time have passed.
    static Result RunFor(platform::World& world, double seconds, const std::function<bool()>& stop = {});
};

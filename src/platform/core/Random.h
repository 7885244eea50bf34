#pragma once
#include <cstdint>

#include <glm/glm.hpp>

namespace platform {

// The current world's generator (Mersenne Twister): each run draws from its own. Runs and tests seed
// it with --seed; until then it starts from the same fixed seed, so a headless run is reproducible
// either way. The mapping from raw draws to numbers is our own, not the standard distributions', so a
// seed gives the same values with any standard library. The world's thread only.
//
// Every call consumes at least one draw, degenerate ranges included, so retuning a range from empty to
// non-empty does not shift every later draw of a replay.
class Random {
public:
    static void InitState(uint32_t seed);

    // Uniform in [min, max): max is never returned. Returns min when max <= min.
    static int Range(int min, int max);

    // Uniform in [min, max], both ends included. With max < min the result lies in [max, min].
    static float Range(float min, float max);

    // Uniform in [0, 1], both ends included.
    static float value();

    // Uniform over the solid unit ball (length <= 1).
    static glm::vec3 insideUnitSphere();
};

}  // namespace platform

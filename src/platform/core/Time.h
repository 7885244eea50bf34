#pragma once
#include <cstdint>

namespace platform {

// Clocks of one world, advanced by the frame loop.
struct TimeState {
    double time = 0.0;           // game time: scaled, stands still while time_scale is 0
    double unscaled_time = 0.0;  // real time since the world started
    double fixed_time = 0.0;     // game time at the current or last physics step
    float delta_time = 0.0f;
    float unscaled_delta_time = 0.0f;
    float fixed_delta_time = 0.02f;
    float time_scale = 1.0f;
    uint64_t frame_count = 0;
    bool in_fixed_step = false;
    double fixed_accumulator = 0.0;
    // Enough steps to cover the longest frame a window hands the loop (0.25 s): below 4 fps the game
    // slows down rather than a slow frame snowballing into ever more steps.
    int max_fixed_steps_per_frame = 13;
};

// Read access for game code; values come from the current World.
class Time {
public:
    // Scaled frame time; inside FixedUpdate it is the fixed step.
    static float deltaTime();
    static float unscaledDeltaTime();
    static float fixedDeltaTime();
    static void SetFixedDeltaTime(float seconds);
    // 0 freezes physics steps, game time, waits and delayed calls.
    static float timeScale();
    static void SetTimeScale(float scale);
    // Game time in seconds; inside FixedUpdate the time of the current step.
    static float time();
    static float unscaledTime();
    static float realtimeSinceStartup();
    static uint64_t frameCount();
};

}  // namespace platform

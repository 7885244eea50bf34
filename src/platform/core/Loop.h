#pragma once
#include <functional>

namespace platform {

class World;

// What the window app plugs into a frame; headless runs leave both empty.
struct FrameHooks {
    std::function<void()> input;   // gather input and route pointer events to widgets
    std::function<void()> render;  // draw the scene and the interface
};

// The frame loop. Loop.cpp is the one place that owns the order of a frame.
class Loop {
public:
    // The most real time a window's frame hands the game: a longer stall (a debugger, a dragged
    // window, a browser tab in the background) is not let loose on it as one huge step.
    static constexpr double kLongestFrame = 0.25;
    // Runs one frame after `real_seconds` of wall time. Game time advances by real_seconds times the
    // time scale, and physics steps of fixedDeltaTime are taken from an accumulator, at most
    // max_fixed_steps_per_frame of them: a frame longer than those steps advances game time only as
    // far as they reach, so the clock and the physics never part (the game runs slower instead).
    static void Frame(World& world, double real_seconds, const FrameHooks& hooks = {});
    // Headless frame: exactly one fixed step of wall time, so at time scale 1 each frame is one
    // physics step and runs are reproducible at any speed.
    static void HeadlessFrame(World& world);
    static void RunHeadless(World& world, int frames);
};

}  // namespace platform

/*
 * Advances a world frame by frame, with RunFor turning seconds into a frame count and leaving the
 * loop to Run.
 */
#include "sim/FrameRunner.h"

#include <cmath>

#include "platform/core/Loop.h"
#include "platform/core/World.h"

FrameRunner::Result FrameRunner::Run(platform::World& world, uint64_t frames,
                                     const std::function<bool()>& stop) {
    Result result;
    const double start = world.time().unscaled_time;
    for (uint64_t i = 0; i < frames; ++i) {
        platform::Loop::HeadlessFrame(world);
        ++result.frames;
        if (stop && stop()) break;
    }
    result.simulated_seconds = world.time().unscaled_time - start;
    return result;
}

FrameRunner::Result FrameRunner::RunFor(platform::World& world, double seconds,
                                        const std::function<bool()>& stop) {
    const double step = world.time().fixed_delta_time;
    // Rounds up to whole frames: with a step of 0.25, 1.1 seconds gives 4.4 and so 5 frames. The
    // 1e-9 absorbs a tiny excess in the quotient.
    auto frames = static_cast<uint64_t>(std::ceil(seconds / step - 1e-9));
    return Run(world, frames, stop);
}

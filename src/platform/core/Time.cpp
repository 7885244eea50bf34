/*
 * Answers time queries from the clocks of the current World and throws when there is none. During
 * a physics step, delta and game time come from the fixed-step values.
 */
#include "platform/core/Time.h"

#include "platform/core/World.h"

namespace platform {

namespace {
TimeState& State() { return World::Current().time(); }
}  // namespace

float Time::deltaTime() {
    const TimeState& s = State();
    return s.in_fixed_step ? s.fixed_delta_time : s.delta_time;
}
float Time::unscaledDeltaTime() { return State().unscaled_delta_time; }
float Time::fixedDeltaTime() { return State().fixed_delta_time; }
// Zero, negative and NaN all fall back to 0.02.
void Time::SetFixedDeltaTime(float seconds) { State().fixed_delta_time = seconds > 0.0f ? seconds : 0.02f; }
float Time::timeScale() { return State().time_scale; }
void Time::SetTimeScale(float scale) { State().time_scale = scale < 0.0f ? 0.0f : scale; }
float Time::time() {
    const TimeState& s = State();
    // Clocks add up in double and are narrowed only on reading.
    return static_cast<float>(s.in_fixed_step ? s.fixed_time : s.time);
}
float Time::unscaledTime() { return static_cast<float>(State().unscaled_time); }
float Time::realtimeSinceStartup() { return static_cast<float>(State().unscaled_time); }
uint64_t Time::frameCount() { return State().frame_count; }

}  // namespace platform

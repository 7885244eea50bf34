#pragma once
#include <algorithm>

namespace platform {

// Analogue controls of a gamepad. Sticks run from -1 to 1 with up and right positive; triggers from
// 0 (released) to 1.
enum class GamepadAxis { LeftStickX, LeftStickY, RightStickX, RightStickY, LeftTrigger, RightTrigger };

// A pad's reading as devices report it (sticks -1..1 growing downward and rightward, triggers 0..1)
// in the engine's range.
inline float GamepadAxisValue(GamepadAxis axis, float device) {
    const float v = std::clamp(device, -1.0f, 1.0f);
    switch (axis) {
        case GamepadAxis::LeftTrigger:
        case GamepadAxis::RightTrigger:
            return std::max(v, 0.0f);
        case GamepadAxis::LeftStickY:
        case GamepadAxis::RightStickY:
            return -v;
        default:
            return v;
    }
}

}  // namespace platform

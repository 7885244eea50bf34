#pragma once

namespace platform {

// Analogue controls of a gamepad. Sticks run from -1 to 1 with up and right positive; triggers from
// 0 (released) to 1.
enum class GamepadAxis { LeftStickX, LeftStickY, RightStickX, RightStickY, LeftTrigger, RightTrigger };

}  // namespace platform

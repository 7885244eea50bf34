#pragma once

namespace platform {

// Buttons of a gamepad, by position (A is the lower face button, as on an Xbox pad).
enum class GamepadButton {
    A,
    B,
    X,
    Y,
    LeftShoulder,
    RightShoulder,
    Back,
    Start,
    LeftStick,
    RightStick,
    DpadUp,
    DpadDown,
    DpadLeft,
    DpadRight,
};

}  // namespace platform

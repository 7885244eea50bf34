// SDL's key and pad names in the engine's terms.
#include "platform/sdl/KeyMap.h"

#include <gtest/gtest.h>

using platform::GamepadAxis;
using platform::GamepadButton;
using platform::KeyCode;
using platform::KeyMap;

namespace {

// Checks three lookups that translate SDL input into the engine's own values: scancodes to keys,
// controller buttons and axes to pad names, and raw 16-bit axis readings to floats. They are
// called on the class itself, so the tests set up no state and the order of calls is free. A
// scancode without a counterpart gives KeyCode::None, while a button or axis without one gives a
// result that tests false.
TEST(KeyMapKeys, MapsLettersDigitsFunctionKeysAndTheCabKeys) {
    EXPECT_EQ(KeyMap::FromScancode(SDL_SCANCODE_A), KeyCode::A);
    EXPECT_EQ(KeyMap::FromScancode(SDL_SCANCODE_W), KeyCode::W);
    EXPECT_EQ(KeyMap::FromScancode(SDL_SCANCODE_Z), KeyCode::Z);
    // SDL's digit row starts at 1 and ends with 0.
    EXPECT_EQ(KeyMap::FromScancode(SDL_SCANCODE_1), KeyCode::Alpha1);
    EXPECT_EQ(KeyMap::FromScancode(SDL_SCANCODE_9), KeyCode::Alpha9);
    // Counting on from the first digit would make this key the one after 9, so zero is checked
    // apart from the two ends of the run.
    EXPECT_EQ(KeyMap::FromScancode(SDL_SCANCODE_0), KeyCode::Alpha0);
    EXPECT_EQ(KeyMap::FromScancode(SDL_SCANCODE_F1), KeyCode::F1);
    EXPECT_EQ(KeyMap::FromScancode(SDL_SCANCODE_F12), KeyCode::F12);
    EXPECT_EQ(KeyMap::FromScancode(SDL_SCANCODE_UP), KeyCode::UpArrow);
    EXPECT_EQ(KeyMap::FromScancode(SDL_SCANCODE_SPACE), KeyCode::Space);
    // The keypad's Enter joins Return, and the back key below joins Escape, so the mapping cannot
    // be turned round to recover the scancode.
    EXPECT_EQ(KeyMap::FromScancode(SDL_SCANCODE_KP_ENTER), KeyCode::Return);
    EXPECT_EQ(KeyMap::FromScancode(SDL_SCANCODE_ESCAPE), KeyCode::Escape);
    EXPECT_EQ(KeyMap::FromScancode(SDL_SCANCODE_AC_BACK), KeyCode::Escape) << "a phone's back key";
    EXPECT_EQ(KeyMap::FromScancode(SDL_SCANCODE_RSHIFT), KeyCode::RightShift);
    EXPECT_EQ(KeyMap::FromScancode(SDL_SCANCODE_CAPSLOCK), KeyCode::None);
}

TEST(KeyMapPad, MapsButtonsAndAxesWithTheEnginesDirections) {
    EXPECT_EQ(KeyMap::FromControllerButton(SDL_CONTROLLER_BUTTON_A), GamepadButton::A);
    EXPECT_EQ(KeyMap::FromControllerButton(SDL_CONTROLLER_BUTTON_DPAD_LEFT), GamepadButton::DpadLeft);
    EXPECT_FALSE(KeyMap::FromControllerButton(SDL_CONTROLLER_BUTTON_GUIDE));
    EXPECT_EQ(KeyMap::FromControllerAxis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT), GamepadAxis::RightTrigger);
    EXPECT_FALSE(KeyMap::FromControllerAxis(SDL_CONTROLLER_AXIS_INVALID));

    EXPECT_FLOAT_EQ(KeyMap::AxisValue(GamepadAxis::LeftStickX, 32767), 1.0f);
    // SDL's range is lopsided: -32768 / 32767 is about -1.00003, so dividing alone would leave the
    // range.
    EXPECT_FLOAT_EQ(KeyMap::AxisValue(GamepadAxis::LeftStickX, -32768), -1.0f) << "clamped, not past -1";
    EXPECT_FLOAT_EQ(KeyMap::AxisValue(GamepadAxis::LeftStickY, -32767), 1.0f) << "pushed up reads positive";
    // Both sticks flip Y, so a positive raw value, which SDL gives for a stick pulled down, comes
    // out at about -0.5.
    EXPECT_FLOAT_EQ(KeyMap::AxisValue(GamepadAxis::RightStickY, 16384), -16384.0f / 32767.0f);
    EXPECT_FLOAT_EQ(KeyMap::AxisValue(GamepadAxis::LeftTrigger, 32767), 1.0f);
    // Triggers run from 0 to 1, so a small negative reading is raised to rest instead of becoming
    // a negative pull.
    EXPECT_FLOAT_EQ(KeyMap::AxisValue(GamepadAxis::LeftTrigger, -5), 0.0f);
}

}  // namespace

/*
 * Static calls that let game code read input without holding a world. Each goes through state(),
 * which looks up the current world's InputState anew, so nothing is cached here.
 */
#pragma once
#include <string_view>

#include "platform/input/InputState.h"

namespace platform {

// Game code's view of the current world's InputState (see there for how frames and axes work).
class Input {
public:
    // Not const, because GetAxis moves the key ramps on as it reads.
    static InputState& state();

    // Smoothed for keys: their share depends on the time since this axis was last read here,
    // unlike in GetAxisRaw.
    static float GetAxis(std::string_view name) { return state().GetAxis(name); }
    static float GetAxisRaw(std::string_view name) { return state().GetAxisRaw(name); }
    static bool GetKey(KeyCode key) { return state().GetKey(key); }
    static bool GetKeyDown(KeyCode key) { return state().GetKeyDown(key); }
    static bool GetKeyUp(KeyCode key) { return state().GetKeyUp(key); }
    static bool GetMouseButton(int button) { return state().GetMouseButton(button); }
    static bool GetMouseButtonDown(int button) { return state().GetMouseButtonDown(button); }
    static bool GetMouseButtonUp(int button) { return state().GetMouseButtonUp(button); }
    static Vector2 mousePosition() { return state().mousePosition(); }
    static int touchCount() { return state().touchCount(); }
    // The index runs from 0 to touchCount() - 1 and is not the finger's id.
    static Touch GetTouch(int index) { return state().GetTouch(index); }
    static bool gamepadConnected() { return state().gamepadConnected(); }
    static bool GetGamepadButton(GamepadButton button) { return state().GetGamepadButton(button); }
    static bool GetGamepadButtonDown(GamepadButton button) { return state().GetGamepadButtonDown(button); }
    static bool GetGamepadButtonUp(GamepadButton button) { return state().GetGamepadButtonUp(button); }
    static float GetGamepadAxis(GamepadAxis axis) { return state().GetGamepadAxis(axis); }
};

}  // namespace platform

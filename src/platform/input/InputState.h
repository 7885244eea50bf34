#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/input/GamepadAxis.h"
#include "platform/input/GamepadButton.h"
#include "platform/input/KeyCode.h"
#include "platform/input/Touch.h"
#include "platform/math/Math.h"

namespace platform {

class World;

// What the player is pressing, one per world. The window backend feeds it from device events in the
// frame's input phase; tests and the scenario runner feed it from code. Game code reads it through
// the Input facade.
//
// Frames: every press, release and touch phase shows for exactly one frame. Events fed after
// BeginFrame() count for the running frame (the backend calls it at the start of its input phase);
// events fed between frames count for the next one, so a headless driver needs no extra call.
// Held state (GetKey) follows at once. Feed input before the frame's Update; what is fed later in a
// frame is seen only by the code that runs after it.
//
// Named axes, each the strongest of its sources:
//   "Horizontal"  A/D, left/right arrows, left stick x
//   "Vertical"    S/W, down/up arrows, left stick y
//   "Mouse X"     mouse movement x (0.1 per pixel), right stick x
//   "Mouse Y"     mouse movement y, right stick y
// plus virtual axes that on-screen controls publish under any name (SetVirtualAxis), which also
// join a named axis of the same name. Keys ramp in GetAxis (3 units per second, back to 0 at once
// on reversing); GetAxisRaw gives the unsmoothed value. Sticks have a dead zone of 0.19.
class InputState {
public:
    // What a pixel of mouse movement gives "Mouse X" and "Mouse Y".
    static constexpr float kMousePerPixel = 0.1f;
    static constexpr float kStickDeadZone = 0.19f;

    explicit InputState(World& world);

    // --- fed by the backend, tests and the scenario runner --------------------------------------
    void BeginFrame();
    void SetKey(KeyCode key, bool down);
    void SetMouseButton(int button, bool down);  // 0 left, 1 right, 2 middle
    // The pointer's new position and its movement (given apart: a captured pointer moves without
    // changing position).
    void MoveMouse(Vector2 position, Vector2 delta);
    // Began, Moved, Ended or Canceled; Stationary is what a finger reports in frames it did not move.
    void SetTouch(int fingerId, Vector2 position, TouchPhase phase);
    void SetGamepadConnected(bool connected);
    void SetGamepadButton(GamepadButton button, bool down);
    void SetGamepadAxis(GamepadAxis axis, float value);
    void SetVirtualAxis(const std::string& name, float value);
    void RemoveVirtualAxis(const std::string& name);
    // Focus lost: everything held is let go, fingers are cancelled (virtual axes stay with the
    // controls that own them).
    void ReleaseAll();

    // --- read by game code ------------------------------------------------------------------------
    // A key has gone down in this world: the player has a keyboard and uses it, so what only a
    // keyboard player needs (the keys' hint) may be shown.
    bool keyboardUsed() const { return keyboard_used_; }
    bool GetKey(KeyCode key) const;
    bool GetKeyDown(KeyCode key) const;
    bool GetKeyUp(KeyCode key) const;
    // The press has been taken by whatever acted on it: GetKeyDown (GetGamepadButtonDown) answers
    // false for the rest of the frame, so one press never acts twice (a panel's key and the panel
    // beneath it, once the first has closed).
    void Use(KeyCode key);
    void Use(GamepadButton button);
    bool GetMouseButton(int button) const;
    bool GetMouseButtonDown(int button) const;
    bool GetMouseButtonUp(int button) const;
    Vector2 mousePosition() const { return mouse_position_; }
    Vector2 mouseDelta() const;
    int touchCount() const;
    // The i-th finger of this frame; out of range gives a warning and an empty touch.
    Touch GetTouch(int index) const;
    bool gamepadConnected() const { return gamepad_connected_; }
    bool GetGamepadButton(GamepadButton button) const;
    bool GetGamepadButtonDown(GamepadButton button) const;
    bool GetGamepadButtonUp(GamepadButton button) const;
    float GetGamepadAxis(GamepadAxis axis) const;
    // An unknown name gives 0 and one warning per name.
    float GetAxis(std::string_view name);
    float GetAxisRaw(std::string_view name) const;

private:
    struct ButtonState {
        bool held = false;
        uint64_t down_frame = kNever;
        uint64_t up_frame = kNever;
        uint64_t used_frame = kNever;
    };
    struct TouchRecord {
        Touch touch;
        uint64_t frame;
    };
    struct NamedAxis;
    static const NamedAxis* FindNamedAxis(std::string_view name);
    struct Ramp {
        float value = 0.0f;
        double time = 0.0;
    };
    static constexpr uint64_t kNever = UINT64_MAX;

    uint64_t Now() const;
    uint64_t EventFrame() const;
    void Set(ButtonState& state, bool down);
    bool Down(const ButtonState* state) const;
    bool Up(const ButtonState* state) const;
    bool Visible(const TouchRecord& record) const;
    std::vector<Touch> VisibleTouches() const;
    const ButtonState* MouseButton(int button) const;
    float KeyValue(const NamedAxis& axis) const;
    // The strongest of the axis's analogue sources and the keys' share given.
    float Strongest(std::string_view name, const NamedAxis* axis, float keys) const;
    // Warns once for a name that is neither a named nor a virtual axis.
    bool Known(std::string_view name, const NamedAxis* axis) const;

    World& world_;
    uint64_t begun_frame_ = kNever;
    bool keyboard_used_ = false;
    std::map<KeyCode, ButtonState> keys_;
    std::array<ButtonState, 3> mouse_buttons_;
    Vector2 mouse_position_{0.0f};
    Vector2 mouse_delta_{0.0f};
    uint64_t mouse_delta_frame_ = kNever;
    std::vector<TouchRecord> touches_;
    bool gamepad_connected_ = false;
    std::map<GamepadButton, ButtonState> gamepad_buttons_;
    std::map<GamepadAxis, float> gamepad_axes_;
    std::map<std::string, float, std::less<>> virtual_axes_;
    std::map<std::string, Ramp, std::less<>> ramps_;
    mutable std::set<std::string, std::less<>> warned_axes_;
};

}  // namespace platform

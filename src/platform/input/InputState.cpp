/*
 * Turns fed events into per-frame answers by stamping them with frame numbers rather than clearing
 * flags each frame. Writers stamp with EventFrame() and readers compare the stamp with Now(), so a
 * press or release expires by itself when the world's frame count moves on. Touches carry the same
 * stamps and are turned into the current frame's view when read. The axis readers build on this: a
 * fixed table maps a name to its keys, stick and mouse component, and Strongest picks among those
 * and the virtual axis. BeginFrame() has to follow the frame count's advance and precede the
 * frame's events, or they count for the next frame.
 */
#include "platform/input/InputState.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Log.h"
#include "platform/core/World.h"

namespace platform {

struct InputState::NamedAxis {
    std::string_view name;
    std::array<KeyCode, 2> negative;
    std::array<KeyCode, 2> positive;
    GamepadAxis stick;
    int mouse_component;  // -1 when the mouse does not drive the axis
};

namespace {

constexpr float kKeyRampPerSecond = 3.0f;
constexpr float kStickDeadZone = InputState::kStickDeadZone;

// Sticks rest a little off centre; inside the dead zone reads 0, beyond it is rescaled so that full
// travel still gives 1.
float DeadZoned(float v) {
    const float magnitude = std::fabs(v);
    if (magnitude <= kStickDeadZone) return 0.0f;
    // A reading of 0.595 gives (0.595 - 0.19) / 0.81 = 0.5, and -0.595 gives -0.5. Output starts
    // from 0 at the zone's edge, so there is no jump there; the min holds readings beyond full
    // travel at 1.
    return std::copysign(std::min(1.0f, (magnitude - kStickDeadZone) / (1.0f - kStickDeadZone)), v);
}

// Searches without inserting, so const readers can use it, and null means the entry was never set.
// The free key type lets the string maps be searched by string_view.
template <class Map, class Key>
const typename Map::mapped_type* Lookup(const Map& map, const Key& key) {
    auto it = map.find(key);
    return it == map.end() ? nullptr : &it->second;
}

bool HasEnded(TouchPhase phase) {
    return phase == TouchPhase::Ended || phase == TouchPhase::Canceled;
}

}  // namespace

const InputState::NamedAxis* InputState::FindNamedAxis(std::string_view name) {
    using K = KeyCode;
    // K::None fills the key slots of the mouse axes. SetKey never stores that key, so KeyValue
    // gives 0 for them.
    static const NamedAxis kAxes[] = {
        {"Horizontal", {K::A, K::LeftArrow}, {K::D, K::RightArrow}, GamepadAxis::LeftStickX, -1},
        {"Vertical", {K::S, K::DownArrow}, {K::W, K::UpArrow}, GamepadAxis::LeftStickY, -1},
        {"Mouse X", {K::None, K::None}, {K::None, K::None}, GamepadAxis::RightStickX, 0},
        {"Mouse Y", {K::None, K::None}, {K::None, K::None}, GamepadAxis::RightStickY, 1},
    };
    for (const NamedAxis& axis : kAxes)
        if (axis.name == name) return &axis;
    return nullptr;
}

InputState::InputState(World& world) : world_(world) {}

uint64_t InputState::Now() const {
    return world_.time().frame_count;
}

uint64_t InputState::EventFrame() const {
    // With the count at 7, an event is stamped 7 if BeginFrame() ran in frame 7, otherwise 8, and
    // so it shows once the count reaches 8.
    return begun_frame_ == Now() ? Now() : Now() + 1;
}

void InputState::BeginFrame() {
    begun_frame_ = Now();
}

// --- buttons -----------------------------------------------------------------------------------------

void InputState::Set(ButtonState& state, bool down) {
    // Repeated reports of the same state must not renew the stamp, or a held key would read as
    // pressed again.
    if (state.held == down) return;
    // Press and release have separate stamps, so a tap that starts and ends within one frame still
    // answers true to both Down and Up, although held is already false.
    state.held = down;
    (down ? state.down_frame : state.up_frame) = EventFrame();
}

bool InputState::Down(const ButtonState* state) const {
    return state && state->down_frame == Now() && state->used_frame != Now();
}
bool InputState::Up(const ButtonState* state) const {
    return state && state->up_frame == Now();
}

void InputState::SetKey(KeyCode key, bool down) {
    if (key == KeyCode::None) return;
    // Latches on the first press; neither a release nor ReleaseAll() resets it.
    keyboard_used_ = keyboard_used_ || down;
    Set(keys_[key], down);
}

bool InputState::GetKey(KeyCode key) const {
    const ButtonState* state = Lookup(keys_, key);
    return state && state->held;
}
bool InputState::GetKeyDown(KeyCode key) const {
    return Down(Lookup(keys_, key));
}
bool InputState::GetKeyUp(KeyCode key) const {
    return Up(Lookup(keys_, key));
}

void InputState::Use(KeyCode key) {
    // Only Down looks at used_frame, so held state and the release still read as usual. A second
    // press of the key in the same frame is hidden too.
    if (auto it = keys_.find(key); it != keys_.end()) it->second.used_frame = Now();
}
void InputState::Use(GamepadButton button) {
    if (auto it = gamepad_buttons_.find(button); it != gamepad_buttons_.end()) it->second.used_frame = Now();
}

// Null for a button out of range, which the callers treat as not pressed.
const InputState::ButtonState* InputState::MouseButton(int button) const {
    return button >= 0 && button < static_cast<int>(mouse_buttons_.size()) ? &mouse_buttons_[button]
                                                                           : nullptr;
}

void InputState::SetMouseButton(int button, bool down) {
    if (MouseButton(button)) Set(mouse_buttons_[button], down);
}

bool InputState::GetMouseButton(int button) const {
    const ButtonState* state = MouseButton(button);
    return state && state->held;
}
bool InputState::GetMouseButtonDown(int button) const {
    return Down(MouseButton(button));
}
bool InputState::GetMouseButtonUp(int button) const {
    return Up(MouseButton(button));
}

void InputState::SetGamepadConnected(bool connected) {
    gamepad_connected_ = connected;
    if (connected) return;
    // Releasing through Set, rather than clearing the map, lets game code see the release of a
    // button held when the pad went away.
    for (auto& [button, state] : gamepad_buttons_) Set(state, false);
    gamepad_axes_.clear();
}

void InputState::SetGamepadButton(GamepadButton button, bool down) {
    Set(gamepad_buttons_[button], down);
}

bool InputState::GetGamepadButton(GamepadButton button) const {
    const ButtonState* state = Lookup(gamepad_buttons_, button);
    return state && state->held;
}
bool InputState::GetGamepadButtonDown(GamepadButton button) const {
    return Down(Lookup(gamepad_buttons_, button));
}
bool InputState::GetGamepadButtonUp(GamepadButton button) const {
    return Up(Lookup(gamepad_buttons_, button));
}

void InputState::SetGamepadAxis(GamepadAxis axis, float value) {
    // Stored as given: the dead zone is applied in Strongest, so GetGamepadAxis returns the value
    // without it.
    gamepad_axes_[axis] = value;
}

float InputState::GetGamepadAxis(GamepadAxis axis) const {
    const float* value = Lookup(gamepad_axes_, axis);
    return value ? *value : 0.0f;
}

void InputState::ReleaseAll() {
    for (auto& [key, state] : keys_) Set(state, false);
    for (ButtonState& state : mouse_buttons_) Set(state, false);
    for (auto& [button, state] : gamepad_buttons_) Set(state, false);
    gamepad_axes_.clear();
    // VisibleTouches() returns a copy, so SetTouch can change touches_ during the loop. Each
    // finger is cancelled where it last stood.
    for (const Touch& t : VisibleTouches())
        if (!HasEnded(t.phase)) SetTouch(t.fingerId, t.position, TouchPhase::Canceled);
}

// --- mouse and touches -------------------------------------------------------------------------------

void InputState::MoveMouse(Vector2 position, Vector2 delta) {
    // Several moves in one frame add up: (3, 0) and then (2, 1) read as (5, 1). The first move of
    // another frame starts again from zero.
    if (mouse_delta_frame_ != EventFrame()) {
        mouse_delta_frame_ = EventFrame();
        mouse_delta_ = Vector2(0.0f);
    }
    mouse_delta_ += delta;
    mouse_position_ = position;
}

Vector2 InputState::mouseDelta() const {
    // Movement fed between frames is stamped one ahead, and >= makes it readable at once, unlike a
    // press. kNever is the largest value and would pass that test, hence its own check.
    return mouse_delta_frame_ != kNever && mouse_delta_frame_ >= Now() ? mouse_delta_ : Vector2(0.0f);
}

void InputState::SetTouch(int fingerId, Vector2 position, TouchPhase phase) {
    const uint64_t frame = EventFrame();
    // Lifted fingers are removed only here, when a later event arrives; until then Visible hides
    // the old ones.
    std::erase_if(touches_, [&](const TouchRecord& r) { return HasEnded(r.touch.phase) && r.frame < frame; });
    auto it = std::find_if(touches_.begin(), touches_.end(),
                           [&](const TouchRecord& r) { return r.touch.fingerId == fingerId; });
    if (it == touches_.end()) {
        // A finger first heard of moving (or lifting) has just come down.
        if (HasEnded(phase)) return;
        touches_.push_back({Touch{fingerId, position, Vector2(0.0f), TouchPhase::Began}, frame});
        return;
    }
    Touch& t = it->touch;
    // Moves within a frame accumulate: from x 100 to 104 and then 110 gives a delta of 10. An
    // event for a new frame first drops the old delta.
    const bool same_frame = it->frame == frame;
    if (!same_frame) {
        it->frame = frame;
        t.deltaPosition = Vector2(0.0f);
    }
    t.deltaPosition += position - t.position;
    t.position = position;
    // Moving in the frame it came down still reads as coming down.
    if (!(phase == TouchPhase::Moved && same_frame && t.phase == TouchPhase::Began)) t.phase = phase;
}

bool InputState::Visible(const TouchRecord& record) const {
    // A lift stamped 8 is visible through frame 8 and gone in frame 9, even if its record is still
    // stored.
    return !HasEnded(record.touch.phase) || record.frame >= Now();
}

std::vector<Touch> InputState::VisibleTouches() const {
    std::vector<Touch> out;
    for (const TouchRecord& r : touches_) {
        if (!Visible(r)) continue;
        Touch t = r.touch;
        // No event came for this finger in the current frame, so it is resting. Only the copy
        // changes; the record keeps its last phase.
        if (r.frame < Now()) {
            t.phase = TouchPhase::Stationary;
            t.deltaPosition = Vector2(0.0f);
        }
        out.push_back(t);
    }
    return out;
}

int InputState::touchCount() const {
    return static_cast<int>(
        std::count_if(touches_.begin(), touches_.end(), [this](const TouchRecord& r) { return Visible(r); }));
}

Touch InputState::GetTouch(int index) const {
    // Same filter and order as touchCount(), so indices below that count are valid as long as no
    // touch is fed in between.
    const std::vector<Touch> touches = VisibleTouches();
    if (index < 0 || index >= static_cast<int>(touches.size())) {
        Log::Warning("Input.GetTouch(" + std::to_string(index) + ") with " + std::to_string(touches.size()) +
                     " touches");
        return {};
    }
    return touches[index];
}

// --- axes --------------------------------------------------------------------------------------------

void InputState::SetVirtualAxis(const std::string& name, float value) {
    virtual_axes_[name] = value;
}

void InputState::RemoveVirtualAxis(const std::string& name) {
    virtual_axes_.erase(name);
}

float InputState::KeyValue(const NamedAxis& axis) const {
    auto held = [this](const std::array<KeyCode, 2>& keys) {
        return std::any_of(keys.begin(), keys.end(), [this](KeyCode k) { return GetKey(k); });
    };
    // Opposite keys cancel out to 0, while two keys for the same direction still count as 1.
    return (held(axis.positive) ? 1.0f : 0.0f) - (held(axis.negative) ? 1.0f : 0.0f);
}

float InputState::Strongest(std::string_view name, const NamedAxis* axis, float keys) const {
    float best = keys;
    auto consider = [&best](float v) {
        // Compares sizes but keeps the sign. On a tie the earlier source stays: keys 1 against a
        // virtual -1 gives 1.
        if (std::fabs(v) > std::fabs(best)) best = v;
    };
    if (axis) {
        consider(DeadZoned(GetGamepadAxis(axis->stick)));
        // Not limited to 1: 25 pixels in a frame give 2.5.
        if (axis->mouse_component >= 0) consider(mouseDelta()[axis->mouse_component] * kMousePerPixel);
    }
    if (const float* v = Lookup(virtual_axes_, name)) consider(*v);
    return best;
}

bool InputState::Known(std::string_view name, const NamedAxis* axis) const {
    if (axis || virtual_axes_.find(name) != virtual_axes_.end()) return true;
    // emplace reports true only on the first insertion, which keeps a name read every frame from
    // flooding the log.
    if (warned_axes_.emplace(name).second)
        Log::Warning("Input axis \"" + std::string(name) + "\" is not set up");
    return false;
}

float InputState::GetAxisRaw(std::string_view name) const {
    const NamedAxis* axis = FindNamedAxis(name);
    if (!Known(name, axis)) return 0.0f;
    return Strongest(name, axis, axis ? KeyValue(*axis) : 0.0f);
}

float InputState::GetAxis(std::string_view name) {
    const NamedAxis* axis = FindNamedAxis(name);
    if (!Known(name, axis)) return 0.0f;
    if (!axis) return Strongest(name, axis, 0.0f);
    // The ramp advances by the real time since it was last read, so it does not matter how often
    // game code asks.
    auto [it, fresh] = ramps_.try_emplace(std::string(name));
    Ramp& ramp = it->second;
    const double now = world_.time().unscaled_time;
    const float target = KeyValue(*axis);
    // Opposite signs give a negative product: at 0.6 with target -1 the ramp restarts from 0.
    // After a release the target is 0, so the value glides back instead.
    if (target * ramp.value < 0.0f) ramp.value = 0.0f;
    // A fresh ramp has time 0, so its first step would span the whole running time and jump to the
    // target; the first read only records the time. Later, 0.1 seconds between reads moves the
    // value by 0.3.
    if (!fresh)
        ramp.value =
            Math::MoveTowards(ramp.value, target, kKeyRampPerSecond * static_cast<float>(now - ramp.time));
    ramp.time = now;
    return Strongest(name, axis, ramp.value);
}

}  // namespace platform

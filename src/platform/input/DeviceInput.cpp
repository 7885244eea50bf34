/*
 * Translates window events into calls on two services of the world: InputState, which game code
 * polls, and EventSystem, which drives the widgets. BeginFrame comes first in a frame, since it
 * opens the frame in InputState and sets the scale that Pixels uses. Mouse positions are converted
 * here, while Finger takes positions already converted. Both kinds of drag turn the view through
 * MoveMouse, but only when no widget holds the pointer.
 */
#include "platform/input/DeviceInput.h"

#include <algorithm>

#include "platform/core/World.h"
#include "platform/input/InputState.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/PointerEventData.h"

namespace platform {

void DeviceInput::BeginFrame(World& world, int window_width, int window_height, int drawable_width,
                             int drawable_height) {
    world.Service<InputState>().BeginFrame();
    drawable_width_ = static_cast<float>(drawable_width);
    drawable_height_ = static_cast<float>(drawable_height);
    // A window 800 wide with a drawable 1600 wide gives a scale of 2. A window size of zero falls
    // back to 1 instead of dividing by zero.
    scale_ = {window_width > 0 ? drawable_width_ / static_cast<float>(window_width) : 1.0f,
              window_height > 0 ? drawable_height_ / static_cast<float>(window_height) : 1.0f};
}

// With a drawable height of 1200 and a scale of 2, y = 100 from the top becomes 1200 - 200 = 1000
// from the bottom.
Vector2 DeviceInput::Pixels(float x, float y) const {
    return {x * scale_.x, drawable_height_ - y * scale_.y};
}

void DeviceInput::Key(World& world, KeyCode key, bool down) {
    world.Service<InputState>().SetKey(key, down);
}

void DeviceInput::MouseMove(World& world, float x, float y, float dx, float dy) {
    InputState& input = world.Service<InputState>();
    EventSystem& events = world.Service<EventSystem>();
    const Vector2 at = Pixels(x, y);
    if (mouse_pressed_) events.PointerDrag(PointerEventData::kMouse, at);
    // The mouse looks round while it drags over bare scene, as a finger does: reaching for a button
    // does not turn the view.
    const bool looking = mouse_pressed_ && !events.IsPointerOnWidget(PointerEventData::kMouse);
    // The position is updated even when the view must not turn; only the movement is zeroed. dy
    // changes sign because window y grows downward.
    input.MoveMouse(at, looking ? Vector2(dx * scale_.x, -dy * scale_.y) : Vector2(0.0f));
}

void DeviceInput::MouseButton(World& world, int button, bool down, float x, float y) {
    if (button < 0 || button > 2) return;
    world.Service<InputState>().SetMouseButton(button, down);
    // Right and middle buttons are only recorded as held or released; the left one alone acts as
    // the widgets' pointer.
    if (button != 0) return;
    EventSystem& events = world.Service<EventSystem>();
    const Vector2 at = Pixels(x, y);
    mouse_pressed_ = down;
    if (down)
        events.PointerDown(PointerEventData::kMouse, at);
    else
        events.PointerUp(PointerEventData::kMouse, at);
}

// Gives the lowest number not in use: with 0 and 2 held, the next finger gets 1.
int DeviceInput::NewFingerNumber() const {
    int number = 0;
    while (std::any_of(fingers_.begin(), fingers_.end(),
                       [number](const auto& f) { return f.second.number == number; }))
        ++number;
    return number;
}

void DeviceInput::Finger(World& world, int64_t id, FingerPhase phase, Vector2 at) {
    InputState& input = world.Service<InputState>();
    EventSystem& events = world.Service<EventSystem>();
    auto it = fingers_.find(id);
    if (phase == FingerPhase::Down) {
        // A second down without an up (a lost lift) keeps the finger's number.
        if (it == fingers_.end()) it = fingers_.emplace(id, FingerState{NewFingerNumber(), at}).first;
        it->second.at = at;
        input.SetTouch(it->second.number, at, TouchPhase::Began);
        events.PointerDown(it->second.number, at);
        return;
    }
    if (it == fingers_.end()) return;
    const int number = it->second.number;
    if (phase == FingerPhase::Move) {
        // Taken before the stored position is overwritten, or the movement would always be zero.
        const Vector2 delta = at - it->second.at;
        it->second.at = at;
        input.SetTouch(number, at, TouchPhase::Moved);
        events.PointerDrag(number, at);
        // A drag that no widget took looks around, as the mouse does (the free cabin view).
        if (!events.IsPointerOnWidget(number)) input.MoveMouse(at, delta);
        return;
    }
    input.SetTouch(number, at, TouchPhase::Ended);
    events.PointerUp(number, at);
    // Forgetting the finger frees its number for the next one.
    fingers_.erase(it);
}

void DeviceInput::ReleaseAll(World& world) {
    world.Service<InputState>().ReleaseAll();
    // Later moves neither drag nor turn the view until the left button goes down again.
    mouse_pressed_ = false;
}

}  // namespace platform

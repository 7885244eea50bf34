#pragma once
#include <cstdint>
#include <map>
#include <vector>

#include "platform/input/DeviceInput.h"
#include "platform/input/GamepadAxis.h"
#include "platform/input/GamepadButton.h"

namespace platform {

class World;

// The page's keyboard, mouse, touch and Gamepad API into the world's input, through the same
// DeviceInput as the desktop. The browser calls back between frames; what it reports is queued and
// handed on in the frame's input phase, in order, as the desktop polls its events. Keys are heard on
// the whole page, pointers on the canvas. Pads are read once a frame (the Gamepad API has no button
// events); the game sees one pad, the first with the standard layout.
class WebInput {
public:
    WebInput();
    ~WebInput();
    WebInput(const WebInput&) = delete;
    WebInput& operator=(const WebInput&) = delete;

    // The sizes map CSS pixels to drawable pixels; then the queued events and the pads go in.
    void Frame(World& world, double css_width, double css_height, int drawable_width, int drawable_height);

    // Calls the given function once, at the first key, click or tap: browsers let sound start only then.
    void OnFirstGesture(void (*call)(void*), void* data);

    struct Event {
        enum class Kind { Key, MouseMove, MouseButton, Finger, Blur } kind;
        int code = 0;  // KeyCode, mouse button or DeviceInput::FingerPhase
        bool down = false;
        int64_t id = 0;  // finger
        float x = 0.0f, y = 0.0f, dx = 0.0f, dy = 0.0f;
    };
    void Push(const Event& event) { queue_.push_back(event); }
    void Gesture();

private:
    void Replay(World& world);
    void ReadPads(World& world);

    DeviceInput device_;
    std::vector<Event> queue_;
    std::map<GamepadButton, bool> pad_buttons_;
    std::map<GamepadAxis, float> pad_axes_;
    bool pad_connected_ = false;
    void (*gesture_call_)(void*) = nullptr;
    void* gesture_data_ = nullptr;
};

}  // namespace platform

/*
 * Browser callbacks turn key, mouse, touch and blur events into records on a queue, and none of
 * them reaches the world until Frame runs. Frame gives the device the current sizes, replays the
 * queue in order of arrival, then polls the gamepads and forwards only what differs from the
 * remembered pad state. The first-gesture call skips the queue and runs inside the callback
 * itself, because browsers let sound start only while they handle a user's action. The callbacks
 * hold a plain pointer to the object, so it takes them off again when it is destroyed.
 */
#include "platform/web/WebInput.h"

#include <emscripten/html5.h>

#include <cstring>

#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/input/InputState.h"
#include "platform/web/WebKeyMap.h"
#include "platform/web/WebWindow.h"

namespace platform {

namespace {

using Kind = WebInput::Event::Kind;
using Phase = DeviceInput::FingerPhase;

EM_BOOL OnKey(int type, const EmscriptenKeyboardEvent* e, void* self) {
    auto* input = static_cast<WebInput*>(self);
    const KeyCode key = WebKeyMap::FromCode(e->code);
    const bool down = type == EMSCRIPTEN_EVENT_KEYDOWN;
    // Comes before the key is looked up in the queue test, so a key the game has no name for still
    // counts as a gesture.
    if (down) input->Gesture();
    // A held key repeats in the browser; the game's keys are held, not typed.
    if (key != KeyCode::None && !(down && e->repeat)) input->Push({Kind::Key, static_cast<int>(key), down});
    // The answer is the same for repeats that were not queued, so holding Space or an arrow does
    // not scroll the page.
    return WebKeyMap::KeepsFromBrowser(key);
}

EM_BOOL OnMouse(int type, const EmscriptenMouseEvent* e, void* self) {
    auto* input = static_cast<WebInput*>(self);
    // Measured from the canvas's corner in CSS pixels, not drawable pixels.
    const auto x = static_cast<float>(e->targetX), y = static_cast<float>(e->targetY);
    if (type == EMSCRIPTEN_EVENT_MOUSEMOVE) {
        input->Push({Kind::MouseMove, 0, false, 0, x, y, static_cast<float>(e->movementX),
                     static_cast<float>(e->movementY)});
        return false;
    }
    const bool down = type == EMSCRIPTEN_EVENT_MOUSEDOWN;
    // The click is complete at the release, so the gesture is taken there and not at the press.
    if (!down) input->Gesture();
    // The page numbers buttons 0 left, 1 middle, 2 right; the engine 0 left, 1 right, 2 middle.
    const int button = e->button == 0 ? 0 : e->button == 2 ? 1 : e->button == 1 ? 2 : -1;
    // A right click arrives as 2 and is queued as 1; a side button such as 3 is queued as -1.
    input->Push({Kind::MouseButton, button, down, 0, x, y});
    return true;
}

EM_BOOL OnTouch(int type, const EmscriptenTouchEvent* e, void* self) {
    auto* input = static_cast<WebInput*>(self);
    // A cancelled touch also ends as Up, so a finger the system takes over does not stay down in
    // the game.
    const Phase phase = type == EMSCRIPTEN_EVENT_TOUCHSTART  ? Phase::Down
                        : type == EMSCRIPTEN_EVENT_TOUCHMOVE ? Phase::Move
                                                             : Phase::Up;
    // A lifted finger is what browsers take as the gesture that lets sound start.
    if (phase == Phase::Up) input->Gesture();
    for (int i = 0; i < e->numTouches; ++i) {
        const EmscriptenTouchPoint& t = e->touches[i];
        // The list also holds fingers that are merely resting; without this test, lifting one of
        // two fingers would queue Up for both.
        if (!t.isChanged) continue;
        input->Push({Kind::Finger, static_cast<int>(phase), false, t.identifier,
                     static_cast<float>(t.targetX), static_cast<float>(t.targetY)});
    }
    // Kept from the browser: no scrolling, no zoom, no mouse events made up from the touch.
    return true;
}

// A key let go while another window has the focus sends no keyup here. The blur takes its place in
// the queue, so it releases what was pressed before it and leaves later presses alone.
EM_BOOL OnBlur(int, const EmscriptenFocusEvent*, void* self) {
    static_cast<WebInput*>(self)->Push({Kind::Blur});
    return false;
}

}  // namespace

WebInput::WebInput() {
    const char* canvas = WebWindow::kCanvas;
    emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, true, OnKey);
    emscripten_set_keyup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, true, OnKey);
    emscripten_set_mousedown_callback(canvas, this, true, OnMouse);
    emscripten_set_mouseup_callback(canvas, this, true, OnMouse);
    emscripten_set_mousemove_callback(canvas, this, true, OnMouse);
    emscripten_set_touchstart_callback(canvas, this, true, OnTouch);
    emscripten_set_touchmove_callback(canvas, this, true, OnTouch);
    emscripten_set_touchend_callback(canvas, this, true, OnTouch);
    emscripten_set_touchcancel_callback(canvas, this, true, OnTouch);
    emscripten_set_blur_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, true, OnBlur);
}

// A null callback unregisters the handler; one left behind would be called with a pointer to a
// destroyed object.
WebInput::~WebInput() {
    const char* canvas = WebWindow::kCanvas;
    emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, true, nullptr);
    emscripten_set_keyup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, true, nullptr);
    emscripten_set_mousedown_callback(canvas, nullptr, true, nullptr);
    emscripten_set_mouseup_callback(canvas, nullptr, true, nullptr);
    emscripten_set_mousemove_callback(canvas, nullptr, true, nullptr);
    emscripten_set_touchstart_callback(canvas, nullptr, true, nullptr);
    emscripten_set_touchmove_callback(canvas, nullptr, true, nullptr);
    emscripten_set_touchend_callback(canvas, nullptr, true, nullptr);
    emscripten_set_touchcancel_callback(canvas, nullptr, true, nullptr);
    emscripten_set_blur_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, true, nullptr);
}

// Holds one call at a time: a second registration replaces the first. data must stay valid until
// the gesture comes.
void WebInput::OnFirstGesture(void (*call)(void*), void* data) {
    gesture_call_ = call;
    gesture_data_ = data;
}

void WebInput::Gesture() {
    if (!gesture_call_) return;
    auto* call = gesture_call_;
    // Cleared before the call, so it runs once even if it leads back here, and a new call
    // registered from inside it is kept.
    gesture_call_ = nullptr;
    call(gesture_data_);
}

void WebInput::Frame(World& world, double css_width, double css_height, int drawable_width,
                     int drawable_height) {
    // Must come before Replay, which converts finger positions with the device's Pixels.
    device_.BeginFrame(world, static_cast<int>(css_width), static_cast<int>(css_height), drawable_width,
                       drawable_height);
    Replay(world);
    ReadPads(world);
}

void WebInput::Replay(World& world) {
    for (const Event& e : queue_) {
        switch (e.kind) {
            case Kind::Key:
                device_.Key(world, static_cast<KeyCode>(e.code), e.down);
                break;
            case Kind::MouseMove:
                device_.MouseMove(world, e.x, e.y, e.dx, e.dy);
                break;
            case Kind::MouseButton:
                device_.MouseButton(world, e.code, e.down, e.x, e.y);
                break;
            case Kind::Finger:
                // Finger positions are converted to pixels here, while mouse positions are handed
                // over in CSS pixels.
                device_.Finger(world, e.id, static_cast<Phase>(e.code), device_.Pixels(e.x, e.y));
                break;
            case Kind::Blur:
                device_.ReleaseAll(world);
                break;
        }
    }
    queue_.clear();
}

void WebInput::ReadPads(World& world) {
    // The status queries below read the snapshot taken here. When it fails, the pad state of the
    // last frame stays as it was.
    if (emscripten_sample_gamepad_data() != EMSCRIPTEN_RESULT_SUCCESS) return;
    EmscriptenGamepadEvent pad{};
    bool found = false;
    // Stops at the first match, so pad keeps that gamepad's readings for the rest of the method;
    // pads with another layout are passed over.
    for (int i = 0, n = emscripten_get_num_gamepads(); i < n && !found; ++i)
        found = emscripten_get_gamepad_status(i, &pad) == EMSCRIPTEN_RESULT_SUCCESS && pad.connected &&
                std::strcmp(pad.mapping, "standard") == 0;
    InputState& input = world.Service<InputState>();
    if (found != pad_connected_) {
        pad_connected_ = found;
        input.SetGamepadConnected(found);
        // A pad pulled out while held lets go of everything it held.
        for (auto& [button, down] : pad_buttons_)
            if (down) input.SetGamepadButton(button, down = false);
        // The assignment inside the call resets the remembered value and sends the same zero, so a
        // pad plugged in later is compared with a state at rest.
        for (auto& [axis, value] : pad_axes_)
            if (value != 0.0f) input.SetGamepadAxis(axis, value = 0.0f);
        Log::Info(found ? std::string("Gamepad connected: ") + pad.id : std::string("Gamepad disconnected"));
    }
    if (!found) return;
    // Only changes go in, as the desktop's pad events do.
    for (int b = 0; b < pad.numButtons; ++b) {
        if (auto button = WebKeyMap::FromStandardButton(b)) {
            const bool down = pad.digitalButton[b];
            // A button not seen before starts as false in the map, so its first press counts as a
            // change and an untouched button sends nothing.
            if (pad_buttons_[*button] != down) input.SetGamepadButton(*button, pad_buttons_[*button] = down);
        } else if (auto trigger = WebKeyMap::TriggerOfStandardButton(b)) {
            // The converted value is what is compared and stored, so raw movement that converts to
            // the same number sends nothing.
            const float value = GamepadAxisValue(*trigger, static_cast<float>(pad.analogButton[b]));
            if (pad_axes_[*trigger] != value) input.SetGamepadAxis(*trigger, pad_axes_[*trigger] = value);
        }
    }
    for (int a = 0; a < pad.numAxes; ++a)
        if (auto axis = WebKeyMap::FromStandardAxis(a)) {
            const float value = GamepadAxisValue(*axis, static_cast<float>(pad.axis[a]));
            if (pad_axes_[*axis] != value) input.SetGamepadAxis(*axis, pad_axes_[*axis] = value);
        }
}

}  // namespace platform

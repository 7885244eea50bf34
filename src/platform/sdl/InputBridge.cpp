#include "platform/sdl/InputBridge.h"

#include <SDL.h>

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/input/InputState.h"
#include "platform/sdl/KeyMap.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/PointerEventData.h"

namespace platform {

InputBridge::InputBridge() {
    // Pads already plugged in are announced as added events once the subsystem is up.
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0)
        Log::Warning(std::string("Gamepads are not available: ") + SDL_GetError());
}

InputBridge::~InputBridge() {
    for (auto& [id, pad] : pads_) SDL_GameControllerClose(pad);
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void InputBridge::BeginFrame(World& world, int window_width, int window_height, int drawable_width,
                             int drawable_height) {
    world.Service<InputState>().BeginFrame();
    drawable_width_ = static_cast<float>(drawable_width);
    drawable_height_ = static_cast<float>(drawable_height);
    scale_ = {window_width > 0 ? drawable_width_ / static_cast<float>(window_width) : 1.0f,
              window_height > 0 ? drawable_height_ / static_cast<float>(window_height) : 1.0f};
}

Vector2 InputBridge::Pixels(float window_x, float window_y) const {
    return {window_x * scale_.x, drawable_height_ - window_y * scale_.y};
}

int InputBridge::FingerNumber(SDL_FingerID finger, bool pressing) {
    if (auto it = fingers_.find(finger); it != fingers_.end()) return it->second;
    if (!pressing) return -1;
    int number = 0;
    while (
        std::any_of(fingers_.begin(), fingers_.end(), [number](const auto& f) { return f.second == number; }))
        ++number;
    fingers_[finger] = number;
    return number;
}

void InputBridge::Handle(World& world, const SDL_Event& e) {
    InputState& input = world.Service<InputState>();
    EventSystem& events = world.Service<EventSystem>();
    switch (e.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            input.SetKey(KeyMap::FromScancode(e.key.keysym.scancode), e.type == SDL_KEYDOWN);
            break;
        case SDL_MOUSEMOTION: {
            // Fingers arrive as finger events too; SDL's copies of them as a mouse are dropped.
            if (e.motion.which == SDL_TOUCH_MOUSEID) break;
            const Vector2 at = Pixels(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y));
            if (mouse_pressed_) events.PointerDrag(PointerEventData::kMouse, at);
            // The mouse looks round while it drags over bare scene, as a finger does: reaching for a
            // button does not turn the view.
            const bool looking = mouse_pressed_ && !events.IsPointerOnWidget(PointerEventData::kMouse);
            input.MoveMouse(at, looking ? Vector2(static_cast<float>(e.motion.xrel) * scale_.x,
                                                  -static_cast<float>(e.motion.yrel) * scale_.y)
                                        : Vector2(0.0f));
            break;
        }
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            if (e.button.which == SDL_TOUCH_MOUSEID) break;
            const bool down = e.type == SDL_MOUSEBUTTONDOWN;
            const int button = e.button.button == SDL_BUTTON_LEFT     ? 0
                               : e.button.button == SDL_BUTTON_RIGHT  ? 1
                               : e.button.button == SDL_BUTTON_MIDDLE ? 2
                                                                      : -1;
            input.SetMouseButton(button, down);
            if (button != 0) break;
            const Vector2 at = Pixels(static_cast<float>(e.button.x), static_cast<float>(e.button.y));
            mouse_pressed_ = down;
            if (down)
                events.PointerDown(PointerEventData::kMouse, at);
            else
                events.PointerUp(PointerEventData::kMouse, at);
            break;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            const int finger = FingerNumber(e.tfinger.fingerId, e.type == SDL_FINGERDOWN);
            if (finger < 0) break;
            const Vector2 at(e.tfinger.x * drawable_width_, (1.0f - e.tfinger.y) * drawable_height_);
            if (e.type == SDL_FINGERDOWN) {
                input.SetTouch(finger, at, TouchPhase::Began);
                events.PointerDown(finger, at);
            } else if (e.type == SDL_FINGERMOTION) {
                input.SetTouch(finger, at, TouchPhase::Moved);
                events.PointerDrag(finger, at);
                // A drag that no widget took looks around, as the mouse does (the free cabin view).
                if (!events.IsPointerOnWidget(finger))
                    input.MoveMouse(at, {e.tfinger.dx * drawable_width_, -e.tfinger.dy * drawable_height_});
            } else {
                input.SetTouch(finger, at, TouchPhase::Ended);
                events.PointerUp(finger, at);
                fingers_.erase(e.tfinger.fingerId);
            }
            break;
        }
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                input.ReleaseAll();
                mouse_pressed_ = false;
            }
            break;
        default:
            HandlePad(world, e);
            break;
    }
}

void InputBridge::HandlePad(World& world, const SDL_Event& e) {
    InputState& input = world.Service<InputState>();
    switch (e.type) {
        case SDL_CONTROLLERDEVICEADDED:
            if (SDL_GameController* pad = SDL_GameControllerOpen(e.cdevice.which)) {
                pads_[SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad))] = pad;
                input.SetGamepadConnected(true);
                Log::Info(std::string("Gamepad connected: ") + SDL_GameControllerName(pad));
            }
            break;
        case SDL_CONTROLLERDEVICEREMOVED:
            if (auto it = pads_.find(e.cdevice.which); it != pads_.end()) {
                SDL_GameControllerClose(it->second);
                pads_.erase(it);
                input.SetGamepadConnected(!pads_.empty());
                Log::Info("Gamepad disconnected");
            }
            break;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            if (auto button =
                    KeyMap::FromControllerButton(static_cast<SDL_GameControllerButton>(e.cbutton.button)))
                input.SetGamepadButton(*button, e.type == SDL_CONTROLLERBUTTONDOWN);
            break;
        case SDL_CONTROLLERAXISMOTION:
            if (auto axis = KeyMap::FromControllerAxis(static_cast<SDL_GameControllerAxis>(e.caxis.axis)))
                input.SetGamepadAxis(*axis, KeyMap::AxisValue(*axis, e.caxis.value));
            break;
        default:
            break;
    }
}

}  // namespace platform

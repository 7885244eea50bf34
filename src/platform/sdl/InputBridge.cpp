/*
 * Translates SDL events into input for a world. Keys, mouse, fingers and loss of focus go through
 * `device_`, while whatever Handle does not recognise falls to HandlePad, which writes to the
 * world's InputState directly. `pads_` owns the opened controllers, keyed by joystick instance id,
 * until they are unplugged or the bridge is destroyed.
 */
#include "platform/sdl/InputBridge.h"

#include <SDL.h>

#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/input/InputState.h"
#include "platform/sdl/KeyMap.h"

namespace platform {

// A failure only logs a warning; the bridge still handles keyboard, mouse and touch.
InputBridge::InputBridge() {
    // Pads already plugged in are announced as added events once the subsystem is up.
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0)
        Log::Warning(std::string("Gamepads are not available: ") + SDL_GetError());
}

InputBridge::~InputBridge() {
    // Controllers are closed while their subsystem is still up, so this must come before the quit.
    for (auto& [id, pad] : pads_) SDL_GameControllerClose(pad);
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void InputBridge::BeginFrame(World& world, int window_width, int window_height, int drawable_width,
                             int drawable_height) {
    device_.BeginFrame(world, window_width, window_height, drawable_width, drawable_height);
}

void InputBridge::Handle(World& world, const SDL_Event& e) {
    using Phase = DeviceInput::FingerPhase;
    switch (e.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // Scancodes name the physical key, so a mapping keeps its place on the keyboard
            // whatever the layout.
            device_.Key(world, KeyMap::FromScancode(e.key.keysym.scancode), e.type == SDL_KEYDOWN);
            break;
        case SDL_MOUSEMOTION:
            // Fingers arrive as finger events too; SDL's copies of them as a mouse are dropped.
            if (e.motion.which == SDL_TOUCH_MOUSEID) break;
            device_.MouseMove(world, static_cast<float>(e.motion.x), static_cast<float>(e.motion.y),
                              static_cast<float>(e.motion.xrel), static_cast<float>(e.motion.yrel));
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            if (e.button.which == SDL_TOUCH_MOUSEID) break;
            // SDL counts the middle button before the right one, while the numbers passed on put
            // right at 1 and middle at 2, so they are matched by name. Any other button goes on as
            // -1.
            const int button = e.button.button == SDL_BUTTON_LEFT     ? 0
                               : e.button.button == SDL_BUTTON_RIGHT  ? 1
                               : e.button.button == SDL_BUTTON_MIDDLE ? 2
                                                                      : -1;
            device_.MouseButton(world, button, e.type == SDL_MOUSEBUTTONDOWN, static_cast<float>(e.button.x),
                                static_cast<float>(e.button.y));
            break;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            // SDL gives fingers as fractions of the window, y down.
            const Vector2 at(e.tfinger.x * device_.drawableWidth(),
                             (1.0f - e.tfinger.y) * device_.drawableHeight());
            const Phase phase = e.type == SDL_FINGERDOWN     ? Phase::Down
                                : e.type == SDL_FINGERMOTION ? Phase::Move
                                                             : Phase::Up;
            // On a drawable of 1000 by 800, a touch at (0.25, 0.25) arrives here as (250, 600),
            // with y now running upward.
            device_.Finger(world, e.tfinger.fingerId, phase, at);
            break;
        }
        case SDL_WINDOWEVENT:
            // A release that happens while another window has the focus may not be reported here,
            // so everything held is let go at once.
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) device_.ReleaseAll(world);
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
            // In an added event `which` is a device index, but in a removed event it is an
            // instance id. The id is therefore read from the opened pad and used as the key, or
            // the removal could not find it.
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
                // With two pads open, unplugging one leaves an entry in the map and the state
                // stays connected; only the last removal clears it.
                input.SetGamepadConnected(!pads_.empty());
                Log::Info("Gamepad disconnected");
            }
            break;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            // The pad's id is not passed on, so buttons and axes of all open pads feed one shared
            // gamepad state. Those without a mapping are dropped.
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

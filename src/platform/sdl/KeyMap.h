#pragma once
#include <SDL_gamecontroller.h>
#include <SDL_scancode.h>
#include <optional>

#include "platform/input/GamepadAxis.h"
#include "platform/input/GamepadButton.h"
#include "platform/input/KeyCode.h"

namespace platform {

// SDL's names for keys and pad controls in the engine's terms. Keys go by scancode, the key's place
// on the board, so the cab's W/S/A/D sit under the same fingers on any layout.
class KeyMap {
public:
    // KeyCode::None for keys the game has no name for.
    static KeyCode FromScancode(SDL_Scancode scancode);
    static std::optional<GamepadButton> FromControllerButton(SDL_GameControllerButton button);
    static std::optional<GamepadAxis> FromControllerAxis(SDL_GameControllerAxis axis);
    // SDL's raw axis value to the engine's range: sticks -1..1 with up positive, triggers 0..1.
    static float AxisValue(GamepadAxis axis, int raw);
};

}  // namespace platform

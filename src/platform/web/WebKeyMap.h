#pragma once
#include <optional>
#include <string_view>

#include "platform/input/GamepadAxis.h"
#include "platform/input/GamepadButton.h"
#include "platform/input/KeyCode.h"

namespace platform {

// The page's names for keys and pad controls in the engine's terms. Keys go by KeyboardEvent.code,
// the key's place on the board (as the desktop goes by scancode), so W/S/A/D sit under the same
// fingers on any layout. Pads go by the Gamepad API's "standard" layout: buttons 0-3 the face
// buttons, 4/5 the shoulders, 6/7 the triggers (analogue), 8/9 back and start, 10/11 the stick
// clicks, 12-15 the pad's cross; axes 0/1 the left stick, 2/3 the right one.
class WebKeyMap {
public:
    // KeyCode::None for keys the game has no name for.
    static KeyCode FromCode(std::string_view code);
    // Whether the page keeps a key from the browser: the game's keys, but not F1-F12 (reload,
    // developer tools) and not those the game does not use.
    static bool KeepsFromBrowser(KeyCode key);
    static std::optional<GamepadButton> FromStandardButton(int index);
    // The triggers, which the standard layout gives as analogue buttons.
    static std::optional<GamepadAxis> TriggerOfStandardButton(int index);
    static std::optional<GamepadAxis> FromStandardAxis(int index);
};

}  // namespace platform

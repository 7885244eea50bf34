/*
 * Lookups from the browser's key codes and standard gamepad indices to the engine's enums, with no
 * state of their own. Letters, digits and function keys are computed from their place in a run,
 * and the remaining keys are searched by name in a table. An input without a counterpart gives
 * None or an empty optional, so callers can pass whatever the browser reports.
 */
#include "platform/web/WebKeyMap.h"

#include <iterator>
#include <utility>

namespace platform {

namespace {

// Names must match exactly, case included. Several names may lead to one key, as Enter and
// NumpadEnter do, and the game cannot tell those apart.
constexpr std::pair<std::string_view, KeyCode> kNamedKeys[] = {
    {"Space", KeyCode::Space},
    {"Enter", KeyCode::Return},
    {"NumpadEnter", KeyCode::Return},
    {"Escape", KeyCode::Escape},
    {"BrowserBack", KeyCode::Escape},
    {"Backspace", KeyCode::Backspace},
    {"Tab", KeyCode::Tab},
    {"Delete", KeyCode::Delete},
    {"ArrowUp", KeyCode::UpArrow},
    {"ArrowDown", KeyCode::DownArrow},
    {"ArrowLeft", KeyCode::LeftArrow},
    {"ArrowRight", KeyCode::RightArrow},
    {"PageUp", KeyCode::PageUp},
    {"PageDown", KeyCode::PageDown},
    {"Home", KeyCode::Home},
    {"End", KeyCode::End},
    {"ShiftLeft", KeyCode::LeftShift},
    {"ShiftRight", KeyCode::RightShift},
    {"ControlLeft", KeyCode::LeftControl},
    {"ControlRight", KeyCode::RightControl},
    {"AltLeft", KeyCode::LeftAlt},
    {"AltRight", KeyCode::RightAlt},
    {"Minus", KeyCode::Minus},
    {"NumpadSubtract", KeyCode::Minus},
    {"Equal", KeyCode::Equals},
    {"NumpadAdd", KeyCode::Equals},
    {"Comma", KeyCode::Comma},
    {"Period", KeyCode::Period},
    {"Slash", KeyCode::Slash},
};

using B = GamepadButton;
// 6 and 7 are the triggers, read as axes.
constexpr std::optional<GamepadButton> kStandardButtons[] = {
    B::A,         B::B,         B::X,        B::Y,         B::LeftShoulder, B::RightShoulder,
    std::nullopt, std::nullopt, B::Back,     B::Start,     B::LeftStick,    B::RightStick,
    B::DpadUp,    B::DpadDown,  B::DpadLeft, B::DpadRight,
};

// Relies on KeyCode numbering A to Z, Alpha0 to Alpha9 and F1 to F12 without gaps; reordering
// those runs would break the lookups.
KeyCode Offset(KeyCode first, int by) {
    return static_cast<KeyCode>(static_cast<int>(first) + by);
}

// "KeyA" -> 0 for prefix "Key" and letters from 'A'; -1 when the code is not of that form.
int IndexAfter(std::string_view code, std::string_view prefix, char first, char last) {
    // The length test allows exactly one character after the prefix, so a longer code that merely
    // begins with "Key" is refused.
    if (code.size() != prefix.size() + 1 || code.substr(0, prefix.size()) != prefix) return -1;
    const char c = code.back();
    return c >= first && c <= last ? c - first : -1;
}

}  // namespace

KeyCode WebKeyMap::FromCode(std::string_view code) {
    if (const int i = IndexAfter(code, "Key", 'A', 'Z'); i >= 0) return Offset(KeyCode::A, i);
    if (const int i = IndexAfter(code, "Digit", '0', '9'); i >= 0) return Offset(KeyCode::Alpha0, i);
    if (code.size() >= 2 && code.size() <= 3 && code[0] == 'F') {
        int n = 0;
        // "F12" gives 1, then 12, and so F1 plus 11. A character that is no digit sets n to -100,
        // and later digits cannot bring it back into range: "Fx1" ends at -999. "F0" and "F13"
        // fail the range test and go on to the table, which has neither.
        for (char c : code.substr(1)) n = c >= '0' && c <= '9' ? n * 10 + (c - '0') : -100;
        if (n >= 1 && n <= 12) return Offset(KeyCode::F1, n - 1);
    }
    for (const auto& [name, key] : kNamedKeys)
        if (name == code) return key;
    return KeyCode::None;
}

bool WebKeyMap::KeepsFromBrowser(KeyCode key) {
    const int k = static_cast<int>(key);
    // The range test needs F1 to F12 to be consecutive in KeyCode.
    return key != KeyCode::None &&
           !(k >= static_cast<int>(KeyCode::F1) && k <= static_cast<int>(KeyCode::F12));
}

std::optional<GamepadButton> WebKeyMap::FromStandardButton(int index) {
    // Pads may report more buttons than the table holds, so the index is checked first. The two
    // trigger entries are empty as well, which sends the caller on to TriggerOfStandardButton.
    if (index < 0 || index >= static_cast<int>(std::size(kStandardButtons))) return std::nullopt;
    return kStandardButtons[index];
}

std::optional<GamepadAxis> WebKeyMap::TriggerOfStandardButton(int index) {
    if (index == 6) return GamepadAxis::LeftTrigger;
    if (index == 7) return GamepadAxis::RightTrigger;
    return std::nullopt;
}

std::optional<GamepadAxis> WebKeyMap::FromStandardAxis(int index) {
    switch (index) {
        case 0:
            return GamepadAxis::LeftStickX;
        case 1:
            return GamepadAxis::LeftStickY;
        case 2:
            return GamepadAxis::RightStickX;
        case 3:
            return GamepadAxis::RightStickY;
        default:
            return std::nullopt;
    }
}

}  // namespace platform

// The page's key and pad names in the engine's terms: every key names the same KeyCode in the
// browser as on the desktop, and the standard pad layout reaches the same buttons and axes.
#include "platform/web/WebKeyMap.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/sdl/KeyMap.h"

using platform::GamepadAxis;
using platform::GamepadButton;
using platform::KeyCode;
using platform::KeyMap;
using platform::WebKeyMap;

namespace {

// Pairs a browser key code with the SDL scancode of the same physical key. The test never spells
// out a KeyCode: the desktop map supplies the expected value, so a key remapped there must be
// remapped for the web too.
struct SameKey {
    const char* code;  // KeyboardEvent.code
    SDL_Scancode scancode;
};

// GetParam() hands each run one pair, so a wrong key fails under its own test name and the other
// keys are still checked.
class WebKeys : public ::testing::TestWithParam<SameKey> {};

// Runs both maps on the same key and compares their answers.
TEST_P(WebKeys, NameTheKeyTheDesktopNames) {
    const SameKey& c = GetParam();
    const KeyCode desktop = KeyMap::FromScancode(c.scancode);
    // Without this guard a key unknown to both maps would pass, since None equals None. The ASSERT
    // stops the run before that comparison.
    ASSERT_NE(desktop, KeyCode::None) << c.code;
    EXPECT_EQ(WebKeyMap::FromCode(c.code), desktop) << c.code;
}

// The lambda at the end turns each code into the test's name. GoogleTest accepts only unique names
// of letters, digits and underscores there, which these codes satisfy. Left and right modifiers,
// and the main and numpad Enter and minus, have rows of their own because the browser reports them
// as separate codes.
INSTANTIATE_TEST_SUITE_P(
    Board, WebKeys,
    ::testing::Values(SameKey{"KeyA", SDL_SCANCODE_A}, SameKey{"KeyW", SDL_SCANCODE_W},
                      SameKey{"KeyZ", SDL_SCANCODE_Z}, SameKey{"Digit0", SDL_SCANCODE_0},
                      SameKey{"Digit1", SDL_SCANCODE_1}, SameKey{"Digit9", SDL_SCANCODE_9},
                      SameKey{"F1", SDL_SCANCODE_F1}, SameKey{"F10", SDL_SCANCODE_F10},
                      SameKey{"F12", SDL_SCANCODE_F12}, SameKey{"Space", SDL_SCANCODE_SPACE},
                      SameKey{"Enter", SDL_SCANCODE_RETURN}, SameKey{"NumpadEnter", SDL_SCANCODE_KP_ENTER},
                      SameKey{"Escape", SDL_SCANCODE_ESCAPE}, SameKey{"BrowserBack", SDL_SCANCODE_AC_BACK},
                      SameKey{"Backspace", SDL_SCANCODE_BACKSPACE}, SameKey{"Tab", SDL_SCANCODE_TAB},
                      SameKey{"Delete", SDL_SCANCODE_DELETE}, SameKey{"ArrowUp", SDL_SCANCODE_UP},
                      SameKey{"ArrowDown", SDL_SCANCODE_DOWN}, SameKey{"ArrowLeft", SDL_SCANCODE_LEFT},
                      SameKey{"ArrowRight", SDL_SCANCODE_RIGHT}, SameKey{"PageUp", SDL_SCANCODE_PAGEUP},
                      SameKey{"PageDown", SDL_SCANCODE_PAGEDOWN}, SameKey{"Home", SDL_SCANCODE_HOME},
                      SameKey{"End", SDL_SCANCODE_END}, SameKey{"ShiftLeft", SDL_SCANCODE_LSHIFT},
                      SameKey{"ShiftRight", SDL_SCANCODE_RSHIFT}, SameKey{"ControlLeft", SDL_SCANCODE_LCTRL},
                      SameKey{"ControlRight", SDL_SCANCODE_RCTRL}, SameKey{"AltLeft", SDL_SCANCODE_LALT},
                      SameKey{"AltRight", SDL_SCANCODE_RALT}, SameKey{"Minus", SDL_SCANCODE_MINUS},
                      SameKey{"NumpadSubtract", SDL_SCANCODE_KP_MINUS}, SameKey{"Equal", SDL_SCANCODE_EQUALS},
                      SameKey{"NumpadAdd", SDL_SCANCODE_KP_PLUS}, SameKey{"Comma", SDL_SCANCODE_COMMA},
                      SameKey{"Period", SDL_SCANCODE_PERIOD}, SameKey{"Slash", SDL_SCANCODE_SLASH}),
    [](const auto& info) { return std::string(info.param.code); });

// Guards against loose prefix matching. "Key" lacks its letter, "KeyAA" has one too many and
// "Keya" has the wrong case; "F0" and "F13" lie just outside F1 to F12, and "F1x" has a trailing
// character. CapsLock and MetaLeft are real codes that map to None. The quotes in the message make
// the empty string visible.
TEST(WebKeyNames, NearMissesAndUnusedKeysNameNothing) {
    for (const char* code : {"", "Key", "KeyAA", "Keya", "Digit", "Digit10", "F0", "F13", "F1x", "CapsLock",
                             "space", "MetaLeft"})
        EXPECT_EQ(WebKeyMap::FromCode(code), KeyCode::None) << '"' << code << '"';
}

// KeepsFromBrowser is asked about the engine's KeyCode, not the browser's string, so a code that
// FromCode maps to None is left to the browser as well.
TEST(WebKeyNames, TheBrowserKeepsItsFunctionKeysAndTheKeysTheGameDoesNotUse) {
    EXPECT_TRUE(WebKeyMap::KeepsFromBrowser(KeyCode::Space)) << "a page would scroll";
    EXPECT_TRUE(WebKeyMap::KeepsFromBrowser(KeyCode::DownArrow));
    EXPECT_FALSE(WebKeyMap::KeepsFromBrowser(KeyCode::F5)) << "reload";
    EXPECT_FALSE(WebKeyMap::KeepsFromBrowser(KeyCode::F12)) << "developer tools";
    EXPECT_FALSE(WebKeyMap::KeepsFromBrowser(KeyCode::None));
}

// Each row ties an index of the standard layout to SDL's name for the same button. Indices 6 and 7
// are absent because they are triggers, which the engine treats as axes.
TEST(WebPad, TheStandardLayoutReachesTheDesktopsButtonsAndAxes) {
    struct {
        int index;
        SDL_GameControllerButton sdl;
    } const buttons[] = {
        {0, SDL_CONTROLLER_BUTTON_A},
        {1, SDL_CONTROLLER_BUTTON_B},
        {2, SDL_CONTROLLER_BUTTON_X},
        {3, SDL_CONTROLLER_BUTTON_Y},
        {4, SDL_CONTROLLER_BUTTON_LEFTSHOULDER},
        {5, SDL_CONTROLLER_BUTTON_RIGHTSHOULDER},
        {8, SDL_CONTROLLER_BUTTON_BACK},
        {9, SDL_CONTROLLER_BUTTON_START},
        {10, SDL_CONTROLLER_BUTTON_LEFTSTICK},
        {11, SDL_CONTROLLER_BUTTON_RIGHTSTICK},
        {12, SDL_CONTROLLER_BUTTON_DPAD_UP},
        {13, SDL_CONTROLLER_BUTTON_DPAD_DOWN},
        {14, SDL_CONTROLLER_BUTTON_DPAD_LEFT},
        {15, SDL_CONTROLLER_BUTTON_DPAD_RIGHT},
    };
    // The expected button comes from the desktop map, so the two platforms are held to each other
    // rather than to a third list.
    for (const auto& b : buttons)
        EXPECT_EQ(WebKeyMap::FromStandardButton(b.index), KeyMap::FromControllerButton(b.sdl)) << b.index;
    // An index without a button gives an empty result, which tests as false. That covers the
    // triggers 6 and 7 as well as values off either end, -1 and 16 upward.
    for (int index : {-1, 6, 7, 16, 17}) EXPECT_FALSE(WebKeyMap::FromStandardButton(index)) << index;
    EXPECT_EQ(WebKeyMap::TriggerOfStandardButton(6), GamepadAxis::LeftTrigger);
    EXPECT_EQ(WebKeyMap::TriggerOfStandardButton(7), GamepadAxis::RightTrigger);
    // The two lookups split the indices between them: 0 is a button, so asking for its trigger
    // gives nothing.
    EXPECT_FALSE(WebKeyMap::TriggerOfStandardButton(0));
    // Axes 1 and 2 sit on either side of the change from left stick to right, where an order mixed
    // up between the sticks would show.
    EXPECT_EQ(WebKeyMap::FromStandardAxis(1), GamepadAxis::LeftStickY);
    EXPECT_EQ(WebKeyMap::FromStandardAxis(2), GamepadAxis::RightStickX);
    // The standard layout has four axes, 0 to 3, so 4 is the first index past the end.
    EXPECT_FALSE(WebKeyMap::FromStandardAxis(4));
    // The Gamepad API's sticks grow downward like SDL's: pushed up reads positive in both.
    EXPECT_FLOAT_EQ(platform::GamepadAxisValue(GamepadAxis::LeftStickY, -1.0f),
                    KeyMap::AxisValue(GamepadAxis::LeftStickY, -32767));
}

}  // namespace

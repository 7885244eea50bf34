#include "content/controls/CabShortcuts.h"

#include <algorithm>
#include <array>
#include <vector>

#include "content/controls/LeverNotch.h"
#include "content/scenes/GameSceneNames.h"
#include "driving/Horn.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/input/InputState.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Slider.h"

using platform::GamepadAxis;
using platform::GamepadButton;
using platform::InputState;
using platform::KeyCode;
using platform::Slider;

namespace {

namespace N = GameSceneNames;

struct ButtonShortcut {
    std::vector<KeyCode> keys;
    std::vector<GamepadButton> pad_buttons;
    // Tried in order; the press goes to the first one a tap would reach, so one key serves a panel
    // while it is shown and the cab underneath otherwise.
    std::vector<const char*> widgets;
};

std::vector<const char*> Join(std::vector<const char*> first, const std::vector<const char*>& then) {
    first.insert(first.end(), then.begin(), then.end());
    return first;
}

const std::vector<ButtonShortcut>& ButtonShortcuts() {
    using G = GamepadButton;
    using K = KeyCode;
    // The briefing and the outcome panels have no key of their own on the pad, so A confirms them
    // before it works the doors.
    static const std::vector<const char*> confirm = {N::kAchievementClose, N::kBriefingClose, N::kWinNext,
                                                     N::kLoseRestart};
    static const std::vector<const char*> doors = {N::kArcadeDoors, N::kHardcoreDoors};
    static const std::vector<ButtonShortcut> shortcuts = {
        {{K::Return}, {}, confirm},
        {{K::D}, {}, doors},
        {{}, {G::A}, Join(confirm, doors)},
        {{K::R}, {G::B}, {N::kReverser}},
        {{K::C}, {G::Y}, {N::kCameraButton}},
        {{K::L}, {G::X}, {N::kLightsButton}},
        {{K::P, K::Escape}, {G::Start}, {N::kPauseResume, N::kPauseButton, N::kOnFootPause}},
    };
    return shortcuts;
}

enum Lever { kThrottle, kBrake };

// The layout in use is whichever one is shown.
constexpr const char* kLevers[][2] = {
    {N::kArcadeThrottle, N::kArcadeBrake},
    {N::kHardcoreThrottle, N::kHardcoreBrake},
};

struct NotchControl {
    Lever lever;
    int step;
    std::vector<KeyCode> keys;
    std::vector<GamepadButton> pad_buttons;
};

const std::array<NotchControl, 4>& NotchControls() {
    using G = GamepadButton;
    using K = KeyCode;
    static const std::array<NotchControl, 4> controls = {{
        {kThrottle, +1, {K::W, K::UpArrow}, {G::DpadUp}},
        {kThrottle, -1, {K::S, K::DownArrow}, {G::DpadDown}},
        {kBrake, +1, {K::Q, K::PageUp}, {G::DpadRight}},
        {kBrake, -1, {K::A, K::PageDown}, {G::DpadLeft}},
    }};
    return controls;
}

constexpr GamepadAxis kTriggers[] = {GamepadAxis::RightTrigger, GamepadAxis::LeftTrigger};

bool Held(const InputState& input, const NotchControl& control) {
    return std::any_of(control.keys.begin(), control.keys.end(),
                       [&](KeyCode k) { return input.GetKey(k); }) ||
           std::any_of(control.pad_buttons.begin(), control.pad_buttons.end(),
                       [&](GamepadButton b) { return input.GetGamepadButton(b); });
}

bool Pressed(const InputState& input, const std::vector<KeyCode>& keys,
             const std::vector<GamepadButton>& pad_buttons) {
    return std::any_of(keys.begin(), keys.end(), [&](KeyCode k) { return input.GetKeyDown(k); }) ||
           std::any_of(pad_buttons.begin(), pad_buttons.end(),
                       [&](GamepadButton b) { return input.GetGamepadButtonDown(b); });
}

// The component at `path` when that object is shown and no panel covers it. Find sees only shown
// objects.
template <class Widget>
Widget* Uncovered(platform::World& world, const char* path) {
    const platform::GameObject* object = world.Find(path);
    Widget* widget = object ? object->GetComponent<Widget>() : nullptr;
    return widget && world.Service<platform::EventSystem>().Reaches(*object) ? widget : nullptr;
}

// The widget at `path` when a tap would act on it now.
template <class Widget>
Widget* Reachable(platform::World& world, const char* path) {
    Widget* widget = Uncovered<Widget>(world, path);
    return widget && widget->IsInteractable() ? widget : nullptr;
}

void UseUp(InputState& input, const std::vector<KeyCode>& keys, const std::vector<GamepadButton>& pad_buttons) {
    for (KeyCode key : keys) input.Use(key);
    for (GamepadButton button : pad_buttons) input.Use(button);
}

Slider* FindLever(platform::World& world, Lever lever) {
    for (const auto& levers : kLevers)
        if (Slider* slider = Reachable<Slider>(world, levers[lever])) return slider;
    return nullptr;
}

bool AtFull(const Slider& lever) {
    return lever.normalizedValue() >= 1.0f;
}

// How many steps a control held for `held` seconds has made by then (the press included).
int StepsAfter(float held) {
    if (held < CabShortcuts::kRepeatDelay) return 1;
    return 2 + static_cast<int>((held - CabShortcuts::kRepeatDelay) / CabShortcuts::kRepeatInterval);
}

}  // namespace

void CabShortcuts::Update() {
    InputState& input = gameObject()->world().Service<InputState>();
    PressButtons(input);
    StepLevers(input);
    HoldBrake(input);
    ToggleFullBrake(input);
    FollowTriggers(input);
    SoundHorn(input);
}

void CabShortcuts::SoundHorn(const InputState& input) {
    static const std::vector<KeyCode> keys = {KeyCode::H};
    static const std::vector<GamepadButton> pad_buttons = {GamepadButton::RightShoulder};
    if (Pressed(input, keys, pad_buttons) && !held_horn_) {
        if (Horn* horn = Uncovered<Horn>(gameObject()->world(), N::kHornButton)) {
            horn->Press();
            held_horn_ = horn;
        }
    }
    const bool let_go = input.GetKeyUp(KeyCode::H) || input.GetGamepadButtonUp(GamepadButton::RightShoulder);
    if (let_go && held_horn_) {
        held_horn_->Release();
        held_horn_.reset();
    }
}

void CabShortcuts::PressButtons(InputState& input) {
    platform::World& world = gameObject()->world();
    for (const ButtonShortcut& shortcut : ButtonShortcuts()) {
        if (!Pressed(input, shortcut.keys, shortcut.pad_buttons)) continue;
        for (const char* path : shortcut.widgets) {
            if (platform::Button* button = Reachable<platform::Button>(world, path)) {
                UseUp(input, shortcut.keys, shortcut.pad_buttons);
                button->Click();
                break;
            }
        }
    }
}

void CabShortcuts::StepLevers(const InputState& input) {
    const auto& controls = NotchControls();
    for (size_t i = 0; i < controls.size(); ++i) {
        const NotchControl& control = controls[i];
        // A tap shorter than a frame is pressed and let go within it: it still steps.
        const bool pressed = Pressed(input, control.keys, control.pad_buttons);
        if (!pressed && !Held(input, control)) {
            held_for_[i] = 0.0f;
            continue;
        }
        const float before = pressed ? 0.0f : held_for_[i];
        held_for_[i] = pressed ? 0.0f : before + platform::Time::unscaledDeltaTime();
        const int steps = pressed ? 1 : StepsAfter(held_for_[i]) - StepsAfter(before);
        if (steps == 0) continue;
        Slider* lever = FindLever(gameObject()->world(), control.lever);
        if (!lever) continue;
        if (control.lever == kBrake) LetGoOfFullBrake();
        LeverNotch::Step(*lever, steps * control.step);
    }
}

void CabShortcuts::LetGoOfFullBrake() {
    held_brake_.reset();
    kept_brake_.reset();
}

void CabShortcuts::HoldBrake(const InputState& input) {
    static const std::vector<KeyCode> keys = {KeyCode::Space};
    static const std::vector<GamepadButton> pad_buttons = {GamepadButton::LeftShoulder};
    if (Pressed(input, keys, pad_buttons)) {
        if (Slider* slider = FindLever(gameObject()->world(), kBrake)) {
            held_brake_ = slider;
            brake_before_hold_ = slider->value();
            slider->SetNormalizedValue(1.0f);
        }
    }
    // The release belongs to the lever that took the press, wherever it is now (as a finger's release
    // goes to the widget it pressed).
    const bool let_go =
        input.GetKeyUp(KeyCode::Space) || input.GetGamepadButtonUp(GamepadButton::LeftShoulder);
    if (let_go && held_brake_) {
        held_brake_->SetValue(brake_before_hold_);
        held_brake_.reset();
    }
}

void CabShortcuts::ToggleFullBrake(const InputState& input) {
    // The lever is looked up only when there is something to do with it: a search of the scene every
    // frame would cost more than the rest of the shortcuts.
    if (!kept_brake_ && !input.GetKeyDown(KeyCode::B)) return;
    Slider* slider = FindLever(gameObject()->world(), kBrake);
    // Moved off full by a drag, a trigger or a script, or the layout changed: B has nothing left to
    // give back.
    if (kept_brake_ && (kept_brake_.get() != slider || !AtFull(*kept_brake_))) kept_brake_.reset();
    if (!input.GetKeyDown(KeyCode::B)) return;
    if (kept_brake_) {
        kept_brake_->SetValue(brake_before_keep_);
        kept_brake_.reset();
        return;
    }
    if (!slider) return;
    // Under a held Space the lever's own place is the one before the hold; the kept full brake
    // outlasts the hold's release.
    brake_before_keep_ = held_brake_ ? brake_before_hold_ : slider->value();
    held_brake_.reset();
    kept_brake_ = slider;
    slider->SetNormalizedValue(1.0f);
}

void CabShortcuts::FollowTriggers(const InputState& input) {
    for (Lever lever : {kThrottle, kBrake}) {
        const float reading = input.GetGamepadAxis(kTriggers[lever]);
        if (reading == last_trigger_[lever]) continue;
        last_trigger_[lever] = reading;
        if (Slider* slider = FindLever(gameObject()->world(), lever)) slider->SetNormalizedValue(reading);
    }
}

#include "content/controls/CabShortcuts.h"

#include <algorithm>
#include <vector>

#include "content/scenes/GameSceneNames.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/input/InputState.h"
#include "platform/ui/Button.h"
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
    static const std::vector<const char*> confirm = {N::kBriefingClose, N::kWinNext, N::kLoseRestart};
    static const std::vector<const char*> doors = {N::kArcadeDoors, N::kHardcoreDoors};
    static const std::vector<ButtonShortcut> shortcuts = {
        {{K::Return}, {}, confirm},
        {{K::D}, {}, doors},
        {{}, {G::A}, Join(confirm, doors)},
        {{K::R}, {G::B}, {N::kReverser}},
        {{K::C}, {G::Y}, {N::kCameraButton}},
        {{K::L}, {G::X}, {N::kLightsButton}},
        {{K::P, K::Escape}, {G::Start}, {N::kPauseResume, N::kPauseButton}},
    };
    return shortcuts;
}

enum Lever { kThrottle, kBrake };

// The layout in use is whichever one is shown; the hardcore levers move in whole notches.
struct Layout {
    const char* levers[2];
    bool notched;
};
constexpr Layout kLayouts[] = {
    {{N::kArcadeThrottle, N::kArcadeBrake}, false},
    {{N::kHardcoreThrottle, N::kHardcoreBrake}, true},
};

constexpr KeyCode kThrottleUp[] = {KeyCode::W, KeyCode::UpArrow};
constexpr KeyCode kThrottleDown[] = {KeyCode::S, KeyCode::DownArrow};
constexpr GamepadAxis kTriggers[] = {GamepadAxis::RightTrigger, GamepadAxis::LeftTrigger};

template <class Keys>
bool AnyHeld(const InputState& input, const Keys& keys) {
    return std::any_of(std::begin(keys), std::end(keys), [&](KeyCode k) { return input.GetKey(k); });
}

template <class Keys>
bool AnyPressed(const InputState& input, const Keys& keys) {
    return std::any_of(std::begin(keys), std::end(keys), [&](KeyCode k) { return input.GetKeyDown(k); });
}

// The widget at `path` when a tap would act on it now. Find sees only shown objects.
template <class Widget>
Widget* Reachable(const platform::World& world, const char* path) {
    const platform::GameObject* object = world.Find(path);
    Widget* widget = object ? object->GetComponent<Widget>() : nullptr;
    return widget && widget->IsInteractable() ? widget : nullptr;
}

struct LeverInUse {
    Slider* slider = nullptr;
    bool notched = false;
};

LeverInUse FindLever(const platform::World& world, Lever lever) {
    for (const Layout& layout : kLayouts)
        if (Slider* slider = Reachable<Slider>(world, layout.levers[lever])) return {slider, layout.notched};
    return {};
}

}  // namespace

void CabShortcuts::Update() {
    const InputState& input = gameObject()->world().Service<InputState>();
    PressButtons(input);
    MoveThrottle(input);
    WorkBrake(input);
    FollowTriggers(input);
}

void CabShortcuts::PressButtons(const InputState& input) {
    const platform::World& world = gameObject()->world();
    for (const ButtonShortcut& shortcut : ButtonShortcuts()) {
        const bool pressed = AnyPressed(input, shortcut.keys) ||
                             std::any_of(shortcut.pad_buttons.begin(), shortcut.pad_buttons.end(),
                                         [&](GamepadButton b) { return input.GetGamepadButtonDown(b); });
        if (!pressed) continue;
        for (const char* path : shortcut.widgets) {
            if (platform::Button* button = Reachable<platform::Button>(world, path)) {
                button->Click();
                break;
            }
        }
    }
}

void CabShortcuts::MoveThrottle(const InputState& input) {
    const auto [slider, notched] = FindLever(gameObject()->world(), kThrottle);
    if (!slider) return;
    if (notched) {
        const int notches =
            (AnyPressed(input, kThrottleUp) ? 1 : 0) - (AnyPressed(input, kThrottleDown) ? 1 : 0);
        if (notches != 0) slider->SetValue(slider->value() + static_cast<float>(notches));
        return;
    }
    const int push = (AnyHeld(input, kThrottleUp) ? 1 : 0) - (AnyHeld(input, kThrottleDown) ? 1 : 0);
    if (push == 0) return;
    const float travel = static_cast<float>(push) * kThrottleRate * platform::Time::unscaledDeltaTime();
    slider->SetNormalizedValue(slider->normalizedValue() + travel);
}

void CabShortcuts::WorkBrake(const InputState& input) {
    const platform::World& world = gameObject()->world();
    if (input.GetKeyDown(KeyCode::Space)) {
        if (Slider* slider = FindLever(world, kBrake).slider) {
            held_brake_ = slider;
            brake_before_hold_ = slider->value();
            slider->SetNormalizedValue(1.0f);
        }
    }
    // The release belongs to the lever that took the press, wherever it is now (as a finger's release
    // goes to the widget it pressed).
    if (input.GetKeyUp(KeyCode::Space) && held_brake_) {
        held_brake_->SetValue(brake_before_hold_);
        held_brake_.reset();
    }
    if (input.GetKeyDown(KeyCode::B)) {
        if (Slider* slider = FindLever(world, kBrake).slider) {
            slider->SetNormalizedValue(1.0f);
            // A full brake stays, even under a held Space.
            held_brake_.reset();
        }
    }
}

void CabShortcuts::FollowTriggers(const InputState& input) {
    for (Lever lever : {kThrottle, kBrake}) {
        const float reading = input.GetGamepadAxis(kTriggers[lever]);
        if (reading == last_trigger_[lever]) continue;
        last_trigger_[lever] = reading;
        if (Slider* slider = FindLever(gameObject()->world(), lever).slider)
            slider->SetNormalizedValue(reading);
    }
}

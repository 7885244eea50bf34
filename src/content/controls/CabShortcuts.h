#pragma once
#include <array>

#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace platform {
class InputState;
class Slider;
}  // namespace platform

// Keyboard and gamepad shortcuts for the cab of the "Game" scene. Every shortcut works the widget a
// player would tap, found by its GameSceneNames path, and only while a tap would act on it (shown,
// interactable, not locked by a canvas group), so a hidden doors button or a locked layout ignores
// its keys exactly as it ignores fingers, and the widgets' own bindings stay the one way into the
// game.
//
//   W / Up, S / Down     throttle: held, they slide the arcade lever; each press moves the hardcore
//                        lever a notch
//   Space (held)         full brake while held, the lever goes back when the key is let go
//   B                    full brake, stays
//   R, pad B             direction switch
//   D                    doors
//   C, pad Y             camera
//   L, pad X             lights
//   P, Esc, pad Start    pause, or resume while the pause panel is shown
//   Enter                close the briefing, or the outcome panel's default (Next, Restart)
//   pad A                as Enter while one of those panels is shown, else doors
//   pad right trigger    throttle follows the trigger
//   pad left trigger     brake follows the trigger
//
// Runs in Update on real time, so pause, resume and the briefing work while the run is paused.
class CabShortcuts : public platform::Component {
public:
    // Travel of the smooth throttle lever per second of a held key, as a fraction of its range.
    static constexpr float kThrottleRate = 0.8f;

    void Update() override;

private:
    void PressButtons(const platform::InputState& input);
    void MoveThrottle(const platform::InputState& input);
    void WorkBrake(const platform::InputState& input);
    void FollowTriggers(const platform::InputState& input);

    // The brake lever that Space is holding down, and where it stood before.
    platform::Ref<platform::Slider> held_brake_;
    float brake_before_hold_ = 0.0f;
    // Trigger readings of the last frame, by lever: a lever follows its trigger only when the trigger
    // moves, so a trigger at rest leaves the lever to the keys and the touch screen.
    std::array<float, 2> last_trigger_{};
};

#pragma once
#include <array>

#include "platform/core/Component.h"
#include "platform/core/Object.h"

class Horn;

namespace platform {
class InputState;
class Slider;
}  // namespace platform

// Keyboard and gamepad shortcuts for the cab of the "Game" scene. Every shortcut works the widget a
// player would tap, found by its GameSceneNames path, and only while a tap would act on it (shown,
// interactable, not locked by a canvas group, not covered by a panel), so a hidden doors button, a
// locked layout or the cab under the briefing ignores its keys exactly as it ignores fingers, and
// the widgets' own bindings stay the one way into the game. A press that worked a button is used
// up: nothing else sees it in that frame, even what the button's panel uncovered by closing.
//
//   W / Up, S / Down       power lever a notch up / down (LeverNotch); held, it keeps stepping
//   Q / PageUp, A / PageDn brake lever a notch up / down, the same way
//   pad D-pad up / down    power notches; D-pad right / left: brake notches
//   Space, pad LB (held)   full brake while held, the lever goes back when it is let go
//   B                      full brake, kept; B again puts the lever back where it stood, a brake
//                          notch key moves it on from full
//   R, pad B               direction switch
//   D                      doors
//   C, pad Y               camera
//   L, pad X               lights
//   H, pad RB (held)       horn, sounding while held
//   P, Esc, pad Start      pause, or resume while the pause panel is shown
//   Enter                  close the achievement pop-up or the briefing, or the outcome panel's
//                          default (Next, Restart)
//   pad A                  as Enter while one of those panels is shown, else doors
//   pad right trigger      throttle follows the trigger
//   pad left trigger       brake follows the trigger
//
// Runs in Update on real time, so pause, resume and the briefing work while the run is paused.
class CabShortcuts : public platform::Component {
public:
    // A held notch key steps once on the press, again after this many seconds, and then at the rate
    // below: a tap is one notch, and a lever crosses its whole travel in about a second.
    static constexpr float kRepeatDelay = 0.4f;
    static constexpr float kRepeatInterval = 0.08f;

    void Update() override;

private:
    void PressButtons(platform::InputState& input);
    void StepLevers(const platform::InputState& input);
    void HoldBrake(const platform::InputState& input);
    void ToggleFullBrake(const platform::InputState& input);
    void FollowTriggers(const platform::InputState& input);
    void SoundHorn(const platform::InputState& input);
    // The brake lever is taken over by a notch key: a held or kept full brake ends there.
    void LetGoOfFullBrake();

    // Seconds each notch control has been held, by the table of notch controls.
    std::array<float, 4> held_for_{};
    // The horn the key is holding; the release goes to it even if its button has gone since.
    platform::Ref<Horn> held_horn_;
    // The brake lever that Space is holding down, and where it stood before.
    platform::Ref<platform::Slider> held_brake_;
    float brake_before_hold_ = 0.0f;
    // The brake lever that B put at full, and where it stood before; let go of once the lever leaves
    // full by any other hand.
    platform::Ref<platform::Slider> kept_brake_;
    float brake_before_keep_ = 0.0f;
    // Trigger readings of the last frame, by lever: a lever follows its trigger only when the trigger
    // moves, so a trigger at rest leaves the lever to the keys and the touch screen.
    std::array<float, 2> last_trigger_{};
};

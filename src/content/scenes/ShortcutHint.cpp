/*
 * Shows a card of key shortcuts over the run until it has been in sight long enough. Build lays
 * out the card and leaves it switched off if the stored kShown says it was seen before. Update
 * hides it while the run is paused or no keyboard has been used, and otherwise records it as seen
 * and counts the time.
 */
#include "content/scenes/ShortcutHint.h"

#include "platform/ui/CanvasGroup.h"

#include "content/scenes/UiKit.h"
#include "driving/MainController.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/input/InputState.h"
#include "platform/prefs/Prefs.h"
#include "platform/ui/Text.h"

namespace {

constexpr platform::Vector2 kCard{760.0f, 230.0f};
constexpr int kTitle = 26;
constexpr int kLines = 22;

// The same keys as CabShortcuts; the README lists the gamepad's too.
constexpr const char* kLeft =
    "W / S    power a notch up / down\n"
    "Q / A    brake a notch up / down\n"
    "Space    hold: emergency brake\n"
    "B    full brake, B again lets go";
constexpr const char* kRight =
    "R    forward / reverse\n"
    "D    doors        L    lights\n"
    "C    camera view    H    horn\n"
    "P / Esc    pause";

}  // namespace

ShortcutHint* ShortcutHint::Build(platform::Transform* canvas) {
    platform::GameObject* hint = UiKit::Fill("ShortcutHint", canvas);
    // A picture of its own that lets taps through: over the run, yet not in the way.
    UiKit::Picture(*hint, "", {0.0f, 0.0f, 0.0f, 0.0f});
    platform::Transform* parent = hint->transform();
    UiKit::Picture(*UiKit::Node("Card", parent, {{0.5f, 0.62f}, {0.0f, 0.0f}, kCard}), "rounded:18",
                   UiKit::kCard);
    UiKit::Label("Title", parent, {{0.5f, 0.62f}, {0.0f, 88.0f}, {700.0f, 36.0f}}, "KEYS", kTitle,
                 platform::TextAnchor::MiddleCenter, UiKit::kAccent, true);
    // About the shared anchor the left column covers -365 to -5 and the right one 30 to 360,
    // inside the card's 380 either way.
    UiKit::Label("Left", parent, {{0.5f, 0.62f}, {-185.0f, -18.0f}, {360.0f, 150.0f}}, kLeft, kLines,
                 platform::TextAnchor::MiddleLeft);
    UiKit::Label("Right", parent, {{0.5f, 0.62f}, {195.0f, -18.0f}, {330.0f, 150.0f}}, kRight, kLines,
                 platform::TextAnchor::MiddleLeft);
    hint->AddComponent<platform::CanvasGroup>();
    auto* shortcuts = hint->AddComponent<ShortcutHint>();
    hint->SetActive(kShown.Get() == 0);
    return shortcuts;
}

void ShortcutHint::Update() {
    const MainController* run = MainController::Instance.get();
    // Out of the way of the briefing, the lesson and the pause panel: it is for the driving.
    const bool paused = run && run->pause;
    const bool keyboard = gameObject()->world().Service<platform::InputState>().keyboardUsed();
    // Hidden by alpha, not by switching the object off: an inactive object gets no Update and
    // could not notice the first key or the end of a pause.
    if (auto* group = GetComponent<platform::CanvasGroup>()) group->alpha = paused || !keyboard ? 0.0f : 1.0f;
    if (paused || !keyboard) return;
    // Stored on the first visible frame, not after the full time, so a run left early still counts
    // as seen.
    if (!seen_) {
        seen_ = true;
        kShown.Set(1);
        platform::Prefs::Save();
    }
    // Only frames in sight reach this: 10 seconds of driving, a pause of any length and 5 more
    // seconds make up the 15.
    shown_for_ += platform::Time::unscaledDeltaTime();
    if (shown_for_ >= kShowFor) gameObject()->SetActive(false);
}

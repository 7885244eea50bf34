/*
 * Builds a band on a canvas of its own and decides every frame what it says. Update asks Message
 * for the text, colours and shows or hides the band, then has KeepSceneClear reserve or release
 * the room at the top of the scene's canvas. A tap on the band reaches Dismiss, which changes what
 * the next Message returns.
 */
#include "content/scenes/SaveNotice.h"

#include "content/scenes/UiKit.h"
#include "platform/app/Screen.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/prefs/Prefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace {
constexpr platform::Color kFailing{0.45f, 0.08f, 0.06f, 0.96f};
constexpr platform::Color kSaved{0.08f, 0.32f, 0.14f, 0.96f};
constexpr float kPadding = 16.0f;
}  // namespace

SaveNotice* SaveNotice::Build(platform::Canvas& scene) {
    platform::GameObject* layer = platform::GameObject::Create(kName);
    layer->AddComponent<platform::RectTransform>();
    layer->AddComponent<platform::Canvas>()->sortingOrder = kLayer;
    platform::GameObject* band = UiKit::Node("Band", layer->transform(),
                                             {{0.5f, 1.0f}, {0.0f, 0.0f}, {0.0f, kBandHeight}, {0.5f, 1.0f}});
    auto* rect = band->GetComponent<platform::RectTransform>();
    // With the anchors in both top corners, the width of 0 counts as a difference from the
    // parent's, so the band spans any window.
    rect->anchorMin = {0.0f, 1.0f};
    rect->anchorMax = {1.0f, 1.0f};
    UiKit::Picture(*band, "rect", kFailing, true);
    platform::Text* label =
        UiKit::Label("Text", band->transform(), {{0.5f, 0.5f}, {0.0f, 0.0f}, {-2.0f * kPadding, kBandHeight}},
                     "", 22, platform::TextAnchor::MiddleCenter, UiKit::kText, true);
    // Stretched likewise: the width of -32 leaves 16 units free at either end.
    label->GetComponent<platform::RectTransform>()->anchorMin = {0.0f, 0.5f};
    label->GetComponent<platform::RectTransform>()->anchorMax = {1.0f, 0.5f};
    label->resizeTextForBestFit = true;
    label->resizeTextMinSize = 13;
    label->resizeTextMaxSize = 22;
    band->SetActive(false);

    // On the layer, not on the band: the band is switched off while there is nothing to tell, and
    // a component there would get no Update to show it again.
    auto* notice = layer->AddComponent<SaveNotice>();
    notice->band = band;
    notice->label = label;
    notice->scene = platform::Ref<platform::Canvas>(&scene);
    band->AddComponent<platform::Button>()->onClick +=
        [notice = platform::Ref<SaveNotice>(notice)] { notice->Dismiss(); };
    return notice;
}

SaveNotice::Told SaveNotice::Message(float now) {
    const std::string& damage = platform::Prefs::DamageReport();
    // An unread damage report goes first and returns before failing_ is touched, so a save problem
    // waits behind it until the tap.
    if (!damage.empty() && damage != damage_read_.get()) return {damage + " (Tap to close.)", false};
    const std::string& problem = platform::Prefs::SaveProblem();
    if (!problem.empty()) {
        failing_ = true;
        return {"Progress is not being saved: " + problem, false};
    }
    // Runs once, on the first call after the problem clears: at 10 seconds it sets the good news
    // to last until 14. A new problem before then wins, being tested earlier.
    if (failing_) {
        failing_ = false;
        again_until_ = now + kAgainSeconds;
    }
    if (now < again_until_) return {"Progress is being saved again.", true};
    return {};
}

void SaveNotice::Update() {
    // Unscaled: the notice must also come and go while the run is paused.
    const Told told = Message(platform::Time::unscaledTime());
    const bool shown = !told.text.empty();
    if (shown) {
        label->text = told.text;
        band->GetComponent<platform::Image>()->color = told.good_news ? kSaved : kFailing;
    }
    band->SetActive(shown);
    KeepSceneClear(shown);
}

void SaveNotice::KeepSceneClear(bool shown) {
    if (!scene) return;
    const float w = static_cast<float>(platform::Screen::width());
    const float h = static_cast<float>(platform::Screen::height());
    const auto* own = GetComponent<platform::Canvas>();
    // Turns the band's own units into the scene's reserve: at a factor of 1.5, 56 units reserve
    // 84. A hidden band gives the room back.
    scene->reservedTop = shown && own ? kBandHeight * own->ScaleFactorFor(w, h) : 0.0f;
}

void SaveNotice::Dismiss() {
    // Keeps the text rather than a flag, so a different report later is shown again.
    damage_read_ = platform::Prefs::DamageReport();
}

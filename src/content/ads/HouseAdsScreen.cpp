/*
 * Builds the advertisement's interface once, hidden and with empty texts, then copies the state of
 * HouseAds into it every frame. The data runs one way: LateUpdate reads what is being shown and
 * fills the labels, while the close button only reports the press to HouseAds. The screen
 * disappears when HouseAds no longer has an advertisement to show, not through the button itself.
 */
#include "content/ads/HouseAdsScreen.h"

#include <cmath>
#include <string>

#include "content/scenes/UiKit.h"
#include "platform/ads/HouseAds.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

using platform::HouseAds;
using Box = UiKit::Box;

namespace {

// Over every scene's interface, the debug placeholder included.
constexpr int kScreenLayer = 110;
constexpr platform::Color kScreenColor{0.03f, 0.05f, 0.09f, 0.97f};
constexpr platform::Color kSkip{0.35f, 0.38f, 0.45f, 1.0f};

}  // namespace

HouseAdsScreen& HouseAdsScreen::Build(platform::Transform* parent, HouseAds& ads) {
    platform::GameObject* root = platform::GameObject::Create("HouseAdsScreen", parent);
    root->AddComponent<platform::RectTransform>();
    root->AddComponent<platform::Canvas>()->sortingOrder = kScreenLayer;
    auto* view = root->AddComponent<HouseAdsScreen>();
    view->ads = &ads;

    platform::GameObject* screen = UiKit::Fill("Screen", root->transform());
    UiKit::Picture(*screen, "rect", kScreenColor, true);
    platform::Transform* at = screen->transform();
    UiKit::Label("Caption", at, UiKit::Centred(0.0f, 230.0f, {900.0f, 40.0f}), "ADVERTISEMENT", 24,
                 platform::TextAnchor::MiddleCenter, UiKit::kDimText, true);
    view->title = UiKit::Label("Title", at, UiKit::Centred(0.0f, 90.0f, {1100.0f, 90.0f}), "", 64,
                               platform::TextAnchor::MiddleCenter, UiKit::kAccent, true);
    view->message = UiKit::Label("Message", at, UiKit::Centred(0.0f, -20.0f, {900.0f, 110.0f}), "", 32,
                                 platform::TextAnchor::MiddleCenter, UiKit::kText);
    view->countdown = UiKit::Label("Countdown", at, UiKit::Centred(0.0f, -130.0f, {900.0f, 40.0f}), "", 26,
                                   platform::TextAnchor::MiddleCenter, UiKit::kDimText);
    view->close =
        UiKit::PushButton("Close", at, {{1.0f, 1.0f}, {-170.0f, -60.0f}, {300.0f, 70.0f}}, "", kSkip, 24);
    // Relies on PushButton naming its text child "Label"; renaming it there breaks this lookup.
    view->closeCaption =
        view->close->transform()->Find("Label")->gameObject()->GetComponent<platform::Text>();
    // The handler holds its own reference to the advertising object and tests it on each press, so
    // a press after that object is gone does nothing.
    view->close->onClick += [ads = platform::Ref<HouseAds>(&ads)] {
        if (ads) ads->PressClose();
    };
    // Only this child is switched off, never the root: the root carries this component, whose
    // LateUpdate must keep running to bring the screen back.
    screen->SetActive(false);
    view->screen = screen;
    return *view;
}

void HouseAdsScreen::LateUpdate() {
    const auto& shown = ads->screen();
    screen->SetActive(shown.has_value());
    // The texts keep their last values while hidden; they are rewritten in the same call that
    // shows the screen again.
    if (!shown) return;
    // The card is an index into Cards and is not range-checked here.
    const HouseAds::Card& card = HouseAds::Cards()[static_cast<size_t>(shown->card)];
    title->text = std::string(card.title);
    message->text = std::string(card.message);
    // Rounded up, so 4.2 seconds left reads as 5 and the count shows 1 until the time is fully
    // used.
    const int seconds = static_cast<int>(std::ceil(shown->seconds_left));
    // The format changes only the wording; a press takes the same path for both kinds.
    const bool rewarded = shown->format == HouseAds::Format::Rewarded;
    countdown->text = (rewarded ? "Your spin in " : "Closes in ") + std::to_string(seconds) + " s";
    closeCaption->text = rewarded ? "SKIP (NO SPIN)" : "CLOSE";
}

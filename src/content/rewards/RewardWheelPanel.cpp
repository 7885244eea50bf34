/*
 * Builds the reward wheel's card in code and wires it to the two components that run it. Build
 * puts the UI handler and the spin manager on an active root, then lays out a hidden panel holding
 * the wheel, the column of buttons beside it and the two pop-ups. The wheel setup decides the
 * segment count, the colours, the labels and the advertised top prize. The helpers give the
 * handler the widgets it works with, and button clicks go back to that handler. Sibling order
 * matters throughout, because later children draw over earlier ones.
 */
#include "content/rewards/RewardWheelPanel.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "content/rewards/RewardLayout.h"
#include "content/scenes/AdsManagerBuilder.h"
#include "content/scenes/UiKit.h"
#include "content/sounds/SoundLibrary.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Bind.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "services/Qor/Plugins/RewardSpin/RewardSpinScript.h"
#include "services/Qor/Plugins/RewardSpin/RewardSpinUIHandler.h"
#include "services/Qor/Plugins/RewardSpin/SpinWheel.h"
#include "services/Qor/Plugins/RewardSpin/SpinWheelSetup.h"

using platform::AnimationCurve;
using platform::Color;
using platform::GameObject;
using platform::Keyframe;
using platform::Ref;
using platform::Transform;
using platform::Vector2;
using Qor::Plugins::RewardSpin::RewardSpinScript;
using Qor::Plugins::RewardSpin::RewardSpinUIHandler;
using Qor::Plugins::RewardSpin::SpinWheel;
using Qor::Plugins::RewardSpin::SpinWheelSetup;
using Box = UiKit::Box;

namespace {

// The height leaves room for the title above the wheel: the pointer's box ends at y = 251 (-20 +
// 241 + 30), the title's box starts at 256 and the card ends at 315.
constexpr Vector2 kCard{1060.0f, 630.0f};
constexpr Vector2 kWheelAt{RewardLayout::kWheelX, RewardLayout::kWheelY};
constexpr float kDisc = RewardLayout::kDisc;
constexpr float kLabelRadius = RewardLayout::kLabelRadius;
// Keeps the column clear of the wheel: the rim ends at x = 17 (-235 + 252), and the widest column
// box, 420 units, starts at 60 and ends at 480, inside the card's half width of 530.
constexpr float kColumnX = 270.0f;

constexpr Color kRim{0.42f, 0.3f, 0.1f, 1.0f};
constexpr Color kLoseSegment{0.19f, 0.21f, 0.26f, 1.0f};
constexpr Color kDarkText{0.12f, 0.09f, 0.03f, 1.0f};
constexpr Color kSpin{0.96f, 0.62f, 0.12f, 1.0f};
constexpr Color kQuiet{0.16f, 0.19f, 0.25f, 1.0f};
// Segment i takes colour i, unless it is the jackpot (gold) or a miss (slate).
constexpr Color kPalette[] = {
    {0.86f, 0.26f, 0.24f, 1.0f}, {0.2f, 0.45f, 0.85f, 1.0f}, {0.3f, 0.68f, 0.36f, 1.0f},
    {0.56f, 0.33f, 0.78f, 1.0f}, {0.95f, 0.5f, 0.16f, 1.0f}, {0.14f, 0.6f, 0.66f, 1.0f},
    {0.84f, 0.22f, 0.3f, 1.0f},  {0.9f, 0.42f, 0.7f, 1.0f},
};

// Fast at first, coasting to rest on the prize.
AnimationCurve EaseOut() {
    // The curve leaves 0 with slope 3, three times the average speed, and reaches 1 with slope 0,
    // so the wheel has no speed left when it arrives.
    return AnimationCurve({Keyframe(0.0f, 0.0f, 0.0f, 3.0f), Keyframe(1.0f, 1.0f, 0.0f, 0.0f)});
}

// A longer coast over the last tenth of the turn.
AnimationCurve LongCoast() {
    // Nine tenths of the turn are done at 0.6 of the time, so the last tenth takes the remaining
    // 0.4. The middle key has the same slope on both sides, which avoids a jerk there.
    return AnimationCurve({Keyframe(0.0f, 0.0f, 0.0f, 2.2f), Keyframe(0.6f, 0.9f, 0.5f, 0.5f),
                           Keyframe(1.0f, 1.0f, 0.0f, 0.0f)});
}

// The ratchet clicks once per segment passing the pointer, and its clip holds 20 clicks a second: its
// pitch follows the wheel's speed, from about 16 segments a second down to a slow tick.
AnimationCurve RatchetPitch() {
    // A pitch is the wanted clicks per second divided by the clip's 20: 0.8 gives 16, 0.21 gives
    // 4.2 and 0.08 gives 1.6. These keys fit the falling speed of EaseOut, so a change to that
    // curve calls for a change here.
    return AnimationCurve({Keyframe(0.0f, 0.8f, -1.6f, -1.6f), Keyframe(0.5f, 0.21f, -0.75f, -0.75f),
                           Keyframe(0.9f, 0.08f, -0.1f, -0.1f), Keyframe(1.0f, 0.08f, 0.0f, 0.0f)});
}

// The search starts from 0, so a setup made only of misses has a best prize of 0. SegmentColor has
// to allow for that.
int BestPrize(const SpinWheelSetup& setup) {
    int best = 0;
    for (const auto& item : setup.rewardsList) best = std::max(best, item.count);
    return best;
}

// The miss test must come before the best-prize test, or a setup with nothing but misses would
// turn all gold. Every segment that ties for the best prize is gold. Beyond eight segments the
// palette starts again, so segment 8 takes colour 0.
Color SegmentColor(const SpinWheelSetup& setup, int index, int best) {
    const int count = setup.GetReward(index);
    if (count == 0) return kLoseSegment;
    if (count == best) return UiKit::kAccent;
    return kPalette[static_cast<size_t>(index) % std::size(kPalette)];
}

// Segment i is centred i × anglePerItem degrees clockwise from the top of the wheel, so a wheel
// turned i × anglePerItem anticlockwise shows it under the pointer.
void Segments(Transform* disc, const SpinWheelSetup& setup) {
    const int segments = static_cast<int>(setup.rewardsList.size());
    // An integer division, which needs at least one segment; Build turns an empty setup away
    // before it gets here. Eight segments give 45 degrees each.
    const float angle = static_cast<float>(360 / segments);
    const int best = BestPrize(setup);
    for (int i = 0; i < segments; ++i) {
        const float centre = angle * static_cast<float>(i);
        GameObject* wedge =
            UiKit::Node("Segment" + std::to_string(i), disc, UiKit::Centred(0.0f, 0.0f, {kDisc, kDisc}));
        platform::Image* image = UiKit::Picture(*wedge, "circle", SegmentColor(setup, i, best));
        image->type = platform::Image::Type::Filled;
        image->fillMethod = platform::Image::FillMethod::Radial360;
        image->fillOrigin = 2;
        image->SetFillAmount(angle / 360.0f);
        // The fill runs clockwise from the wedge's own top, so half a segment anticlockwise
        // centres it there, and the rest carries it to its place. With eight segments, segment 2
        // turns by 22.5 - 90 = -67.5 degrees and covers 67.5 to 112.5 degrees clockwise from the
        // top.
        wedge->transform()->SetLocalEulerAngles({0.0f, 0.0f, angle / 2.0f - centre});
    }
    // Labels get a second loop so that they come after all the wedges. In a shared loop the next
    // wedge would draw over the edge of the label before it.
    for (int i = 0; i < segments; ++i) {
        const float centre = angle * static_cast<float>(i);
        // The angle runs clockwise from the top, so x takes the sine and y the cosine: at 90
        // degrees the label sits at (155, 0), straight to the right of the hub.
        const float radians = centre * platform::Math::Deg2Rad;
        const int count = setup.GetReward(i);
        const bool gold = SegmentColor(setup, i, best) == UiKit::kAccent;
        platform::Text* label =
            UiKit::Label("Label" + std::to_string(i), disc,
                         UiKit::Centred(kLabelRadius * std::sin(radians), kLabelRadius * std::cos(radians),
                                        {130.0f, 50.0f}),
                         count == 0 ? "MISS" : std::to_string(count), 34, platform::TextAnchor::MiddleCenter,
                         gold ? kDarkText : UiKit::kText, true);
        // Turns the label's top outward, so it reads upright once its segment is under the
        // pointer.
        label->transform()->SetLocalEulerAngles({0.0f, 0.0f, -centre});
    }
}

// Only the disc, with its segments and labels, carries the SpinWheel. The rim, hub and pointer are
// its siblings, so they stay still when the disc turns. They are created from back to front: rim,
// ring, disc, hub, pointer.
SpinWheel& Wheel(Transform* panel, const SpinWheelSetup& setup) {
    GameObject* group =
        UiKit::Node("WheelArt", panel, UiKit::Centred(kWheelAt.x, kWheelAt.y, {kDisc, kDisc}));
    Transform* at = group->transform();
    // The rim reaches 17 units beyond the disc and the ring 13, so a strip of rim shows outside
    // the ring.
    UiKit::Picture(*UiKit::Node("Rim", at, UiKit::Centred(0.0f, 0.0f, {kDisc + 34.0f, kDisc + 34.0f})),
                   "circle", kRim);
    UiKit::Picture(*UiKit::Node("RimRing", at, UiKit::Centred(0.0f, 0.0f, {kDisc + 26.0f, kDisc + 26.0f})),
                   "ring:6", UiKit::kAccent);

    GameObject* disc = UiKit::Node("Disc", at, UiKit::Centred(0.0f, 0.0f, {kDisc, kDisc}));
    Segments(disc->transform(), setup);
    auto* wheel = disc->AddComponent<SpinWheel>();
    auto* ratchet = disc->AddComponent<platform::AudioSource>();
    ratchet->clip = SoundLibrary::Get(SoundLibrary::Sound::WheelRatchet);
    // The ratchet must stay silent when the card wakes; it is handed to the wheel below for use
    // during a spin.
    ratchet->playOnAwake = false;
    wheel->soundWheel = ratchet;
    wheel->animationCurve = EaseOut();
    wheel->animationCurves = {EaseOut(), LongCoast()};
    wheel->useRandom = true;
    wheel->animationCurveSound = RatchetPitch();

    UiKit::Picture(*UiKit::Node("Hub", at, UiKit::Centred(0.0f, 0.0f, {104.0f, 104.0f})), "circle",
                   UiKit::kCard);
    UiKit::Picture(*UiKit::Node("HubCoin", at, UiKit::Centred(0.0f, 0.0f, {60.0f, 60.0f})), "coin",
                   UiKit::kAccent);
    // The pointer's centre lies 6 units outside the disc's edge. With a height of 60 it reaches 24
    // units in over the segments, and the half turn below makes its tip point at them.
    GameObject* pointer =
        UiKit::Node("Pointer", at, UiKit::Centred(0.0f, kDisc / 2.0f + 6.0f, {50.0f, 60.0f}));
    UiKit::Picture(*pointer, "triangle", UiKit::kText);
    pointer->transform()->SetLocalEulerAngles({0.0f, 0.0f, 180.0f});
    return *wheel;
}

// A pop-up over the wheel, closed by its OK button (the panel's close: the first press dismisses it).
GameObject* Popup(const char* name, Transform* panel, RewardSpinUIHandler& handler) {
    GameObject* popup = UiKit::Panel(name, panel, {640.0f, 360.0f});
    platform::Button* ok =
        UiKit::PushButton("Ok", popup->transform(), UiKit::Centred(0.0f, -115.0f, {220.0f, 76.0f}), "OK",
                          UiKit::kPanelButton, 30);
    // The only button of the pop-up takes the focus and also answers cancel, so a player without a
    // mouse can dismiss it.
    ok->focusFirst = ok->cancels = true;
    ok->onClick += platform::Bind(&handler, &RewardSpinUIHandler::OnCloseClick);
    popup->SetActive(false);
    return popup;
}

// The win pop-up's title and amount start empty and go to the handler, since they depend on the
// spin. The lose pop-up's text is fixed, so the handler gets just the pop-up itself.
void Popups(Transform* panel, RewardSpinUIHandler& handler) {
    GameObject* win = Popup("PopupWin", panel, handler);
    Transform* at = win->transform();
    handler.textTitle = UiKit::Label("Title", at, UiKit::Centred(0.0f, 100.0f, {600.0f, 60.0f}), "", 40,
                                     platform::TextAnchor::MiddleCenter, UiKit::kAccent, true);
    UiKit::Picture(*UiKit::Node("Coin", at, UiKit::Centred(-80.0f, 5.0f, {64.0f, 64.0f})), "coin",
                   UiKit::kAccent);
    handler.textCount = UiKit::Label("Count", at, UiKit::Centred(50.0f, 5.0f, {200.0f, 80.0f}), "", 72,
                                     platform::TextAnchor::MiddleLeft, UiKit::kAccent, true);
    handler.popupWin = win;

    GameObject* lose = Popup("PopupLose", panel, handler);
    UiKit::Label("Title", lose->transform(), UiKit::Centred(0.0f, 100.0f, {600.0f, 60.0f}),
                 "NO LUCK THIS TIME", 40, platform::TextAnchor::MiddleCenter, UiKit::kText, true);
    UiKit::Label("Text", lose->transform(), UiKit::Centred(0.0f, 10.0f, {560.0f, 90.0f}),
                 "The wheel stopped on MISS. Watch another advertisement for a new spin.", 26,
                 platform::TextAnchor::MiddleCenter, UiKit::kDimText);
    handler.popupLose = lose;
}

void Column(Transform* panel, const SpinWheelSetup& setup, RewardSpinUIHandler& handler) {
    UiKit::Label("Offer", panel, UiKit::Centred(kColumnX, 170.0f, {420.0f, 80.0f}),
                 "Every advertisement you watch gives one spin.", 26, platform::TextAnchor::MiddleCenter,
                 UiKit::kDimText);
    // Uses the same BestPrize as the segment colours, so the amount promised here is the one on
    // the gold segment.
    UiKit::Label("Best", panel, UiKit::Centred(kColumnX, 100.0f, {420.0f, 50.0f}),
                 "WIN UP TO " + std::to_string(BestPrize(setup)) + " COINS", 32,
                 platform::TextAnchor::MiddleCenter, UiKit::kAccent, true);
    handler.spinBtn =
        UiKit::PushButton("Spin", panel, UiKit::Centred(kColumnX, 0.0f, {320.0f, 100.0f}), "SPIN", kSpin, 44);
    handler.spinBtn->focusFirst = true;
    handler.spinBtn->onClick += platform::Bind(&handler, &RewardSpinUIHandler::OnClickSpin);
    UiKit::Label("MoneyCaption", panel, UiKit::Centred(kColumnX, -100.0f, {420.0f, 36.0f}), "REWARDS SO FAR",
                 22, platform::TextAnchor::MiddleCenter, UiKit::kDimText, true);
    UiKit::Picture(*UiKit::Node("Coin", panel, UiKit::Centred(kColumnX - 60.0f, -145.0f, {40.0f, 40.0f})),
                   "coin", UiKit::kAccent);
    // The money box starts at x = 242 (322 - 80), 12 units right of the coin's edge at 230. Left
    // alignment keeps that gap whatever the number's length.
    handler.moneyText =
        UiKit::Label("Money", panel, UiKit::Centred(kColumnX + 52.0f, -145.0f, {160.0f, 50.0f}), "", 36,
                     platform::TextAnchor::MiddleLeft, UiKit::kText, true);
    platform::Button* close = UiKit::PushButton(
        "Close", panel, UiKit::Centred(kColumnX, -240.0f, {220.0f, 76.0f}), "CLOSE", kQuiet, 28);
    close->cancels = true;
    close->onClick += platform::Bind(&handler, &RewardSpinUIHandler::OnCloseClick);
}

}  // namespace

RewardSpinScript* RewardWheelPanel::Build(Transform* parent, std::shared_ptr<const SpinWheelSetup> setup,
                                          const std::vector<platform::Button*>& open_buttons) {
    // Checked before anything is created, so a refused setup leaves no half-built panel behind.
    // Disabling the buttons here is needed because no handler will exist to manage them.
    if (!setup || setup->rewardsList.empty()) {
        platform::Log::Error("RewardWheelPanel: the wheel's setup has no segments; the wheel stays closed");
        for (platform::Button* button : open_buttons) button->interactable = false;
        return nullptr;
    }
    // The panel asks the advertising manager for readiness as soon as it wakes.
    AdsManagerBuilder::Ensure();
    // Lives until Build returns, so it spans both the adding of the components and the filling in
    // of their fields.
    platform::World::ConstructionScope scope(platform::World::Current());

    GameObject* root = UiKit::Fill(kName, parent);
    auto* handler = root->AddComponent<RewardSpinUIHandler>();
    auto* manager = root->AddComponent<RewardSpinScript>();
    manager->rewardSpinUIHandler = handler;
    manager->spinWheelSetup = setup;
    for (platform::Button* button : open_buttons) handler->spinWheelBtn.emplace_back(button);
    handler->formatTitle = {"JACKPOT! {0} COINS", "YOU WON {0} COINS"};
    auto* coins = root->AddComponent<platform::AudioSource>();
    coins->clip = SoundLibrary::Get(SoundLibrary::Sound::Coin);
    coins->playOnAwake = false;
    handler->soundCoins = coins;

    GameObject* panel = UiKit::Panel("Panel", root->transform(), kCard);
    // Contents go under the panel's "Card" child, while the panel as a whole is what gets shown
    // and hidden.
    Transform* card = panel->transform()->Find("Card");
    UiKit::Label("Title", card, UiKit::Centred(0.0f, 284.0f, {900.0f, 56.0f}), "REWARD WHEEL", 46,
                 platform::TextAnchor::MiddleCenter, UiKit::kAccent, true);
    // The pop-ups must come last so that they cover the wheel and the column.
    Wheel(card, *setup);
    Column(card, *setup, *handler);
    Popups(card, *handler);
    // Just the panel is switched off; the root with the handler and manager stays active, so the
    // open buttons still have a live handler behind them.
    panel->SetActive(false);
    handler->panel = panel;
    return manager;
}

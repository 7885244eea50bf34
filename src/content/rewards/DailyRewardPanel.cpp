/*
 * Builds the daily reward's widgets in code and wires them to the components that run them. Build
 * puts the handler, the manager and a sound source on one root object, then has Card and
 * DebugPanel add their widgets under it. Those two hand the handler pointers to what they made
 * (stars, texts, panels) and bind the buttons' clicks to its methods. Both panels are left
 * inactive, so building shows nothing by itself.
 */
#include "content/rewards/DailyRewardPanel.h"

#include <string>
#include <utility>

#include "content/rewards/RewardLayout.h"
#include "content/scenes/UiKit.h"
#include "content/sounds/SoundLibrary.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Bind.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "services/Qor/Plugins/DailyReward/DailyRewardScript.h"
#include "services/Qor/Plugins/DailyReward/DailyRewardText.h"
#include "services/Qor/Plugins/DailyReward/DailyRewardUIHandler.h"
#include "services/Qor/Utils/RunType.h"

using platform::GameObject;
using platform::Ref;
using platform::Transform;
using platform::Vector2;
using Qor::Plugins::DailyReward::DailyRewardScript;
using Qor::Plugins::DailyReward::DailyRewardText;
using Qor::Plugins::DailyReward::DailyRewardUIHandler;
using Qor::Plugins::DailyReward::InfoType;
using Box = UiKit::Box;

namespace {

constexpr Vector2 kCard{1000.0f, 560.0f};
constexpr Vector2 kSlot{RewardLayout::kDaySlotWidth, RewardLayout::kDaySlotHeight};
constexpr platform::Color kSlotColor{0.12f, 0.15f, 0.21f, 1.0f};
constexpr platform::Color kUnlitStar{0.24f, 0.27f, 0.34f, 1.0f};
constexpr platform::Color kClaim{0.3f, 0.68f, 0.36f, 1.0f};
constexpr platform::Color kDebug{0.35f, 0.38f, 0.45f, 1.0f};

// Day `day` of the week: its caption, an unlit star under the lit one that the handler switches,
// and the day's amount.
platform::Image* DaySlot(Transform* row, int day, int amount, float x) {
    GameObject* slot = UiKit::Node("Day" + std::to_string(day), row, UiKit::Centred(x, 0.0f, kSlot));
    UiKit::Picture(*slot, "rounded:16", kSlotColor);
    Transform* at = slot->transform();
    UiKit::Label("Caption", at, UiKit::Centred(0.0f, 56.0f, {kSlot.x, 30.0f}), "DAY " + std::to_string(day),
                 22, platform::TextAnchor::MiddleCenter, UiKit::kDimText, true);
    // One box serves both stars, so the lit one covers the unlit one exactly when it is on; it has
    // to be added second to lie on top.
    const Box star_box =
        UiKit::Centred(0.0f, RewardLayout::kStarY, {RewardLayout::kStarSize, RewardLayout::kStarSize});
    UiKit::Picture(*UiKit::Node("Unlit", at, star_box), "star", kUnlitStar);
    platform::Image* star = UiKit::Picture(*UiKit::Node("Star", at, star_box), "star", UiKit::kAccent);
    UiKit::Label("Amount", at, UiKit::Centred(0.0f, -54.0f, {kSlot.x, 30.0f}), std::to_string(amount), 24,
                 platform::TextAnchor::MiddleCenter, UiKit::kText, true);
    return star;
}

// Fills in the handler's stars, countDayMax, SubTitle, DailyCount and panel, so the handler must
// exist before this runs. Widgets are placed from the card's centre: with a height of 560 the
// edges are at +280 and -280, and the title at 228, 64 high, reaches up to 260.
void Card(GameObject& root, DailyRewardScript& manager, DailyRewardUIHandler& handler) {
    GameObject* panel = UiKit::Panel("Panel", root.transform(), kCard);
    Transform* at = panel->transform()->Find("Card");
    UiKit::Label("Title", at, UiKit::Centred(0.0f, 228.0f, {900.0f, 64.0f}), "DAILY REWARD", 48,
                 platform::TextAnchor::MiddleCenter, UiKit::kAccent, true);
    UiKit::Label("Hint", at, UiKit::Centred(0.0f, 178.0f, {900.0f, 36.0f}),
                 "Come back every day: the gift grows for seven days in a row.", 24,
                 platform::TextAnchor::MiddleCenter, UiKit::kDimText);

    // The row is centred on the card and as wide as it, so a slot's x counts from the card's
    // middle.
    Transform* row =
        UiKit::Node("Stars", at, UiKit::Centred(0.0f, RewardLayout::kDaySlotsY, {kCard.x, kSlot.y}))
            ->transform();
    const int days = DailyRewardScript::kWeek;
    // Slots count from 0 and days from 1: stars[0] is day 1. The amounts are read from the manager
    // once, here, and become fixed text.
    for (int i = 0; i < days; ++i)
        handler.stars.emplace_back(
            DaySlot(row, i + 1, manager.GetRewardCount(i + 1), RewardLayout::DaySlotX(i, days)));
    // Kept equal to the number of stars added above, so a day index below it has a star.
    handler.countDayMax = days;

    handler.SubTitle = UiKit::Label("SubTitle", at, UiKit::Centred(0.0f, -62.0f, {900.0f, 44.0f}), "", 30,
                                    platform::TextAnchor::MiddleCenter, UiKit::kText, true);
    UiKit::Picture(
        *UiKit::Node("Coin", at, UiKit::Centred(-85.0f, RewardLayout::kDailyCountY, {60.0f, 60.0f})), "coin",
        UiKit::kAccent);
    // Left-aligned, so the number grows away from the coin, and its first digit stays put however
    // long it gets.
    handler.DailyCount =
        UiKit::Label("DailyCount", at,
                     UiKit::Centred(RewardLayout::kDailyCountX, RewardLayout::kDailyCountY,
                                    {RewardLayout::kDailyCountWidth, RewardLayout::kDailyCountHeight}),
                     "", 60, platform::TextAnchor::MiddleLeft, UiKit::kAccent, true);
    platform::Button* claim =
        UiKit::PushButton("Close", at, UiKit::Centred(0.0f, -218.0f, {280.0f, 76.0f}), "CLAIM", kClaim, 32);
    // Its one way out: the keys' Enter and Esc both claim.
    claim->focusFirst = claim->cancels = true;
    claim->onClick += platform::Bind(&handler, &DailyRewardUIHandler::OnCloseClick);
    // Switched off once its children are in place; the handler keeps the pointer, as it needs one
    // to show the panel again.
    panel->SetActive(false);
    handler.panel = panel;
}

// One line of the debug panel, y units from its top edge (negative is down). The label starts
// empty, and the DailyRewardText on the same object is told by currentType which value it stands
// for.
void DebugText(Transform* at, const char* name, InfoType type, float y) {
    platform::Text* label = UiKit::Label(name, at, {{0.0f, 1.0f}, {16.0f, y}, {380.0f, 26.0f}, {0.0f, 0.5f}},
                                         "", 18, platform::TextAnchor::MiddleLeft, UiKit::kText);
    auto* text = label->gameObject()->AddComponent<DailyRewardText>();
    text->currentType = type;
    text->Run = Qor::Utils::RunType::Periodically;
}

// Lower left, out of the card's way; shown by the manager in debug builds only.
void DebugPanel(GameObject& root, DailyRewardUIHandler& handler) {
    GameObject* panel = UiKit::Node("DebugPanel", root.transform(),
                                    {{0.0f, 0.0f}, {16.0f, 16.0f}, {412.0f, 300.0f}, {0.0f, 0.0f}});
    UiKit::Picture(*panel, "rounded:12", UiKit::kCard, true);
    Transform* at = panel->transform();
    const std::pair<const char*, InfoType> texts[] = {
        {"Money", InfoType::Money},
        {"Days", InfoType::rewardDaysCount},
        {"Now", InfoType::Now},
        {"Last", InfoType::lastDailyReward},
        {"Next", InfoType::nextDailyReward},
        {"TimeToReward", InfoType::TimeToReward},
    };
    // Six rows 28 apart put the centres at -20 down to -160. The last one, 26 high, ends at -173,
    // clear of the buttons, whose tops are 72 above the bottom of the 300 high panel, at -228.
    float y = -20.0f;
    for (const auto& [name, type] : texts) {
        DebugText(at, name, type, y);
        y -= 28.0f;
    }
    struct DebugButton {
        const char* name;
        const char* caption;
        void (DailyRewardUIHandler::*operation)();
    };
    // Captions and method names do not pair up as one might expect: OPEN here calls OnClaimClick,
    // while the card's CLAIM button calls OnCloseClick.
    constexpr DebugButton buttons[] = {
        {"Open", "OPEN", &DailyRewardUIHandler::OnClaimClick},
        {"Reset", "RESET", &DailyRewardUIHandler::OnResetClick},
        {"AddDay", "+DAY", &DailyRewardUIHandler::OnAddDayClick},
        {"AddHour", "+HOUR", &DailyRewardUIHandler::OnAddHourClick},
        {"ClearPrefs", "CLEAR", &DailyRewardUIHandler::OnClearPrefs},
    };
    // Buttons are 72 wide with gaps of 6. The fifth starts at 16 + 4 * 78 = 328 and ends at 400 of
    // the panel's 412, so a sixth needs a wider panel.
    float x = 16.0f;
    for (const DebugButton& b : buttons) {
        UiKit::PushButton(b.name, at, {{0.0f, 0.0f}, {x, 16.0f}, {72.0f, 56.0f}, {0.0f, 0.0f}}, b.caption,
                          kDebug, 16)
            ->onClick += platform::Bind(&handler, b.operation);
        x += 78.0f;
    }
    panel->SetActive(false);
    handler.debugPanel = panel;
}

}  // namespace

// Returns the manager that sits on the new root, so the reference is good for as long as that
// object lives.
DailyRewardScript& DailyRewardPanel::Build(Transform* parent) {
    GameObject* root = UiKit::Fill(kName, parent);
    auto* handler = root->AddComponent<DailyRewardUIHandler>();
    auto* manager = root->AddComponent<DailyRewardScript>();
    manager->dailyRewardUIHandler = handler;
    manager->showDebugPanel = true;

    auto* fanfare = root->AddComponent<platform::AudioSource>();
    fanfare->clip = SoundLibrary::Get(SoundLibrary::Sound::RewardFanfare);
    // Without this the fanfare would sound as soon as its object wakes, instead of when it is
    // asked for.
    fanfare->playOnAwake = false;
    handler->audioSource = fanfare;

    Card(*root, *manager, *handler);
    DebugPanel(*root, *handler);
    return *manager;
}

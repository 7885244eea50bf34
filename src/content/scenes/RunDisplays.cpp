/*
 * Builds a run's displays under one canvas and wires them into GameEvents. Each helper makes a
 * node with its pictures and labels, stores the labels that change in the component that drives
 * them, switches the node off and returns the component. Build puts those pointers into the events
 * fields, through which the mission rules reach the displays afterwards. Nothing here shows a
 * display or fills in a result.
 */
#include "content/scenes/RunDisplays.h"

#include "content/scenes/UiKit.h"
#include "content/sounds/SoundLibrary.h"
#include "driving/MainController.h"
#include "missions/AchievUnlocked.h"
#include "missions/GameEvents.h"
#include "missions/GoalStrip.h"
#include "missions/GradeBanner.h"
#include "missions/MoneyIndicator.h"
#include "missions/Penalty.h"
#include "missions/Timer.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Bind.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"

using platform::GameObject;
using platform::Transform;
using platform::Vector2;

namespace {

// Measured down from the top edge and shared by the coin counter and the countdown, so they stand
// in one row. Taken about its centre, a 64-high pill here covers -24 to -88, which leaves 20 units
// before the penalty banner's top at -108 (-160 plus half of 104).
constexpr float kTopRowY = -56.0f;
constexpr platform::Color kPenaltyColor{0.55f, 0.08f, 0.06f, 0.85f};
constexpr platform::Color kGradeColor{0.06f, 0.3f, 0.16f, 0.88f};
// The goal strip: under the pause button, above the brake lever.
constexpr float kGoalY = -128.0f;

MoneyIndicator* CoinCounter(Transform* canvas) {
    GameObject* counter =
        UiKit::Node("Money", canvas, {UiKit::kTopLeft, {235.0f, kTopRowY}, {210.0f, 64.0f}});
    UiKit::Picture(*counter, "pill", UiKit::kControl);
    // Anchored to the pill's left edge at mid-height, so the coin keeps its place there if the
    // pill's width changes.
    UiKit::Picture(*UiKit::Node("Coin", counter->transform(), {{0.0f, 0.5f}, {34.0f, 0.0f}, {40.0f, 40.0f}}),
                   "coin", UiKit::kAccent);
    auto* money = counter->AddComponent<MoneyIndicator>();
    money->label =
        UiKit::Label("Value", counter->transform(), {UiKit::kCentre, {22.0f, 0.0f}, {130.0f, 56.0f}}, "0", 32,
                     platform::TextAnchor::MiddleRight, UiKit::kText, true);
    counter->SetActive(false);
    return money;
}

Timer* Countdown(Transform* canvas) {
    GameObject* plate = UiKit::Node("Timer", canvas, {UiKit::kTopMiddle, {0.0f, kTopRowY}, {200.0f, 64.0f}});
    UiKit::Picture(*plate, "pill", UiKit::kControl);
    auto* timer = plate->AddComponent<Timer>();
    timer->label = UiKit::Label("Value", plate->transform(), {UiKit::kCentre, {0.0f, 0.0f}, {190.0f, 56.0f}},
                                "", 36, platform::TextAnchor::MiddleCenter, UiKit::kText, true);
    plate->SetActive(false);
    return timer;
}

Penalty* Banner(Transform* canvas) {
    GameObject* banner =
        UiKit::Node("Penalty", canvas, {UiKit::kTopMiddle, {0.0f, -160.0f}, {440.0f, 104.0f}});
    UiKit::Picture(*banner, "rounded:18", kPenaltyColor);
    auto* penalty = banner->AddComponent<Penalty>();
    // One group over the whole banner, so a single alpha fades the plate, both labels, the minus
    // sign and the coin together.
    penalty->alpha_group = banner->AddComponent<platform::CanvasGroup>();
    penalty->type_label =
        UiKit::Label("Type", banner->transform(), {UiKit::kCentre, {0.0f, 22.0f}, {420.0f, 44.0f}}, "", 32,
                     platform::TextAnchor::MiddleCenter, UiKit::kText, true);
    // The minus sign is a fixed label that no field keeps: value_label takes the bare number, and
    // a sign written there as well would show twice.
    UiKit::Label("Minus", banner->transform(), {UiKit::kCentre, {-40.0f, -24.0f}, {30.0f, 44.0f}}, "-", 32,
                 platform::TextAnchor::MiddleRight, UiKit::kAccent, true);
    penalty->value_label =
        UiKit::Label("Value", banner->transform(), {UiKit::kCentre, {5.0f, -24.0f}, {60.0f, 44.0f}}, "", 32,
                     platform::TextAnchor::MiddleCenter, UiKit::kAccent, true);
    UiKit::Picture(
        *UiKit::Node("Coin", banner->transform(), {UiKit::kCentre, {58.0f, -24.0f}, {32.0f, 32.0f}}), "coin",
        UiKit::kAccent);
    banner->SetActive(false);
    return penalty;
}

// Over the middle of the view, where the driver looks as the train comes to rest; above the stop
// marker, so the marker stays in sight.
GradeBanner* StopGradeBanner(Transform* canvas) {
    GameObject* banner =
        UiKit::Node("GradeBanner", canvas, {UiKit::kCentre, {0.0f, 190.0f}, {560.0f, 84.0f}});
    UiKit::Picture(*banner, "rounded:18", kGradeColor);
    auto* grade = banner->AddComponent<GradeBanner>();
    grade->label = UiKit::FilledLabel("Text", banner->transform(), "", 40, platform::TextAnchor::MiddleCenter,
                                      UiKit::kText, true);
    // The source gets no clip here and does not start by itself, so showing the banner is silent
    // until a chime is chosen and played.
    grade->sound = banner->AddComponent<platform::AudioSource>();
    grade->sound->playOnAwake = false;
    using Sound = SoundLibrary::Sound;
    // Ordered from the fair grade up to the perfect one, index 0 to 3. Code that picks a chime by
    // index depends on this order, so a new grade must go in at its rank.
    grade->chimes = {SoundLibrary::Get(Sound::GradeFair), SoundLibrary::Get(Sound::GradeGood),
                     SoundLibrary::Get(Sound::GradeGreat), SoundLibrary::Get(Sound::GradePerfect)};
    banner->SetActive(false);
    return grade;
}

GoalStrip* Goal(Transform* canvas) {
    // The x of 324 is half the width of 600 plus a 24 unit margin, for a strip placed by its
    // centre. Change the width and x has to move with it.
    GameObject* strip = UiKit::Node("Goal", canvas, {UiKit::kTopLeft, {324.0f, kGoalY}, {600.0f, 44.0f}});
    UiKit::Picture(*strip, "pill", UiKit::kControl);
    auto* goal = strip->AddComponent<GoalStrip>();
    goal->label = UiKit::FilledLabel("Text", strip->transform(), "", 22);
    strip->SetActive(false);
    return goal;
}

// The pop-up holds the run; its button lets it go again.
AchievUnlocked* AchievementPopup(Transform* canvas) {
    GameObject* popup = UiKit::Panel("Achievement", canvas, {560.0f, 400.0f});
    Transform* parent = popup->transform();
    auto* achievement = popup->AddComponent<AchievUnlocked>();
    // The rows are stacked by hand inside the 400-high card, which reaches from 200 to -200. Taken
    // about their centres, the picture covers 160 to 50, the name 48 to -8, the level -10 to -46,
    // the description -48 to -108 and the button -116 to -184. A taller row needs the ones below
    // it moved.
    GameObject* picture = UiKit::Node("Picture", parent, {UiKit::kCentre, {0.0f, 105.0f}, {110.0f, 110.0f}});
    achievement->img = UiKit::Picture(*picture, "star", UiKit::kAccent);
    achievement->name_label = UiKit::Label("Name", parent, {UiKit::kCentre, {0.0f, 20.0f}, {500.0f, 56.0f}},
                                           "", 48, platform::TextAnchor::MiddleCenter, UiKit::kText, true);
    achievement->level_label =
        UiKit::Label("Level", parent, {UiKit::kCentre, {0.0f, -28.0f}, {500.0f, 36.0f}}, "", 28,
                     platform::TextAnchor::MiddleCenter, UiKit::kAccent, true);
    achievement->description_label =
        UiKit::Label("Description", parent, {UiKit::kCentre, {0.0f, -78.0f}, {500.0f, 60.0f}}, "", 24,
                     platform::TextAnchor::MiddleCenter, UiKit::kDimText);
    platform::Button* close = UiKit::PushButton(
        "Close", parent, {UiKit::kCentre, {0.0f, -150.0f}, {220.0f, 68.0f}}, "OK", UiKit::kPanelButton, 28);
    // The pop-up has a single button, so the same one takes the first focus and answers a cancel.
    close->focusFirst = close->cancels = true;
    close->onClick += platform::Bind(achievement, &AchievUnlocked::Close);
    popup->SetActive(false);
    return achievement;
}

}  // namespace

// Overwrites the display fields of events, so it belongs once to a run: a second call would leave
// the first set of nodes on the canvas with no field of events pointing at them. The five
// achievement pictures all get the same star shape.
void RunDisplays::Build(Transform* canvas, GameEvents& events) {
    events.money = CoinCounter(canvas);
    events.timer = Countdown(canvas);
    events.penalty = Banner(canvas);
    events.achiev_screen = AchievementPopup(canvas);
    events.grade_banner = StopGradeBanner(canvas);
    events.goal = Goal(canvas);
    for (auto* picture : {&events.speed_lover_spr, &events.careful_driver_spr, &events.money_maker_spr,
                          &events.on_target_spr, &events.station_collector_spr})
        *picture = UiKit::Shape("star");
}

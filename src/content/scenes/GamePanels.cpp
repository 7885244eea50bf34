/*
 * Builds the panels that lie over the driving scene and hands them to the controller, which the
 * run uses to open them. Each panel is laid out once, wired to its actions and left hidden;
 * showing one later is just switching its object on. The button actions run long after the build
 * has returned, so they hold what they need by Ref or by copy. The controller must already have
 * its events object, and the canvas its driving controls, before Build is called. The briefing
 * comes first, because the lesson marks and the pause button both reach into it.
 */
#include "content/scenes/GamePanels.h"

#include <array>
#include <string_view>
#include <vector>

#include <string>

#include "content/scenes/ButtonLook.h"
#include "content/scenes/ControllerActions.h"
#include "content/scenes/GameSceneNames.h"
#include "content/scenes/PauseAvailability.h"
#include "content/scenes/PauseWhenAway.h"
#include "content/scenes/UiKit.h"
#include "driving/MainController.h"
#include "missions/GameEvents.h"
#include "missions/LessonMark.h"
#include "missions/Tutorial.h"
#include "missions/WinSummary.h"
#include "platform/core/Bind.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "progress/StaticData.h"

using platform::GameObject;
using platform::Ref;
using platform::Transform;
using platform::Vector2;
using Box = UiKit::Box;

namespace {

// The rows of narrower buttons on the win and lose screens keep this height and change only the
// width.
constexpr Vector2 kPanelButton{240.0f, 76.0f};
constexpr int kTitle = 52;
constexpr int kBody = 30;
constexpr int kButtonText = 30;
constexpr platform::Color kWin{0.36f, 0.86f, 0.46f, 1.0f};
constexpr platform::Color kLose{0.95f, 0.36f, 0.3f, 1.0f};

// The default width suits the wide panels; the pause panel, 520 across, passes 460 so the title
// stays inside it. The label is returned for the briefing, whose title is filled in later.
platform::Text* Title(Transform* panel, float y, const std::string& text, const platform::Color& color,
                      float width = 700.0f) {
    return UiKit::Label("Title", panel, UiKit::Centred(0.0f, y, {width, 70.0f}), text, kTitle,
                        platform::TextAnchor::MiddleCenter, color, true);
}

// A panel button that runs `action` with the controller.
template <class Action>
platform::Button* Choice(const char* name, Transform* panel, float x, float y, const std::string& caption,
                         MainController& controller, Action action, Vector2 size = kPanelButton) {
    platform::Button* button =
        UiKit::PushButton(name, panel, UiKit::Centred(x, y, size), caption, UiKit::kPanelButton, kButtonText);
    ControllerActions::OnClick(*button, controller, action);
    // Returned so that the caller can mark it as the panel's first focus or as its cancel button.
    return button;
}

// Opened by the run; closing it starts the run.
void Briefing(Transform* canvas, MainController& controller) {
    GameObject* panel = UiKit::Panel("Tutorial", canvas, {800.0f, 440.0f});
    auto* briefing = panel->AddComponent<Tutorial>();
    // Title and text start empty; the Tutorial component keeps both labels.
    briefing->missionLabel = Title(panel->transform(), 150.0f, "", UiKit::kAccent);
    briefing->label = UiKit::Label("Text", panel->transform(), UiKit::Centred(0.0f, 15.0f, {720.0f, 190.0f}),
                                   "", kBody, platform::TextAnchor::MiddleCenter);
    platform::Button* close =
        UiKit::PushButton("Close", panel->transform(), UiKit::Centred(0.0f, -155.0f, kPanelButton), "START",
                          UiKit::kPanelButton, kButtonText);
    close->focusFirst = true;
    // PausePanel later adds a second handler to this same button, so the name "Close" has to stay
    // as it looks it up.
    close->onClick += platform::Bind(briefing, &Tutorial::Click);
    // PushButton keeps its caption in a child named "Label"; the briefing gets hold of it here
    // because the button's caption is its to change.
    briefing->buttonLabel = close->transform()->Find("Label")->gameObject()->GetComponent<platform::Text>();
    platform::Button* skip = UiKit::PushButton("Skip", panel->transform(),
                                               UiKit::Centred(-270.0f, -155.0f, {200.0f, kPanelButton.y}),
                                               "SKIP", UiKit::kControl, kButtonText);
    skip->onClick += [briefing = Ref<Tutorial>(briefing)] { briefing->Skip(); };
    // Hidden from the start and handed over as an object, so the briefing can switch the whole
    // button and not just its caption.
    skip->gameObject()->SetActive(false);
    briefing->skip_button = skip->gameObject();
    panel->SetActive(false);
    controller.tutor = briefing;
}

// What each of the lesson's instructions points at: nothing, the lights and the horn, the power
// lever (start, stop), the brake lever (twice), the doors, and the lever that starts the train.
const std::array<std::vector<const char*>, Tutorial::kLessonSteps> kLessonTargets = {{
    {},
    {GameSceneNames::kLightsButton, GameSceneNames::kHornButton},
    {GameSceneNames::kArcadeThrottle, GameSceneNames::kHardcoreThrottle},
    {GameSceneNames::kArcadeThrottle, GameSceneNames::kHardcoreThrottle},
    {GameSceneNames::kArcadeBrake, GameSceneNames::kHardcoreBrake},
    {GameSceneNames::kArcadeBrake, GameSceneNames::kHardcoreBrake},
    {GameSceneNames::kArcadeDoors, GameSceneNames::kHardcoreDoors},
    {GameSceneNames::kArcadeThrottle, GameSceneNames::kHardcoreThrottle},
}};

// A glowing frame per control the lesson names, on a layer over the briefing's dimmed backdrop.
void LessonMarks(Transform* canvas, Tutorial& briefing) {
    GameObject* layer = UiKit::Fill("LessonMarks", canvas);
    // The row in kLessonTargets is also the index into lesson_marks, so the order of the rows must
    // follow the order of the lesson's steps.
    for (size_t step = 0; step < kLessonTargets.size(); ++step) {
        for (const char* path : kLessonTargets[step]) {
            Transform* target = UiKit::BelowCanvas(*canvas, path);
            // A control that is not on the canvas gets no mark, and the step simply has fewer.
            // This also means that a wrong path, or building the panels before the controls, shows
            // up only as missing frames.
            if (!target) continue;
            GameObject* mark = UiKit::Node("Mark", layer->transform(), {});
            UiKit::Picture(*mark, "frame:6", UiKit::kAccent);
            mark->AddComponent<LessonMark>()->target =
                target->gameObject()->GetComponent<platform::RectTransform>();
            mark->SetActive(false);
            // Every step owns its marks, even where two steps point at the same lever. With all
            // paths found that makes 14: two for each of the seven steps after the empty first
            // one.
            briefing.lesson_marks[step].push_back(mark);
        }
    }
    // The layer is off as well as each mark in it, so a frame is seen only when both its own
    // object and the layer are switched on.
    layer->SetActive(false);
    briefing.lesson_layer = layer;
    // Clear of the buttons along the bottom, so the marks there are not under the card.
    briefing.lesson_lift = 120.0f;
}

// Opened by the passenger button (the run binds that). Either way out lets the run go on; the ride
// itself happens only if it could be paid for, otherwise the offer stays on the button.
void PassengerOffer(Transform* canvas, MainController& controller) {
    GameObject* panel = UiKit::Panel("PassengerPopup", canvas, {720.0f, 380.0f});
    Transform* parent = panel->transform();
    Title(parent, 120.0f, "Ride as a passenger", UiKit::kText);
    const std::string offer = "For " + std::to_string(MainController::kPassengerRidePrice) +
                              " coins the train drives itself to the next station while you watch.";
    platform::Text* text =
        UiKit::Label("Text", parent, UiKit::Centred(0.0f, 20.0f, {640.0f, 110.0f}), offer, kBody);
    // Both ways out share this. It puts the offer's wording back, since a refusal may have
    // replaced it, and brings the passenger button back only if no ride is under way. Text and
    // offer are captured by copy because the locals are gone by the time of a press.
    auto back_to_the_run = [text = Ref<platform::Text>(text), offer](MainController& c) {
        text->text = offer;
        c.passengerPopup->SetActive(false);
        c.passengerButton->gameObject()->SetActive(!c.isPassenger);
        c.Resume();
    };
    Choice("Start", parent, -135.0f, -120.0f, "RIDE", controller,
           [back_to_the_run, text = Ref<platform::Text>(text)](MainController& c) {
               // Too few coins: the offer says so and stays, instead of closing on nothing.
               if (StaticData::gold < MainController::kPassengerRidePrice) {
                   // Having exactly the price is enough; one coin less ends up here. The early
                   // return skips Resume too, so the popup stays open until the player cancels or
                   // can pay.
                   text->text = "The ride costs " + std::to_string(MainController::kPassengerRidePrice) +
                                " coins; you have " + std::to_string(StaticData::gold) + ".";
                   return;
               }
               // Must come before back_to_the_run, which reads isPassenger to decide whether the
               // offer returns to the screen.
               c.StartPassengerMode();
               back_to_the_run(c);
           })
        ->focusFirst = true;
    Choice("Cancel", parent, 135.0f, -120.0f, "NO, DRIVE", controller, back_to_the_run)->cancels = true;
    panel->SetActive(false);
    controller.passengerPopup = panel;
}

// Makes two things that work together: the panel, under the canvas, and the button that opens it,
// among the driving controls. The controller gets no pointer to this panel, so the two handlers
// that show and hide it carry their own Ref.
void PausePanel(Transform* canvas, Transform* driving_ui, MainController& controller) {
    GameObject* panel = UiKit::Panel("PausePanel", canvas, {520.0f, 460.0f});
    Transform* parent = panel->transform();
    Title(parent, 160.0f, "PAUSED", UiKit::kText, 460.0f);
    platform::Button* resume = Choice("Resume", parent, 0.0f, 60.0f, "RESUME", controller,
                                      [panel = Ref<GameObject>(panel)](MainController& c) {
                                          panel->SetActive(false);
                                          c.Resume();
                                      });
    // One button serves both roles: confirming straight away and backing out both resume the run.
    resume->focusFirst = resume->cancels = true;
    Choice("Restart", parent, 0.0f, -40.0f, "RESTART", controller, [](MainController& c) { c.Restart(); });
    Choice("Menu", parent, 0.0f, -140.0f, "MENU", controller, [](MainController& c) { c.Menu(); });
    panel->SetActive(false);

    platform::Button* pause = UiKit::PushButton(
        "Pause", driving_ui, {{0.0f, 1.0f}, {60.0f, -56.0f}, {76.0f, 76.0f}}, "II", UiKit::kControl, 32);
    // A key press reaches the button under another panel's backdrop: the pause panel must not stack
    // on that panel.
    ControllerActions::OnClick(*pause, controller, [panel = Ref<GameObject>(panel)](MainController& c) {
        if (PauseAvailability::HeldByPanel(c)) return;
        panel->SetActive(true);
        c.Pause();
    });
    // Attach takes the colours the button has now as its normal look, so it has to follow
    // PushButton. No click sound is handed over.
    ButtonLook::Attach(*pause, nullptr);
    auto* availability = pause->gameObject()->AddComponent<PauseAvailability>();
    availability->controller = &controller;
    availability->button = pause;
    // The run is under way from the moment START is pressed, not from the next frame.
    if (Transform* start = controller.tutor ? controller.tutor->transform()->Find("Close") : nullptr)
        start->gameObject()->GetComponent<platform::Button>()->onClick +=
            [availability = Ref<PauseAvailability>(availability)] {
                // START belongs to the briefing and the component to the pause button, so one may
                // be gone before the other; the Ref is tested before use.
                if (availability) availability->Refresh();
            };
    // On the canvas, which stays active on foot and under every panel.
    canvas->gameObject()->AddComponent<PauseWhenAway>()->pause = pause;
}

// Stars over the reward, then how each stop went.
void Stars(Transform* panel, WinSummary& summary) {
    // Needs the summary's star array only for its size and to store the pictures; every star
    // starts in the colour of a missed one.
    for (size_t i = 0; i < summary.stars.size(); ++i) {
        // Centred for three stars: i = 0, 1, 2 gives x = -92, 0, 92. At 76 wide that leaves gaps
        // of 16; a fourth would stick out to the right unless the 1.0 changed too.
        const float x = (static_cast<float>(i) - 1.0f) * 92.0f;
        summary.stars[i] = UiKit::Picture(
            *UiKit::Node("Star" + std::to_string(i + 1), panel, UiKit::Centred(x, 150.0f, {76.0f, 76.0f})),
            "star", WinSummary::kMissed);
    }
    // Starts at x = 150, 20 clear of the last star's right edge at 130.
    summary.best = UiKit::Label("NewBest", panel, UiKit::Centred(250.0f, 150.0f, {200.0f, 40.0f}),
                                "New best!", 26, platform::TextAnchor::MiddleLeft, UiKit::kAccent, true);
    summary.best->gameObject()->SetActive(false);
}

void WinScreen(Transform* canvas, MainController& controller) {
    GameObject* panel = UiKit::Panel("WinScreen", canvas, {860.0f, 600.0f});
    Transform* parent = panel->transform();
    Title(parent, 235.0f, "MISSION COMPLETE", kWin);
    auto* summary = panel->AddComponent<WinSummary>();
    Stars(parent, *summary);
    UiKit::Label("RewardCaption", parent, UiKit::Centred(-130.0f, 70.0f, {220.0f, 60.0f}), "Reward",
                 kBody + 6, platform::TextAnchor::MiddleRight, UiKit::kDimText);
    UiKit::Picture(*UiKit::Node("Coin", parent, UiKit::Centred(24.0f, 70.0f, {48.0f, 48.0f})), "coin",
                   UiKit::kAccent);
    // The reward row runs left to right without overlap: caption -240 to -20, coin 0 to 48, figure
    // 70 to 250. A wider figure has room to grow to the right.
    controller.win_reward = UiKit::Label("Reward", parent, UiKit::Centred(160.0f, 70.0f, {180.0f, 60.0f}),
                                         "0", kTitle, platform::TextAnchor::MiddleLeft, UiKit::kAccent, true);
    summary->third_star = UiKit::Label("ThirdStar", parent, UiKit::Centred(0.0f, 20.0f, {780.0f, 32.0f}), "",
                                       22, platform::TextAnchor::MiddleCenter, UiKit::kAccent);
    // The text hangs from the top of its box, which spans y = -7 down to -177; the buttons begin
    // at -197, so longer lists of stops need a taller panel.
    summary->stops = UiKit::Label("Stops", parent, UiKit::Centred(0.0f, -92.0f, {760.0f, 170.0f}), "", 24,
                                  platform::TextAnchor::UpperCenter, UiKit::kText);
    // Four in a row: the coins just won may buy an upgrade before the next run.
    const Vector2 narrow{190.0f, kPanelButton.y};
    // Buttons 190 wide stand 204 apart, which leaves 14 between them and puts the outer edges at
    // 401, inside the panel's half width of 430.
    Choice(
        "Next", parent, -306.0f, -235.0f, "NEXT", controller, [](MainController& c) { c.NextLevel(); },
        narrow)
        ->focusFirst = true;
    Choice(
        "Restart", parent, -102.0f, -235.0f, "RESTART", controller, [](MainController& c) { c.Restart(); },
        narrow);
    Choice(
        "Upgrades", parent, 102.0f, -235.0f, "UPGRADES", controller, [](MainController& c) { c.Upgrades(); },
        narrow);
    Choice(
        "Menu", parent, 306.0f, -235.0f, "MENU", controller, [](MainController& c) { c.Menu(); }, narrow);
    panel->SetActive(false);
    controller.win_screen = panel;
    // The events object is dereferenced here without a test, so it must be set on the controller
    // before the panels are built.
    controller.events->win_summary = summary;
}

void LoseScreen(Transform* canvas, MainController& controller) {
    GameObject* panel = UiKit::Panel("LoseScreen", canvas, {760.0f, 460.0f});
    Transform* parent = panel->transform();
    Title(parent, 150.0f, "MISSION FAILED", kLose);
    // The rules put the reason here when they end the run.
    controller.lose_text = UiKit::Label("Text", parent, UiKit::Centred(0.0f, 25.0f, {680.0f, 150.0f}),
                                        "The mission was not completed.", kBody);
    // Three buttons of 200 at a spacing of 220 reach 320 to either side, within the panel's 380.
    const Vector2 narrow{200.0f, kPanelButton.y};
    Choice(
        "Restart", parent, -220.0f, -140.0f, "RESTART", controller, [](MainController& c) { c.Restart(); },
        narrow)
        ->focusFirst = true;
    Choice(
        "Upgrades", parent, 0.0f, -140.0f, "UPGRADES", controller, [](MainController& c) { c.Upgrades(); },
        narrow);
    Choice(
        "Menu", parent, 220.0f, -140.0f, "MENU", controller, [](MainController& c) { c.Menu(); }, narrow);
    panel->SetActive(false);
    controller.lose_screen = panel;
}

void LoadingScreen(Transform* canvas, MainController& controller) {
    // A plain fill instead of a Panel: it has no buttons and its backdrop is fully opaque, so
    // nothing of the scene shows through while loading.
    GameObject* screen = UiKit::Fill("Loading", canvas);
    UiKit::Picture(*screen, "rect", platform::Color(0.02f, 0.03f, 0.05f, 1.0f), true);
    UiKit::Label("Text", screen->transform(), UiKit::Centred(0.0f, 0.0f, {600.0f, 80.0f}), "LOADING...",
                 kTitle, platform::TextAnchor::MiddleCenter, UiKit::kText, true);
    screen->SetActive(false);
    controller.loading_screen = screen;
}

}  // namespace

void GamePanels::Build(Transform* canvas, Transform* driving_ui, MainController& controller) {
    Briefing(canvas, controller);
    // Relies on Briefing having set controller.tutor on the line before; it is dereferenced at
    // once.
    LessonMarks(canvas, *controller.tutor);
    PassengerOffer(canvas, controller);
    // Also after Briefing: if tutor were still null, the START hook would be left out without any
    // error.
    PausePanel(canvas, driving_ui, controller);
    WinScreen(canvas, controller);
    LoseScreen(canvas, controller);
    LoadingScreen(canvas, controller);
}

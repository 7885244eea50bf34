// The driving scene as the headless build loads it: whole, wired, laid out, and tuned.
#include "content/scenes/GameScene.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "ambience/SoundController.h"
#include "content/scenes/GameSceneFixture.h"
#include "content/scenes/GameSceneNames.h"
#include "content/scenes/SaveNotice.h"
#include "content/scenes/Scenes.h"
#include "content/scenes/ShortcutHint.h"
#include "content/scenes/TunnelZones.h"
#include "driving/Horn.h"
#include "driving/MainController.h"
#include "driving/MainTrain.h"
#include "driving/Mesurer.h"
#include "driving/Minimap.h"
#include "driving/SwitchButton.h"
#include "driving/ToggleButton.h"
#include "missions/AchievUnlocked.h"
#include "missions/GameEvents.h"
#include "missions/GoalStrip.h"
#include "missions/GradeBanner.h"
#include "missions/LessonMark.h"
#include "missions/MoneyIndicator.h"
#include "missions/Penalty.h"
#include "missions/StopDistanceCue.h"
#include "missions/Timer.h"
#include "missions/Tutorial.h"
#include "network/Station.h"
#include "network/SubwayGenerator.h"
#include "network/SubwayNode.h"
#include "platform/app/Screen.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/input/DeviceInput.h"
#include "platform/input/InputState.h"
#include "platform/physics/BoxCollider.h"
#include "platform/prefs/MemoryPrefs.h"
#include "platform/prefs/Prefs.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "progress/StaticData.h"
#include "services/QorAdsManager.h"
#include "support/WorldFixture.h"

namespace {

using platform::GameObject;
namespace Names = GameSceneNames;

// --- the scene as a whole ------------------------------------------------------------------------

TEST_F(GameSceneTest, LoadsAndDrivesWithoutAnError) {
    // Load leaves the run paused on its briefing with mc set. The "without an error" half of the
    // test sits in the fixture's TearDown, which fails the test for any log line at Error level,
    // so the body only has to exercise the scene.
    Load();
    Step(5);
    CloseBriefing();
    // SetValue notifies the slider's handlers, as a drag would, and the lever stays where it is
    // put, so the train keeps pulling through the 300 frames below without being touched again.
    Find<platform::Slider>(Names::kArcadeThrottle).SetValue(1.0f);
    const platform::Vector3 start = mc->player->transform()->position();
    Step(300);
    // The distance proves that the controller's speed really moves the train object. The speed
    // check after it proves that the train is still running at the end, not that it jumped once
    // and stopped.
    EXPECT_GT(platform::Math::Distance(mc->player->transform()->position(), start), 20.0f);
    EXPECT_GT(mc->kmh(), 0.0f);
}

// A new player's first mission run: the eight instructions one tap at a time, each marking what it
// names, then the mission's briefing; the lesson is not shown again.
TEST_F(GameSceneTest, AFirstRunTeachesTheControlsBeforeTheBriefing) {
    // SetUp leaves the store without a "first time" entry, which is what makes this a first run.
    // Storing 0 there before Load would skip the lesson and open the mission's briefing at once.
    Load();
    const std::string briefing = Names::kBriefing;
    auto& title = Find<platform::Text>(briefing + "/Title");
    auto& text = Find<platform::Text>(briefing + "/Text");
    auto& close = Find<platform::Button>(Names::kBriefingClose);
    // Indexed by lesson step: marked[0] is empty because the opening instruction points at no
    // control, and marked[1] names two at once. A new or reordered instruction needs its row here
    // at the same index.
    const std::vector<std::vector<const char*>> marked = {{},
                                                          {Names::kLightsButton, Names::kHornButton},
                                                          {Names::kArcadeThrottle},
                                                          {Names::kArcadeThrottle},
                                                          {Names::kArcadeBrake},
                                                          {Names::kArcadeBrake},
                                                          {Names::kArcadeDoors},
                                                          {Names::kArcadeThrottle}};
    EXPECT_EQ(title.text, "Driving lesson");
    // Each pass checks one instruction and then taps to the next. The tap made at step 7 ends the
    // lesson, so after the loop the same title object must already read "Mission 1".
    for (size_t step = 0; step < marked.size(); ++step) {
        EXPECT_TRUE(mc->pause);
        // Read before the Step below: the tap has to change the wording at once, while the marks
        // are allowed one frame to catch up.
        EXPECT_EQ(text.text, mc->tutor->Worded(static_cast<int>(step)));
        Step();  // the marks follow their controls in the frame
        const std::vector<std::string> shown = ShownLessonMarks();
        std::vector<std::string> expected;
        // A control that is hidden on the current layout gets no mark, so it is dropped from the
        // expectation too. What remains is compared as a vector, so the marks must also come in
        // the order of the table.
        for (const char* path : marked[step])
            if (Resolve(path)->activeInHierarchy()) expected.push_back(path);
        EXPECT_EQ(shown, expected) << "step " << step << ": " << text.text;
        ASSERT_TRUE(close.Click());
    }
    EXPECT_EQ(title.text, "Mission 1");
    EXPECT_FALSE(Resolve(Names::kLessonMarks)->activeSelf());
    // The default of 1 matters: a key that was not written would read as 1 and fail, so this
    // passes only when 0 has really been stored.
    EXPECT_EQ(platform::Prefs::GetInt("first time", 1), 0) << "taught once, and stored";
    ASSERT_TRUE(close.Click());
    EXPECT_FALSE(mc->pause);

    // The store outlives the scene, so the second load finds the lesson already taught. The
    // references taken above belong to the first scene's objects, which is why the title is looked
    // up again by path.
    Load();
    EXPECT_EQ(Find<platform::Text>(briefing + "/Title").text, "Mission 1")
        << "the next run goes straight to its briefing";
}

TEST_F(GameSceneTest, ClosingTheBriefingStartsTheRun) {
    // A returning player's store.
    platform::Prefs::SetInt("gold", 0);
    // Stored before Load, because the run is set up during the load and its first frame. With the
    // lesson marked as taught, the first panel is the mission's briefing and a single tap closes
    // it.
    platform::Prefs::SetInt("first time", 0);
    Load();
    GameObject* briefing = Resolve(Names::kBriefing);
    ASSERT_TRUE(briefing->activeSelf());
    EXPECT_TRUE(mc->pause);
    // A paused run stops game time by its scale, not by stopping frames. Step still runs frames
    // here, but scaled time does not advance until the briefing is closed and the scale is back at
    // 1.
    EXPECT_EQ(platform::Time::timeScale(), 0.0f);
    EXPECT_EQ(Find<platform::Text>(std::string(Names::kBriefing) + "/Title").text, "Mission 1");

    CloseBriefing();
    EXPECT_FALSE(briefing->activeSelf());
    EXPECT_FALSE(mc->pause);
    EXPECT_EQ(platform::Time::timeScale(), 1.0f);
}

TEST_F(GameSceneTest, RunsTheChosenMissionOnTheChosenLine) {
    Load();
    // Mission 1 is the level that SetUp chose, so the run's own copy of the mission and the
    // platform it starts at are compared with the same table entry that the run was built from.
    const Mission& mission = StaticData::GetMission(1);
    EXPECT_EQ(mc->events->mission.station_finish, mission.station_finish);
    ASSERT_TRUE(mc->station_now());
    EXPECT_EQ(mc->station_now()->name, mission.station_start);
    EXPECT_GT(mc->subway->childCount(), 3);
}

TEST_F(GameSceneTest, TheAdsManagerIsMadeOnceAndOutlivesTheScene) {
    Load();
    // Kept as a bare address to compare after the reload. The pointer check catches a manager that
    // was replaced, and the count catches a second one made beside the first, which the pointer
    // alone would not show.
    QorAdsManager* first = QorAdsManager::Instance.get();
    ASSERT_NE(first, nullptr);
    ASSERT_TRUE(platform::SceneManager::LoadSceneNow(world, GameScene::kName));
    Step();
    EXPECT_EQ(QorAdsManager::Instance.get(), first);
    EXPECT_EQ(world.FindObjectsOfType<QorAdsManager>(true).size(), 1u);
}

// --- wiring --------------------------------------------------------------------------------------

struct Widget {
    // One row of the table below: where an object is, the words for the failure message, and the
    // test it must pass.
    const char* path;
    // Used for the message only. The real requirement is `holds`, so the two have to be kept in
    // step by hand.
    const char* expected;
    std::function<bool(const GameObject&)> holds;
};

// Checks that the component is present and nothing about its wiring. It is a template so that it
// can be named directly as a row's predicate; widgets that must also react use the stricter checks
// below.
template <class T>
bool Has(const GameObject& object) {
    return object.GetComponent<T>() != nullptr;
}

// A button a player can press that does something.
bool BoundButton(const GameObject& object) {
    // A button without a handler still draws and accepts clicks, so its presence proves nothing.
    // Counting the handlers tells a wired button from one that was merely placed.
    const auto* button = object.GetComponent<platform::Button>();
    return button && button->onClick.HandlerCount() > 0;
}

// The lever counterpart of BoundButton: a slider with no handler on its value would move under the
// finger while the controller heard nothing.
bool BoundSlider(const GameObject& object) {
    const auto* slider = object.GetComponent<platform::Slider>();
    return slider && slider->onValueChanged.HandlerCount() > 0;
}

// A notched lever snaps to whole numbers and its top is at least 3. The power lever has four
// notches, so setting it to 2 asks for half power, as the table of cab controls checks.
bool NotchedSlider(const GameObject& object) {
    const auto* slider = object.GetComponent<platform::Slider>();
    return BoundSlider(object) && slider->wholeNumbers && slider->maxValue >= 3.0f;
}

// A dial needs its arrow, a scale that goes beyond 1 and a non-zero sweep. The sign of the sweep
// is left free, so an arrow that turns either way passes, while a sweep of 0 would leave it
// standing at every value.
bool Dial(const GameObject& object) {
    const auto* dial = object.GetComponent<Mesurer>();
    return dial && dial->arrow && dial->max_value > 1.0f && dial->max_angle != 0.0f;
}

// For containers that have no widget of their own to look for: being a part of the interface, with
// a rectangle, is all that is asked of them.
bool Layout(const GameObject& object) {
    return object.GetComponent<platform::RectTransform>() != nullptr;
}

// Two separate events are checked: the plain Button's onClick and the ToggleButton's own OnClick.
// A door button with a handler on just one of them fails.
bool DoorButton(const GameObject& object) {
    const auto* doors = object.GetComponent<ToggleButton>();
    return BoundButton(object) && doors && doors->OnClick.HandlerCount() > 0;
}

// Like DoorButton, both events need a handler, and the lever must also have its target set.
bool Reverser(const GameObject& object) {
    const auto* lever = object.GetComponent<SwitchButton>();
    return BoundButton(object) && lever && lever->target && lever->OnClick.HandlerCount() > 0;
}

// A table of paths and predicates. An object that the run finds by name gets its row here, so a
// renamed path or a widget left off shows up under its own name.
TEST_F(GameSceneTest, EveryNamedObjectCarriesItsWidget) {
    Load();
    const std::vector<Widget> widgets{
        {Names::kController, "MainController", Has<MainController>},
        {Names::kEvents, "GameEvents", Has<GameEvents>},
        {Names::kLineRoot, "SubwayGenerator", Has<SubwayGenerator>},
        {Names::kPlayerTrain, "an object", Has<platform::Transform>},
        {Names::kCanvas, "Canvas", Has<platform::Canvas>},
        {Names::kArcade, "layout", Layout},
        {Names::kArcadeThrottle, "bound lever", BoundSlider},
        {Names::kArcadeBrake, "bound lever", BoundSlider},
        {Names::kArcadeDoors, "door button", DoorButton},
        {Names::kHardcore, "layout", Layout},
        {Names::kHardcoreThrottle, "notched lever", NotchedSlider},
        {Names::kHardcoreBrake, "notched lever", NotchedSlider},
        {Names::kHardcoreDoors, "door button", DoorButton},
        {Names::kDrivingUi, "layout", Layout},
        {Names::kReverser, "reverser", Reverser},
        {Names::kCameraButton, "bound button", BoundButton},
        {Names::kLightsButton, "bound button", BoundButton},
        {Names::kPauseButton, "bound button", BoundButton},
        {Names::kPassengerButton, "bound button", BoundButton},
        {Names::kGetOutButton, "Button", Has<platform::Button>},
        {Names::kSpeedometer, "dial", Dial},
        {Names::kAccelerometer, "dial", Dial},
        {Names::kMinimap, "Minimap", Has<Minimap>},
        {Names::kMoney, "MoneyIndicator", Has<MoneyIndicator>},
        {Names::kTimer, "Timer", Has<Timer>},
        {Names::kPenalty, "Penalty", Has<Penalty>},
        {Names::kGradeBanner, "GradeBanner", Has<GradeBanner>},
        {Names::kGoal, "GoalStrip", Has<GoalStrip>},
        {Names::kStopDistance, "StopDistanceCue", Has<StopDistanceCue>},
        {Names::kAchievement, "AchievUnlocked", Has<AchievUnlocked>},
        {Names::kAchievementClose, "bound button", BoundButton},
        {Names::kBriefing, "Tutorial", Has<Tutorial>},
        {Names::kBriefingClose, "bound button", BoundButton},
        {Names::kPassengerPopup, "layout", Layout},
        {Names::kPassengerStart, "bound button", BoundButton},
        {Names::kPassengerCancel, "bound button", BoundButton},
        {Names::kPausePanel, "layout", Layout},
        {Names::kPauseResume, "bound button", BoundButton},
        {Names::kPauseRestart, "bound button", BoundButton},
        {Names::kPauseMenu, "bound button", BoundButton},
        {Names::kWinPanel, "layout", Layout},
        {Names::kWinReward, "Text", Has<platform::Text>},
        {Names::kWinStops, "Text", Has<platform::Text>},
        {Names::kWinNext, "bound button", BoundButton},
        {Names::kWinRestart, "bound button", BoundButton},
        {Names::kWinMenu, "bound button", BoundButton},
        {Names::kLosePanel, "layout", Layout},
        {Names::kLoseText, "Text", Has<platform::Text>},
        {Names::kLoseRestart, "bound button", BoundButton},
        {Names::kLoseMenu, "bound button", BoundButton},
        {Names::kLoadingScreen, "layout", Layout},
        {Names::kCamera, "Camera", Has<platform::Camera>},
        {Names::kDrivingView, "mount", Has<platform::Transform>},
        {Names::kChaseView, "mount", Has<platform::Transform>},
        {Names::kSideView, "mount", Has<platform::Transform>},
        {Names::kBackgroundTrain, "train model's cars with its head light",
         [](const GameObject& o) {
             // At least eight meshes and one light somewhere below the object. A model with more
             // parts still passes, while an empty placeholder or a train without its head light
             // does not.
             return o.GetComponentsInChildren<platform::MeshRenderer>(true).size() >= 8 &&
                    !o.GetComponentsInChildren<platform::Light>(true).empty();
         }},
    };
    for (const Widget& widget : widgets) {
        // A missing object ends the test at once, because the predicates take a reference and
        // cannot run on null. A wrong widget is only recorded, so the remaining rows are still
        // checked.
        const GameObject* object = Resolve(widget.path);
        ASSERT_NE(object, nullptr) << widget.path;
        EXPECT_TRUE(widget.holds(*object)) << widget.path << " should carry a " << widget.expected;
    }
}

TEST_F(GameSceneTest, EveryReferenceTheRunReadsIsSet) {
    Load();
    const MainController& c = *mc;
    const GameEvents& e = *c.events;
    const SoundController& s = *c.snd_controller;
    // Each reference is reduced to a name and a flag first and judged in the loop below, so one
    // run of the test reports everything that is unset. For lists the emptiness test comes first
    // in its expression, since front() on an empty vector is undefined.
    const std::vector<std::pair<const char*, bool>> refs{
        {"player", bool(c.player)},
        {"mainTrain is player", c.mainTrain == c.player},
        {"t1", bool(c.t1)},
        {"t2", bool(c.t2)},
        {"subway", bool(c.subway)},
        {"events", bool(c.events)},
        {"generator", bool(c.generator)},
        {"tahometre", bool(c.tahometre)},
        {"speedometre", bool(c.speedometre)},
        {"revers_direction", bool(c.revers_direction)},
        {"minmap", bool(c.minmap)},
        {"win_screen", bool(c.win_screen)},
        {"lose_screen", bool(c.lose_screen)},
        {"win_reward", bool(c.win_reward)},
        {"lose_text", bool(c.lose_text)},
        {"tutor", bool(c.tutor)},
        {"doors_button", bool(c.doors_button)},
        {"doors_button_hardcore", bool(c.doors_button_hardcore)},
        {"loading_screen", bool(c.loading_screen)},
        {"getOutButton", bool(c.getOutButton)},
        {"passengerPopup", bool(c.passengerPopup)},
        {"passengerButton", bool(c.passengerButton)},
        {"fpsController", bool(c.fpsController)},
        {"cam", bool(c.cam)},
        {"some_train", bool(c.some_train)},
        {"snd_controller", bool(c.snd_controller)},
        {"brakes_snd", bool(c.brakes_snd)},
        {"train_snd", bool(c.train_snd)},
        {"arcadeControls", bool(c.arcadeControls)},
        {"hardcoreControls", bool(c.hardcoreControls)},
        {"m_MouseLook", bool(c.m_MouseLook)},
        {"URL", !c.URL.empty()},
        {"lights", !c.lights.empty() && c.lights.front()},
        {"trainUi", !c.trainUi.empty() && c.trainUi.front()},
        {"events.semaphore", bool(e.semaphore)},
        {"events.speed_limit", bool(e.speed_limit)},
        {"events.money", bool(e.money)},
        {"events.penalty", bool(e.penalty)},
        {"events.timer", bool(e.timer)},
        {"events.some_train", bool(e.some_train)},
        {"events.Tunnels", bool(e.Tunnels)},
        {"events.achiev_screen", bool(e.achiev_screen)},
        {"sounds.doors_open", bool(s.doors_open)},
        {"sounds.doors_close", bool(s.doors_close)},
        {"sounds.doors_close_announce", bool(s.doors_close_announce)},
        {"sounds.tunnel", bool(s.tunnel)},
        {"sounds.random_station", s.random_station.size() == 2 && s.random_station[0] && s.random_station[1]},
    };
    for (const auto& [name, set] : refs) EXPECT_TRUE(set) << name;

    // Mount 1 is the chosen train's cabin, filled in when the train was placed.
    ASSERT_GE(c.camera_positions.size(), 4u);
    // The loop runs over the whole list and not just the four required mounts, so an extra view
    // added without a transform fails with its index.
    for (size_t i = 0; i < c.camera_positions.size(); ++i)
        EXPECT_TRUE(c.camera_positions[i]) << "mount " << i;
    EXPECT_TRUE(c.camera_positions[0]->parent());
    EXPECT_EQ(c.cam->gameObject()->tag, "MainCamera");
    // The listener has to sit on the camera's own object, so that what is heard belongs to the
    // point the picture is taken from, whichever mount is in use.
    EXPECT_NE(c.cam->gameObject()->GetComponent<platform::AudioListener>(), nullptr);
    // A source can be referenced and still hold no clip, in which case playing it makes no sound.
    // The bare pointers taken with get() give the list one common element type.
    for (const platform::AudioSource* source : {s.doors_open.get(), s.tunnel.get(), c.train_snd.get()})
        EXPECT_TRUE(source->clip) << source->gameObject()->name;
}

// Each cab control, pressed as a player would, reaches the controller.
struct Control {
    // Names the case in the trace, so a failure tells which control it came from.
    const char* what;
    // Gets the test itself and reaches the scene through Find, which works from outside the class
    // because the fixture's helpers are public.
    std::function<void(GameSceneTest&)> press;
    // Asked straight after the press with no frame in between, so a control has to act on the
    // controller inside its own event.
    std::function<bool(const MainController&)> done;
};

TEST_F(GameSceneTest, CabControlsDriveTheController) {
    // The speeds are compared exactly. This holds because half is represented exactly in binary:
    // 0.5 on the smooth lever and notch 2 of 4 both give the same factor of 0.5.
    const std::vector<Control> controls{
        {"half power on the smooth lever",
         [](GameSceneTest& t) { t.Find<platform::Slider>(Names::kArcadeThrottle).SetValue(0.5f); },
         [](const MainController& c) { return c.target_speed == 0.5f * c.max_speed; }},
        {"full brake on the smooth lever",
         [](GameSceneTest& t) { t.Find<platform::Slider>(Names::kArcadeBrake).SetValue(1.0f); },
         [](const MainController& c) { return c.brake_speed == c.max_brake_speed; }},
        {"two of four power notches",
         [](GameSceneTest& t) { t.Find<platform::Slider>(Names::kHardcoreThrottle).SetValue(2.0f); },
         [](const MainController& c) { return c.target_speed == 0.5f * c.max_speed; }},
        {"the last brake notch",
         [](GameSceneTest& t) {
             // Takes the lever's own top instead of a fixed number, so the row stays right if the
             // number of brake notches changes.
             auto& lever = t.Find<platform::Slider>(Names::kHardcoreBrake);
             lever.SetValue(lever.maxValue);
         },
         [](const MainController& c) { return c.brake_speed == c.max_brake_speed; }},
        {"reverser while standing",
         [](GameSceneTest& t) { t.Find<platform::Button>(Names::kReverser).Click(); },
         [](const MainController& c) { return c.move_back; }},
        {"camera", [](GameSceneTest& t) { t.Find<platform::Button>(Names::kCameraButton).Click(); },
         [](const MainController& c) { return c.cam_pos_id() == 1; }},
        {"lights", [](GameSceneTest& t) { t.Find<platform::Button>(Names::kLightsButton).Click(); },
         [](const MainController& c) { return !c.lights_on() && !c.lights.front()->enabled(); }},
        {"pause", [](GameSceneTest& t) { t.Find<platform::Button>(Names::kPauseButton).Click(); },
         [](const MainController& c) { return c.pause; }},
    };
    // Each control gets a freshly loaded scene, because the checks count from the starting state:
    // view 0 becomes 1, the lights go from on to off, and the gear from forward to reverse.
    // Without the reload one press would colour the next.
    for (const Control& control : controls) {
        SCOPED_TRACE(control.what);
        // From the second pass on the store already says that the lesson was taught, so
        // CloseBriefing needs one tap there and the whole lesson's taps only in the first pass.
        Load();
        CloseBriefing();
        control.press(*this);
        EXPECT_TRUE(control.done(*mc));
    }
}

// The state words follow the run's own state, whoever changed it, also while the run is paused.
TEST_F(GameSceneTest, DoorsAndLightsButtonsSayWhetherTheyAreOn) {
    Load();
    CloseBriefing();
    const std::string doors = std::string(Names::kArcadeDoors) + "/State";
    const std::string lights = std::string(Names::kLightsButton) + "/State";
    // The words are refreshed in the frame and not by the events, so a frame must pass before they
    // are read.
    Step();
    EXPECT_EQ(Find<platform::Text>(doors).text, "SHUT");
    EXPECT_EQ(Find<platform::Text>(lights).text, "ON");
    Find<platform::Button>(Names::kLightsButton).Click();
    // Set on the controller directly, past the door button. A label that only counted its own
    // clicks would still say SHUT here, so this proves that it reads the run's state.
    mc->doorsOpen = true;
    // Pausing before the frame makes sure the labels do not depend on game time, which stands
    // still from here on.
    mc->Pause();
    Step();
    EXPECT_EQ(Find<platform::Text>(doors).text, "OPEN");
    EXPECT_EQ(Find<platform::Text>(lights).text, "OFF");

    // The reverser lights the gear it is in.
    mc->Resume();
    const std::string forward = std::string(Names::kReverser) + "/Forward";
    // A copy of the colour, not a reference, since the text changes below. The lit colour is then
    // expected on Reverse exactly, so both gears have to share one highlight.
    const platform::Color forward_lit = Find<platform::Text>(forward).color;
    // The power lever has not been touched, so the train is at rest and the gear can change. The
    // ASSERT below stops the test if it did not, as the colours would then say nothing.
    Find<platform::Button>(Names::kReverser).Click();
    Step();
    ASSERT_TRUE(mc->move_back);
    EXPECT_NE(Find<platform::Text>(forward).color, forward_lit);
    EXPECT_EQ(Find<platform::Text>(std::string(Names::kReverser) + "/Reverse").color, forward_lit);
}

// The horn's button is lit for as long as the horn sounds, held by the key or a finger.
TEST_F(GameSceneTest, TheHornButtonIsLitWhileItSounds) {
    Load();
    CloseBriefing();
    auto& face = Find<platform::Image>(Names::kHornButton);
    Step();
    // Copied by value on purpose: `face` is a reference to the live image, and a reference to its
    // colour would later be compared with itself.
    const platform::Color unlit = face.color;
    auto& input = world.Service<platform::InputState>();
    input.SetKey(platform::KeyCode::H, true);
    // Two frames leave room for the key to reach the horn and for the horn's state to reach the
    // button's face, whichever of the two runs first within a frame.
    Step(2);
    ASSERT_TRUE(Find<Horn>(Names::kHornButton).sounding());
    EXPECT_NE(face.color, unlit);
    input.SetKey(platform::KeyCode::H, false);
    Step(2);
    EXPECT_EQ(face.color, unlit);
}

// A full-brake stop from 90 km/h lasts some 16 s; the squeal is heard only in its last few.
TEST_F(GameSceneTest, BrakeSquealComesInTheLastSecondsOfAStop) {
    Load();
    CloseBriefing();
    // Starts at top speed directly, which spares the half minute of acceleration and leaves the
    // brake as the only thing being timed.
    mc->move_speed = mc->max_speed;
    Find<platform::Slider>(Names::kArcadeBrake).SetValue(1.0f);
    const float step = platform::Time::fixedDeltaTime();
    float squealing = 0.0f, elapsed = 0.0f, fastest_squeal = 0.0f;
    // One Step counts as one fixed time step of game time. The limit of 60 seconds ends the loop
    // if the train never comes to rest; a normal stop is well inside it.
    for (; mc->move_speed > 0.0f && elapsed < 60.0f; elapsed += step) {
        Step();
        if (mc->brakes_snd->isPlaying()) {
            squealing += step;
            // Keeps the highest speed at which the squeal was heard. A squeal of the right length
            // that came too early in the stop would pass the duration checks and be caught by this
            // one.
            fastest_squeal = std::max(fastest_squeal, mc->kmh());
        }
    }
    // The four bounds belong together: a stop of more than 10 s with a squeal of 1 to 4 s, heard
    // below 15 km/h only, places the sound at the end of the braking. If the brake is retuned,
    // these have to be looked at as a set.
    EXPECT_GT(elapsed, 10.0f);
    EXPECT_GT(squealing, 1.0f);
    EXPECT_LT(squealing, 4.0f);
    EXPECT_LT(fastest_squeal, 15.0f);
    // The loop ends in the frame in which the speed reaches zero; one more frame is allowed for
    // the sound to fall silent.
    Step();
    EXPECT_FALSE(mc->brakes_snd->isPlaying());
}

// Only a player who uses a keyboard sees the keys' hint, from the first key pressed, and only once.
TEST_F(GameSceneTest, TheKeysAreShownOnceToAPlayerWhoUsesAKeyboard) {
    Load();
    GameObject* hint = Resolve("GameCanvas/ShortcutHint");
    ASSERT_NE(hint, nullptr);
    // Looks the component up on each call, so each check reads the present alpha and not a value
    // kept from before.
    const auto alpha = [&] { return hint->GetComponent<platform::CanvasGroup>()->alpha; };
    CloseBriefing();
    // Waits twice the time the hint is shown for, turned into frames by dividing by the fixed
    // step. If its clock started with the run and not with the first key, it would be gone by now
    // and the checks below would fail.
    Step(static_cast<int>(2.0f * ShortcutHint::kShowFor / platform::Time::fixedDeltaTime()));
    EXPECT_TRUE(hint->activeSelf());
    EXPECT_EQ(alpha(), 0.0f) << "taps and clicks only: no keys to show";
    // The stored mark must stay at 0 until the hint has been seen, otherwise a player who picks up
    // a keyboard in a later run would get no hint at all.
    EXPECT_EQ(ShortcutHint::kShown.Get(), 0) << "not seen, so not used up";

    auto& input = world.Service<platform::InputState>();
    input.SetKey(platform::KeyCode::W, true);
    Step();
    input.SetKey(platform::KeyCode::W, false);
    EXPECT_EQ(alpha(), 1.0f);
    // With N frames in kShowFor and one frame already spent on the key press, the hint is N - 49
    // frames old at the first check and N + 51 at the second. The end of its time is thus
    // bracketed without pinning the exact frame.
    Step(static_cast<int>(ShortcutHint::kShowFor / platform::Time::fixedDeltaTime()) - 50);
    EXPECT_TRUE(hint->activeSelf());
    Step(100);
    EXPECT_FALSE(hint->activeSelf());

    // The same store is used again, so the hint finds itself already shown and is hidden right
    // after the first frame, before any key.
    Load();
    EXPECT_FALSE(Resolve("GameCanvas/ShortcutHint")->activeSelf());
}

TEST_F(GameSceneTest, PausePanelComesAndGoesWithThePause) {
    Load();
    CloseBriefing();
    GameObject* panel = Resolve(Names::kPausePanel);
    // No frame is stepped between a click and its checks: the panel and the pause flag have to
    // change together inside the click itself.
    Find<platform::Button>(Names::kPauseButton).Click();
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_TRUE(mc->pause);
    Find<platform::Button>(Names::kPauseResume).Click();
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_FALSE(mc->pause);
}

// Two thumbs: a finger holding the brake lever (or resting on the scene) leaves the other free to
// press the cab's buttons, through the same device input the window and the page feed.
TEST_F(GameSceneTest, ASecondFingerPressesButtonsWhileTheFirstHolds) {
    // The screen size, the rectangles from `centre` and the sizes given to BeginFrame must agree,
    // or the fingers would land beside the widgets they are aimed at.
    platform::Screen::SetSize(1280, 720);
    Load();
    CloseBriefing();
    Step();
    const auto centre = [this](const char* path) {
        return Find<platform::RectTransform>(path).ScreenRect(1280.0f, 720.0f).center();
    };
    platform::DeviceInput device;
    // A frame here is: report the finger events, then BeginFrame, then Step. The tests below
    // report a finger first and call this after it, so each touch is handled in a frame of its
    // own.
    const auto frame = [&] {
        device.BeginFrame(world, 1280, 720, 1280, 720);
        Step();
    };
    using Phase = platform::DeviceInput::FingerPhase;
    // Two resting places for the first finger: one on a widget that captures it, and one on the
    // open view above the controls, since y grows upwards.
    const platform::Vector2 brake = centre(Names::kArcadeBrake), scene{640.0f, 500.0f};
    // Finger 101 stays down through the whole pass while 102 and 103 come and go. It is lifted at
    // the end, so the next pass can put the same id down again.
    for (const platform::Vector2 first : {brake, scene}) {
        device.Finger(world, 101, Phase::Down, first);
        frame();
        // A move of 40 pixels makes the first finger an active drag and not just a resting touch,
        // which is the harder case for a second finger to get past.
        device.Finger(world, 101, Phase::Move, first + platform::Vector2(0.0f, 40.0f));
        frame();
        // Remembered and compared for a change, not for a fixed view, because the second pass
        // starts from whatever view the first one left.
        const int camera = mc->cam_pos_id();
        device.Finger(world, 102, Phase::Down, centre(Names::kCameraButton));
        frame();
        device.Finger(world, 102, Phase::Up, centre(Names::kCameraButton));
        frame();
        EXPECT_NE(mc->cam_pos_id(), camera) << "VIEW, the first finger at " << first.x << "," << first.y;
        device.Finger(world, 103, Phase::Down, centre(Names::kHornButton));
        frame();
        // Checked while finger 103 is still down, as the horn sounds for as long as it is held.
        // The camera button is different: it is judged after finger 102 has been lifted.
        EXPECT_TRUE(Find<Horn>(Names::kHornButton).sounding()) << "HORN held by a second finger";
        device.Finger(world, 103, Phase::Up, centre(Names::kHornButton));
        device.Finger(world, 101, Phase::Up, first);
        frame();
    }
}

// A hidden tab, a lost focus or a phone turned upright pause the run as the pause button does, in
// the cab and on foot; coming back resumes nothing, the pause panel does.
TEST_F(GameSceneTest, GoingAwayPausesAndOnlyThePanelResumes) {
    for (const bool on_foot : {false, true}) {
        Load();
        CloseBriefing();
        // On foot is reduced to what matters here: the driving interface is hidden. The pause must
        // not depend on a component below it, because that would not be running.
        if (on_foot) Resolve(Names::kDrivingUi)->SetActive(false);
        Step(10);
        const double before = platform::Time::time();
        // Leaving and coming back without a frame between them. If the return undid the pause, the
        // panel and the flag checked below would already be gone.
        world.RunApplicationPause(true);
        world.RunApplicationPause(false);
        Step(10);
        EXPECT_TRUE(Resolve(Names::kPausePanel)->activeSelf()) << on_foot;
        EXPECT_TRUE(mc->pause) << on_foot;
        // Time is compared with its value from before the absence, ten frames later. The equality
        // holds only if the run has stayed paused through the frames after the return.
        EXPECT_DOUBLE_EQ(platform::Time::time(), before) << on_foot << ": game time stood still";
        Find<platform::Button>(Names::kPauseResume).Click();
        Step();
        EXPECT_FALSE(mc->pause) << on_foot;
        EXPECT_GT(platform::Time::time(), before) << on_foot;
    }
}

// Going away under the briefing or a run's end leaves that panel alone, with nothing over it.
TEST_F(GameSceneTest, GoingAwayOverAPanelOpensNoPausePanel) {
    Load();
    world.RunApplicationPause(true);
    EXPECT_TRUE(Resolve(Names::kBriefing)->activeSelf());
    EXPECT_FALSE(Resolve(Names::kPausePanel)->activeSelf());
    // The store is a new player's, so these taps go through the lesson as well. They must still
    // end in a running game, which they would not if going away had added a second pause of its
    // own.
    CloseBriefing();
    EXPECT_FALSE(mc->pause) << "the briefing still starts the run";
}

// A run's panel holds the keys: neither Esc, P nor the pause button opens the pause panel over it.
TEST_F(GameSceneTest, NoPanelStacksOnAnother) {
    struct Case {
        const char* what;
        const char* panel;
        // Brings up the panel under test. It is null for the briefing, which Load leaves open by
        // itself.
        std::function<void(MainController&)> open;
    };
    const Case cases[] = {
        {"briefing", Names::kBriefing, nullptr},
        {"win", Names::kWinPanel, [](MainController& c) { c.Win(); }},
        {"loss", Names::kLosePanel, [](MainController& c) { c.Lose(); }},
    };
    for (const Case& c : cases) {
        Load();
        // The briefing must be out of the way before a win or a loss is called, otherwise it would
        // be the panel that holds the keys. An empty std::function tests as false, so the briefing
        // case skips this part.
        if (c.open) {
            CloseBriefing();
            c.open(*mc);
        }
        auto& input = world.Service<platform::InputState>();
        // Down for one frame and up for one frame, so that each key counts as a separate new
        // press.
        for (platform::KeyCode key : {platform::KeyCode::Escape, platform::KeyCode::P}) {
            input.SetKey(key, true);
            Step();
            input.SetKey(key, false);
            Step();
        }
        // Click calls the button directly, without looking at what lies over it on the screen. The
        // refusal therefore has to come from the run's state and not from the open panel covering
        // the button.
        Find<platform::Button>(Names::kPauseButton).Click();
        EXPECT_FALSE(Resolve(Names::kPausePanel)->activeSelf()) << c.what;
        EXPECT_TRUE(Resolve(c.panel)->activeSelf()) << c.what;
        EXPECT_TRUE(mc->pause) << c.what;
    }
}

TEST_F(GameSceneTest, TheGoalStripSaysWhatTheMissionAsksFor) {
    // Overrides the level 1 that SetUp chose, and has to come before Load, because the strip is
    // filled from the mission that the run starts with.
    StaticData::CurrentLevel = 7;
    Load();
    const GameObject* strip = Resolve(Names::kGoal);
    ASSERT_TRUE(strip->activeSelf());
    EXPECT_EQ(Find<platform::Text>(std::string(Names::kGoal) + "/Text").text,
              "To Mezhdunarodnaya  \u00b7  no stops needed  \u00b7  reach 50 km/h");
}

TEST_F(GameSceneTest, AFreeRideHasNoGoalStrip) {
    // Level 0 is the free ride: there is no mission goal to state, so the whole strip is hidden
    // and not merely emptied.
    StaticData::CurrentLevel = 0;
    Load();
    EXPECT_FALSE(Resolve(Names::kGoal)->activeSelf());
}

// On mission 1 at full power, the cue calls for the brake early enough for a full brake to stop the
// train short of the sign, and counts the metres down over the last 150.
TEST_F(GameSceneTest, TheDistanceCueCallsTheBrakeInTimeAndCountsDown) {
    Load();
    CloseBriefing();
    GameObject* plate = Resolve(Names::kStopDistancePlate);
    // A reference to the live text, so each read below gives the words of the current frame.
    const platform::Text& text = Find<platform::Text>(std::string(Names::kStopDistancePlate) + "/Value");
    Find<platform::Slider>(Names::kArcadeThrottle).SetValue(1.0f);
    // Out of the starting platform first.
    for (int i = 0; i < 6000 && mc->station_now(); ++i) Step();
    // Waits for the first call after the starting platform has been left. The count bounds the
    // wait, and the ASSERT after it turns a cue that never came into a clear message.
    for (int i = 0; i < 6000 && !plate->activeSelf(); ++i) Step();
    ASSERT_TRUE(plate->activeSelf()) << "no call before the next stop";
    // rfind with position 0 can match only at the very start, so this reads as "begins with
    // BRAKE".
    EXPECT_EQ(text.text.rfind("BRAKE", 0), 0u) << text.text;

    // The power is taken off before the brake goes on, in the very frame of the call, so this
    // measures whether the cue leaves enough room and not how quickly a player reacts.
    Find<platform::Slider>(Names::kArcadeThrottle).SetValue(0.0f);
    Find<platform::Slider>(Names::kArcadeBrake).SetValue(1.0f);
    bool counted = false;
    for (int i = 0; i < 3000 && mc->move_speed > 0.0f; ++i) {
        Step();
        // Latches: one frame with the plate up and no BRAKE on it is enough to show that the
        // countdown ran, even if the plate changes again before the train stands.
        counted |= plate->activeSelf() && text.text.find("BRAKE") == std::string::npos;
    }
    EXPECT_TRUE(counted) << "the last 150 m were not counted down";
    EXPECT_LT(mc->move_speed, 0.1f);
    // Two sides of a good stop: the sign has not been passed beyond its limit, and the train is
    // inside the station and not short of it.
    EXPECT_FALSE(mc->events->sign_skiped_this_station) << "the call came too late to stop";
    EXPECT_TRUE(mc->station_now()) << "stopped outside the station";
}

// Creeping through the stop at 12 km/h without braking: the plate is green only while a full brake
// would still bring the train to rest inside the tolerance, never at "9.0 m past" with the train
// still running on.
TEST_F(GameSceneTest, TheDistanceCueIsGreenOnlyWhileAStopThereWouldCount) {
    Load();
    CloseBriefing();
    const platform::Text& text = Find<platform::Text>(std::string(Names::kStopDistancePlate) + "/Value");
    GameObject* plate = Resolve(Names::kStopDistancePlate);
    Find<platform::Slider>(Names::kArcadeThrottle).SetValue(1.0f);
    // The run begins inside a station, so it has to leave that one before "in a station" can mean
    // the next stop.
    for (int i = 0; i < 6000 && mc->station_now(); ++i) Step();
    for (int i = 0; i < 6000 && !mc->station_now(); ++i) Step();
    ASSERT_TRUE(mc->station_now()) << "never reached the next station";
    // One unit of move_speed is 1.5 km/h, so 8 is 12 km/h, just as 60 is 90.
    mc->move_speed = 8.0f;  // 12 km/h
    // The lever sets a share of the top speed, so 8 / max_speed holds the train at the speed just
    // given to it. With a top speed of 60 that is about 0.13. Left at full power, the train would
    // speed up again.
    Find<platform::Slider>(Names::kArcadeThrottle).SetValue(8.0f / mc->max_speed);
    int green = 0;
    for (int i = 0; i < 6000 && !mc->pause; ++i) {
        Step();
        // Only the frames in which the plate is shown in its green colour are judged; the rest of
        // the approach has no say in this test.
        if (!plate->activeSelf() || text.color != StopDistanceCue::kInside) continue;
        ++green;
        const platform::Transform& train = *mc->player->transform();
        const platform::Vector3 sign = mc->station_now()->GetStopSign(!mc->revers)->transform()->position();
        const float distance = platform::Math::Distance(train.position(), sign);
        // Distance alone has no sign, so the sign's place in the train's own space decides it:
        // positive while it lies ahead, negative once it is behind.
        const float ahead = train.InverseTransformPoint(sign).z >= 0.0f ? distance : -distance;
        // Where a full brake begun now would leave the train, in metres beyond the sign. Needing 6
        // m with the sign 5 m ahead gives 1 m past; needing 6 m with the sign already 2 m behind
        // gives 8 m past. Stopping short gives a negative number.
        const float past_at_rest = StopDistanceCue::BrakingDistance(*mc, 1.0f) - ahead;
        EXPECT_LT(past_at_rest, mc->station_now()->stop_distance_offset)
            << text.text << " at " << mc->kmh() << " km/h";
    }
    // Without this a plate that never turned green would pass, because the check inside the loop
    // would not have run even once.
    EXPECT_GT(green, 0) << "never green, even where a full brake stops in time";
}

// Overrun by some 20 m and backed up in reverse gear: the plate counts the metres back to the sign and
// turns green once a stop there would count again.
TEST_F(GameSceneTest, TheDistanceCueGuidesTheTrainBackInReverse) {
    platform::Prefs::SetInt("first time", 0);
    // Enough for the overrun's fine.
    platform::Prefs::SetInt("gold", 500);
    // A free ride, so that the overrun and the backing up are not mixed with a mission's goal.
    StaticData::CurrentLevel = 0;
    Load();
    const platform::Text& text = Find<platform::Text>(std::string(Names::kStopDistancePlate) + "/Value");
    GameObject* plate = Resolve(Names::kStopDistancePlate);
    // Metres the train stands beyond the sign, or 0 while the sign is still ahead. It reads the
    // current station, so callers must make sure that there is one first.
    auto past_sign = [this] {
        const platform::Transform& train = *mc->player->transform();
        const platform::Vector3 sign = mc->station_now()->GetStopSign(!mc->revers)->transform()->position();
        return train.InverseTransformPoint(sign).z < 0.0f ? platform::Math::Distance(train.position(), sign)
                                                          : 0.0f;
    };
    Find<platform::Slider>(Names::kArcadeThrottle).SetValue(0.3f);
    // The station is tested first because past_sign needs it. Braking begins at 12 m past the
    // sign, and the braking distance carries the train on to some 20 m.
    for (int i = 0; i < 6000 && !(mc->station_now() && past_sign() > 12.0f); ++i) Step();
    ASSERT_TRUE(mc->station_now());
    Find<platform::Slider>(Names::kArcadeThrottle).SetValue(0.0f);
    Find<platform::Slider>(Names::kArcadeBrake).SetValue(1.0f);
    for (int i = 0; i < 3000 && mc->move_speed > 0.0f; ++i) Step();
    // The rest of the test makes sense only from outside the tolerance. A retuned brake or speed
    // that left the train within it should stop the test here and not fail later for an unclear
    // reason.
    ASSERT_GT(past_sign(), mc->station_now()->stop_distance_offset) << "not overrun";
    EXPECT_FALSE(plate->activeSelf()) << "gone once past the tolerance, going forward";

    // The train is at rest, the state in which the gear can be changed. The brake is then released
    // before the power goes on, so that the train can move off backwards.
    Find<platform::Button>(Names::kReverser).Click();
    ASSERT_TRUE(mc->move_back);
    Find<platform::Slider>(Names::kArcadeBrake).SetValue(0.0f);
    Find<platform::Slider>(Names::kArcadeThrottle).SetValue(0.3f);
    bool counted_back = false, green = false;
    // Ends at the first green frame, since the train is still rolling and would soon leave the
    // tolerance on the other side. Leaving the station ends it as well.
    for (int i = 0; i < 6000 && !green && mc->station_now(); ++i) {
        Step();
        counted_back |= plate->activeSelf() && text.text.find("past") != std::string::npos;
        green = plate->activeSelf() && text.color == StopDistanceCue::kInside;
    }
    EXPECT_TRUE(counted_back) << "no metres shown while backing up";
    EXPECT_TRUE(green) << "never green on the way back";
}

TEST_F(GameSceneTest, TheHardcoreLayoutHasNoDistanceCue) {
    // Layout 2 is the hardcore one. It is stored before Load, like the level, so that the scene
    // comes up with it.
    StaticData::contols.Set(2);
    Load();
    CloseBriefing();
    Find<platform::Slider>(Names::kHardcoreThrottle).SetValue(4.0f);
    for (int i = 0; i < 3000 && !mc->station_now(); ++i) Step();
    Step(200);
    // Asks whether the cue is visible in effect: hiding its container is enough, even if the
    // object's own flag stays on.
    EXPECT_FALSE(Resolve(Names::kStopDistance)->activeInHierarchy());
}

// --- tuning of the base train ---------------------------------------------------------------------

// Runs the speed model alone, step by step, on the scene's own controller.
class SpeedModel {
public:
    // Takes a controller that has already been loaded and set up by the scene, and changes it in
    // place. The frames of the world are not run, so the train does not travel and no station or
    // signal can disturb what is measured.
    explicit SpeedModel(MainController& c) : c_(c) {}

    // Seconds until `done`, or a negative number if it never came within `limit` seconds.
    float SecondsUntil(const std::function<bool(const MainController&)>& done, float limit = 120.0f) {
        const float step = platform::Time::fixedDeltaTime();
        // One call of the speed calculation stands for one fixed step, so the simulated time is
        // the number of calls times that step. The condition is tested before each call, so a
        // state that already holds gives 0.
        for (float t = 0.0f; t < limit; t += step) {
            if (done(c_)) return t;
            c_.CalkulateSpeed();
        }
        // Negative, so that a goal never reached falls below the lower bound of any timed case and
        // fails there without a check of its own.
        return -1.0f;
    }
    void Run(float seconds) {
        // A condition that is never true leaves the time limit as the way out, which turns the
        // search into a plain run. The returned -1 carries no news here and is dropped.
        SecondsUntil([](const MainController&) { return false; }, seconds);
    }

private:
    MainController& c_;
};

// One measurement: the starting state, the function that measures from it, and the range its
// result must lie in. A new case needs only a new row in the table below.
struct TuningCase {
    const char* what;
    // In the controller's own unit, of which one is 1.5 km/h: 20 starts the train at 30 km/h and
    // 60 at 90.
    float move_speed;
    float throttle;  // 0..1 on the arcade lever
    float brake;     // 0..1 on the arcade lever
    bool reverse;
    // What is measured, from the state above.
    std::function<float(SpeedModel&, MainController&)> measure;
    // Both bounds are included, and their unit is that of the measure: seconds, km/h lost, or
    // km/h.
    float min;
    float max;
};

float TimeTo90(SpeedModel& model, MainController&) {
    return model.SecondsUntil([](const MainController& c) { return c.kmh() >= 90.0f; });
}

// Positive when the train slows down, so the range in the table reads as a loss. A train that sped
// up while coasting would give a negative number and fail.
float LossIn10s(SpeedModel& model, MainController& c) {
    const float before = c.kmh();
    model.Run(10.0f);
    return before - c.kmh();
}

float TimeToStand(SpeedModel& model, MainController&) {
    // Compared with exactly zero on purpose: a brake that only crept towards zero without reaching
    // it would run into the time limit and fail.
    return model.SecondsUntil([](const MainController& c) { return c.move_speed == 0.0f; });
}

// Speeds are negative in reverse, so the sign is turned round to let the table give the top speed
// as a plain 29 to 31 km/h.
float ReverseKmhAfter60s(SpeedModel& model, MainController& c) {
    model.Run(60.0f);
    return -c.kmh();
}

// Reached when the speed is at or below -20, because reversing faster means a smaller number.
float ReverseTimeTo20(SpeedModel& model, MainController&) {
    return model.SecondsUntil([](const MainController& c) { return c.kmh() <= -20.0f; });
}

class GameSceneTuning : public GameSceneTest, public ::testing::WithParamInterface<TuningCase> {};

TEST_P(GameSceneTuning, BaseTrainFeelsRight) {
    const TuningCase& tc = GetParam();
    Load();
    CloseBriefing();
    // The speed is cleared first so that the gear can be changed at a standstill. The starting
    // speed of the case is written after the levers, as the last step, so that nothing done in
    // between can alter it.
    mc->move_speed = 0.0f;
    if (tc.reverse) Find<platform::Button>(Names::kReverser).Click();
    // A gear that did not change would have the model measure the wrong direction, so the test
    // stops here and reports no misleading number.
    ASSERT_EQ(mc->move_back, tc.reverse);
    Find<platform::Slider>(Names::kArcadeThrottle).SetValue(tc.throttle);
    Find<platform::Slider>(Names::kArcadeBrake).SetValue(tc.brake);
    mc->move_speed = tc.move_speed;
    SpeedModel model(*mc);
    const float measured = tc.measure(model, *mc);
    EXPECT_GE(measured, tc.min) << tc.what;
    EXPECT_LE(measured, tc.max) << tc.what;
}

INSTANTIATE_TEST_SUITE_P(
    Table, GameSceneTuning,
    ::testing::Values(
        TuningCase{"full power 0 -> 90 km/h, seconds", 0.0f, 1.0f, 0.0f, false, TimeTo90, 25.0f, 35.0f},
        TuningCase{"coasting at 90 km/h, km/h lost in 10 s", 60.0f, 0.0f, 0.0f, false, LossIn10s, 1.5f, 6.0f},
        TuningCase{"coasting at 30 km/h, km/h lost in 10 s", 20.0f, 0.0f, 0.0f, false, LossIn10s, 1.0f, 5.0f},
        TuningCase{"full brake 90 -> 0 km/h, seconds", 60.0f, 0.0f, 1.0f, false, TimeToStand, 15.0f, 25.0f},
        TuningCase{"reverse at full power, top km/h", 0.0f, 1.0f, 0.0f, true, ReverseKmhAfter60s, 29.0f,
                   31.0f},
        TuningCase{"reverse 0 -> 20 km/h, seconds", 0.0f, 1.0f, 0.0f, true, ReverseTimeTo20, 10.0f, 30.0f}));

// --- layout ---------------------------------------------------------------------------------------

struct ScreenShape {
    int width;
    int height;
};

class GameSceneLayout : public GameSceneTest, public ::testing::WithParamInterface<ScreenShape> {
protected:
    // The screen size is shared by the whole test program, so it is put back for the tests that
    // follow. The base TearDown still has to be called, as it checks the log for errors.
    void TearDown() override {
        platform::Screen::SetSize(1280, 720);
        GameSceneTest::TearDown();
    }

    // The widget's rectangle in pixels for the window of the present case, with y growing upwards
    // from the bottom edge.
    platform::Rect OnScreen(const char* path) {
        return Find<platform::RectTransform>(path).ScreenRect(static_cast<float>(GetParam().width),
                                                              static_cast<float>(GetParam().height));
    }
};

TEST_P(GameSceneLayout, ControlsKeepTheirPlacesOnScreen) {
    const ScreenShape screen = GetParam();
    platform::Screen::SetSize(screen.width, screen.height);
    Load();
    const float w = static_cast<float>(screen.width), h = static_cast<float>(screen.height);
    // Touching an edge is allowed, crossing it is not. There is no slack here, unlike in the
    // overlap sweep further down.
    auto inside = [&](const platform::Rect& r) {
        return r.x >= 0.0f && r.y >= 0.0f && r.x + r.width <= w && r.y + r.height <= h;
    };
    for (const char* path :
         {Names::kArcadeThrottle, Names::kArcadeBrake, Names::kArcadeDoors, Names::kReverser,
          Names::kCameraButton, Names::kLightsButton, Names::kPauseButton, Names::kSpeedometer,
          Names::kAccelerometer, Names::kMinimap, Names::kBriefingClose})
        EXPECT_TRUE(inside(OnScreen(path))) << path;

    // The levers belong to the thumbs: power in the right quarter and the brake in the left. In a
    // window 1280 wide that means a centre beyond 960 and one before 320.
    EXPECT_GT(OnScreen(Names::kArcadeThrottle).center().x, 0.75f * w);
    EXPECT_LT(OnScreen(Names::kArcadeBrake).center().x, 0.25f * w);
    EXPECT_GT(OnScreen(Names::kMinimap).x, OnScreen(Names::kArcadeThrottle).x);
    for (const char* dial : {Names::kSpeedometer, Names::kAccelerometer}) {
        // The dials may lie off the middle by up to 15 % of the width: at 1280 by 720, between 448
        // and 832 across and below 216 in height.
        EXPECT_NEAR(OnScreen(dial).center().x, 0.5f * w, 0.15f * w) << dial;
        EXPECT_LT(OnScreen(dial).center().y, 0.3f * h) << dial;
    }
    // One row: every button of it at one height, none overlapping the next.
    const char* row[] = {Names::kReverser,      Names::kArcadeDoors,  Names::kSpeedometer,
                         Names::kAccelerometer, Names::kCameraButton, Names::kLightsButton};
    // The row is listed from left to right and each entry is compared with the one before it.
    // Since each must end before the next begins, neighbours are enough to prove that no two of
    // the row overlap sideways.
    for (size_t i = 1; i < std::size(row); ++i)
        EXPECT_LE(OnScreen(row[i - 1]).max().x, OnScreen(row[i]).x) << row[i - 1] << " | " << row[i];
    EXPECT_FLOAT_EQ(OnScreen(Names::kReverser).center().y, OnScreen(Names::kLightsButton).center().y);
    // The briefing's button sits on its card, in the middle of the screen.
    EXPECT_NEAR(OnScreen(Names::kBriefingClose).center().x, 0.5f * w, 1.0f);
}

INSTANTIATE_TEST_SUITE_P(Screens, GameSceneLayout,
                         ::testing::Values(ScreenShape{1280, 720}, ScreenShape{2400, 1080},
                                           ScreenShape{1024, 768}, ScreenShape{800, 480}));

// --- the interface fits every window ----------------------------------------------------------------

struct HudCase {
    int width;
    int height;
    int controls;  // the stored layout choice: 1 arcade, 2 hardcore
};

// GoogleTest finds this by the type's namespace and uses it to print the parameter. Without it a
// failing case would be shown as raw bytes.
void PrintTo(const HudCase& c, std::ostream* os) {
    *os << c.width << "x" << c.height << (c.controls == 1 ? " arcade" : " hardcore");
}

// The shared ground for the tests that sweep over window sizes: it collects the widgets of the run
// and the areas they draw on. Derived classes bring their own list of windows and inherit the
// reset of the screen size.
class HudSweep : public GameSceneTest, public ::testing::WithParamInterface<HudCase> {
protected:
    void TearDown() override {
        platform::Screen::SetSize(1280, 720);
        GameSceneTest::TearDown();
    }

    // What one widget draws: a rectangle per graphic, so a label hanging beside its widget is judged
    // where it is, not by the box round both.
    struct Drawn {
        std::string path;
        std::vector<platform::Rect> rects;
    };

    // Anchors spread over a share of the parent: a container or an area, not a widget of its own size.
    static bool Stretched(const platform::RectTransform& rect) { return rect.anchorMin != rect.anchorMax; }

    // A widget with all it can show, such as the plate a display lights only when it has something to say.
    static void ShowAll(GameObject& object) {
        // Goes down through the whole subtree. A plate that is hidden now but appears later has to
        // have its place free as well, so it is counted as if it were shown.
        object.SetActive(true);
        for (platform::Transform* child : object.transform()->children()) ShowAll(*child->gameObject());
    }

    // Everything the run may show over the driving view, shown at once: the canvas's own widgets and
    // those of the shown containers, whoever built them. Panels, touch areas and the first run's key
    // hint (spread over the screen, drawn over the run) are left out, as is what is hidden with its
    // container (the layout not in use, the buttons of the driver on foot).
    std::vector<GameObject*> Widgets(GameObject& parent) const {
        std::vector<GameObject*> widgets;
        for (platform::Transform* child : parent.transform()->children()) {
            GameObject* object = child->gameObject();
            const auto* rect = object->GetComponent<platform::RectTransform>();
            // An object without a rectangle takes no part in the layout and is passed over
            // together with its children.
            if (!rect) continue;
            if (Stretched(*rect)) {
                // Containers draw nothing of their own; panels and overlays do.
                const bool overlay = object->GetComponent<platform::Image>() != nullptr;
                // A stretched object is either looked into or left out: without an image and
                // switched on it is a container and its children are collected; with an image it
                // is a panel or overlay and is skipped, as is a hidden container.
                if (!overlay && object->activeSelf())
                    for (GameObject* widget : Widgets(*object)) widgets.push_back(widget);
                continue;
            }
            // This changes the scene although the method is const, which covers only the fixture.
            // After a call the widgets stay switched on, so state that depends on their being
            // hidden must be checked before it.
            ShowAll(*object);
            widgets.push_back(object);
        }
        return widgets;
    }

    // The screen area of every visible graphic the widget draws; a lever at both ends of its travel.
    Drawn Extent(GameObject& widget) const {
        const float w = static_cast<float>(GetParam().width), h = static_cast<float>(GetParam().height);
        Drawn drawn{widget.Path(), {}};
        auto add = [&] {
            // Graphics that are disabled or fully transparent are passed over: they cover nothing
            // that a player could see, such as a clear area that only takes touches.
            for (const platform::Graphic* graphic : widget.GetComponentsInChildren<platform::Graphic>())
                if (graphic->enabled() && graphic->color.a > 0.0f)
                    drawn.rects.push_back(graphic->rectTransform()->ScreenRect(w, h));
        };
        if (auto* lever = widget.GetComponent<platform::Slider>()) {
            const float was = lever->value();
            // The handle is measured at both ends of its travel, since a lever that is clear of
            // its neighbours at rest may still run into one at full throw.
            for (float end : {lever->minValue, lever->maxValue}) {
                // Moved without notifying, otherwise measuring the lever would drive the train.
                // The old value goes back the same way afterwards.
                lever->SetValueWithoutNotify(end);
                add();
            }
            lever->SetValueWithoutNotify(was);
        } else {
            add();
        }
        return drawn;
    }
};

// Left and bottom, then right and top, in pixels, for the failure messages.
std::string Describe(const platform::Rect& r) {
    return std::to_string(r.x) + "," + std::to_string(r.y) + " .. " + std::to_string(r.max().x) + "," +
           std::to_string(r.max().y);
}

TEST_P(HudSweep, NoWidgetOverlapsAnotherOrLeavesTheWindow) {
    const HudCase c = GetParam();
    // The window size and the layout are both set before Load, so the scene is built for them from
    // its first frame.
    platform::Screen::SetSize(c.width, c.height);
    StaticData::contols.Set(c.controls);
    Load();
    CloseBriefing();
    Step();
    std::vector<Drawn> widgets;
    for (GameObject* widget : Widgets(*Resolve(Names::kCanvas))) widgets.push_back(Extent(*widget));
    // Guards the sweep itself: if the walk over the canvas found next to nothing, the loops below
    // would pass without having compared anything.
    ASSERT_GE(widgets.size(), 15u);
    const float w = static_cast<float>(c.width), h = static_cast<float>(c.height);
    // Half a pixel of tolerance, so that edges which meet exactly, or differ by rounding after
    // scaling, do not count as a collision.
    constexpr float kSlack = 0.5f;
    for (size_t i = 0; i < widgets.size(); ++i) {
        for (const platform::Rect& a : widgets[i].rects)
            EXPECT_TRUE(a.x >= -kSlack && a.y >= -kSlack && a.max().x <= w + kSlack &&
                        a.max().y <= h + kSlack)
                << widgets[i].path << " leaves the window: " << Describe(a);
        // Starting at i + 1 compares each pair once and leaves out a widget with itself: the parts
        // of one widget, such as a label on its plate, may lie over each other.
        for (size_t j = i + 1; j < widgets.size(); ++j)
            for (const platform::Rect& a : widgets[i].rects)
                for (const platform::Rect& b : widgets[j].rects) {
                    // Two rectangles are apart if one lies wholly to one side of the other on at
                    // least one axis. With the slack, one ending at 100 is apart from one starting
                    // at 99.6 (100 <= 100.1) but not from one starting at 99 (100 > 99.5).
                    const bool apart = a.max().x <= b.x + kSlack || b.max().x <= a.x + kSlack ||
                                       a.max().y <= b.y + kSlack || b.max().y <= a.y + kSlack;
                    EXPECT_TRUE(apart) << widgets[i].path << " overlaps " << widgets[j].path << ": "
                                       << Describe(a) << " and " << Describe(b);
                }
    }
}

// With saving failing the notice takes a band of its own along the top, over the panels' layer: the
// whole interface of the run moves below it, and no panel reaches under it.
class NoticeSweep : public HudSweep {
protected:
    platform::Rect Band() const {
        // The notice is found in the world and not under the run's canvas, so the widget walk does
        // not collect it, and it has to be compared separately.
        const GameObject* layer = world.Find(SaveNotice::kName);
        return layer->transform()
            ->Find("Band")
            ->gameObject()
            ->GetComponent<platform::RectTransform>()
            ->ScreenRect(static_cast<float>(GetParam().width), static_cast<float>(GetParam().height));
    }
    // The same rule and slack as in the overlap sweep, so that a widget is not judged by two
    // measures.
    static bool Apart(const platform::Rect& a, const platform::Rect& b) {
        constexpr float kSlack = 0.5f;
        return a.max().x <= b.x + kSlack || b.max().x <= a.x + kSlack || a.max().y <= b.y + kSlack ||
               b.max().y <= a.y + kSlack;
    }
};

TEST_P(NoticeSweep, TheNoticeHasItsOwnPlaceInTheWindowAndCoversNothing) {
    const HudCase c = GetParam();
    platform::Screen::SetSize(c.width, c.height);
    // The store is replaced before Load and given a reason why it cannot save. That reason is what
    // brings the notice up, while the memory store keeps the game itself working.
    platform::Prefs::SetStore(std::make_unique<platform::MemoryPrefs>(),
                              "another copy of the game is using /d");
    Load();
    CloseBriefing();
    Step(2);
    const platform::Rect band = Band();
    const float w = static_cast<float>(c.width), h = static_cast<float>(c.height);
    // With y growing upwards, the band is at the top when its upper edge meets the height of the
    // window. That edge gets half a pixel of tolerance; the other sides must lie inside exactly.
    EXPECT_TRUE(band.x >= 0.0f && band.max().x <= w && band.y >= 0.0f && std::abs(band.max().y - h) < 0.5f)
        << "the band leaves the window or the top edge: " << Describe(band);
    // A band squeezed to nothing would cover nothing and pass the checks below, so it has to have
    // a real height first.
    EXPECT_GT(band.height, 20.0f);
    for (GameObject* widget : Widgets(*Resolve(Names::kCanvas)))
        for (const platform::Rect& r : Extent(*widget).rects)
            EXPECT_TRUE(Apart(r, band)) << widget->Path() << " is under the notice: " << Describe(r);

    // The order matters: the pause panel can be closed again and the run goes on, while a win ends
    // the run and has to come last.
    for (const char* panel : {Names::kPausePanel, Names::kWinPanel}) {
        // Compares addresses, not text, which works because the list above is made from the same
        // constants.
        if (panel == Names::kWinPanel)
            mc->Win();
        else
            Find<platform::Button>(Names::kPauseButton).Click();
        Step(2);
        const auto& card =
            *Resolve(panel)->transform()->Find("Card")->gameObject()->GetComponent<platform::RectTransform>();
        EXPECT_TRUE(Apart(card.ScreenRect(w, h), band)) << panel << " reaches under the notice";
        // Resumes the run, so that the win panel is measured on its own and not with the pause
        // panel still open.
        if (panel == Names::kPausePanel) Find<platform::Button>(Names::kPauseResume).Click();
    }
}

INSTANTIATE_TEST_SUITE_P(Windows, NoticeSweep,
                         ::testing::Values(HudCase{1280, 720, 1}, HudCase{1920, 1080, 1},
                                           HudCase{800, 600, 1}, HudCase{1280, 400, 1}, HudCase{600, 720, 1},
                                           HudCase{1280, 400, 2}, HudCase{600, 720, 2}));

// A class of its own so that it can have its own list of windows: the rule holds for upright ones
// only, while the overlap sweep also runs on wide ones.
class UprightHud : public HudSweep {};

// Held upright, the levers and the cab's buttons are all in the lower half, in reach of the thumbs.
TEST_P(UprightHud, KeepsTheControlsInReachOfTheThumbs) {
    const HudCase c = GetParam();
    platform::Screen::SetSize(c.width, c.height);
    StaticData::contols.Set(c.controls);
    Load();
    const bool arcade = c.controls == 1;
    for (const char* path : {arcade ? Names::kArcadeThrottle : Names::kHardcoreThrottle,
                             arcade ? Names::kArcadeBrake : Names::kHardcoreBrake,
                             arcade ? Names::kArcadeDoors : Names::kHardcoreDoors, Names::kReverser,
                             Names::kCameraButton, Names::kLightsButton}) {
        const platform::Rect r = Find<platform::RectTransform>(path).ScreenRect(static_cast<float>(c.width),
                                                                                static_cast<float>(c.height));
        // The upper edge is tested, so the whole widget lies in the lower half. In a window 720 by
        // 1280 that means below 640.
        EXPECT_LT(r.max().y, 0.5f * static_cast<float>(c.height)) << path;
    }
}

INSTANTIATE_TEST_SUITE_P(Windows, HudSweep,
                         ::testing::Values(HudCase{1280, 720, 1}, HudCase{1920, 1080, 1},
                                           HudCase{800, 600, 1}, HudCase{1280, 400, 1}, HudCase{600, 720, 1},
                                           HudCase{1280, 720, 2}, HudCase{1920, 1080, 2},
                                           HudCase{800, 600, 2}, HudCase{1280, 400, 2}, HudCase{600, 720, 2},
                                           HudCase{1536, 2048, 1}, HudCase{1536, 2048, 2}));
INSTANTIATE_TEST_SUITE_P(Windows, UprightHud,
                         ::testing::Values(HudCase{600, 720, 1}, HudCase{600, 720, 2}, HudCase{720, 1280, 1},
                                           HudCase{1536, 2048, 1}));

TEST_F(GameSceneTest, EveryTextReadsAtTheReferenceSize) {
    Load();
    const platform::Canvas& canvas = Find<platform::Canvas>(Names::kCanvas);
    // Font sizes are given at this reference resolution, so the limits below hold for a window of
    // 1280 by 720 and scale with the canvas in others. Changing the reference would change what
    // they mean.
    EXPECT_EQ(canvas.referenceResolution, platform::Vector2(1280.0f, 720.0f));
    for (const platform::Text* text : canvas.GetComponentsInChildren<platform::Text>(true))
        EXPECT_GE(text->fontSize, 22) << text->gameObject()->Path();
    for (const char* title : {"GameCanvas/WinScreen/Title", "GameCanvas/LoseScreen/Title",
                              "GameCanvas/Tutorial/Title", "GameCanvas/PausePanel/Title"})
        EXPECT_GE(Find<platform::Text>(title).fontSize, 48) << title;
}

// --- tunnel zones ---------------------------------------------------------------------------------

class GameSceneLines : public GameSceneTest, public ::testing::WithParamInterface<int> {};

// Runs once for each line. The line is chosen before Load because its pieces are laid out while
// the run is set up.
TEST_P(GameSceneLines, SomeTunnelsAreZonesAndOnlyTheOpenLineIsRoofed) {
    StaticData::CurrentLine = GetParam();
    Load();
    int tunnels = 0, zones = 0;
    for (platform::Transform* child : mc->subway->children()) {
        // Relies on each direct child of the line's root being one piece of track with its own
        // SubwayNode; a helper object added there would break this loop.
        const SubwayNode& node = *child->gameObject()->GetComponent<SubwayNode>();
        for (const platform::BoxCollider* box :
             child->gameObject()->GetComponentsInChildren<platform::BoxCollider>(true))
            if (box->CompareTag(TunnelZones::kTag)) {
                // A zone may stand on a tunnel piece only, and it must be a trigger, so that the
                // train passes through it and is not stopped.
                EXPECT_EQ(node.type, NodeType::Tunnel) << child->gameObject()->name;
                EXPECT_TRUE(box->isTrigger);
                ++zones;
            }
        if (node.type == NodeType::Tunnel) ++tunnels;
    }
    EXPECT_GT(zones, 0);
    // Fewer zones than tunnel pieces means that at least one piece has none, whatever their order,
    // so this together with the check above it proves "some, but not all".
    EXPECT_LT(zones, tunnels);
    const GameObject& covers = *mc->events->Tunnels;
    EXPECT_EQ(covers.activeSelf(), GetParam() == 1);
    EXPECT_EQ(covers.transform()->childCount() > 0, GetParam() == 1);
}

// A free ride on the outside view: the first zone the train runs into takes the view on to the side one.
TEST_P(GameSceneLines, AZoneReachesTheTrainAndMovesTheOutsideView) {
    StaticData::CurrentLine = GetParam();
    StaticData::CurrentLevel = 0;
    Load();
    // Coins to pay the penalties of running through the stations.
    StaticData::gold = 100000;
    // Starts from view 2, the outside one, and expects view 3 after the zone has been entered.
    mc->SwapCamera(2);
    Find<platform::Slider>(Names::kArcadeThrottle).SetValue(1.0f);
    // Stops in the first frame in which the train is in a zone, so the view is checked right after
    // the entry, before leaving the zone could change it. The ASSERT tells a zone that was not
    // reached from a view that did not move.
    for (int frame = 0; frame < 12000 && !mc->player->in_tunnel; ++frame) Step();
    ASSERT_TRUE(mc->player->in_tunnel);
    EXPECT_EQ(mc->cam_pos_id(), 3);
}

INSTANTIATE_TEST_SUITE_P(Lines, GameSceneLines, ::testing::Values(1, 2, 3, 4, 5));

}  // namespace

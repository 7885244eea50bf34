// The run's panels hold the keys, the pad and the fingers: only the panel on top acts, once per press.
#include "content/scenes/GamePanels.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include "content/scenes/GameSceneFixture.h"
#include "driving/Horn.h"
#include "missions/AchievUnlocked.h"
#include "missions/GameEvents.h"
#include "platform/input/GamepadAxis.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiTest.h"

namespace {

namespace Names = GameSceneNames;
using platform::GamepadButton;
using platform::KeyCode;

// What the driver can change in the cab.
struct Cab {
    float power;
    float brake;
    bool reverse;
    int camera;
    bool lights;
    bool doors;
    bool horn;

    bool operator==(const Cab&) const = default;
};

void PrintTo(const Cab& c, std::ostream* os) {
    *os << "power " << c.power << ", brake " << c.brake << (c.reverse ? ", reverse" : ", forward")
        << ", camera " << c.camera << (c.lights ? ", lights on" : ", lights off")
        << (c.doors ? ", doors open" : ", doors shut") << (c.horn ? ", horn sounding" : "");
}

class GamePanelsTest : public GameSceneTest {
protected:
    Cab Now() {
        return {Find<platform::Slider>(Names::kArcadeThrottle).value(),
                Find<platform::Slider>(Names::kArcadeBrake).value(),
                mc->move_back,
                mc->cam_pos_id(),
                mc->lights_on(),
                mc->doorsOpen,
                Find<Horn>(Names::kHornButton).sounding()};
    }

    // Every key, pad control and tap of the cab, each pressed and let go.
    void TryEveryCabControl() {
        for (KeyCode key : {KeyCode::W, KeyCode::UpArrow, KeyCode::S, KeyCode::Q, KeyCode::A, KeyCode::Space,
                            KeyCode::B, KeyCode::R, KeyCode::C, KeyCode::L, KeyCode::D})
            Press(key);
        input().SetKey(KeyCode::H, true);
        Step();
        horn_heard_ |= Find<Horn>(Names::kHornButton).sounding();
        input().SetKey(KeyCode::H, false);
        Step();
        for (GamepadButton button : {GamepadButton::DpadUp, GamepadButton::DpadRight, GamepadButton::B,
                                     GamepadButton::Y, GamepadButton::X, GamepadButton::LeftShoulder})
            Press(button);
        input().SetGamepadAxis(platform::GamepadAxis::RightTrigger, 0.8f);
        input().SetGamepadAxis(platform::GamepadAxis::LeftTrigger, 0.6f);
        Step();
        input().SetGamepadAxis(platform::GamepadAxis::RightTrigger, 0.0f);
        input().SetGamepadAxis(platform::GamepadAxis::LeftTrigger, 0.0f);
        Step();
        for (const char* control :
             {Names::kArcadeThrottle, Names::kArcadeBrake, Names::kReverser, Names::kCameraButton,
              Names::kLightsButton, Names::kArcadeDoors, Names::kHornButton})
            TapOn(control);
    }

    bool horn_heard_ = false;
};

// The lesson's eight steps and the briefing after it each sit over the cab; nothing but their own
// button (or Enter, the key for it) does anything, so the run starts with the cab as it was.
TEST_F(GamePanelsTest, TheLessonAndTheBriefingHoldTheCab) {
    Load();
    const Cab untouched = Now();
    const platform::Text& text = Find<platform::Text>(std::string(Names::kBriefing) + "/Text");
    for (int step = 0; step <= Tutorial::kLessonSteps; ++step) {
        SCOPED_TRACE(text.text);
        TryEveryCabControl();
        EXPECT_EQ(Now(), untouched);
        EXPECT_FALSE(horn_heard_);
        EXPECT_TRUE(mc->pause);
        const std::string before = text.text;
        Press(KeyCode::Return);
        if (step < Tutorial::kLessonSteps) {
            EXPECT_NE(text.text, before) << "Enter moves the lesson on";
        }
    }
    EXPECT_FALSE(Resolve(Names::kBriefing)->activeSelf());
    EXPECT_FALSE(mc->pause);
    // The run itself turns to the station view; the levers and the direction are as they were.
    const Cab started = Now();
    EXPECT_EQ(started.power, untouched.power);
    EXPECT_EQ(started.brake, untouched.brake);
    EXPECT_FALSE(started.reverse);

    // Once the run is on, the same controls reach the cab again.
    Press(KeyCode::W);
    EXPECT_GT(Now().power, untouched.power);
}

struct OnePress {
    const char* what;
    std::function<void(GamePanelsTest&)> close_popup;
    std::function<void(GamePanelsTest&)> restart;
};

// An achievement pop-up over the loss panel: the press that closes it leaves the loss panel up to be
// read; only the next one restarts the run.
TEST_F(GamePanelsTest, OnePressActsOnTheTopPanelOnly) {
    const OnePress cases[] = {
        {"Enter", [](GamePanelsTest& t) { t.Press(KeyCode::Return); },
         [](GamePanelsTest& t) { t.Press(KeyCode::Return); }},
        {"pad A", [](GamePanelsTest& t) { t.Press(GamepadButton::A); },
         [](GamePanelsTest& t) { t.Press(GamepadButton::A); }},
        {"taps", [](GamePanelsTest& t) { t.TapOn(Names::kAchievementClose); },
         [](GamePanelsTest& t) { t.TapOn(Names::kLoseRestart); }},
    };
    for (const OnePress& c : cases) {
        SCOPED_TRACE(c.what);
        platform::Prefs::SetInt("first time", 0);
        Load();
        CloseBriefing();
        mc->lose_text->text = "The time ran out.";
        mc->Lose();
        mc->events->achiev_screen->Show(nullptr, 1, "Stop within half a metre of the sign", "on target");
        // Looked up afresh each time: a restart replaces the scene.
        auto shown = [this](const char* path) { return Resolve(path)->activeSelf(); };
        ASSERT_TRUE(shown(Names::kAchievement));

        // The pop-up's backdrop takes a tap where the loss panel's RESTART lies beneath it.
        TapOn(Names::kLoseRestart);
        EXPECT_TRUE(shown(Names::kAchievement));

        c.close_popup(*this);
        EXPECT_FALSE(shown(Names::kAchievement));
        ASSERT_TRUE(shown(Names::kLosePanel)) << "the run was restarted by the same press";
        EXPECT_EQ(Find<platform::Text>(Names::kLoseText).text, "The time ran out.");

        c.restart(*this);
        Step();  // the new run's first frame
        EXPECT_FALSE(shown(Names::kLosePanel)) << "the loss panel did not take the next press";
        EXPECT_TRUE(shown(Names::kBriefing)) << "the run starts again";
    }
}

struct LeverSide {
    int layout;  // 1 the arcade sliders, 2 the notched levers
    int width, height;
    const char* side;
};

void PrintTo(const LeverSide& c, std::ostream* os) {
    *os << "layout " << c.layout << " at " << c.width << "x" << c.height;
}

// The lesson's last step sends the player to the power lever by the side it is on.
TEST_F(GamePanelsTest, TheLessonNamesTheSideThePowerLeverIsOn) {
    const LeverSide cases[] = {
        {1, 1280, 720, "right"}, {2, 1280, 720, "right"}, {1, 720, 1280, "right"}, {2, 720, 1280, "right"}};
    for (const LeverSide& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c));
        const platform::ui_test::ScreenSize size(c.width, c.height);
        StaticData::contols.Set(c.layout);
        Load();
        for (int step = 0; step < Tutorial::kLessonSteps - 1; ++step) Press(KeyCode::Return);
        EXPECT_EQ(Find<platform::Text>(std::string(Names::kBriefing) + "/Text").text,
                  std::string("Now, turn up the ") + c.side + " lever and start moving. Good luck!");
    }
}

// A new player may skip the lesson from its first step: the mission's briefing follows, and the lesson
// is not shown again (the settings replay it).
TEST_F(GamePanelsTest, TheLessonCanBeSkippedFromItsFirstStep) {
    Load();
    auto shown = [this](const char* path) { return Resolve(path)->activeInHierarchy(); };
    const platform::Text& title = Find<platform::Text>(std::string(Names::kBriefing) + "/Title");
    ASSERT_EQ(title.text, "Driving lesson");
    EXPECT_TRUE(shown(Names::kLessonSkip));
    Press(KeyCode::Return);
    EXPECT_FALSE(shown(Names::kLessonSkip)) << "offered on the first step only";

    // Left half-way, the lesson starts over on the next run.
    Load();
    const platform::Text& again = Find<platform::Text>(std::string(Names::kBriefing) + "/Title");
    ASSERT_TRUE(shown(Names::kLessonSkip));
    TapOn(Names::kLessonSkip);
    EXPECT_EQ(again.text, "Mission 1");
    EXPECT_FALSE(shown(Names::kLessonSkip));
    EXPECT_FALSE(Resolve(Names::kLessonMarks)->activeSelf());
    EXPECT_EQ(platform::Prefs::GetInt("first time", 1), 0) << "taught, as far as the game is concerned";
    EXPECT_TRUE(mc->pause) << "the briefing still holds the run";
}

// RIDE with too few coins says why and leaves the offer up; with enough, the ride starts.
TEST_F(GamePanelsTest, ARideTooDearSaysWhy) {
    platform::Prefs::SetInt("first time", 0);
    StaticData::CurrentLevel = 0;
    Load();
    StaticData::gold = 100;
    mc->passengerPopup->SetActive(true);
    mc->Pause();
    TapOn(Names::kPassengerStart);
    EXPECT_TRUE(Resolve(Names::kPassengerPopup)->activeSelf());
    EXPECT_FALSE(mc->isPassenger);
    EXPECT_EQ(Find<platform::Text>(std::string(Names::kPassengerPopup) + "/Text").text,
              "The ride costs 300 coins; you have 100.");

    StaticData::gold = 500;
    TapOn(Names::kPassengerStart);
    EXPECT_FALSE(Resolve(Names::kPassengerPopup)->activeSelf());
    EXPECT_TRUE(mc->isPassenger);
    EXPECT_EQ(StaticData::gold, 200);
}

}  // namespace

// Pause, win and loss with their saved progress, the ways out of a run, the control layout and the
// paid passenger mode.
#include <gtest/gtest.h>

#include "driving/DrivingScene.h"
#include "menu/MenuController.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"

using namespace driving_test;

namespace {

// Registers both scenes with empty loaders, so a way out can request one by name without anything
// being built. The request is then read from the world's pending scene. The load_upgrade flag is
// static and would otherwise carry over from an earlier test, so it is cleared here.
class OutcomeTest : public DrivingTest {
protected:
    void SetUp() override {
        DrivingTest::SetUp();
        for (const char* scene : {"Menu", "Game"})
            platform::SceneManager::Register(scene, [](platform::World&) {});
        MenuController::load_upgrade = false;
    }
    std::string PendingScene() { return world.scenes().pending; }
};

TEST_F(OutcomeTest, PauseFreezesTheRunAndResumeLetsItGo) {
    StartRun();
    Drive(20.0f);
    Step(10);
    mc->Pause();
    EXPECT_EQ(platform::Time::timeScale(), 0.0f);
    EXPECT_TRUE(mc->train_snd->mute);
    const float z = HeadZ();
    Step(10);
    // Exact equality is intended: at time scale 0 the head must not move at all, not even by a
    // rounding error.
    EXPECT_EQ(HeadZ(), z);

    mc->Resume();
    EXPECT_EQ(platform::Time::timeScale(), 1.0f);
    EXPECT_FALSE(mc->train_snd->mute);
    Step(10);
    EXPECT_GT(HeadZ(), z);
}

// Build and a single Step stand in for StartRun here, because the tests that use StartRun can
// drive straight afterwards, with the briefing's pause already over.
TEST_F(OutcomeTest, MissionRunWaitsForItsBriefing) {
    Build();
    Step();
    EXPECT_TRUE(mc->pause);
    EXPECT_TRUE(tutor->gameObject()->activeSelf());
}

struct WinCase {
    int line;
    int level;
    int counter_before;
    int counter_after;
    int last_line_after;
    int last_line_before = 1;
};

// The parameter interface is mixed in separately because the fixture already derives from the test
// base class; TestWithParam would bring in a second one.
class WinProgress : public OutcomeTest, public ::testing::WithParamInterface<WinCase> {};

// Maps a line number to its progress counter in StaticData, so that one test body can set and
// check whichever line a row names. Numbers outside 1 to 5 give nullptr, which callers must test
// for before use.
int* Counter(int line) {
    switch (line) {
        case 1:
            return &StaticData::LastUsLevel;
        case 2:
            return &StaticData::LastUkLevel;
        case 3:
            return &StaticData::LastJapLevel;
        case 4:
            return &StaticData::LastFourLevel;
        case 5:
            return &StaticData::LastFiveLevel;
        default:
            return nullptr;
    }
}

// The row's values are written after StartRun, so the run is set up from the fixture's defaults
// and just Win sees them. For WinCase{2, 4, 4, 5, 1}, mission 4 equals the counter, which moves to
// 5 while the newest line stays 1. The reward is 100 on top of 1000 coins in each row.
TEST_P(WinProgress, OpensTheNextMissionOrLineAndPays) {
    const WinCase& c = GetParam();
    StartRun();
    StaticData::CurrentLine = c.line;
    StaticData::CurrentLevel = c.level;
    StaticData::LastLine = c.last_line_before;
    if (int* counter = Counter(c.line)) *counter = c.counter_before;

    mc->Win();
    if (int* counter = Counter(c.line)) {
        EXPECT_EQ(*counter, c.counter_after);
    }
    EXPECT_EQ(StaticData::LastLine, c.last_line_after);
    EXPECT_EQ(StaticData::gold, 1100);
    EXPECT_EQ(platform::Prefs::GetInt("gold"), 1100) << "saved at once";
    EXPECT_EQ(mc->win_reward->text, "100");
    EXPECT_TRUE(mc->win_screen->activeSelf());
    EXPECT_FALSE(events->achiev_screen->gameObject()->activeSelf());
    EXPECT_TRUE(mc->pause);
}

INSTANTIATE_TEST_SUITE_P(Table, WinProgress,
                         ::testing::Values(WinCase{1, 3, 3, 4, 1}, WinCase{2, 4, 4, 5, 1},
                                           WinCase{2, 10, 10, 10, 3}, WinCase{3, 9, 9, 10, 1},
                                           WinCase{4, 15, 15, 15, 5},
                                           // Replaying a tenth mission opens nothing newer than the
                                           // line after the one driven.
                                           WinCase{1, 10, 10, 10, 2, 2}, WinCase{1, 10, 10, 10, 3, 3},
                                           WinCase{2, 10, 10, 10, 4, 4}, WinCase{1, 12, 12, 12, 5, 5},
                                           // Line 3's tenth mission opens line 4, line 4's tenth line 5.
                                           WinCase{3, 10, 10, 10, 4, 3}, WinCase{4, 9, 9, 10, 4, 4},
                                           WinCase{4, 10, 10, 10, 5, 4}, WinCase{5, 1, 1, 2, 5, 5},
                                           WinCase{5, 9, 9, 10, 5, 5},
                                           // There is no sixth line to open.
                                           WinCase{5, 10, 10, 10, 5, 5},
                                           // A replay of an earlier mission opens nothing.
                                           WinCase{2, 2, 5, 5, 1}));

struct FreeRideWinCase {
    int last_line;
    int current_line;
    bool ends_run;
};

class FreeRideWin : public OutcomeTest, public ::testing::WithParamInterface<FreeRideWinCase> {};

// Level 0 is the free ride, which pays nothing and shows no win screen, so gold stays at 1000.
// When the ride ends, the newest line is saved and the game pauses; otherwise the stored "line"
// value is still 1.
TEST_P(FreeRideWin, EndsOnlyTheNewestLinesRide) {
    StaticData::CurrentLevel = 0;
    StartRun();
    StaticData::LastLine = GetParam().last_line;
    StaticData::CurrentLine = GetParam().current_line;
    mc->Win();
    EXPECT_EQ(mc->pause, GetParam().ends_run);
    EXPECT_EQ(platform::Prefs::GetInt("line"), GetParam().ends_run ? GetParam().last_line : 1);
    EXPECT_FALSE(mc->win_screen->activeSelf());
    EXPECT_EQ(StaticData::gold, 1000);
    EXPECT_EQ(StaticData::LastLine, GetParam().last_line);
}

// Row {2, 1} goes on because a newer line is open. Row {8, 8} goes on too, although both numbers
// match, whereas {7, 7} ends.
INSTANTIATE_TEST_SUITE_P(Table, FreeRideWin,
                         ::testing::Values(FreeRideWinCase{1, 1, true}, FreeRideWinCase{7, 7, true},
                                           FreeRideWinCase{2, 1, false}, FreeRideWinCase{8, 8, false}));

TEST_F(OutcomeTest, LoseShowsItsPanelSavesAndPauses) {
    StartRun();
    // An amount other than the starting 1000 proves that Lose itself wrote the preference.
    StaticData::gold = 1234;
    mc->Lose();
    EXPECT_TRUE(mc->lose_screen->activeSelf());
    EXPECT_FALSE(mc->win_screen->activeSelf());
    EXPECT_EQ(platform::Prefs::GetInt("gold"), 1234);
    EXPECT_TRUE(mc->pause);
}

// Holds a member function pointer, so one test body can call the different exits on the
// controller.
struct WayOut {
    void (MainController::*leave)();
    int level_before;
    const char* scene;
    int level_after;
    bool upgrade;
};

class WaysOut : public OutcomeTest, public ::testing::WithParamInterface<WayOut> {};

TEST_P(WaysOut, SaveUnfreezeAndLoadTheirScene) {
    const WayOut& way = GetParam();
    StartRun();
    // Leaving from a paused run is the case that matters: the time scale is static, so without a
    // reset the next scene would begin frozen.
    mc->Pause();
    StaticData::CurrentLevel = way.level_before;
    StaticData::gold = 77;
    (mc->*way.leave)();
    // No Step follows the call, so the scene is still pending and the controller can go on being
    // inspected.
    EXPECT_EQ(PendingScene(), way.scene);
    EXPECT_EQ(StaticData::CurrentLevel, way.level_after);
    EXPECT_EQ(platform::Time::timeScale(), 1.0f);
    EXPECT_FALSE(mc->pause);
    EXPECT_EQ(platform::Prefs::GetInt("gold"), 77);
    EXPECT_TRUE(mc->loading_screen->activeSelf());
    EXPECT_EQ(MenuController::load_upgrade, way.upgrade);
}

// Upgrades goes to the same Menu scene as Menu and differs by the flag alone. NextLevel raises the
// level by one up to 15: 14 becomes 15, and 15 stays and is loaded again.
INSTANTIATE_TEST_SUITE_P(Table, WaysOut,
                         ::testing::Values(WayOut{&MainController::Menu, 4, "Menu", 4, false},
                                           WayOut{&MainController::Upgrades, 4, "Menu", 4, true},
                                           WayOut{&MainController::Restart, 4, "Game", 4, false},
                                           WayOut{&MainController::NextLevel, 4, "Game", 5, false},
                                           WayOut{&MainController::NextLevel, 14, "Game", 15, false},
                                           WayOut{&MainController::NextLevel, 15, "Game", 15, false}));

// Choice 1 shows the arcade controls, while 0 and 2 both show the hardcore ones. The stored value
// is the choice itself, so 2 is kept as 2. The last entry returns to 1 to prove that the switch
// works both ways.
TEST_F(OutcomeTest, ChooseSettingStoresAndShowsOneLayout) {
    StartRun();
    for (auto [choice, arcade] : {std::pair{1, true}, {0, false}, {2, false}, {1, true}}) {
        mc->ChooseSetting(choice);
        EXPECT_EQ(platform::Prefs::GetInt("controls"), choice);
        EXPECT_EQ(mc->arcadeControls->activeSelf(), arcade) << choice;
        EXPECT_EQ(mc->hardcoreControls->activeSelf(), !arcade) << choice;
    }
}

TEST_F(OutcomeTest, StoredLayoutIsShownAtTheStart) {
    // The preference has to be in place before StartRun, since the layout is chosen during the
    // start.
    platform::Prefs::SetInt("controls", 0);
    StartRun();
    EXPECT_FALSE(mc->arcadeControls->activeSelf());
    EXPECT_TRUE(mc->hardcoreControls->activeSelf());
}

// The price is checked at its edge: 299 coins change nothing, and exactly 300 are enough and leave
// 0. Accepting also replaces the driver's demands, raising the throttle from 5 to 40 and releasing
// the full brake, so the train travels by itself.
TEST_F(OutcomeTest, PassengerModeCostsThreeHundredCoins) {
    StartRun();
    StaticData::gold = 299;
    mc->StartPassengerMode();
    EXPECT_FALSE(mc->isPassenger);
    EXPECT_EQ(StaticData::gold, 299);

    StaticData::gold = 300;
    mc->target_speed = 5.0f;
    mc->brake_speed = 80.0f;
    mc->StartPassengerMode();
    EXPECT_TRUE(mc->isPassenger);
    EXPECT_EQ(StaticData::gold, 0);
    EXPECT_FLOAT_EQ(mc->target_speed, 40.0f);
    EXPECT_FLOAT_EQ(mc->brake_speed, 0.0f);
}

TEST_F(OutcomeTest, PassengerButtonOpensTheOfferAndPauses) {
    StartRun();
    mc->passengerButton->Click();
    EXPECT_TRUE(mc->passengerPopup->activeSelf());
    // The button that opened the offer is hidden while the popup is up.
    EXPECT_FALSE(mc->passengerButton->gameObject()->activeSelf());
    EXPECT_TRUE(mc->pause);
}

}  // namespace

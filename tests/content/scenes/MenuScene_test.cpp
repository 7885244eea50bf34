// The menu scene as the headless build loads it: the pages a player walks through, each press doing
// what its caption promises, and the ways back into and out of a run.
#include "content/scenes/MenuScene.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "content/scenes/ButtonLook.h"
#include "content/scenes/GameSceneNames.h"
#include "content/scenes/MenuKit.h"
#include "content/scenes/MenuSceneNames.h"
#include "content/trains/TrainThumbnail.h"
#include "driving/MainController.h"
#include "menu/MenuFixture.h"
#include "platform/audio/AudioListener.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Sprite.h"
#include "progress/Achievements.h"
#include "progress/StaticData.h"

namespace {

using platform::GameObject;
namespace Names = MenuSceneNames;

using MenuSceneTest = MenuTest;

// Load's argument is the balance the coin counter must show, as plain digits without a separator.
// The upgrade screen is checked as hidden too, since a start panel shown together with another
// page would otherwise pass.
TEST_F(MenuSceneTest, OpensOnTheStartPanelWithTheStoredBalance) {
    Load(1234);
    EXPECT_TRUE(Shown(Names::kStart));
    EXPECT_FALSE(Shown(Names::kUpgrades));
    EXPECT_EQ(TextAt(Names::kCoins), "1234");
}

TEST_F(MenuSceneTest, ARunLeftForTheUpgradesOpensOnTheUpgradeScreen) {
    // The flag is static and outlives the scene, so it is raised before Load, as a finished run
    // would leave it. If the menu did not lower it after reading, the next opening would land on
    // the upgrades again.
    MenuController::load_upgrade = true;
    Load();
    EXPECT_TRUE(Shown(Names::kUpgrades));
    EXPECT_FALSE(Shown(Names::kStart));
    EXPECT_FALSE(MenuController::load_upgrade) << "the menu clears it";
}

// The choice travels through StaticData: the line's button sets CurrentLine, the mission's tile
// sets CurrentLevel, and GO starts the run with both. They are read once more in the Game scene
// because a scene change that reset them would start the wrong run.
TEST_F(MenuSceneTest, PlayLineMissionAndStartLoadTheChosenRun) {
    Load();
    ASSERT_TRUE(Press(Names::kPlay));
    ASSERT_TRUE(Press("MenuCanvas/Line/Pages/Page0/Line2/Missions"));
    EXPECT_EQ(StaticData::CurrentLine, 2);
    EXPECT_EQ(TextAt(Names::kLevelTitle), "LINE 2  -  MISSIONS");
    ASSERT_TRUE(Press("MenuCanvas/Level/Missions/Mission5"));
    EXPECT_EQ(StaticData::CurrentLevel, 5);
    ASSERT_TRUE(Shown(Names::kUpgrades));
    ASSERT_TRUE(Press(Names::kGo));
    EXPECT_TRUE(Shown(Names::kLoading));
    // The run does not have to be active right after the press, as the loading panel comes first.
    // The loop allows up to ten frames and stops early once Game is active; if it never is, the
    // check below fails instead of the loop hanging.
    for (int frame = 0; frame < 10 && platform::SceneManager::ActiveSceneName() != "Game"; ++frame) Step();
    EXPECT_EQ(platform::SceneManager::ActiveSceneName(), "Game");
    EXPECT_EQ(StaticData::CurrentLine, 2);
    EXPECT_EQ(StaticData::CurrentLevel, 5);
}

// Line 5 sits alone on the third page of lines; its mission page offers its ten missions and no more,
// with the one its own counter has reached marked NEW, and line 4's page has all fifteen again.
TEST_F(MenuSceneTest, TheLastLinesAreOnTheLinePageWithTheirOwnMissions) {
    StaticData::Init();
    // Set after Init, so nothing Init does can overwrite it, and before Load, so the menu is built
    // with it. The value 3 is what puts NEW on Mission3 further down.
    StaticData::LastFiveLevel = 3;
    Load();
    ASSERT_TRUE(Press(Names::kPlay));
    ASSERT_TRUE(Press("MenuCanvas/Line/Next"));
    EXPECT_TRUE(Shown("MenuCanvas/Line/Pages/Page1/Line3"));
    EXPECT_TRUE(Shown("MenuCanvas/Line/Pages/Page1/Line4"));
    ASSERT_TRUE(Press("MenuCanvas/Line/Next"));
    // Two presses have gone from Page0 to Page2, so a third has nowhere to go and Press must
    // report false.
    EXPECT_FALSE(Press("MenuCanvas/Line/Next")) << "line 5 is the last";
    EXPECT_EQ(TextAt("MenuCanvas/Line/Pages/Page2/Line5/Ends"), "La D\u00e9fense - Saint-Mand\u00e9");

    ASSERT_TRUE(Press("MenuCanvas/Line/Pages/Page2/Line5/Missions"));
    EXPECT_EQ(TextAt(Names::kLevelTitle), "LINE 5  -  MISSIONS");
    EXPECT_TRUE(Shown("MenuCanvas/Level/Missions/Mission10"));
    EXPECT_FALSE(Shown("MenuCanvas/Level/Missions/Mission11"));
    EXPECT_EQ(TextAt("MenuCanvas/Level/Missions/Mission3/Mark"), "NEW");
    EXPECT_EQ(TextAt("MenuCanvas/Level/Missions/Mission10/Reward"), "335");

    ASSERT_TRUE(Press("MenuCanvas/Level/Back"));
    ASSERT_TRUE(Press("MenuCanvas/Line/Prev"));
    ASSERT_TRUE(Press("MenuCanvas/Line/Pages/Page1/Line4/Missions"));
    EXPECT_TRUE(Shown("MenuCanvas/Level/Missions/Mission15"));
    ASSERT_TRUE(Press("MenuCanvas/Level/Missions/Mission15"));
    EXPECT_EQ(StaticData::CurrentLine, 4);
    EXPECT_EQ(StaticData::CurrentLevel, 15);
}

TEST_F(MenuSceneTest, TheRunsMenuButtonComesBackToTheStartPanel) {
    Load();
    ASSERT_TRUE(platform::SceneManager::LoadSceneNow(world, "Game"));
    Step();
    MainController::Instance->Menu();
    // The scene is read only after two frames, not straight after Menu() returns. Nothing has
    // raised load_upgrade here, so the start panel is the page to expect.
    Step(2);
    EXPECT_EQ(platform::SceneManager::ActiveSceneName(), "Menu");
    EXPECT_TRUE(Shown(Names::kStart));
}

}  // namespace

namespace {

TEST_F(MenuSceneTest, TheSettingsCanReplayTheDrivingLesson) {
    Load();
    // Cleared after Load, so the true read below can only come from the replay button.
    StaticData::first_time = false;
    ASSERT_TRUE(Press(MenuSceneNames::kSettings));
    ASSERT_TRUE(Press(MenuSceneNames::kReplayLesson));
    EXPECT_TRUE(StaticData::first_time);
    // The fallback of 0 makes a key that was never written fail the check.
    EXPECT_EQ(platform::Prefs::GetInt("first time", 0), 1) << "kept for the next run, whenever it comes";
}

}  // namespace

namespace {

// Each case replaces the whole record map, opens the page and leaves it by Back, so the page has
// to follow the records at every opening and not just the first. An achievement without a record
// must still be listed, as LOCKED.
TEST_F(MenuSceneTest, TheAchievementsPageListsEveryAchievementLockedOrEarned) {
    const std::string page = MenuSceneNames::kAchievements;
    const std::string slot = page + "/Slots/Slot5/";
    struct Case {
        const char* what;
        std::map<std::string, Achivment> records;
        bool none_label;
        std::vector<std::string> levels;  // in the order of the rules
    };
    // The first number of a record is its level and the second its progress. In "some", "on
    // target" at level 2 belongs to index 3 of the rules and "speed lover" at level 1 to index 0,
    // whatever order the map keeps them in.
    const std::vector<Case> cases{{"none", {}, true, {"LOCKED", "LOCKED", "LOCKED", "LOCKED", "LOCKED"}},
                                  {"some",
                                   {{"on target", {2, 12, {}}}, {"speed lover", {1, 95, {}}}},
                                   false,
                                   {"LEVEL 1", "LOCKED", "LOCKED", "LEVEL 2", "LOCKED"}},
                                  {"all",
                                   {{"speed lover", {3, 131, {}}},
                                    {"careful driver", {3, 25, {}}},
                                    {"money maker", {3, 10000, {}}},
                                    {"on target", {3, 30, {}}},
                                    {"station collector", {3, 30, {}}}},
                                   false,
                                   {"LEVEL 3", "LEVEL 3", "LEVEL 3", "LEVEL 3", "LEVEL 3"}}};
    Load();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        StaticData::achivments = c.records;
        ASSERT_TRUE(Press(MenuSceneNames::kAchievementsButton));
        EXPECT_EQ(Shown(page + "/None"), c.none_label);
        const auto& rules = Achievements::Rules();
        for (size_t i = 0; i < rules.size(); ++i) {
            // The path holds both the place and the key, so an entry listed in the wrong place is
            // not found.
            const std::string entry = slot + "Place" + std::to_string(i) + "/Entry " + rules[i].key;
            EXPECT_TRUE(Shown(entry));
            EXPECT_EQ(TextAt(entry + "/Level"), c.levels[i]);
        }
        ASSERT_TRUE(Press(page + "/Back"));
    }
    // Left over from the last case, where "careful driver" has a progress of 25.
    EXPECT_EQ(TextAt(slot + "Place1/Entry careful driver/Progress"), "Clean wins 25");
    // The records are static and would otherwise reach later tests.
    StaticData::achivments.clear();
}

}  // namespace

namespace {

// The shop's cards and the train screen show each train's own picture, drawn once the page shows;
// the train screen's upgrade button names the train it upgrades and says when that train is not owned.
TEST_F(MenuSceneTest, TheTrainPagesShowEachTrainsPictureAndWhoseUpgradeIsBought) {
    Load(100);
    const std::string cards = MenuSceneNames::kShopCards;
    EXPECT_FALSE(Get<platform::Image>(cards + "/Card1/Picture").sprite) << "not drawn before it is shown";
    ASSERT_TRUE(Press(MenuSceneNames::kShop));
    for (int train = 0; train < 3; ++train) {
        const auto& sprite =
            Get<platform::Image>(cards + "/Card" + std::to_string(train) + "/Picture").sprite;
        // Checked before the comparison, because two empty sprites would compare equal.
        ASSERT_TRUE(sprite && sprite->texture) << train;
        EXPECT_EQ(sprite, TrainThumbnail::For(train));
    }
    ASSERT_TRUE(Press(MenuSceneNames::kShopUpgrades));
    const std::string owner = std::string(MenuSceneNames::kUpgrades) + "/Tracks/BuyButton/Owner";
    EXPECT_EQ(TextAt(owner), "for YC-112 Ray");
    EXPECT_EQ(Get<platform::Image>(std::string(MenuSceneNames::kUpgrades) + "/TrainName/Model").sprite,
              TrainThumbnail::For(0));
    // Moves from train 0, which is owned, to train 1, which is not; label and picture must change
    // together.
    ASSERT_TRUE(Press(std::string(MenuSceneNames::kUpgrades) + "/Next"));
    EXPECT_EQ(TextAt(owner), "for RR-155 Rocket, not owned");
    EXPECT_EQ(Get<platform::Image>(std::string(MenuSceneNames::kUpgrades) + "/TrainName/Model").sprite,
              TrainThumbnail::For(1));
}

}  // namespace

namespace {

// Erasing the progress erases the settings with it: the page then shows the defaults, and they are the
// ones the next run and the sound use.
TEST_F(MenuSceneTest, AfterAnEraseTheSettingsShownAreTheOnesInForce) {
    Load();
    ASSERT_TRUE(Press(MenuSceneNames::kSettings));
    ASSERT_TRUE(Press(MenuSceneNames::kHardcore));
    world.Find(MenuSceneNames::kVolume)->GetComponent<platform::Slider>()->SetValue(0.3f);
    // Shows that the settings really left their defaults, without which the checks after the erase
    // would prove nothing.
    ASSERT_EQ(StaticData::contols.Get(), 0);
    ASSERT_TRUE(Press(MenuSceneNames::kErase));
    ASSERT_TRUE(Press("MenuCanvas/Settings/Confirm/Yes"));

    EXPECT_EQ(StaticData::contols.Get(), 1) << "the runs use the sliders";
    auto look = [this](const char* path) { return world.Find(path)->GetComponent<ButtonLook>()->normal; };
    EXPECT_EQ(look(MenuSceneNames::kArcade), MenuKit::kPlay) << "ARCADE is lit";
    EXPECT_EQ(look(MenuSceneNames::kHardcore), MenuKit::kQuiet);
    // Slider and listener are checked apart: a slider back at 1.0 over sound still at 0.3 is the
    // mismatch to catch.
    EXPECT_EQ(world.Find(MenuSceneNames::kVolume)->GetComponent<platform::Slider>()->value(), 1.0f);
    EXPECT_EQ(platform::AudioListener::volume(), 1.0f);
}

// The confirmation holds the page: a tap on BACK behind it does nothing, and a page left with it
// open (the game sent elsewhere) comes back without it.
TEST_F(MenuSceneTest, TheEraseConfirmationHoldsThePageAndClosesWithIt) {
    Load();
    ASSERT_TRUE(Press(MenuSceneNames::kSettings));
    ASSERT_TRUE(Press(MenuSceneNames::kErase));
    const platform::Rect back =
        Get<platform::RectTransform>(MenuSceneNames::kSettingsBack).ScreenRect(1280, 720);
    // The tap is aimed at a point on the screen, not at a named object, so whatever lies on top
    // there receives it.
    world.Service<platform::EventSystem>().Tap(back.center());
    Step();
    EXPECT_TRUE(Shown(MenuSceneNames::kConfirm));
    EXPECT_TRUE(Shown(MenuSceneNames::kSettingsPanel));
    // The panel is switched off directly, with the confirmation left unanswered, so hiding the
    // page must be enough to close it.
    Resolve(MenuSceneNames::kSettingsPanel)->SetActive(false);
    Resolve(MenuSceneNames::kSettingsPanel)->SetActive(true);
    EXPECT_FALSE(Shown(MenuSceneNames::kConfirm));
}

}  // namespace

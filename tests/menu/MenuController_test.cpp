// The menu's operations: the run choice, the page arrows, the control layout, erasing progress and
// the tester's switch that erases the store on every visit.
#include "menu/MenuController.h"

#include <gtest/gtest.h>

#include "content/scenes/MenuSceneNames.h"
#include "menu/LevelButton.h"
#include "menu/MenuFixture.h"
#include "platform/app/Application.h"

namespace {

namespace Names = MenuSceneNames;

using MenuControllerTest = MenuTest;

TEST_F(MenuControllerTest, SetLineBuildsThatLinesMissionsAndLoadLevelChoosesOne) {
    Load();
    menu->SetLine(3);
    EXPECT_EQ(StaticData::CurrentLine, 3);
    // Buttons take their numbers when shown.
    menu->Level->SetActive(true);
    ASSERT_EQ(StaticData::missions.size(), 15u);
    // The buttons are indexed from 0 and the missions numbered from 1, so index 6 chooses mission
    // 7.
    menu->LoadLevel(*menu->level_buttons[6]);
    EXPECT_EQ(StaticData::CurrentLevel, 7);
    EXPECT_EQ(platform::SceneManager::ActiveSceneName(), "Menu") << "choosing loads nothing";
}

TEST_F(MenuControllerTest, FreeRideKeepsTheMissionTableAndOpensTheTrainScreen) {
    Load();
    menu->SetLine(1);
    // A copy of the text, so it still holds the old value if the table is rebuilt.
    const std::string first_start = StaticData::missions.front().station_start;
    // The line screen is opened first; otherwise finding it closed at the end would prove nothing.
    menu->Line->SetActive(true);
    menu->LoadFreeRide(2);
    EXPECT_EQ(StaticData::CurrentLevel, 0);
    EXPECT_EQ(StaticData::CurrentLine, 2);
    EXPECT_EQ(StaticData::missions.front().station_start, first_start) << "the table is not rebuilt";
    EXPECT_FALSE(menu->Line->activeSelf());
    EXPECT_TRUE(menu->Upgrades->activeSelf());
    EXPECT_TRUE(log.Contains("LOAD FREE RIDE"));
}

TEST_F(MenuControllerTest, PageArrowsLockAtTheLastAndTheFirstPage) {
    Load();
    // Two lines a page make pages 0, 1 and 2, so two moves forward reach the last one and lock the
    // arrow.
    ASSERT_EQ(menu->line_groups.size(), 3u) << "five stored lines, two a page";
    platform::Button& next = Get<platform::Button>(Names::kLineNext);
    platform::Button& prev = Get<platform::Button>(Names::kLinePrev);
    menu->NextLines(next);
    EXPECT_TRUE(next.interactable);
    menu->NextLines(next);
    EXPECT_EQ(menu->shownLinePage(), 2);
    EXPECT_TRUE(menu->line_groups[2]->activeSelf());
    EXPECT_FALSE(menu->line_groups[1]->activeSelf());
    EXPECT_FALSE(next.interactable);
    menu->PrevLines(prev);
    EXPECT_EQ(menu->shownLinePage(), 1);
    EXPECT_TRUE(menu->line_groups[1]->activeSelf());
    // Going back by calling the operation does not free the forward arrow. That comes from what
    // the scene's own buttons are wired to do, which the next test covers by pressing them.
    EXPECT_FALSE(next.interactable) << "the operations leave the other arrow alone";
}

TEST_F(MenuControllerTest, TheScenesArrowsFreeTheOppositeArrowAgain) {
    Load();
    ASSERT_TRUE(Press(Names::kPlay));
    EXPECT_FALSE(Pressable(Names::kLinePrev));
    // Two presses go from page 0 to page 2, and the two back later return to page 0, so both end
    // locks are met in one pass.
    ASSERT_TRUE(Press(Names::kLineNext));
    ASSERT_TRUE(Press(Names::kLineNext));
    EXPECT_FALSE(Pressable(Names::kLineNext));
    ASSERT_TRUE(Press(Names::kLinePrev));
    EXPECT_TRUE(Pressable(Names::kLineNext));
    ASSERT_TRUE(Press(Names::kLinePrev));
    EXPECT_FALSE(Pressable(Names::kLinePrev));
    EXPECT_TRUE(Shown("MenuCanvas/Line/Pages/Page0/Line1"));
}

struct Layout {
    int choice;
    int stored;
};

class ControlLayout : public MenuTest, public ::testing::WithParamInterface<Layout> {};

TEST_P(ControlLayout, IsStoredForTheNextRuns) {
    Load();
    menu->ChooseSetting(GetParam().choice);
    // The fallback of -1 is neither layout, so a choice that was not stored cannot pass for 0 or
    // 1.
    EXPECT_EQ(StaticData::contols.Get(-1), GetParam().stored);
}

INSTANTIATE_TEST_SUITE_P(Settings, ControlLayout, ::testing::Values(Layout{0, 0}, Layout{1, 1}));

TEST_F(MenuControllerTest, ClearErasesTheStoreAndStartsTheProgressAfresh) {
    Load(500);
    // Both values differ from a fresh start, which has 0 coins and level 1, so the reset in memory
    // can be seen.
    StaticData::LastUsLevel = 7;
    platform::Prefs::SetString("anything", "else");
    menu->Clear();
    EXPECT_FALSE(platform::Prefs::HasKey("anything"));
    EXPECT_EQ(StaticData::gold, 0);
    EXPECT_EQ(StaticData::LastUsLevel, 1);
    // Erasing the store alone would not be enough: this save would write the 500 coins still in
    // memory back into it.
    StaticData::Save();
    EXPECT_EQ(platform::Prefs::GetInt("gold", -1), 0) << "the next save writes no old progress back";
    EXPECT_EQ(TextAt(Names::kCoins), "0");
}

TEST_F(MenuControllerTest, ReservAllErasesTheStoreOnEveryVisitButNotTheProgressInMemory) {
    Load(800);
    ASSERT_EQ(StaticData::gold, 800);
    // The stored 900 differs from the 800 in memory, so a second load of the progress would show
    // below.
    platform::Prefs::SetInt("gold", 900);
    auto* second = platform::GameObject::Create("Second");
    {
        // ReservAll is set before the scope ends, because the new controller has to find it on
        // when it starts up.
        platform::World::ConstructionScope scope(world);
        second->AddComponent<MenuController>()->ReservAll = true;
    }
    EXPECT_FALSE(platform::Prefs::HasKey("gold")) << "whatever the Init after it writes, the old entry went";
    EXPECT_EQ(StaticData::gold, 800) << "progress loads once per process";
}

TEST_F(MenuControllerTest, GoldUpgradeWritesTheBalanceIntoEveryCoinText) {
    Load();
    StaticData::gold = 4321;
    // Setting the balance does not touch the texts by itself; this call copies it into them.
    menu->GoldUpgrade();
    for (const auto& text : menu->goldObjects) EXPECT_EQ(text->text, "4321");
}

TEST_F(MenuControllerTest, MoreGamesOpensTheStorePage) {
    std::string opened;
    // The opener is replaced so that the press records the address and opens no browser.
    auto previous = platform::Application::SetUrlOpener([&](const std::string& url) { opened = url; });
    Load();
    ASSERT_TRUE(Press(Names::kMoreGames));
    EXPECT_EQ(opened, menu->URL);
    // Were the configured address empty, the check above would also pass without a call to the
    // opener.
    EXPECT_NE(opened, "");
    // The replacement writes to a local variable of this test, so it must not stay installed after
    // the test ends.
    platform::Application::SetUrlOpener(previous);
}

}  // namespace

// The menu scene as the headless build loads it: the pages a player walks through, each press doing
// what its caption promises, and the ways back into and out of a run.
#include "content/scenes/MenuScene.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>

#include "content/scenes/GameSceneNames.h"
#include "content/scenes/MenuSceneNames.h"
#include "content/scenes/Scenes.h"
#include "driving/MainController.h"
#include "menu/MenuController.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/prefs/MemoryPrefs.h"
#include "platform/prefs/Prefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "progress/StaticData.h"
#include "support/WorldFixture.h"

namespace {

using platform::GameObject;
namespace Names = MenuSceneNames;

class MenuSceneTest : public WorldTest {
public:
    void SetUp() override {
        platform::Prefs::SetStore(std::make_unique<platform::MemoryPrefs>());
        StaticData::Reset();
        MenuController::load_upgrade = false;
        RegisterScenes();
    }

    void TearDown() override {
        for (const auto& line : log.lines()) EXPECT_NE(line.level, platform::LogLevel::Error) << line.text;
        MenuController::load_upgrade = false;
        StaticData::Reset();
        platform::Prefs::SetStore(nullptr);
    }

    void Load() {
        ASSERT_TRUE(platform::SceneManager::LoadSceneNow(world, MenuScene::kName));
        Step();
    }

    GameObject* Resolve(std::string_view path) const {
        const size_t slash = path.find('/');
        for (GameObject* root : world.RootObjects()) {
            if (root->name != path.substr(0, slash)) continue;
            if (slash == std::string_view::npos) return root;
            platform::Transform* found = root->transform()->Find(path.substr(slash + 1));
            return found ? found->gameObject() : nullptr;
        }
        return nullptr;
    }

    bool Shown(std::string_view path) const {
        GameObject* object = Resolve(path);
        return object && object->activeInHierarchy();
    }

    // Presses like a player: only a shown, pressable button does anything.
    bool Press(std::string_view path) {
        GameObject* object = Resolve(path);
        auto* button =
            object && object->activeInHierarchy() ? object->GetComponent<platform::Button>() : nullptr;
        const bool pressed = button && button->Click();
        Step();
        return pressed;
    }

    std::string TextAt(std::string_view path) const {
        GameObject* object = Resolve(path);
        auto* text = object ? object->GetComponent<platform::Text>() : nullptr;
        return text ? text->text : "<no text at " + std::string(path) + ">";
    }
};

TEST_F(MenuSceneTest, OpensOnTheStartPanelWithTheStoredBalance) {
    platform::Prefs::SetInt("gold", 1234);
    Load();
    EXPECT_TRUE(Shown(Names::kStart));
    EXPECT_FALSE(Shown(Names::kUpgrades));
    EXPECT_EQ(TextAt(Names::kCoins), "1234");
}

TEST_F(MenuSceneTest, ARunLeftForTheUpgradesOpensOnTheUpgradeScreen) {
    MenuController::load_upgrade = true;
    Load();
    EXPECT_TRUE(Shown(Names::kUpgrades));
    EXPECT_FALSE(Shown(Names::kStart));
    EXPECT_FALSE(MenuController::load_upgrade) << "the menu clears it";
}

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
    for (int frame = 0; frame < 10 && platform::SceneManager::ActiveSceneName() != "Game"; ++frame) Step();
    EXPECT_EQ(platform::SceneManager::ActiveSceneName(), "Game");
    EXPECT_EQ(StaticData::CurrentLine, 2);
    EXPECT_EQ(StaticData::CurrentLevel, 5);
}

// Line 5 sits alone on the third page of lines; its mission page offers its ten missions and no more,
// with the one its own counter has reached marked NEW, and line 4's page has all fifteen again.
TEST_F(MenuSceneTest, TheLastLinesAreOnTheLinePageWithTheirOwnMissions) {
    StaticData::Init();
    StaticData::LastFiveLevel = 3;
    Load();
    ASSERT_TRUE(Press(Names::kPlay));
    ASSERT_TRUE(Press("MenuCanvas/Line/Next"));
    EXPECT_TRUE(Shown("MenuCanvas/Line/Pages/Page1/Line3"));
    EXPECT_TRUE(Shown("MenuCanvas/Line/Pages/Page1/Line4"));
    ASSERT_TRUE(Press("MenuCanvas/Line/Next"));
    EXPECT_FALSE(Press("MenuCanvas/Line/Next")) << "line 5 is the last";
    EXPECT_EQ(TextAt("MenuCanvas/Line/Pages/Page2/Line5/Ends"), "La D\u00e9fense  -  Saint-Mand\u00e9");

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
    Step(2);
    EXPECT_EQ(platform::SceneManager::ActiveSceneName(), "Menu");
    EXPECT_TRUE(Shown(Names::kStart));
}

}  // namespace

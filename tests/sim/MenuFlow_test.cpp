// A player's way through the menu and back, by clicks only: the same script steps metro-sim plays,
// with the driver bot at the controls of the run.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/scenes/GameSceneNames.h"
#include "content/scenes/MenuSceneNames.h"
#include "menu/MenuFixture.h"
#include "sim/DriverBot.h"
#include "sim/ScriptPlayer.h"
#include "sim/SimRun.h"

namespace {

namespace Names = MenuSceneNames;
using ScriptStep = Scenario::Step;

ScriptStep Click(double t, const std::string& path, double wait = 0.0) {
    ScriptStep step;
    step.t = t;
    step.click = path;
    step.wait = wait;
    return step;
}

const std::string kLine1 = "MenuCanvas/Line/Pages/Page0/Line1/Missions";
std::string Mission(int n, const char* part = "") {
    return std::string(Names::kMissions) + "/Mission" + std::to_string(n) + (*part ? "/" : "") + part;
}

class MenuFlow : public MenuTest {
protected:
    // Plays the script frame by frame, the bot driving every run, until it is done or `seconds` of
    // game time have passed.
    void Play(std::vector<ScriptStep> steps, double seconds = 400.0) {
        platform::GameObject* bot = platform::GameObject::Create("DriverBot");
        world.DontDestroyOnLoad(bot);
        bot->AddComponent<DriverBot>();
        ScriptPlayer script(std::move(steps));
        const double step = world.time().fixed_delta_time;
        for (double t = 0.0; t < seconds && !script.Finished(); t += step) {
            script.PlayUntil(t);
            Step();
        }
        // Time for a scene load the last press began.
        Step(6);
        EXPECT_TRUE(script.Finished());
        EXPECT_EQ(script.failed(), 0);
    }
};

TEST_F(MenuFlow, FromTheStartPanelToAWonMissionAndBackWithItsCoins) {
    Load();
    // A first start opens the day's reward over the start panel: it is claimed first.
    Play({Click(0.05, Names::kDailyRewardClaim), Click(0.1, Names::kPlay), Click(0.2, kLine1),
          Click(0.3, Mission(1)), Click(0.4, Names::kGo), Click(1.0, GameSceneNames::kWinMenu, 300.0)});
    ASSERT_EQ(platform::SceneManager::ActiveSceneName(), "Menu");
    EXPECT_TRUE(Shown(Names::kStart));
    // The first day's reward and the mission's.
    const int reward = 100 + StaticData::GetMission(1).reward;
    EXPECT_EQ(TextAt(Names::kCoins), std::to_string(reward));
    EXPECT_EQ(platform::Prefs::GetInt("gold"), reward);

    ASSERT_TRUE(Press(Names::kPlay));
    ASSERT_TRUE(Press(kLine1));
    EXPECT_EQ(TextAt(Mission(1, "Mark")), "\u2605\u2605\u2605") << "the bot's perfect stop's stars";
    EXPECT_EQ(TextAt(Mission(2, "Mark")), "NEW");

    // The coins won buy the first Engine level.
    for (const char* path :
         {Names::kLevelBack, Names::kLineBack, Names::kShop, Names::kShopUpgrades, Names::kSpeedBuy})
        ASSERT_TRUE(Press(path)) << path;
    EXPECT_EQ(StaticData::gold, reward - 30);
    EXPECT_EQ(platform::Prefs::GetString("Train0"), "1,0,0,True");
}

TEST_F(MenuFlow, FreeRideGoesThroughTheTrainScreenIntoARunOfThatLine) {
    Load();
    Play({Click(0.05, Names::kDailyRewardClaim), Click(0.1, Names::kFreeRide),
          Click(0.2, "MenuCanvas/Line/Pages/Page0/Line2/FreeRide"), Click(0.3, Names::kGo)},
         2.0);
    EXPECT_EQ(platform::SceneManager::ActiveSceneName(), "Game");
    EXPECT_EQ(StaticData::CurrentLine, 2);
    EXPECT_EQ(StaticData::CurrentLevel, 0);
}

// Through metro-sim itself: a run's UPGRADES opens the menu on the upgrade screen, where a track's
// buy button is there to be pressed once the day's reward that opens over it is claimed.
TEST(MenuFlowSim, UpgradesFromARunOpensTheUpgradeScreen) {
    const SimRun run = SimRun::Of(R"({"line": 1, "mission": 1, "script": [
        {"t": 1, "click": "GameCanvas/WinScreen/Upgrades", "wait": 300},
        {"t": 1, "click": "MenuCanvas/Rewards/DailyReward/Panel/Card/Close", "wait": 5},
        {"t": 1, "click": "MenuCanvas/Upgrades/Tracks/Speed/Buy", "wait": 5}]})");
    const auto& summary = run.summary();
    EXPECT_EQ(summary["outcome"], "win");
    EXPECT_EQ(summary["failed_steps"], 0);
    EXPECT_EQ(summary["prefs"]["Train0"], "1,0,0,True");
    EXPECT_EQ(summary["gold"], summary["prefs"]["gold"]);
}

// A click presses what a finger on the button's centre would: a panel over it takes the press, so
// the step fails and the button underneath does nothing.
TEST(MenuFlowSim, AButtonUnderAnotherPanelIsNotPressed) {
    const struct {
        const char* name;
        const char* steps;
        int failed;
    } cases[] = {
        {"PLAY under the day's reward", R"({"t": 0.1, "click": "MenuCanvas/Start/Play"})", 1},
        {"PLAY under the open reward wheel",
         R"({"t": 0.1, "click": "MenuCanvas/Rewards/DailyReward/Panel/Card/Close"},
            {"t": 0.2, "click": "MenuCanvas/Start/Wheel", "wait": 5},
            {"t": 0.3, "click": "MenuCanvas/Start/Play"})",
         1},
        {"PLAY once the wheel is closed again",
         R"({"t": 0.1, "click": "MenuCanvas/Rewards/DailyReward/Panel/Card/Close"},
            {"t": 0.2, "click": "MenuCanvas/Start/Wheel", "wait": 5},
            {"t": 0.3, "click": "MenuCanvas/Rewards/Wheel/Panel/Card/Close"},
            {"t": 0.4, "click": "MenuCanvas/Start/Play"})",
         0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LogCapture log;
        const SimRun run = SimRun::Of(std::string(R"({"scene": "Menu", "script": [)") + c.steps + "]}");
        EXPECT_EQ(run.summary()["failed_steps"], c.failed);
        EXPECT_EQ(log.Count(platform::LogLevel::Warning, "\"MenuCanvas/Start/Play\""), c.failed);
    }
}

TEST(MenuFlowSim, AClickOnNothingPressableFailsWithOneLineNamingThePath) {
    LogCapture log;
    const SimRun run = SimRun::Of(R"({"scene": "Menu", "script": [
        {"t": 0.1, "click": "MenuCanvas/Level/Missions/Mission3"},
        {"t": 0.2, "click": "MenuCanvas/Start/NoSuchButton"}]})");
    EXPECT_EQ(run.summary()["failed_steps"], 2) << "the first is hidden, the second does not exist";
    EXPECT_EQ(log.Count(platform::LogLevel::Warning, "\"MenuCanvas/Level/Missions/Mission3\""), 1);
    EXPECT_EQ(log.Count(platform::LogLevel::Warning, "\"MenuCanvas/Start/NoSuchButton\""), 1);
}

TEST(MenuFlowSim, TheSummaryHoldsEveryStoredEntry) {
    const SimRun run =
        SimRun::Of(R"({"scene": "Menu", "prefs": {"volume": 0.5, "IsDailyRewardClaimed": 1, "x": "y"},
        "script": [{"t": 0.1, "click": "MenuCanvas/Start/Settings"},
                   {"t": 0.2, "click": "MenuCanvas/Settings/Options/Hardcore"}]})");
    const auto& prefs = run.summary()["prefs"];
    EXPECT_EQ(prefs["volume"], 0.5);
    EXPECT_EQ(prefs["IsDailyRewardClaimed"], 1);
    EXPECT_EQ(prefs["x"], "y");
    EXPECT_EQ(prefs["controls"], 0);
    EXPECT_EQ(prefs["gold"], 0) << "the menu saved a new player's progress";
}

}  // namespace

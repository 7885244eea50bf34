// The rewards headless, through the menu's own buttons as metro-sim presses them: a new player claims
// the daily reward, opens the wheel and spins it for a rewarded advertisement; an advertisement
// closed early pays nothing. The summary's settings carry both rewards' entries.
#include <gtest/gtest.h>

#include <string>

#include "content/scenes/MenuSceneNames.h"
#include "services/Qor/Plugins/DailyReward/DailyRewardScript.h"
#include "services/Qor/Utils/WallClock.h"
#include "sim/SimRun.h"
#include "support/WorldFixture.h"

namespace {

namespace Names = MenuSceneNames;

// The steps after the claim wait for their buttons: the wheel's open only once an advertisement is
// ready. The last press, well after the spin, ends the session: the prize pop-up's OK, which covers
// the panel's close, or the close when there was no spin.
std::string Session(const std::string& ads, const char* last_press) {
    return std::string(R"({"scene": "Menu", "ads": ")") + ads + R"(", "stop_after": 60, "script": [)" +
           R"({"t": 0.1, "click": ")" + Names::kDailyRewardClaim + R"("},)" + R"({"t": 0.2, "click": ")" +
           Names::kWheel + R"(", "wait": 5},)" + R"({"t": 0.3, "click": ")" + Names::kSpin +
           R"(", "wait": 5},)" + R"({"t": 20, "click": ")" + last_press + R"("}]})";
}

TEST(RewardsFlow, ClaimTheDailyRewardThenSpinTheWheelForAWatchedAdvertisement) {
    const struct {
        const char* ads;
        bool spins;
    } cases[] = {{"skip", true}, {"close", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ads);
        LogCapture log;
        const SimRun run = SimRun::Of(Session(c.ads, c.spins ? Names::kWheelWinOk : Names::kWheelClose));
        const auto& summary = run.summary();
        EXPECT_EQ(summary["failed_steps"], 0);
        EXPECT_EQ(log.Contains("Вы выйграли приз №"), c.spins);
        const int gold = summary["gold"].get<int>();
        if (c.spins)
            EXPECT_GE(gold, 100) << "the daily reward and what the wheel paid";
        else
            EXPECT_EQ(gold, 100) << "the daily reward alone";

        const auto& prefs = summary["prefs"];
        EXPECT_EQ(prefs["gold"], gold) << "saved at once";
        EXPECT_EQ(prefs["money"], gold) << "every coin came from a reward";
        EXPECT_EQ(prefs["CheckDailyRewardDays"], 2);
        EXPECT_EQ(prefs["IsDailyRewardClaimed"], 1);
        EXPECT_EQ(prefs["CheckDailyReward"],
                  Qor::Utils::WallClock::Format(Qor::Plugins::DailyReward::DailyRewardScript::Today()));
    }
}

// The wheel of a menu rebuilt after a run hears the advertisements, not the wheel of the menu before.
TEST(RewardsFlow, BackFromARunTheWheelStillSpins) {
    LogCapture log;
    const SimRun run = SimRun::Of(
        std::string(R"({"scene": "Menu", "stop_after": 400, "script": [)") + R"({"t": 0.1, "click": ")" +
        Names::kDailyRewardClaim + R"("},)" + R"({"t": 0.2, "click": ")" + Names::kPlay + R"("},)" +
        R"({"t": 0.3, "click": "MenuCanvas/Line/Pages/Page0/Line1/Missions"},)" +
        R"({"t": 0.4, "click": "MenuCanvas/Level/Missions/Mission1"},)" + R"({"t": 0.5, "click": ")" +
        Names::kGo + R"("},)" + R"({"t": 1, "click": "GameCanvas/WinScreen/Menu", "wait": 300},)" +
        R"({"t": 150, "click": ")" + Names::kWheel + R"(", "wait": 5},)" + R"({"t": 151, "click": ")" +
        Names::kSpin + R"(", "wait": 5},)" + R"({"t": 170, "click": ")" + Names::kWheelWinOk + R"("}]})");
    EXPECT_EQ(run.summary()["outcome"], "win");
    EXPECT_EQ(run.summary()["failed_steps"], 0);
    EXPECT_EQ(log.Count(platform::LogLevel::Debug, "Вы выйграли приз №"), 1);
    EXPECT_EQ(log.Count(platform::LogLevel::Error), 0);
    const auto& prefs = run.summary()["prefs"];
    EXPECT_EQ(prefs["gold"], run.summary()["gold"]);
    EXPECT_GE(prefs["money"].get<int>(), 100);
}

}  // namespace

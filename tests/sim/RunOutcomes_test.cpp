// Whole mission runs driven headless: each way a run is lost names its reason, and a won run is
// graded and starred.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include <string>
#include <utility>
#include <vector>

#include "sim/SimRun.h"

namespace {

using Json = SimRun::Json;

struct LossCase {
    const char* name;
    const char* scenario;
    const char* reason;
    // Words the loss panel must show.
    const char* text;
    const char* more_text;
};

void PrintTo(const LossCase& c, std::ostream* os) {
    *os << c.name;
}

class LossReason : public ::testing::TestWithParam<LossCase> {};

TEST_P(LossReason, IsNamedOnThePanelAndInTheEvent) {
    const SimRun run = SimRun::Of(GetParam().scenario);
    ASSERT_EQ(run.summary()["outcome"], "lose");
    const std::vector<Json> lost = run.Events("lose");
    ASSERT_EQ(lost.size(), 1u);
    EXPECT_EQ(lost.front()["reason"], GetParam().reason);
    const std::string text = lost.front()["text"];
    EXPECT_NE(text.find(GetParam().text), std::string::npos) << text;
    EXPECT_NE(text.find(GetParam().more_text), std::string::npos) << text;
}

INSTANTIATE_TEST_SUITE_P(
    EveryReason, LossReason,
    ::testing::Values(
        // Mission 1 ends at Pionerskaya; a driver who never brakes runs past its sign.
        LossCase{"SignPassed", R"({"mission": 1, "bot": {"stop_at": "none"}})", "sign_passed", "Pionerskaya",
                 " m past the stop sign"},
        // Mission 4 calls at every station from Pionerskaya; Filyovsky Park comes first.
        LossCase{"StopSkipped", R"({"mission": 4, "bot": {"stop_at": "none"}})", "stop_skipped",
                 "Filyovsky Park", "without stopping"},
        LossCase{"TimeUp",
                 R"({"mission": 3, "driver": "script", "script": [{"t": 0, "action": "close_briefing"}],
                   "stop_after": 320})",
                 "time_up", "Time ran out", "Filyovsky Park"},
        // Mission 2 asks for 80 km/h.
        LossCase{"TopSpeed", R"({"mission": 2, "bot": {"max_kmh": 60}})", "top_speed",
                 "the mission asked for 80 km/h", "Your top speed was 6"},
        // 30 coins and a station passed without its stop: the 40-coin charge empties the purse.
        LossCase{"OutOfCoins", R"({"mission": 0, "prefs": {"gold": 30}, "bot": {"stop_at": "none"}})",
                 "out_of_coins", "OUT OF COINS", ""}),
    [](const ::testing::TestParamInfo<LossCase>& info) { return std::string(info.param.name); });

TEST(RunGrades, EveryStopIsGradedAndTheWinWaitsForTheBanner) {
    const SimRun run = SimRun::Of(R"({"mission": 1})");
    ASSERT_EQ(run.summary()["outcome"], "win");
    const std::vector<Json> grades = run.Events("stop_grade");
    ASSERT_EQ(grades.size(), 1u) << "the start platform is no stop of the driver's";
    EXPECT_EQ(grades.front()["station"], "Pionerskaya");
    EXPECT_EQ(grades.front()["grade"], "PERFECT");
    EXPECT_EQ(run.Events("stopped").back()["distance"], grades.front()["distance"]);
    EXPECT_NEAR(run.Events("win").front()["t"].get<double>() - grades.front()["t"].get<double>(), 2.0, 0.05)
        << "the win panel comes once the grade banner has had its two seconds";
    EXPECT_EQ(run.summary()["stars"], 3);
}

struct StarsCase {
    float stop_offset;
    const char* grade;
    int stars;
};

TEST(RunGrades, TheStarsFollowHowFarFromTheSignTheTrainStood) {
    for (const StarsCase& c :
         {StarsCase{1.5f, "GREAT", 3}, StarsCase{3.5f, "GOOD", 2}, StarsCase{7.0f, "FAIR", 1}}) {
        const SimRun run =
            SimRun::Of(R"({"mission": 1, "bot": {"stop_offset": )" + std::to_string(c.stop_offset) + "}}");
        ASSERT_EQ(run.summary()["outcome"], "win") << c.stop_offset;
        EXPECT_EQ(run.Events("stop_grade").back()["grade"], c.grade) << c.stop_offset;
        EXPECT_EQ(run.summary()["stars"], c.stars) << c.stop_offset;
    }
}

TEST(RunGrades, ALostRunAndAFreeRideHaveNoStars) {
    EXPECT_TRUE(SimRun::Of(R"({"mission": 1, "bot": {"stop_at": "none"}})").summary()["stars"].is_null());
    EXPECT_TRUE(SimRun::Of(R"({"mission": 0, "stop_after": 60})").summary()["stars"].is_null());
}

TEST(RunAchievements, ANewPlayersFirstWinEarnsItsFirstLevelsOnceEach) {
    // Mission 1 of a new store: a PERFECT stop at the finish and 90 km/h on the way.
    const SimRun run = SimRun::Of(R"({"line": 1, "mission": 1})");
    std::vector<std::pair<std::string, int>> earned;
    for (const Json& line : run.Events("achievement")) earned.emplace_back(line["key"], line["level"]);
    EXPECT_EQ(earned, (std::vector<std::pair<std::string, int>>{{"speed lover", 1}, {"on target", 1}}));
    EXPECT_EQ(run.summary()["outcome"], "win") << "the pop-up does not hold up the bot";
}

}  // namespace

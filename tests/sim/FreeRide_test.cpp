// Whole free rides driven headless: what the purse holds at the end, and how it runs dry.
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "progress/StaticData.h"
#include "progress/UpgradeType.h"
#include "sim/SimRun.h"
#include "platform/core/World.h"

namespace {

using Json = SimRun::Json;

// Every penalty must come with the charge it names, in its own frame; the sum of their values.
int ChargedPenalties(const SimRun& run) {
    int penalties = 0;
    for (const Json& penalty : run.Events("penalty")) {
        penalties += penalty["value"].get<int>();
        bool charged = false;
        for (const Json& line : run.At(penalty["t"]))
            charged |= line["event"] == "gold" && line["delta"].get<int>() < 0;
        EXPECT_TRUE(charged) << penalty.dump();
    }
    return penalties;
}

// A purse far from empty, so no penalty is clamped and the sum is exact.
constexpr int kStartGold = 500;

// Each stop pays 50, a perfect one 25 more.
void ExpectPaidForEveryStopAndPassenger(const SimRun& run) {
    const int penalties = ChargedPenalties(run);
    const int stops = run.summary()["stops"];
    const int passengers = run.summary()["passengers"];
    int perfect = 0;
    for (const Json& grade : run.Events("stop_grade")) perfect += grade["grade"] == "PERFECT" ? 1 : 0;
    EXPECT_EQ(static_cast<int>(run.Events("stop_grade").size()), stops) << "every stop is graded";
    EXPECT_EQ(passengers, static_cast<int>(run.Events("passenger_entered").size()));
    EXPECT_EQ(run.summary()["gold"], kStartGold + 50 * stops + 25 * perfect + 10 * passengers - penalties);
}

struct LineCase {
    int line;
    const char* last_station;
    // The start platform counted in.
    int stops;
};

void PrintTo(const LineCase& c, std::ostream* os) {
    *os << "line " << c.line;
}

class FreeRideToTheEnd : public ::testing::TestWithParam<LineCase> {};

TEST_P(FreeRideToTheEnd, IsWonAndPaysForEveryStopAndPassengerLessEveryPenalty) {
    const std::string line = std::to_string(GetParam().line);
    // The ride is only won on the newest line unlocked. The later lines take over a quarter of an hour.
    const SimRun run = SimRun::Of(R"({"line": )" + line + R"(, "mission": 0, "prefs": {"gold": )" +
                                  std::to_string(kStartGold) + R"(, "line": )" + line +
                                  R"(}, "bot": {"stop_at": "all"}, "stop_after": 1800})");

    EXPECT_EQ(run.summary()["outcome"], "win");
    EXPECT_EQ(run.Events("win").size(), 1u);
    EXPECT_TRUE(run.Events("lose").empty());
    EXPECT_EQ(run.Events("stopped").back()["station"], GetParam().last_station);
    EXPECT_EQ(run.summary()["stops"], GetParam().stops);
    EXPECT_GT(run.summary()["passengers"].get<int>(), 0);
    ExpectPaidForEveryStopAndPassenger(run);
}

INSTANTIATE_TEST_SUITE_P(Lines1To3, FreeRideToTheEnd,
                         ::testing::Values(LineCase{1, "Aleksandrovsky Sad", 13},
                                           LineCase{2, "Park Kultury", 12}, LineCase{3, "Novogireyevo", 12}),
                         [](const ::testing::TestParamInfo<LineCase>& info) {
                             return "Line" + std::to_string(info.param.line);
                         });
INSTANTIATE_TEST_SUITE_P(Lines4And5, FreeRideToTheEnd,
                         ::testing::Values(LineCase{4, "Liverpool Street", 17},
                                           LineCase{5, "Saint-Mand\u00e9", 18}),
                         [](const ::testing::TestParamInfo<LineCase>& info) {
                             return "Line" + std::to_string(info.param.line);
                         });

TEST(FreeRide, RunningARedWithTheLastCoinsLosesOneSecondLater) {
    // Seed 9 shows red at the first signal. The script stops at Kuntsevskaya (+50: 70) and then runs
    // flat out through Pionerskaya (-40: 30), so the red takes the last 30 coins, before Filyovsky Park
    // could charge for its sign.
    const SimRun run = SimRun::Of(R"({"line": 1, "mission": 0, "seed": 9, "prefs": {"gold": 20},
        "driver": "script", "stop_after": 200, "script": [
            {"t": 2, "action": "close_briefing"},
            {"t": 3, "action": "throttle", "value": 1},
            {"t": 20, "action": "throttle", "value": 0}, {"t": 20, "action": "brake", "value": 1},
            {"t": 33, "action": "brake", "value": 0}, {"t": 33, "action": "throttle", "value": 1}]})");

    ASSERT_EQ(run.Events("stopped").size(), 1u) << "the script no longer stops at Kuntsevskaya";
    const std::vector<Json> signals = run.Events("signal");
    ASSERT_FALSE(signals.empty());
    const Json& red = signals.front();
    ASSERT_TRUE(red["red"].get<bool>()) << "seed 9 no longer shows red at the first signal";

    std::optional<int> before;
    for (const Json& gold : run.Events("gold"))
        if (gold["t"].get<double>() < red["t"].get<double>()) before = gold["value"].get<int>();
    EXPECT_EQ(before, 30);
    bool emptied = false;
    bool charged = false;
    for (const Json& line : run.At(red["t"])) {
        emptied |= line["event"] == "gold" && line["value"] == 0 && line["delta"] == -30;
        charged |= line["event"] == "penalty" && line["title"] == "Semaphore Penalty";
    }
    EXPECT_TRUE(emptied);
    EXPECT_TRUE(charged);

    const std::vector<Json> lost = run.Events("lose");
    ASSERT_EQ(lost.size(), 1u);
    EXPECT_EQ(lost.front()["text"], "OUT OF COINS");
    // One second of game time, give or take the frame it falls in.
    EXPECT_NEAR(lost.front()["t"].get<double>() - red["t"].get<double>(), 1.0, 0.021);
    EXPECT_EQ(run.summary()["outcome"], "lose");
    EXPECT_EQ(run.summary()["gold"], 0);
}

// The passengers boarded at one call: the platform is the station and the direction of travel.
struct Call {
    std::string station;
    bool revers;
    int boarded = 0;
};

std::vector<Call> Calls(const SimRun& run) {
    std::vector<Call> calls;
    bool revers = false;
    for (const Json& line : run.lines) {
        if (line["event"] == "run_started" || line["event"] == "direction") revers = line["revers"];
        if (line["event"] == "stopped") calls.push_back({line["station"], revers});
        if (line["event"] == "passenger_entered") {
            EXPECT_FALSE(calls.empty()) << line.dump();
            if (calls.empty()) continue;
            EXPECT_EQ(line["station"], calls.back().station) << line.dump();
            ++calls.back().boarded;
        }
    }
    return calls;
}

TEST(FreeRide, CallingAtAPlatformAgainBoardsEachPassengerOnce) {
    // With line 2 unlocked, line 1 is no longer won at its end: the train turns round at each end loop.
    // Out and back brings it to Kuntsevskaya in the starting direction again near 1460 s; the run ends
    // once that call has boarded.
    const SimRun run = SimRun::Of(
        R"({"line": 1, "mission": 0, "prefs": {"gold": 500, "line": 2}, "bot": {"stop_at": "all"},
            "stop_after": 1475})");
    EXPECT_EQ(run.summary()["outcome"], "none");
    EXPECT_EQ(run.Events("direction").size(), 2u);

    const platform::World tracks;  // the base train's, as the run had them
    StaticData::InitUpgrades();
    const int capacity =
        static_cast<int>(StaticData::Upgrades.at(0).at(UpgradeType::Capacity).Value());
    ASSERT_GT(capacity, 0);
    std::map<std::pair<std::string, bool>, int> visits;
    bool called_again = false;
    for (const Call& call : Calls(run)) {
        EXPECT_LE(call.boarded, capacity) << call.station << (call.revers ? " (revers)" : "");
        if (++visits[{call.station, call.revers}] == 2) {
            called_again = true;
            EXPECT_GT(call.boarded, 0) << call.station << ": the platform was not filled again";
        }
    }
    EXPECT_TRUE(called_again);
    ExpectPaidForEveryStopAndPassenger(run);
}

TEST(FreeRide, TheStationAfterTheEndLoopIsJudgedLikeAnyOther) {
    // Line 1 is not the newest, so the ride goes round the loop after Aleksandrovsky Sad; the bot
    // stops nowhere, so every station passed on the way back costs its penalty too.
    const SimRun run = SimRun::Of(
        R"({"line": 1, "mission": 0, "prefs": {"gold": 5000, "line": 2}, "bot": {"stop_at": "none"},
            "stop_after": 420})");
    ASSERT_EQ(run.Events("direction").size(), 1u);
    const double turned = run.Events("direction")[0]["t"];
    std::vector<std::string> charged_after_turn;
    for (const Json& skipped : run.Events("sign_skipped"))
        if (skipped["t"].get<double>() > turned) charged_after_turn.push_back(skipped["station"]);
    EXPECT_EQ(charged_after_turn, (std::vector<std::string>{"Aleksandrovsky Sad", "Arbatskaya "}));
    EXPECT_EQ(run.Events("penalty").size(), run.Events("sign_skipped").size());
}

}  // namespace

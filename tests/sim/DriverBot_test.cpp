#include "sim/DriverBot.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "progress/StaticData.h"
#include "sim/SimRun.h"
#include "platform/core/World.h"

namespace {

using Json = SimRun::Json;

struct MissionCase {
    int line;
    int mission;
};

void PrintTo(const MissionCase& c, std::ostream* os) {
    *os << "line " << c.line << " mission " << c.mission;
}

Mission MissionOf(const MissionCase& c) {
    const platform::World tables;
    StaticData::CurrentLine = c.line;
    StaticData::SetMissions();
    return StaticData::GetMission(c.mission);
}

std::string ScenarioOf(const MissionCase& c, const std::string& bot = "{}", const std::string& prefs = "{}") {
    return R"({"line": )" + std::to_string(c.line) + R"(, "mission": )" + std::to_string(c.mission) +
           R"(, "bot": )" + bot + R"(, "prefs": )" + prefs + "}";
}

// The base train tops out at 90 km/h; Engine level 4 (+25 %) takes it to 112.5, past every target.
constexpr float kBaseTopKmh = 90.0f;
constexpr const char* kEngineLevel4 = R"({"gold": 0, "Train0": "4,0,0,True"})";

std::string NameOf(const MissionCase& c) {
    return "Line" + std::to_string(c.line) + "Mission" + std::to_string(c.mission);
}

std::string Name(const ::testing::TestParamInfo<MissionCase>& info) {
    return NameOf(info.param);
}

std::vector<MissionCase> EveryMissionOfLines1To3() {
    std::vector<MissionCase> all;
    for (int line = 1; line <= 3; ++line)
        for (int mission = 1; mission <= 15; ++mission) all.push_back({line, mission});
    return all;
}

std::vector<MissionCase> EveryMissionOfLines4And5() {
    std::vector<MissionCase> all;
    for (int mission = 1; mission <= 15; ++mission) all.push_back({4, mission});
    for (int mission = 1; mission <= 10; ++mission) all.push_back({5, mission});
    return all;
}

// The station of the overrun that the loss came with: the referee loses a run on the sign it passes.
std::string LostAt(const SimRun& run) {
    const std::vector<Json> lost = run.Events("lose");
    if (lost.size() != 1) return "lost " + std::to_string(lost.size()) + " times";
    for (const Json& line : run.At(lost.front()["t"]))
        if (line["event"] == "sign_skipped") return line["station"];
    return "no overrun in the frame of the loss";
}

class EveryMission : public ::testing::TestWithParam<MissionCase> {};

TEST_P(EveryMission, IsWonByTheBotWithTheBaseTrainOrTheEngineItNeeds) {
    const Mission mission = MissionOf(GetParam());
    // A top-speed mission is driven with the cap at its target: reaching it exactly counts.
    const std::string bot =
        mission.max_speed_challenge ? R"({"max_kmh": )" + std::to_string(mission.max_speed) + "}" : "{}";
    const bool upgraded = mission.max_speed > kBaseTopKmh;
    const SimRun run = SimRun::Of(ScenarioOf(GetParam(), bot, upgraded ? kEngineLevel4 : "{}"));

    EXPECT_EQ(run.summary()["outcome"], "win") << "top speed reached " << run.summary()["max_kmh"];
    ASSERT_EQ(run.Events("win").size(), 1u);
    EXPECT_TRUE(run.Events("lose").empty());
    EXPECT_EQ(run.Events("stopped").back()["station"], mission.station_finish);
    if (mission.time_limit_challenge) {
        // The run is won at the stop at the finish (its panel waits for the grade banner), or earlier
        // where passing the finish is enough.
        const double decided = std::min(run.Events("win").front()["t"].get<double>(),
                                        run.Events("stopped").back()["t"].get<double>());
        EXPECT_LE(decided, 0.9 * mission.time_limit)
            << "won with less than 10 % of the " << mission.time_limit << " s to spare";
    }
}

INSTANTIATE_TEST_SUITE_P(Lines1To3, EveryMission, ::testing::ValuesIn(EveryMissionOfLines1To3()), Name);
INSTANTIATE_TEST_SUITE_P(Lines4And5, EveryMission, ::testing::ValuesIn(EveryMissionOfLines4And5()), Name);

class CappedBelowTheTarget : public ::testing::TestWithParam<MissionCase> {};

TEST_P(CappedBelowTheTarget, LosesOnStoppingAtTheFinish) {
    const Mission mission = MissionOf(GetParam());
    ASSERT_TRUE(mission.max_speed_challenge);
    const SimRun run =
        SimRun::Of(ScenarioOf(GetParam(), R"({"max_kmh": )" + std::to_string(mission.max_speed - 5) + "}"));

    EXPECT_EQ(run.summary()["outcome"], "lose");
    EXPECT_LT(run.summary()["max_kmh"].get<double>(), mission.max_speed);
    const std::vector<Json> lost = run.Events("lose");
    ASSERT_EQ(lost.size(), 1u);
    const std::vector<Json> stops = run.Events("stopped");
    EXPECT_EQ(stops.back()["station"], mission.station_finish);
    EXPECT_EQ(stops.back()["t"], lost.front()["t"]);
}

INSTANTIATE_TEST_SUITE_P(TopSpeedMissions, CappedBelowTheTarget,
                         // Line 4's 100 km/h is out of the base train's reach: the Engine has to be bought.
                         ::testing::Values(MissionCase{1, 2}, MissionCase{2, 5}, MissionCase{3, 1},
                                           MissionCase{4, 7}, MissionCase{5, 2}),
                         Name);

struct PassingCase {
    MissionCase mission;
    // The station whose sign costs the run: the first one passed, or the finish where stations may be
    // passed.
    const char* lost_at;
};

void PrintTo(const PassingCase& c, std::ostream* os) {
    PrintTo(c.mission, os);
}

class PassingEveryStation : public ::testing::TestWithParam<PassingCase> {};

TEST_P(PassingEveryStation, LosesOnceAtTheFirstStationItMayNotPass) {
    const SimRun run = SimRun::Of(ScenarioOf(GetParam().mission, R"({"stop_at": "none"})"));

    EXPECT_EQ(run.summary()["outcome"], "lose");
    EXPECT_EQ(LostAt(run), GetParam().lost_at);
    EXPECT_TRUE(run.Events("win").empty());
    // Only the start platform, where the train stood when the run began.
    EXPECT_EQ(run.summary()["stops"], 1);
}

INSTANTIATE_TEST_SUITE_P(
    StopAtNone, PassingEveryStation,
    ::testing::Values(PassingCase{{1, 4}, "Filyovsky Park"}, PassingCase{{2, 1}, "Krasnopresnenskaya"},
                      PassingCase{{3, 2}, "Minskaya"}, PassingCase{{1, 3}, "Filyovsky Park"},
                      PassingCase{{2, 8}, "Oktyabrskaya"}, PassingCase{{3, 8}, "Novogireyevo"}),
    [](const ::testing::TestParamInfo<PassingCase>& info) { return NameOf(info.param.mission); });

struct OffsetCase {
    float stop_offset;
    const char* outcome;
};

void PrintTo(const OffsetCase& c, std::ostream* os) {
    *os << c.stop_offset << " m";
}

class StopOffset : public ::testing::TestWithParam<OffsetCase> {};

TEST_P(StopOffset, IsWhereTheTrainComesToRestShortOfTheSign) {
    const SimRun run =
        SimRun::Of(ScenarioOf({1, 1}, R"({"stop_offset": )" + std::to_string(GetParam().stop_offset) + "}"));

    EXPECT_EQ(run.summary()["outcome"], GetParam().outcome);
    const std::vector<Json> stops = run.Events("stopped");
    if (GetParam().outcome == std::string("win")) {
        EXPECT_NEAR(stops.back()["distance"].get<double>(), GetParam().stop_offset, 0.5);
    } else {
        // Beyond the stop tolerance the halt is no stop; the bot waits and runs on past the sign.
        EXPECT_EQ(LostAt(run), "Pionerskaya");
    }
}

INSTANTIATE_TEST_SUITE_P(Mission1, StopOffset,
                         ::testing::Values(OffsetCase{0.0f, "win"}, OffsetCase{4.0f, "win"},
                                           OffsetCase{8.5f, "win"}, OffsetCase{12.0f, "lose"}),
                         [](const ::testing::TestParamInfo<OffsetCase>& info) {
                             return "Metres" + std::to_string(static_cast<int>(info.param.stop_offset));
                         });

class ControlLayout : public ::testing::TestWithParam<int> {};

TEST_P(ControlLayout, IsDrivenThroughItsOwnLevers) {
    // Mission 2 of line 1 asks for 80 km/h: the throttle must really be opened, and the notched brake
    // of the hardcore layout must still stop the train on its sign.
    const SimRun run =
        SimRun::Of(R"({"line": 1, "mission": 2, "prefs": {"controls": )" + std::to_string(GetParam()) + "}}");
    EXPECT_EQ(run.summary()["outcome"], "win");
    EXPECT_EQ(run.summary()["prefs"]["controls"], GetParam());
    EXPECT_LT(run.Events("stopped").back()["distance"].get<double>(), 1.0);
}

INSTANTIATE_TEST_SUITE_P(ArcadeAndHardcore, ControlLayout, ::testing::Values(1, 2));

std::vector<std::string> StoppedAt(const SimRun& run) {
    std::vector<std::string> stations;
    for (const Json& stop : run.Events("stopped")) stations.push_back(stop["station"]);
    return stations;
}

TEST(DriverBot, StopsWhereStopAtSaysAndDwellsWithTheDoorsOpen) {
    // Line 1, mission 3 may pass Pionerskaya on its way to Filyovsky Park.
    const SimRun required = SimRun::Of(ScenarioOf({1, 3}));
    EXPECT_EQ(StoppedAt(required), (std::vector<std::string>{"Kuntsevskaya", "Filyovsky Park"}));

    const SimRun all = SimRun::Of(ScenarioOf({1, 3}, R"({"stop_at": "all", "dwell": 3})"));
    EXPECT_EQ(StoppedAt(all), (std::vector<std::string>{"Kuntsevskaya", "Pionerskaya", "Filyovsky Park"}));
    EXPECT_EQ(all.summary()["outcome"], "win");
    const double stopped = all.Events("stopped")[1]["t"];
    std::vector<double> doors;
    for (const Json& d : all.Events("doors")) doors.push_back(d["t"]);
    ASSERT_GE(doors.size(), 2u);
    EXPECT_EQ(doors[0], stopped);
    EXPECT_NEAR(doors[1] - doors[0], 3.0, 0.05);
    EXPECT_EQ(all.Events("doors")[1]["open"], false);
}

}  // namespace

// Every level of every achievement can be earned by playing: the counts that only grow (coins, wins,
// stops) grow in a real run, and the ones with a ceiling (the top speed of one run, the stations there
// are to call at) have their highest level under that ceiling.
#include <gtest/gtest.h>

#include <climits>
#include <set>
#include <string>

#include "network/SubwayData.h"
#include "network/SubwayDataParser.h"
#include "progress/Achievements.h"
#include "sim/SimRun.h"

namespace {

using Json = SimRun::Json;

// The fastest train the shop can make: the whole Engine track bought (the catalogue's trains share
// their base speed, so train 0 stands for all three).
const char* const kFastestFreeRide =
    R"({"line": 1, "mission": 0, "stop_after": 400, "prefs": {"gold": 1000, "Train0": "9,0,0,True"},
        "bot": {"stop_at": "none"}})";
// A mission won at every stop without a penalty, which pays coins and grades its stops.
const char* const kCleanWin = R"({"line": 1, "mission": 1, "bot": {"stop_at": "all"}})";

int StoredCount(const SimRun& run, const std::string& key) {
    const Json& prefs = run.summary()["prefs"];
    const std::string entry = "achievement " + key + " count";
    return prefs.contains(entry) ? prefs[entry].get<int>() : 0;
}

int DifferentStations() {
    const auto lines =
        SubwayDataParser::ReadLines(SubwayDataParser::LinesFile(SubwayDataParser::DefaultAssetsRoot()));
    std::set<std::string> names;
    for (const SubwayData::LineInfo& line : lines->Lines)
        names.insert(line.stations.begin(), line.stations.end());
    return static_cast<int>(names.size());
}

// The most a player can ever count towards the rule; INT_MAX for a total that every run adds to.
int Ceiling(const std::string& key, const SimRun& fastest, const SimRun& clean_win) {
    if (key == Achievements::kSpeedLover) return static_cast<int>(fastest.summary()["max_kmh"].get<double>());
    if (key == Achievements::kStationCollector) return DifferentStations();
    return StoredCount(clean_win, key) > 0 ? INT_MAX : 0;
}

TEST(AchievementsReached, EveryLevelOfEveryRuleIsWithinReachOfPlay) {
    const SimRun fastest = SimRun::Of(kFastestFreeRide);
    const SimRun clean_win = SimRun::Of(kCleanWin);
    ASSERT_EQ(clean_win.summary()["outcome"], "win");
    for (const Achievements::Rule& rule : Achievements::Rules()) {
        SCOPED_TRACE(rule.key);
        const int ceiling = Ceiling(rule.key, fastest, clean_win);
        for (int level = 1; level <= Achievements::kLevels; ++level)
            EXPECT_LE(rule.thresholds[static_cast<size_t>(level - 1)], ceiling) << "level " << level;
    }
}

TEST(AchievementsReached, TheFastestTrainEarnsSpeedLoversTopLevelInOneRun) {
    const SimRun run = SimRun::Of(kFastestFreeRide);
    int level = 0;
    for (const Json& line : run.Events("achievement"))
        if (line["key"] == Achievements::kSpeedLover) level = std::max(level, line["level"].get<int>());
    EXPECT_EQ(level, Achievements::kLevels);
}

}  // namespace

/*
 * Feeds reports to the achievement rules through Reach, Add and Collect, and compares what each
 * call returns with the counter and level held in StaticData::achivments. A returned level of 0
 * means the report earned nothing; otherwise the result carries the rule's key and the level just
 * reached. The restart test sends that state through StaticData::Save and StartNewProcess, so what
 * it checks afterwards has come back from the store.
 */
#include "progress/Achievements.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/prefs/Prefs.h"
#include "progress/StaticData.h"
#include "support/ProgressFixture.h"

namespace {

using platform::Prefs;
using Report = std::function<Achievements::Earned(int step)>;

class AchievementsTest : public ProgressTest {
protected:
    // A fresh process holds an empty achivments map; the tests report only after Init has run.
    void SetUp() override { StaticData::Init(); }
};

struct RuleCase {
    const char* key;
    // The report of step 1, 2, 3 ...: what one run, coin payment or stop tells the rules.
    Report report;
    // The steps after which levels 1, 2 and 3 are earned.
    std::vector<int> earned_at;
};

// The steps give the thresholds: speeds of 80, 110 and 130 earn the levels of the speed rule,
// since step 10 reports 70 + 10, and sums of 500, 2500 and 10000 coins earn those of the money
// rule.
TEST_F(AchievementsTest, EachRuleEarnsEachLevelOnceAtItsThreshold) {
    const std::vector<RuleCase> cases{
        // Top speed of a run: 1 km/h more each run from 70.
        {Achievements::kSpeedLover,
         [](int i) { return Achievements::Reach(Achievements::kSpeedLover, 70 + i); },
         {10, 40, 60}},
        {Achievements::kCarefulDriver,
         [](int) { return Achievements::Add(Achievements::kCarefulDriver, 1); },
         {3, 10, 25}},
        // 100 coins a payment.
        {Achievements::kMoneyMaker,
         [](int) { return Achievements::Add(Achievements::kMoneyMaker, 100); },
         {5, 25, 100}},
        {Achievements::kOnTarget,
         [](int) { return Achievements::Add(Achievements::kOnTarget, 1); },
         {1, 10, 30}},
        // Every station called at twice: only the first call counts.
        {Achievements::kStationCollector,
         [](int i) {
             // Steps 1 and 2 both give "Station 1", so step 9 brings the fifth new name, step 29
             // the fifteenth and step 59 the thirtieth.
             return Achievements::Collect(Achievements::kStationCollector,
                                          "Station " + std::to_string((i + 1) / 2));
         },
         {9, 29, 59}},
    };
    for (const RuleCase& c : cases) {
        SCOPED_TRACE(c.key);
        std::vector<int> earned_at;
        // The steps run on past 100, the latest one expected to earn, so a level paid twice would
        // lengthen earned_at and fail the comparison below.
        for (int step = 1; step <= 150; ++step) {
            const Achievements::Earned earned = c.report(step);
            if (earned.level == 0) continue;
            EXPECT_EQ(earned.key, c.key);
            // Levels must come in order: with one already recorded, the next has to be 2.
            EXPECT_EQ(earned.level, static_cast<int>(earned_at.size()) + 1);
            earned_at.push_back(step);
        }
        EXPECT_EQ(earned_at, c.earned_at);
        EXPECT_EQ(StaticData::achivments[c.key].level, 3);
    }
}

TEST_F(AchievementsTest, ASlowerRunOrANothingEarnsNothing) {
    EXPECT_EQ(Achievements::Reach(Achievements::kSpeedLover, 90).level, 1);
    EXPECT_EQ(Achievements::Reach(Achievements::kSpeedLover, 85).level, 0);
    // Reach keeps the highest value seen: 85 after 90 leaves the counter at 90.
    EXPECT_EQ(StaticData::achivments[Achievements::kSpeedLover].count, 90);
    EXPECT_EQ(Achievements::Add(Achievements::kMoneyMaker, -600).level, 0);
    // A negative amount is dropped, not subtracted, so the 3000 below counts from 0 and passes
    // both 500 and 2500.
    EXPECT_EQ(StaticData::achivments[Achievements::kMoneyMaker].count, 0);
    // A jump past two thresholds earns the higher level, once.
    EXPECT_EQ(Achievements::Add(Achievements::kMoneyMaker, 3000).level, 2);
    EXPECT_EQ(Achievements::Add(Achievements::kMoneyMaker, 1).level, 0);
}

TEST_F(AchievementsTest, LevelsAndCountersSurviveARestart) {
    // 115 lies between 110 and 130, so this single report goes straight to level 2.
    Achievements::Reach(Achievements::kSpeedLover, 115);
    Achievements::Add(Achievements::kOnTarget, 4);
    for (const char* name : {"Fili", "Kuntsevskaya", "Pionerskaya"})
        Achievements::Collect(Achievements::kStationCollector, name);
    StaticData::Save();

    StartNewProcess();
    EXPECT_EQ(StaticData::achivments[Achievements::kSpeedLover].level, 2);
    EXPECT_EQ(StaticData::achivments[Achievements::kSpeedLover].count, 115);
    EXPECT_EQ(StaticData::achivments[Achievements::kOnTarget].level, 1);
    EXPECT_EQ(StaticData::achivments[Achievements::kOnTarget].count, 4);
    EXPECT_EQ(StaticData::achivments[Achievements::kStationCollector].count, 3);
    // Earned before the restart: not again; a station seen before the restart counts no more.
    EXPECT_EQ(Achievements::Reach(Achievements::kSpeedLover, 120).level, 0);
    EXPECT_EQ(Achievements::Collect(Achievements::kStationCollector, "Fili").level, 0);
    EXPECT_EQ(Achievements::Collect(Achievements::kStationCollector, "Fili 2").level, 0);
    // Three names were stored; "Fili" is among them, "Fili 2" makes four and "Fili 3" makes five,
    // the first threshold.
    EXPECT_EQ(Achievements::Collect(Achievements::kStationCollector, "Fili 3").level, 1);
}

TEST_F(AchievementsTest, TheDescriptionNamesTheLevelsThreshold) {
    struct Case {
        const char* key;
        int level;
        const char* text;
    };
    const Case cases[] = {
        {Achievements::kSpeedLover, 2, "Reach 110 km/h in one run"},
        {Achievements::kOnTarget, 1, "Make 1 PERFECT stop"},
        {Achievements::kOnTarget, 2, "Make 10 PERFECT stops"},
        {Achievements::kCarefulDriver, 1, "Win 3 missions without a penalty"},
        {Achievements::kStationCollector, 3, "Call at 30 different stations"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Achievements::Description(*Achievements::Find(c.key), c.level), c.text);
    // An unknown key gives null, so a caller must check the result before using it as the loop
    // above does with built-in keys.
    EXPECT_EQ(Achievements::Find("unknown"), nullptr);
}

}  // namespace

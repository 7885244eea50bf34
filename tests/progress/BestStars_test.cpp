/*
 * Checks the best star result kept for each pair of line and mission: Beats compares, Keep records
 * a better result, and Get returns it, or 0 where nothing was won. Keep changes memory only;
 * StaticData::Save carries the value to the store, and a new process reads it back from there.
 */
#include "progress/BestStars.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/prefs/Prefs.h"
#include "progress/StaticData.h"
#include "support/ProgressFixture.h"

namespace {

using platform::Prefs;

class BestStarsTest : public ProgressTest {
protected:
    void SetUp() override { StaticData::Init(); }
};

TEST_F(BestStarsTest, OnlyABetterResultReplacesTheBestAndEachMissionKeepsItsOwn) {
    EXPECT_EQ(BestStars::Get(1, 3), 0) << "never won";
    EXPECT_TRUE(BestStars::Beats(1, 3, 2));
    // Beats only asks: had it recorded the 2 stars, this Keep would return false.
    EXPECT_TRUE(BestStars::Keep(1, 3, 2));
    EXPECT_FALSE(BestStars::Keep(1, 3, 1)) << "a worse run keeps the best";
    EXPECT_FALSE(BestStars::Beats(1, 3, 2)) << "an equal run is no new best";
    EXPECT_EQ(BestStars::Get(1, 3), 2);
    EXPECT_TRUE(BestStars::Keep(1, 3, 3));
    EXPECT_EQ(BestStars::Get(1, 3), 3);

    EXPECT_EQ(BestStars::Get(1, 4), 0);
    EXPECT_EQ(BestStars::Get(2, 3), 0) << "line 2's mission 3 is another mission";
}

TEST_F(BestStarsTest, ABestIsStoredWithTheProgressNotOnItsOwn) {
    BestStars::Keep(1, 3, 2);
    EXPECT_FALSE(Prefs::HasKey("stars1-3")) << "written by the save that holds the win";
    StaticData::Save();
    EXPECT_EQ(Prefs::GetInt("stars1-3", -1), 2) << "stored beside the progress under its own key";
    StartNewProcess();
    EXPECT_EQ(BestStars::Get(1, 3), 2);
}

TEST_F(BestStarsTest, AnEntryOutOfRangeReadsAsTheNearestBound) {
    Prefs::SetInt(BestStars::Key(1, 1), 7);
    Prefs::SetInt(BestStars::Key(1, 2), -2);
    StartNewProcess();
    EXPECT_EQ(BestStars::Get(1, 1), 3);
    EXPECT_EQ(BestStars::Get(1, 2), 0);
    // The stored -2 counts as 0, so one star is already an improvement.
    EXPECT_TRUE(BestStars::Keep(1, 2, 1));
}

}  // namespace

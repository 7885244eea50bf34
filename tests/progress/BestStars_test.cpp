/*
 * Checks that the best star count of a mission only ever rises and is kept per line and mission in
 * Prefs, here backed by a fresh memory store for each test.
 */
#include "progress/BestStars.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/prefs/MemoryPrefs.h"
#include "platform/prefs/Prefs.h"

namespace {

using platform::Prefs;

class BestStarsTest : public ::testing::Test {
protected:
    void SetUp() override { Prefs::SetStore(std::make_unique<platform::MemoryPrefs>()); }
    void TearDown() override { Prefs::SetStore(nullptr); }
};

TEST_F(BestStarsTest, OnlyABetterResultReplacesTheBestAndEachMissionKeepsItsOwn) {
    EXPECT_EQ(BestStars::Get(1, 3), 0) << "never won";
    EXPECT_TRUE(BestStars::Keep(1, 3, 2));
    EXPECT_FALSE(BestStars::Keep(1, 3, 1)) << "a worse run keeps the best";
    EXPECT_FALSE(BestStars::Keep(1, 3, 2)) << "an equal run is no new best";
    EXPECT_EQ(BestStars::Get(1, 3), 2);
    EXPECT_TRUE(BestStars::Keep(1, 3, 3));
    EXPECT_EQ(BestStars::Get(1, 3), 3);

    EXPECT_EQ(BestStars::Get(1, 4), 0);
    EXPECT_EQ(BestStars::Get(2, 3), 0) << "line 2's mission 3 is another mission";
    // The default of -1 tells a missing key from a stored 0. The key joins line and mission, as in
    // "stars1-3".
    EXPECT_EQ(Prefs::GetInt("stars1-3", -1), 3) << "stored beside the progress under its own key";
}

TEST_F(BestStarsTest, AnEntryOutOfRangeReadsAsTheNearestBound) {
    // Writes past Keep to plant a value outside 0 to 3. Get then reads 7 as 3 and -2 as 0, and
    // after the negative entry a single star still counts as a new best.
    Prefs::SetInt(BestStars::Key(1, 1), 7);
    EXPECT_EQ(BestStars::Get(1, 1), 3);
    Prefs::SetInt(BestStars::Key(1, 2), -2);
    EXPECT_EQ(BestStars::Get(1, 2), 0);
    EXPECT_TRUE(BestStars::Keep(1, 2, 1));
}

}  // namespace

/*
 * Checks that Upgrade::Value picks the entry for the level and holds to the ends: with four
 * values, level 4 reads 11 and level -1 reads 5.
 */
#include "progress/Upgrade.h"

#include <gtest/gtest.h>

namespace {

TEST(UpgradeTest, ValueReadsTheLevelsEntryAndStaysInsideTheList) {
    const struct {
        int level;
        float value;
    } cases[] = {{0, 5.0f}, {2, 9.0f}, {3, 11.0f}, {4, 11.0f}, {-1, 5.0f}};
    for (const auto& c : cases) {
        Upgrade track{{30, 40, 50}, {5, 7, 9, 11}, c.level};
        EXPECT_EQ(track.Value(), c.value) << "level " << c.level;
    }
}

TEST(UpgradeTest, TrackWithoutValuesReadsZero) {
    // An empty list has no end to hold to, so the result is 0.
    EXPECT_EQ(Upgrade{}.Value(), 0.0f);
}

}  // namespace

/*
 * Checks how TrainInfo is built and how it turns into text and back. SaveInStr writes the three
 * levels and the bought flag, and LoadFromStr takes in such a line whole or returns false and
 * changes nothing.
 */
#include "progress/TrainInfo.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

using enum UpgradeType;

TrainInfo WithLevels(int engine, int brakes, int capacity, bool bought) {
    TrainInfo train(1, 1, 5, "YC-112 Ray");
    train.upgrade_level = {{Engine, engine}, {Brakes, brakes}, {Capacity, capacity}};
    train.bought = bought;
    return train;
}

TEST(TrainInfoTest, ConstructorsFillBaseValuesAndStartAtLevelZero) {
    const TrainInfo rocket(1.2f, 0.8f, 5, "RR-155 Rocket");
    EXPECT_EQ(rocket.base_val, (std::map<UpgradeType, float>{{Engine, 1.2f}, {Brakes, 0.8f}, {Capacity, 5}}));
    EXPECT_EQ(rocket.upgrade_level, (std::map<UpgradeType, int>{{Engine, 0}, {Brakes, 0}, {Capacity, 0}}));
    EXPECT_EQ(rocket.trainName, "RR-155 Rocket");
    EXPECT_EQ(rocket.price, 0);
    EXPECT_FALSE(rocket.bought);

    const TrainInfo blank;
    // A blank train still has an entry for each of the three types, set to zero, not an empty map.
    EXPECT_EQ(blank.base_val, (std::map<UpgradeType, float>{{Engine, 0}, {Brakes, 0}, {Capacity, 0}}));
    EXPECT_EQ(blank.upgrade_level, rocket.upgrade_level);
    EXPECT_EQ(blank.trainName, "");
}

TEST(TrainInfoTest, SaveInStrWritesEngineBrakesCapacityThenBought) {
    EXPECT_EQ(WithLevels(0, 0, 0, true).SaveInStr(), "0,0,0,True");
    EXPECT_EQ(WithLevels(3, 0, 9, false).SaveInStr(), "3,0,9,False");
    // A two-digit level is written as it stands; SaveInStr applies no upper limit.
    EXPECT_EQ(WithLevels(12, 5, 7, true).SaveInStr(), "12,5,7,True");
}

TEST(TrainInfoTest, LoadFromStrReadsSavedFormAnyCaseAndSurroundingBlanks) {
    const struct {
        const char* text;
        int engine, brakes, capacity;
        bool bought;
    } cases[] = {
        {"3,0,9,true", 3, 0, 9, true},   {"3,0,9,True", 3, 0, 9, true},
        {"1,2,3,FALSE", 1, 2, 3, false}, {" 4 ,\t5, 6 , tRuE ", 4, 5, 6, true},
        {"0,0,0,False", 0, 0, 0, false},
    };
    for (const auto& c : cases) {
        // Starts from levels and a flag that differ from the expected ones, so a field that
        // LoadFromStr skips shows up.
        TrainInfo train = WithLevels(8, 8, 8, !c.bought);
        ASSERT_TRUE(train.LoadFromStr(c.text)) << c.text;
        EXPECT_EQ(train.SaveInStr(), WithLevels(c.engine, c.brakes, c.capacity, c.bought).SaveInStr())
            << c.text;
    }
}

TEST(TrainInfoTest, LoadFromStrRejectsAnythingElseAndLeavesTheTrainAlone) {
    for (const char* text :
         {"", "1,2,3", "1,2,3,4", "1,2,3,yes", "a,2,3,true", "1,,3,true", "1.5,2,3,true", "+1,2,3,true",
          "1,2,3,true,", "1,2,3,true,false", "99999999999,0,0,true", "1 2,3,4,true", "1,2,3,t rue"}) {
        // "1,2,3,yes" goes wrong only in its last field, so storing fields while reading would
        // leave 1,2,3 here instead of 2,4,6. 99999999999 is refused because it does not fit in an
        // int.
        TrainInfo train = WithLevels(2, 4, 6, true);
        EXPECT_FALSE(train.LoadFromStr(text)) << '"' << text << '"';
        EXPECT_EQ(train.SaveInStr(), "2,4,6,True") << '"' << text << '"';
    }
}

}  // namespace

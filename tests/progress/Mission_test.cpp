/*
 * Checks that a mission built from two stations and a reward starts with no extra conditions.
 */
#include "progress/Mission.h"

#include <gtest/gtest.h>

namespace {

TEST(MissionTest, ConstructorSetsTheRouteAndRewardAndLeavesEveryConditionOff) {
    const Mission mission("Fili", "Kiyevskaya", 110);
    EXPECT_EQ(mission.station_start, "Fili");
    EXPECT_EQ(mission.station_finish, "Kiyevskaya");
    EXPECT_EQ(mission.reward, 110);
    // A new condition flag belongs in this list too, otherwise its starting value goes unchecked.
    for (bool flag : {mission.just_reach, mission.distance_before_station, mission.max_speed_challenge,
                      mission.time_limit_challenge, mission.can_ignore_stations, mission.freeride,
                      mission.is_freight_train, mission.night, mission.rain, mission.without_stops}) {
        EXPECT_FALSE(flag);
    }
    EXPECT_EQ(mission.max_speed, 0.0f);
    EXPECT_EQ(mission.time_limit, 0.0f);
}

}  // namespace

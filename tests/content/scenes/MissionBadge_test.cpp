// Each mission tile says what its mission asks, from its row of the mission table.
#include "content/scenes/MissionBadge.h"

#include <gtest/gtest.h>

#include "progress/Mission.h"

namespace {

TEST(MissionBadge, TheGoalNamesEveryConditionOfTheMission) {
    struct Case {
        bool all_stops;
        float top_speed;
        float time_limit;
        const char* goal;
    };
    // Zero leaves a condition out. The rest are joined in the order stops, speed, time, and REACH
    // stands in when none remain. A limit of 125 seconds is 2 minutes and 5 seconds, written 2:05
    // with the seconds padded.
    const Case cases[] = {
        {true, 0, 0, "ALL STOPS"},
        {false, 0, 0, "REACH"},
        {true, 80, 0, "ALL STOPS \u00b7 80 km/h"},
        {false, 50, 0, "50 km/h"},
        {false, 0, 300, "in 5:00"},
        {true, 0, 125, "ALL STOPS \u00b7 in 2:05"},
        {false, 60, 480, "60 km/h \u00b7 in 8:00"},
    };
    for (const Case& c : cases) {
        Mission mission("A", "B", 10);
        // The mission stores the opposite of the case's flag: stations may be passed when not all
        // stops are required.
        mission.can_ignore_stations = !c.all_stops;
        mission.max_speed_challenge = c.top_speed > 0;
        mission.max_speed = c.top_speed;
        mission.time_limit_challenge = c.time_limit > 0;
        mission.time_limit = c.time_limit;
        EXPECT_EQ(MissionBadge::Goal(mission), c.goal);
    }
}

}  // namespace

/*
 * Checks the mission table that StaticData::SetMissions builds for the chosen line, and
 * GetMission, which looks up one entry by number. The missions list is shared and holds one line
 * at a time, so a test picks a line with SetLine before it reads. One test holds each mission to
 * common rules, another compares selected missions with literal values, and the others cover lines
 * without a table, rebuilding, and numbers outside the list.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "progress/StaticData.h"
#include "support/ProgressFixture.h"

namespace {

using platform::LogLevel;

class StaticDataMissionsTest : public ProgressTest {
protected:
    static void SetLine(int line) {
        // SetMissions takes the line from CurrentLine, so the assignment has to come first.
        StaticData::CurrentLine = line;
        StaticData::SetMissions();
    }
};

TEST_F(StaticDataMissionsTest, EveryMissionOfEveryLineIsWhole) {
    struct Line {
        int number;
        size_t missions;
    };
    for (const Line table : {Line{1, 15}, Line{2, 15}, Line{3, 15}, Line{4, 15}, Line{5, 10}}) {
        const int line = table.number;
        SetLine(line);
        // An ASSERT, because the loop below indexes the list up to this size.
        ASSERT_EQ(StaticData::missions.size(), table.missions) << "line " << line;
        // Starting again at 0 for each line means that the first reward must be above zero; an
        // equal reward later on fails as well.
        int previous_reward = 0;
        for (int id = 1; id <= static_cast<int>(table.missions); ++id) {
            const Mission& m = StaticData::GetMission(id);
            const std::string where = "line " + std::to_string(line) + " mission " + std::to_string(id);
            // Numbers start at 1, so mission 1 is missions[0]. Comparing addresses shows that
            // GetMission hands out the stored record and not a copy.
            EXPECT_EQ(&m, &StaticData::missions[id - 1]) << where;
            EXPECT_FALSE(m.station_start.empty()) << where;
            EXPECT_FALSE(m.station_finish.empty()) << where;
            EXPECT_NE(m.station_start, m.station_finish) << where;
            // Later missions of a line always pay more.
            EXPECT_GT(m.reward, previous_reward) << where;
            previous_reward = m.reward;

            // A value of 0 stands for no such challenge, and the flag has to agree with the value.
            EXPECT_EQ(m.max_speed_challenge, m.max_speed > 0) << where;
            EXPECT_LE(m.max_speed, 155.0f) << where;
            EXPECT_EQ(m.time_limit_challenge, m.time_limit > 0) << where;
            // Time limits are whole numbers: 120 equals its floor, 120.5 would not.
            EXPECT_EQ(m.time_limit, std::floor(m.time_limit)) << where;
            // The first three lines never ask for both; the later ones want a top speed in a hurry.
            if (line <= 3) {
                EXPECT_FALSE(m.max_speed_challenge && m.time_limit_challenge) << where;
            }
            // The record has these flags, but no mission in the five tables sets one.
            for (bool flag : {m.just_reach, m.distance_before_station, m.freeride, m.is_freight_train,
                              m.night, m.rain, m.without_stops}) {
                EXPECT_FALSE(flag) << where;
            }
        }
    }
    EXPECT_EQ(log.Count(LogLevel::Warning), 0);
}

// A 0 under max_speed or time_limit means that the mission lacks that challenge. Station names are
// compared character by character, spaces included.
TEST_F(StaticDataMissionsTest, SpotValues) {
    const struct {
        int line, id;
        const char* start;
        const char* finish;
        int reward;
        float max_speed;
        float time_limit;
        bool can_ignore_stations;
    } cases[] = {
        {1, 1, "Kuntsevskaya", "Pionerskaya", 40, 0, 0, false},
        {1, 2, "Kuntsevskaya", "Pionerskaya", 55, 80, 0, false},
        {1, 14, "Smolenskaya", "Arbatskaya ", 190, 0, 120, false},
        {2, 1, "Kiyevskaya", "Prospekt Mira", 130, 0, 0, false},
        {2, 8, "Komsomolskaya", "Oktyabrskaya", 210, 0, 480, true},
        {3, 9, "Lomonosovsky Prospekt", "Tretyakovskaya", 230, 0, 240, true},
        {3, 15, "Delovoy Tsentr", "Tretyakovskaya", 290, 90, 0, true},
        {4, 9, "Monument", "Tower Hill", 250, 0, 60, true},
        {4, 13, "Liverpool Street", "Manshion House", 290, 0, 480, true},
        {4, 14, "South Kensington", "Notting Hill Gate", 300, 110, 100, true},
        {5, 1, "La D\u00e9fense", "La Seine", 200, 0, 60, true},
        {5, 9, "Champs-\u00c9lys\u00e9es", "Gare de Lyon", 320, 0, 0, false},
    };
    for (const auto& c : cases) {
        SetLine(c.line);
        const Mission& m = StaticData::GetMission(c.id);
        const std::string where = "line " + std::to_string(c.line) + " mission " + std::to_string(c.id);
        EXPECT_EQ(m.station_start, c.start) << where;
        EXPECT_EQ(m.station_finish, c.finish) << where;
        EXPECT_EQ(m.reward, c.reward) << where;
        EXPECT_EQ(m.max_speed_challenge, c.max_speed > 0) << where;
        EXPECT_EQ(m.max_speed, c.max_speed) << where;
        EXPECT_EQ(m.time_limit_challenge, c.time_limit > 0) << where;
        EXPECT_EQ(m.time_limit, c.time_limit) << where;
        EXPECT_EQ(m.can_ignore_stations, c.can_ignore_stations) << where;
    }
}

TEST_F(StaticDataMissionsTest, LineWithoutATableKeepsThePreviousOne) {
    SetLine(1);
    for (int line : {6, 0, -1}) {
        SetLine(line);
        ASSERT_EQ(StaticData::missions.size(), 15u) << line;
        EXPECT_EQ(StaticData::GetMission(1).reward, 40) << line;
    }
}

TEST_F(StaticDataMissionsTest, ChoosingALineAgainBuildsFreshRecords) {
    SetLine(2);
    // GetMission returns a reference, so this write changes the table itself until SetMissions
    // builds it again.
    StaticData::GetMission(3).reward = 1;
    EXPECT_EQ(StaticData::missions[2].reward, 1);

    SetLine(2);

    EXPECT_EQ(StaticData::GetMission(3).reward, 155);
}

TEST_F(StaticDataMissionsTest, NumberOutsideTheTableGivesAnEmptyMissionAndAWarning) {
    // No line has been chosen yet, so the list is empty and even number 1 falls outside it.
    EXPECT_EQ(StaticData::GetMission(1).station_start, "");

    SetLine(5);
    for (int id : {0, -1, 11, 16}) {
        log.Clear();
        Mission& none = StaticData::GetMission(id);
        EXPECT_EQ(none.station_start, "") << id;
        EXPECT_EQ(none.station_finish, "") << id;
        EXPECT_EQ(none.reward, 0) << id;
        EXPECT_EQ(log.Count(LogLevel::Warning, "mission " + std::to_string(id)), 1) << id;
        // Writing to the record handed out for a bad number must not show in the next lookup: the
        // following turn expects a reward of 0 again.
        none.reward = 500;
        none.night = true;
    }
    EXPECT_EQ(StaticData::GetMission(16).reward, 0);
    EXPECT_FALSE(StaticData::GetMission(16).night);
}

}  // namespace

#include "missions/Tutorial.h"

#include <gtest/gtest.h>

#include "missions/ControllerFixture.h"
#include "platform/core/Time.h"
#include "progress/StaticData.h"

namespace {

class TutorialTest : public ControllerTest {
protected:
    TutorialTest() {
        tutorial = Widget<Tutorial>("briefing");
        tutorial->label = Widget<platform::Text>("label");
        tutorial->missionLabel = Widget<platform::Text>("missionLabel");
        tutorial->gameObject()->SetActive(false);
    }
    // As a run starts: paused, then handed to the briefing.
    void StartRun(int line, int level) {
        StaticData::CurrentLine = line;
        StaticData::CurrentLevel = level;
        controller->Pause();
        tutorial->Init();
    }
    bool Open() const { return tutorial->gameObject()->activeSelf(); }
    bool Running() const { return !controller->pause && platform::Time::timeScale() == 1.0f; }

    Tutorial* tutorial;
};

TEST_F(TutorialTest, FreeRideStartsAtOnceWithoutTheBriefing) {
    StartRun(2, 0);
    EXPECT_FALSE(Open());
    EXPECT_TRUE(Running());
}

TEST_F(TutorialTest, AMissionRunWaitsForOneTapOnItsBriefing) {
    StartRun(2, 7);
    EXPECT_TRUE(Open());
    EXPECT_FALSE(Running());
    EXPECT_EQ(tutorial->missionLabel->text, "Mission 7");
    EXPECT_EQ(tutorial->label->text,
              "Buckle up! You've got 3 minutes to get to\u00A0Paveletskaya\u00A0station.");
    tutorial->Click();
    EXPECT_FALSE(Open());
    EXPECT_TRUE(Running());
}

TEST_F(TutorialTest, ATapIsIgnoredWhileTapsAreLocked) {
    StartRun(1, 3);
    tutorial->can_click = false;
    tutorial->Click();
    EXPECT_TRUE(Open());
    EXPECT_FALSE(Running());
}

TEST_F(TutorialTest, EveryMissionOfTheBriefedLinesHasOneText) {
    struct Line {
        int number, missions;
    };
    for (const Line line : {Line{1, 15}, Line{2, 15}, Line{3, 15}, Line{4, 15}, Line{5, 10}}) {
        for (int level = 1; level <= line.missions; ++level) {
            SCOPED_TRACE("line " + std::to_string(line.number) + " mission " + std::to_string(level));
            StartRun(line.number, level);
            ASSERT_TRUE(Open());
            EXPECT_FALSE(tutorial->label->text.empty());
            EXPECT_EQ(tutorial->parts[0].size(), 8u);
            EXPECT_EQ(tutorial->parts[level].size(), 1u);
            tutorial->Click();
            EXPECT_TRUE(Running());
        }
    }
}

// The mission tables of lines 4 and 5 are read from these briefings: each sends the driver to the
// finish it names, and one that says where from starts there.
TEST_F(TutorialTest, TheBriefingsOfLinesFourAndFiveNameTheirMissionsStations) {
    // Some briefings join words with no-break spaces (two bytes in UTF-8).
    auto plain = [](const std::string& text) {
        std::string out;
        for (size_t i = 0; i < text.size(); ++i) {
            const bool no_break = text.compare(i, 2, "\u00A0") == 0;
            out += no_break ? ' ' : text[i];
            if (no_break) ++i;
        }
        return out;
    };
    for (int line : {4, 5}) {
        StaticData::CurrentLine = line;
        StaticData::SetMissions();
        for (int level = 1; level <= static_cast<int>(StaticData::missions.size()); ++level) {
            SCOPED_TRACE("line " + std::to_string(line) + " mission " + std::to_string(level));
            const Mission mission = StaticData::GetMission(level);
            StartRun(line, level);
            const std::string text = plain(tutorial->label->text);
            // The first of line 4 names no station at all.
            if (line == 4 && level == 1) continue;
            EXPECT_NE(text.find(mission.station_finish), std::string::npos) << text;
            const bool names_start = (line == 4 && level == 3) ||
                                     (line == 5 && (level == 1 || level == 4 || level == 5 || level >= 9));
            if (names_start) {
                EXPECT_NE(text.find("rom " + mission.station_start + " to"), std::string::npos) << text;
            }
        }
    }
}

TEST_F(TutorialTest, AMissionWithoutABriefingStartsAtOnceWithAWarning) {
    struct Case {
        int line, level;
    };
    for (const Case c : {Case{5, 11}, Case{6, 1}, Case{1, 16}}) {
        SCOPED_TRACE("line " + std::to_string(c.line) + " mission " + std::to_string(c.level));
        log.Clear();
        StartRun(c.line, c.level);
        EXPECT_FALSE(Open());
        EXPECT_TRUE(Running());
        EXPECT_EQ(log.Count(platform::LogLevel::Warning, "no briefing"), 1);
    }
}

}  // namespace

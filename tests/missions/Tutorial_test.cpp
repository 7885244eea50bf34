/*
 * Checks the briefing that opens a mission run and the driving lesson a new player gets before it.
 * StartRun sets the line and level in StaticData, pauses the controller and calls Init, which
 * either opens the panel or lets the run go; Click then moves through the texts until the run
 * resumes. Open and Running observe the two sides of that hand-over. Other tests compare the
 * wording with the mission tables and station names. The first_time flag decides whether the
 * lesson comes first, so TutorialTest clears it and LessonTest sets it again.
 */
#include "missions/Tutorial.h"

#include <gtest/gtest.h>

#include <array>
#include <cctype>
#include <string>
#include <vector>

#include "content/scenes/LineAssets.h"
#include "missions/ControllerFixture.h"
#include "network/SubwayData.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/prefs/Prefs.h"
#include "progress/StaticData.h"
#include "support/EveryMission.h"

namespace {

// Some briefings join words with no-break spaces (two bytes in UTF-8).
std::string Spaced(const std::string& text) {
    const std::string no_break = "\u00A0";
    std::string spaced;
    for (size_t i = 0; i < text.size();) {
        // Compares both bytes of the no-break space at once. A match adds one space and skips two
        // bytes, and anything else is copied byte by byte, so other multi-byte characters pass
        // through whole.
        const bool joined = text.compare(i, no_break.size(), no_break) == 0;
        spaced += joined ? ' ' : text[i];
        i += joined ? no_break.size() : 1;
    }
    return spaced;
}

// Drops trailing spaces only, so that names stored with and without them compare equal. A name
// made of spaces alone gives an empty string.
std::string Trimmed(const std::string& name) {
    const size_t end = name.find_last_not_of(' ');
    return end == std::string::npos ? "" : name.substr(0, end + 1);
}

// Bytes with the high bit set belong to multi-byte UTF-8 characters and count as letters. The cast
// is needed because isalnum is undefined for negative values other than EOF, which a signed char
// can yield.
bool WordChar(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || (c & 0x80);
}

// `name` stands in `text` as words of its own, not inside a longer one.
bool Names(const std::string& text, const std::string& name) {
    // A rejected match does not end the search. For "Park" in "Parkway, Park", the match at 0 is
    // followed by "w" and fails, and the one at 9 ends the text and succeeds.
    for (size_t at = text.find(name); at != std::string::npos; at = text.find(name, at + 1)) {
        const size_t end = at + name.size();
        // The tests for either end of the text come first, so no byte before the start is read.
        if ((at == 0 || !WordChar(text[at - 1])) && (end == text.size() || !WordChar(text[end]))) return true;
    }
    return false;
}

class TutorialTest : public ControllerTest {
protected:
    // The panel is switched off once its labels are attached, so Open is false until Init shows
    // it.
    TutorialTest() {
        tutorial = Widget<Tutorial>("briefing");
        tutorial->label = Widget<platform::Text>("label");
        tutorial->missionLabel = Widget<platform::Text>("missionLabel");
        tutorial->gameObject()->SetActive(false);
        // A returning player: the lesson has its own tests below.
        StaticData::first_time = false;
    }
    // As a run starts: paused, then handed to the briefing.
    void StartRun(int line, int level) {
        StaticData::CurrentLine = line;
        StaticData::CurrentLevel = level;
        // Pausing first means that Running can turn true only if Init or a later Click has resumed
        // the run.
        controller->Pause();
        tutorial->Init();
    }
    bool Open() const { return tutorial->gameObject()->activeSelf(); }
    // Both the controller's flag and the clock must agree; a run with just one of them restored
    // does not count as running.
    bool Running() const { return !controller->pause && platform::Time::timeScale() == 1.0f; }

    Tutorial* tutorial;
};

TEST_F(TutorialTest, FreeRideStartsAtOnceWithoutTheBriefing) {
    // Level 0 is the free ride; missions count from 1.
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
    for (const LineMission& m : EveryMission()) {
        SCOPED_TRACE(m.Name());
        StartRun(m.line, m.mission);
        ASSERT_TRUE(Open());
        EXPECT_FALSE(tutorial->label->text.empty());
        // parts is indexed by mission number, which leaves index 0 for eight texts, as many as the
        // lesson has steps. Each mission has exactly one text, so a single tap is enough to start.
        EXPECT_EQ(tutorial->parts[0].size(), 8u);
        EXPECT_EQ(tutorial->parts[m.mission].size(), 1u);
        tutorial->Click();
        EXPECT_TRUE(Running());
    }
}

// The mission tables of lines 4 and 5 are read from these briefings: each sends the driver to the
// finish it names, and one that says where from starts there.
TEST_F(TutorialTest, TheBriefingsOfLinesFourAndFiveNameTheirMissionsStations) {
    for (int line : {4, 5}) {
        StaticData::CurrentLine = line;
        // Loads the missions of CurrentLine, so the line has to be set before this call.
        StaticData::SetMissions();
        for (int level = 1; level <= static_cast<int>(StaticData::missions.size()); ++level) {
            SCOPED_TRACE(::testing::Message() << "line " << line << " mission " << level);
            const Mission mission = StaticData::GetMission(level);
            StartRun(line, level);
            const std::string text = Spaced(tutorial->label->text);
            EXPECT_NE(text.find(mission.station_finish), std::string::npos) << text;
            // These are the missions whose briefing also says where the run begins.
            const bool names_start = (line == 4 && level == 3) ||
                                     (line == 5 && (level == 1 || level == 4 || level == 5 || level >= 9));
            if (names_start) {
                // Searching for "rom " accepts both "From" at the start of a sentence and "from"
                // within one.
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
        // Cleared for each case, so the count of exactly one warning belongs to this run alone.
        log.Clear();
        StartRun(c.line, c.level);
        EXPECT_FALSE(Open());
        EXPECT_TRUE(Running());
        EXPECT_EQ(log.Count(platform::LogLevel::Warning, "no briefing"), 1);
    }
}

// Every briefing sends the driver to its mission's finish, and names no station of the line but the
// mission's start and finish (a briefing that named the start as the goal sent new players the wrong
// way). Names are matched as whole words, no-break spaces read as spaces.
TEST_F(TutorialTest, EveryBriefingNamesItsMissionsFinish) {
    // Kept in a local for the whole test because stations below is a reference into it.
    const auto stored = LineAssets::Stored();
    ASSERT_GE(stored->Lines.size(), 5u);
    for (int line = 1; line <= 5; ++line) {
        const std::vector<std::string>& stations = stored->Lines[static_cast<size_t>(line - 1)].stations;
        StaticData::CurrentLine = line;
        StaticData::SetMissions();
        for (int level = 1; level <= static_cast<int>(StaticData::missions.size()); ++level) {
            StartRun(line, level);
            const std::string text = Spaced(tutorial->label->text);
            const Mission& mission = StaticData::GetMission(level);
            SCOPED_TRACE(::testing::Message() << "line " << line << " mission " << level << ": " << text);
            EXPECT_TRUE(Names(text, Trimmed(mission.station_finish))) << "the finish is not named";
            for (const std::string& station : stations) {
                const std::string name = Trimmed(station);
                // Both sides are trimmed, otherwise a trailing space would make the mission's own
                // station look like a foreign one.
                if (name == Trimmed(mission.station_start) || name == Trimmed(mission.station_finish))
                    continue;
                EXPECT_FALSE(Names(text, name)) << "names " << name << ", neither start nor finish";
            }
            tutorial->Click();
        }
    }
}

}  // namespace

namespace {

// A new player: "first time" as a fresh store holds it.
class LessonTest : public TutorialTest {
protected:
    // Runs after TutorialTest's constructor, so this value of first_time is the one that holds.
    // Each lesson step gets one mark of its own, which lets MarkShown tell the steps apart.
    LessonTest() {
        StaticData::first_time = true;
        for (size_t step = 0; step < marks.size(); ++step) {
            marks[step] = platform::GameObject::Create("mark" + std::to_string(step));
            tutorial->lesson_marks[step] = {marks[step]};
        }
        // Records the reported steps in order, so a repeated or skipped one shows in the list.
        tutorial->OnLessonStep += [this](int step) { shown.push_back(step); };
    }
    // Gives the step whose mark is on, -1 for none and -2 for several. With marks 2 and 5 on, the
    // result goes from -1 to 2 to -2 and stays there, so it can never match a step.
    int MarkShown() const {
        int on = -1;
        for (size_t step = 0; step < marks.size(); ++step)
            if (marks[step]->activeSelf()) on = on == -1 ? static_cast<int>(step) : -2;
        return on;
    }

    std::array<platform::GameObject*, Tutorial::kLessonSteps> marks{};
    std::vector<int> shown;
};

TEST_F(LessonTest, TheFirstMissionRunTeachesEveryInstructionInOrderOnceThenBriefs) {
    StartRun(1, 1);
    EXPECT_EQ(tutorial->missionLabel->text, "Driving lesson");
    // Checks come before the tap, since StartRun has already shown step 0. The eighth tap leaves
    // the lesson and opens the mission's briefing.
    for (int step = 0; step < Tutorial::kLessonSteps; ++step) {
        EXPECT_EQ(tutorial->label->text, tutorial->Worded(step));
        EXPECT_EQ(MarkShown(), step) << "only the mark of what this text names";
        EXPECT_FALSE(Running());
        tutorial->Click();
    }
    EXPECT_EQ(shown, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7}));
    EXPECT_EQ(tutorial->missionLabel->text, "Mission 1");
    EXPECT_EQ(tutorial->label->text, tutorial->parts[1][0]);
    EXPECT_EQ(MarkShown(), -1);
    EXPECT_FALSE(StaticData::first_time);
    // The fallback is 1, so a key that was never written would fail the check too.
    EXPECT_EQ(platform::Prefs::GetInt("first time", 1), 0) << "stored at once";
    tutorial->Click();
    EXPECT_TRUE(Running());

    // Emptied so that the second run proves it reports no lesson step at all.
    shown.clear();
    StartRun(1, 2);
    EXPECT_EQ(tutorial->missionLabel->text, "Mission 2") << "later runs brief at once";
    EXPECT_TRUE(shown.empty());
}

TEST_F(LessonTest, AFreeRideLeavesTheLessonForTheFirstMission) {
    // The free ride starts at once and must not use up the flag, or the first mission would open
    // without its lesson.
    StartRun(1, 0);
    EXPECT_TRUE(Running());
    EXPECT_TRUE(StaticData::first_time);
    EXPECT_TRUE(shown.empty());
}

TEST_F(LessonTest, SettingTheFlagAgainReplaysIt) {
    StartRun(2, 3);
    // Nine taps: eight through the lesson and one more to close the briefing.
    for (int tap = 0; tap <= Tutorial::kLessonSteps; ++tap) tutorial->Click();
    ASSERT_TRUE(Running());
    StaticData::first_time = true;  // the settings page's replay
    shown.clear();
    StartRun(2, 4);
    EXPECT_EQ(tutorial->missionLabel->text, "Driving lesson");
    // No tap has been made in this run, so step 0 is the only one reported.
    EXPECT_EQ(shown, std::vector<int>{0});
}

}  // namespace

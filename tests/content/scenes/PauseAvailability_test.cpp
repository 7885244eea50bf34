// The run's pause button through a click-only script, as a player's finger would try it: locked
// while the lesson and the briefing hold the run, pressable once the run is under way.
#include "content/scenes/PauseAvailability.h"

#include <gtest/gtest.h>

#include <string>

#include "content/scenes/GameSceneNames.h"
#include "sim/ScenarioRunner.h"
#include "sim/SimRun.h"
#include "support/WorldFixture.h"

namespace {

namespace Names = GameSceneNames;

std::string Click(double t, const std::string& path) {
    return R"({"t": )" + std::to_string(t) + R"(, "click": ")" + path + R"("})";
}

// A first mission run: `taps` presses of the lesson's NEXT (eight instructions, the ninth press is
// the briefing's START: one button, one path), then `after`.
std::string FirstRun(int taps, const std::string& after) {
    std::string script;
    for (int i = 0; i < taps; ++i) script += Click(0.1 * (i + 1), Names::kBriefingClose) + ",";
    return R"({"line": 1, "mission": 1, "driver": "script", "stop_after": 5, "script": [)" + script +
           after + "]}";
}

TEST(PauseAvailability, LockedUnderTheLessonAndTheBriefing) {
    const Scenario lesson = Scenario::Parse(R"({"line": 1, "mission": 1, "driver": "script"})");
    bool listed = false;
    for (const std::string& line : ScenarioRunner::ListWidgets(lesson, {}))
        if (line.starts_with(std::string(Names::kPauseButton) + " ")) {
            EXPECT_EQ(line, std::string(Names::kPauseButton) + " button locked");
            listed = true;
        }
    EXPECT_TRUE(listed);

    const struct {
        const char* name;
        std::string scenario;
        int failed;
    } cases[] = {
        {"pressed during the lesson", FirstRun(0, Click(0.1, Names::kPauseButton)), 1},
        {"pressed on the briefing, after the lesson", FirstRun(8, Click(0.9, Names::kPauseButton)), 1},
        {"pressed once the run is under way, then resumed",
         FirstRun(9, Click(1.0, Names::kPauseButton) + "," + Click(1.1, Names::kPauseResume)), 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LogCapture log;
        const SimRun run = SimRun::Of(c.scenario);
        EXPECT_EQ(run.summary()["failed_steps"], c.failed);
        EXPECT_EQ(log.Count(platform::LogLevel::Warning, Names::kPauseButton), c.failed);
    }
}

// The lesson's NEXT and the briefing's START are the one button: a script of clicks alone starts the
// run, and the throttle then takes the train out of the station.
TEST(PauseAvailability, AClickOnlyScriptGetsPastTheLessonAndTheBriefing) {
    const SimRun run = SimRun::Of(FirstRun(9, R"({"t": 1.0, "action": "throttle", "value": 1})"));
    EXPECT_EQ(run.summary()["failed_steps"], 0);
    EXPECT_EQ(run.Events("lesson").size(), 8u);
    EXPECT_GT(run.summary()["max_kmh"].get<double>(), 10.0);
}

}  // namespace

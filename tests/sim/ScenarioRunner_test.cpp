/*
 * Plays whole scenarios in process and checks what they leave behind: the events on the way, the
 * closing summary and the settings file on disk. Most tests hand a JSON scenario to SimRun::Of and
 * read its summary and events. The progress cases also give the run a scratch folder and reopen
 * the settings there once the run is over. The failure test at the end calls ScenarioRunner::Run
 * directly, because it needs a hook into the world and expects an exception instead of a summary.
 */
#include "sim/ScenarioRunner.h"

#include <gtest/gtest.h>

#include <ostream>
#include <stdexcept>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/prefs/DataDir.h"
#include "platform/prefs/Prefs.h"
#include "platform/prefs/ScratchDir.h"
#include "platform/prefs/SqlitePrefs.h"
#include "sim/ScenarioError.h"
#include "sim/SimRun.h"
#include "support/WorldFixture.h"

namespace {

using Json = SimRun::Json;

// One scenario and the state its end must leave. The same gold is expected in the summary and in
// the stored settings, so a win that is shown but not written fails the case.
struct ProgressCase {
    const char* name;
    const char* scenario;
    const char* outcome;
    int gold;
    // A progress entry the outcome changes (or leaves alone), and its stored value afterwards.
    const char* entry;
    int stored;
};

// GoogleTest calls this when a case fails. Without it the report would show the raw bytes of the
// struct; the scenario text can be run again as it stands.
void PrintTo(const ProgressCase& c, std::ostream* os) {
    *os << c.scenario;
}

class RunEnd : public ::testing::TestWithParam<ProgressCase> {};

// The store a run in `data_dir` left behind, every entry.
Json StoredIn(const std::filesystem::path& data_dir) {
    // Declared first, so this world is still alive while the entries are read at the end of the
    // function.
    const platform::World reader;
    platform::Prefs::SetStore(platform::SqlitePrefs::Open(platform::DataDir::PrefsFile(platform::DataDir::Resolve(data_dir.string()))));
    // StoredEntries takes no argument, so it reads whatever store was set just before; calling it
    // without that line would not look at data_dir.
    return ScenarioRunner::StoredEntries();
}

// The run is finished before StoredIn opens the file a second time, so the comparison sees what
// reached the disk and not what a live store still held in memory.
TEST_P(RunEnd, SavesTheProgressTheSummaryShows) {
    const platform::prefs_test::ScratchDir data_dir;
    ScenarioRunner::Settings settings;
    settings.data_dir = data_dir.Path().string();
    const SimRun run = SimRun::Of(GetParam().scenario, settings);
    const Json& summary = run.summary();

    EXPECT_EQ(summary["outcome"], GetParam().outcome);
    EXPECT_EQ(summary["gold"], GetParam().gold);
    EXPECT_EQ(summary["prefs"]["gold"], GetParam().gold);
    EXPECT_EQ(summary["prefs"][GetParam().entry], GetParam().stored);
    // Both sides hold every entry, so one that is missing or extra on either side fails here too,
    // not only a differing value.
    EXPECT_EQ(summary["prefs"], StoredIn(data_dir.Path())) << "the summary shows the store as it is";
    // No scenario of the suite sets this entry, yet it must be stored after a win and after a loss
    // alike.
    EXPECT_EQ(summary["prefs"]["Train0"], "0,0,0,True");
}

// The second case shows that a win adds to the purse: 100 coins before and 270 after, so the
// mission paid 170. The third starts from 0 and moves line from 3 to 4. The loss leaves both its
// 70 coins and usLevel 1 as they were.
INSTANTIATE_TEST_SUITE_P(
    Outcomes, RunEnd,
    ::testing::Values(
        ProgressCase{"FirstWinOpensTheNextMission", R"({"line": 1, "mission": 1})", "win", 40, "usLevel", 2},
        ProgressCase{"WinPaysOnTopOfTheSavedCoins",
                     R"({"line": 2, "mission": 4, "prefs": {"gold": 100, "gerLevel": 4}})", "win", 270,
                     "gerLevel", 5},
        ProgressCase{"WinningMissionElevenOpensTheNextLine",
                     R"({"line": 3, "mission": 11, "prefs": {"gold": 0, "ukLevel": 11, "line": 3}})", "win",
                     250, "line", 4},
        ProgressCase{"LossKeepsCoinsAndCounters",
                     R"({"line": 1, "mission": 1, "prefs": {"gold": 70}, "bot": {"stop_at": "none"}})",
                     "lose", 70, "usLevel", 1}),
    [](const ::testing::TestParamInfo<ProgressCase>& info) { return info.param.name; });

// With nobody driving, the train must stay at exactly zero speed, and the clock must stop on the
// limit itself, not a frame later.
TEST(ScenarioRunner, StopsAtStopAfterWhenTheRunHasNoOutcome) {
    const SimRun run = SimRun::Of(R"({"driver": "none", "stop_after": 3})");

    EXPECT_EQ(run.summary()["outcome"], "none");
    EXPECT_EQ(run.summary()["time"], 3.0);
    EXPECT_EQ(run.summary()["max_kmh"], 0.0);
    // Fatal on failure, because front() of an empty list is undefined.
    ASSERT_FALSE(run.Events("run_started").empty());
    const Json started = run.Events("run_started").front();
    EXPECT_EQ(started["start"], "Kuntsevskaya");
    EXPECT_EQ(started["finish"], "Pionerskaya");
    EXPECT_EQ(started["revers"], false);
}

// The throttle is open from 0.5 to 6 s, then the brake goes on. After the restart at 9 s no step
// touches a lever, so the top speed above 10 km/h comes from the first run: the summary covers the
// session, not just its latest run.
TEST(ScenarioRunner, ScriptDrivesThroughTheWidgetsAndARestartStartsANewRun) {
    const SimRun run =
        SimRun::Of(R"({"line": 1, "mission": 1, "driver": "script", "stop_after": 20, "script": [
        {"t": 0, "action": "close_briefing"}, {"t": 0.5, "action": "throttle", "value": 1},
        {"t": 6, "action": "throttle", "value": 0}, {"t": 6, "action": "brake", "value": 1},
        {"t": 8, "action": "pause"}, {"t": 9, "action": "restart"}]})");

    ASSERT_EQ(run.Events("run_started").size(), 2u);
    EXPECT_EQ(run.Events("left_station").size(), 0u) << "six seconds of throttle do not leave the platform";
    EXPECT_GT(run.summary()["max_kmh"].get<double>(), 10.0);
    EXPECT_EQ(run.summary()["outcome"], "none");
}

// The horn sounds for as long as the script holds it, and the log says when it starts and stops.
TEST(ScenarioRunner, TheHornIsLoggedWhileItSounds) {
    // The horn goes on at 1 s and off at 3.5 s, well before the stop at 6 s, so both events fall
    // inside the session.
    const SimRun run = SimRun::Of(R"({"driver": "script", "stop_after": 6, "script": [
        {"t": 0, "action": "close_briefing"}, {"t": 1, "action": "horn", "for": 2.5}]})");
    const std::vector<SimRun::Json> horn = run.Events("horn");
    ASSERT_EQ(horn.size(), 2u);
    EXPECT_EQ(horn[0]["sounding"], true);
    EXPECT_EQ(horn[1]["sounding"], false);
    EXPECT_NEAR(horn[1]["t"].get<double>() - horn[0]["t"].get<double>(), 2.5, 0.05);
}

// Ten notches are the whole lever: stepping it by keys drives exactly as setting it does.
TEST(ScenarioRunner, NotchKeysDriveAsTheLeversTheyStep) {
    // Each argument is spliced into a step that is already open, after its time. It may close that
    // step and open another, which is how one argument carries two steps.
    const auto run = [](const char* power, const char* brake) {
        return SimRun::Of(std::string(R"({"driver": "script", "stop_after": 40, "script": [
            {"t": 0, "action": "close_briefing"}, {"t": 0.5, )") +
                          power + R"(}, {"t": 20, )" + brake + "}]}");
    };
    // 4 and then 8 notches make 12, which must stop at the lever's 10. If the surplus were kept,
    // the later 10 notches down would leave 2 of power on and the two runs would part.
    const SimRun by_keys =
        run(R"("action": "power_key", "value": 4}, {"t": 0.5, "action": "power_key", "value": 8)",
            R"("action": "brake_key", "value": 10}, {"t": 20, "action": "power_key", "value": -10)");
    const SimRun by_levers =
        run(R"("action": "throttle", "value": 1)",
            R"("action": "brake", "value": 1}, {"t": 20, "action": "throttle", "value": 0)");
    // Two trains that never moved would also agree, so the speed is checked before the comparison.
    EXPECT_GT(by_keys.summary()["max_kmh"].get<double>(), 30.0);
    EXPECT_EQ(by_keys.summary()["max_kmh"], by_levers.summary()["max_kmh"]);
    EXPECT_EQ(by_keys.Events("left_station").size(), by_levers.Events("left_station").size());
}

// These scenarios are well-formed JSON, but the refusal has the same type as the one for a bad
// field, so a caller can handle both in one place.
TEST(ScenarioRunner, RefusesContentTheGameDoesNotHave) {
    for (const char* scenario :
         {R"({"line": 6, "mission": 0})", R"({"line": 6, "mission": 1})", R"({"line": 5, "mission": 11})"})
        EXPECT_THROW(SimRun::Of(scenario), ScenarioError) << scenario;
}

}  // namespace

namespace {

// Goes through a reference that is never set, every frame.
class AlwaysBroken : public platform::Component {
public:
    // Left unset on purpose: going through it in Update is the failure the test needs.
    platform::Ref<platform::Transform> target;
    void Update() override { target->SetPosition({}); }
};

// Played on, such a session would only log the same error fifty times a second until stop_after and
// end as if simulated; it ends at the second failure, with the error logged once.
TEST(ScenarioRunnerFailures, AComponentThatKeepsFailingEndsTheSession) {
    LogCapture log;
    Scenario scenario;
    // With no driver and a limit of 120 s, neither an outcome nor an early stop can end the
    // session before the failures do.
    scenario.driver = Scenario::Driver::None;
    scenario.stop_after = 120.0;
    ScenarioRunner::Settings settings;
    // The runner calls this with its own world, which is the way to put a component into a session
    // that the scenario text cannot describe.
    settings.add_player = [](platform::World& world) {
        world.CreateObject("Broken")->AddComponent<AlwaysBroken>();
    };
    int lines = 0;
    try {
        ScenarioRunner::Run(scenario, settings, [&](const ScenarioRunner::Json&) { ++lines; });
        // Reached only if Run returns normally, which would mean the failing component was
        // tolerated.
        FAIL() << "the session ran on";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("keeps failing"), std::string::npos) << e.what();
    }
    EXPECT_EQ(log.Count(platform::LogLevel::Error, "MissingReference"), 1);
    // The message names the component, the method and the object, so the culprit can be found from
    // the log alone.
    EXPECT_EQ(log.Count(platform::LogLevel::Error, "AlwaysBroken.Update of Broken"), 1);
}

}  // namespace

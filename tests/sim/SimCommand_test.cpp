/*
 * Drives the command line as a user would, but in process: arguments and standard input go in, and
 * the exit status and both output streams come back for checking. The tests cover refusals, the
 * shape of normal output, saving, links and the choice of assets folder. Some use real temporary
 * folders and a real SQLite lock, so they create their resources before the run and remove them
 * before checking the results.
 */
#include "sim/SimCommand.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <stdlib.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "content/segments/SegmentLibrary.h"
#include "network/SubwayDataParser.h"
#include "network/tools/LongLine.h"
#include "support/FakeSystemOpener.h"
#include "support/UrlRecorder.h"

namespace {

struct Outcome {
    int code;
    std::string out;
    std::string err;
};

// The scenario text is what the command reads when its argument is "--scenario -".
Outcome Command(const std::vector<std::string>& args, const std::string& stdin_text = "") {
    std::istringstream in(stdin_text);
    std::ostringstream out;
    std::ostringstream err;
    const int code = SimCommand::Run(args, in, out, err);
    return {code, out.str(), err.str()};
}

// Arguments and standard input that must be refused together; either of them may be the faulty
// part.
struct BadInput {
    std::vector<std::string> args;
    std::string scenario;
};

// Prints the case in the form of a shell command, with the scenario after the input sign.
void PrintTo(const BadInput& c, std::ostream* os) {
    for (const std::string& arg : c.args) *os << arg << ' ';
    *os << "< " << c.scenario;
}

class SimCommandRejects : public ::testing::TestWithParam<BadInput> {};

TEST_P(SimCommandRejects, WithExitTwoAndOneLine) {
    const Outcome o = Command(GetParam().args, GetParam().scenario);
    EXPECT_EQ(o.code, SimCommand::kBadInput);
    // A refused command must leave standard output empty, so a program reading the events does not
    // take a refusal for a run.
    EXPECT_TRUE(o.out.empty()) << o.out;
    // Fatal on failure, because size() - 1 below would wrap around for an empty string.
    ASSERT_FALSE(o.err.empty());
    // The first newline must also be the last character, which means exactly one line, properly
    // ended. A message without a newline fails as well.
    EXPECT_EQ(o.err.find('\n'), o.err.size() - 1) << o.err;
}

// The numbers sit just past what their types hold. 4294967296 is 2 to the power of 32, one more
// than the largest 32-bit unsigned value. 1e400 is too large for a double, while 1e300 fits a
// double but not a float, and 1e20 is beyond a 64-bit integer. On Linux /proc/version is a file,
// so no folder can be made beneath it.
INSTANTIATE_TEST_SUITE_P(
    BadInput, SimCommandRejects,
    ::testing::Values(BadInput{{"--scenario", "-"}, R"({"speed": 1})"},
                      BadInput{{"--scenario", "-"}, "not json"},
                      BadInput{{"--scenario", "-"}, R"({"line": 9, "mission": 0})"}, BadInput{{}, ""},
                      BadInput{{"--scenario"}, ""}, BadInput{{"--scenario", "-", "--fast"}, "{}"},
                      BadInput{{"--scenario", "-", "--seed", "x"}, "{}"},
                      BadInput{{"--scenario", "-", "--seed", "-1"}, "{}"},
                      BadInput{{"--scenario", "-", "--seed", "4294967296"}, "{}"},
                      BadInput{{"--scenario", "/nonexistent/scenario.json"}, ""},
                      // A folder that cannot hold the settings file.
                      BadInput{{"--scenario", "-", "--data-dir", "/proc/version/metro"}, "{}"},
                      // A folder without lines.
                      BadInput{{"--scenario", "-", "--assets", "/nonexistent/assets"}, "{}"},
                      BadInput{{"--scenario", "-", "--assets"}, "{}"},
                      // Numbers no field can hold.
                      BadInput{{"--scenario", "-"}, R"({"stop_after": 1e400})"},
                      BadInput{{"--scenario", "-"}, R"({"seed": 1e400})"},
                      BadInput{{"--scenario", "-"}, R"({"line": 1e20})"},
                      BadInput{{"--scenario", "-"}, R"({"bot": {"dwell": 1e400}})"},
                      BadInput{{"--scenario", "-"}, R"({"prefs": {"gold": 1e400}})"},
                      BadInput{{"--scenario", "-"}, R"({"prefs": {"volume": 1e300}})"},
                      // A batch with no files, a store shared by its runs, no jobs, no run at all.
                      BadInput{{"--batch"}, ""}, BadInput{{"--batch", "a.json", "--data-dir", "/tmp"}, ""},
                      BadInput{{"--batch", "a.json", "-j", "0"}, ""},
                      BadInput{{"--batch", "a.json", "--list-widgets"}, ""}));

// Whatever the scenario holds, the message stays one short line without a terminal code, and the
// offending text is still recognisable in it.
TEST(SimCommand, EchoedScenarioTextIsQuotedAndCut) {
    // 102,400 characters, while the whole message has to stay under 400, so echoing the key uncut
    // would fail.
    const std::string huge(100 * 1024, 'k');
    // The JSON reader has already turned the escapes into real control characters when the message
    // is built. Each of these shows as a question mark and the rest stays: the key with the colour
    // code reads ?[31mred. In a nested path only the odd part is quoted, as in bot."a?b".
    const struct {
        const char* name;
        std::string scenario;
        std::string shown;
    } cases[] = {
        {"a key with a newline", R"({"spe\ned": 1})", "\"spe?ed\": unknown key"},
        {"a key with an escape", R"({"\u001b[31mred": 1})", "\"?[31mred\": unknown key"},
        {"a nested key", R"({"bot": {"a\nb": 1}})", "bot.\"a?b\": unknown key"},
        {"a setting's key", R"({"prefs": {"g\u001bold": true}})", "prefs.\"g?old\""},
        {"a name", R"({"driver": "bo\nt"})", "\"bo?t\" is not one of"},
        {"a 100 KB key", "{\"" + huge + "\": 1}", "\"kkkk"},
        {"a 100 KB name", "{\"ads\": \"" + huge + "\"}", "...\" is not one of"},
        {"JSON broken inside a long string", "{\"" + huge + "\n", "not valid JSON"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Outcome o = Command({"--scenario", "-"}, c.scenario);
        EXPECT_EQ(o.code, SimCommand::kBadInput);
        ASSERT_FALSE(o.err.empty());
        EXPECT_EQ(o.err.find('\n'), o.err.size() - 1) << o.err;
        EXPECT_EQ(o.err.find('\x1b'), std::string::npos) << o.err;
        EXPECT_LT(o.err.size(), 400u);
        EXPECT_NE(o.err.find(c.shown), std::string::npos) << o.err;
    }
    // Arguments are echoed under the same rule as scenario text. The scenario here is valid, so
    // the flag is the only thing to complain about.
    const Outcome flag = Command({"--scenario", "-", "--\x1b[2J"}, "{}");
    EXPECT_NE(flag.err.find("unknown argument \"--?[2J\""), std::string::npos) << flag.err;
}

// A headless session pressing every link of the menu: the links are recorded, not opened, so no
// browser starts on the machine that runs it.
TEST(SimCommand, LinksPressedInAScriptAreRecordedNotOpened) {
    // The daily reward card is closed before the other buttons are pressed. Of the seven clicks,
    // that one and the one on Settings open no link, which leaves five.
    const char* scenario = R"({"scene": "Menu", "script": [
        {"t": 0.1, "click": "MenuCanvas/Rewards/DailyReward/Panel/Card/Close"},
        {"t": 0.2, "click": "MenuCanvas/Start/MoreGames"},
        {"t": 0.3, "click": "MenuCanvas/Start/Settings"},
        {"t": 0.4, "click": "MenuCanvas/Settings/Extras/Links/Privacy"},
        {"t": 0.5, "click": "MenuCanvas/Settings/Extras/Links/Facebook"},
        {"t": 0.6, "click": "MenuCanvas/Settings/Extras/Links/Vk"},
        {"t": 0.7, "click": "MenuCanvas/Settings/Extras/Links/MoreGames"}]})";
    // Stays in place for both runs, so the last check of the test covers the recorded run as well.
    const FakeSystemOpener system;
    const Outcome bare = Command({"--scenario", "-"}, scenario);
    ASSERT_EQ(bare.code, SimCommand::kSimulated) << bare.err;
    EXPECT_TRUE(system.Started(1).empty());

    // Created only after the bare run, which therefore shows what happens when nothing records the
    // links.
    const UrlRecorder recorder;
    const Outcome recorded = Command({"--scenario", "-"}, scenario);
    ASSERT_EQ(recorded.code, SimCommand::kSimulated) << recorded.err;
    // The summary is the last object that begins with "t", so searching from the end finds it. No
    // failed steps means that each click found its button.
    EXPECT_EQ(nlohmann::json::parse(recorded.out.substr(recorded.out.rfind("{\"t\""))).at("failed_steps"), 0);
    // Links are kept in the order pressed, so index 2 is the Facebook page and index 3 the VK one.
    // Fatal on failure, as both are read below.
    ASSERT_EQ(recorder.opened.size(), 5u);
    EXPECT_NE(recorder.opened[2].find("facebook.com/sharer.php?u="), std::string::npos) << recorder.opened[2];
    EXPECT_NE(recorder.opened[3].find("vk.com/share.php?url="), std::string::npos) << recorder.opened[3];
    EXPECT_TRUE(system.Started(1).empty());
}

TEST(SimCommand, PrintsOneJsonObjectPerLineAndTheSummaryLast) {
    const Outcome o = Command({"--scenario", "-", "--seed", "3"}, R"({"driver": "none", "stop_after": 1})");
    ASSERT_EQ(o.code, SimCommand::kSimulated) << o.err;
    std::istringstream lines(o.out);
    std::vector<nlohmann::json> events;
    for (std::string line; std::getline(lines, line);) {
        // Parsing throws on anything that is not a complete JSON value, so a stray line of text or
        // an object split over two lines fails the test.
        events.push_back(nlohmann::json::parse(line));
        EXPECT_TRUE(events.back().contains("t")) << line;
    }
    // At least two, so that the first and last events checked below are different lines.
    ASSERT_GE(events.size(), 2u);
    EXPECT_EQ(events.front()["event"], "run_started");
    EXPECT_EQ(events.back()["event"], "summary");
    EXPECT_EQ(events.back()["outcome"], "none");
}

TEST(SimCommand, ARunWhoseProgressCannotBeSavedSaysSo) {
    // A writable array, because mkdtemp replaces the X characters in place with the name it chose.
    char dir[] = "/tmp/metro-sim-locked-XXXXXX";
    ASSERT_NE(mkdtemp(dir), nullptr);
    const std::string data_dir = dir;
    // Settings file first, then a write lock on it held by another connection for the whole run.
    ASSERT_EQ(
        Command({"--scenario", "-", "--data-dir", data_dir}, R"({"driver": "none", "stop_after": 0.1})").code,
        SimCommand::kSimulated);
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open((data_dir + "/prefs.sqlite").c_str(), &db), SQLITE_OK);
    // BEGIN IMMEDIATE takes the write lock at once instead of at the first write. Other
    // connections can still read, so the run can load its settings and fails only when it saves.
    ASSERT_EQ(sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);

    // The gold entry gives the run something to write.
    const Outcome o = Command({"--scenario", "-", "--data-dir", data_dir},
                              R"({"driver": "none", "stop_after": 1, "prefs": {"gold": 5}})");

    // The lock is released and the connection closed before the folder is removed, and all of that
    // comes before the checks.
    sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(db);
    std::filesystem::remove_all(data_dir);
    // The run itself succeeded, so its output is still printed; only the status, the error line
    // and the summary's saved field tell of the lost progress.
    EXPECT_EQ(o.code, SimCommand::kNotSaved);
    EXPECT_NE(o.err.find("could not be saved"), std::string::npos) << o.err;
    EXPECT_NE(o.out.find(R"("saved":false)"), std::string::npos) << o.out;
}

// The first line of a run's output: where the run starts and ends.
std::string RunStarted(const std::vector<std::string>& args) {
    // A tenth of a second without a driver is enough, since run_started is the first event.
    const Outcome o = Command(args, R"({"line": 1, "mission": 0, "driver": "none", "stop_after": 0.1})");
    EXPECT_EQ(o.code, SimCommand::kSimulated) << o.err;
    return o.out.substr(0, o.out.find('\n'));
}

TEST(SimCommand, RunsTheLinesOfTheAssetsFolderGivenAndTheRepositorysWithout) {
    char dir[] = "/tmp/metro-sim-assets-XXXXXX";
    ASSERT_NE(mkdtemp(dir), nullptr);
    // Writes a generated line into the empty folder, working from the repository's own assets.
    LongLine::Write(SubwayDataParser::DefaultAssetsRoot(), dir, 9, 1, SegmentLibrary::Install);

    // Both calls play the same scenario, so a difference in station names can only come from the
    // folder.
    const std::string generated = RunStarted({"--scenario", "-", "--assets", dir});
    const std::string committed = RunStarted({"--scenario", "-"});

    // Both runs are over by now, so nothing needs the folder any more.
    std::filesystem::remove_all(dir);
    EXPECT_NE(generated.find(R"("start":"Station 1","finish":"Station 2")"), std::string::npos) << generated;
    EXPECT_NE(committed.find(R"("start":"Kuntsevskaya")"), std::string::npos) << committed;
}

}  // namespace

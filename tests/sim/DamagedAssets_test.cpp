// metro-sim on a copy of the assets folder with one file damaged: the session ends with one line
// naming the file and what is wrong with it, and exit status 4, instead of a log line every frame and
// a run reported as simulated.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/prefs/ScratchDir.h"
#include "sim/SimCommand.h"
#include "support/WorldFixture.h"

namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

// Parsing throws on invalid text, so this serves only for files that are still whole.
Json ReadJson(const fs::path& file) {
    std::ifstream in(file);
    return Json::parse(in);
}

void WriteText(const fs::path& file, const std::string& text) {
    // The temporary stream is closed at the end of the statement, so the text is in the file
    // before a session reads it.
    std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
}

// Rewrites the JSON of `file` (relative to the assets folder) through `edit`.
std::function<void(const fs::path&)> EditJson(std::string file, std::function<void(Json&)> edit) {
    // Captured by value, because the function is run later, in the test body, when the arguments
    // are long gone.
    return [file, edit](const fs::path& assets) {
        Json json = ReadJson(assets / file);
        edit(json);
        WriteText(assets / file, json.dump());
    };
}

// Writes the text as it stands, which lets a case leave a file that is not JSON at all; EditJson
// always writes valid JSON.
std::function<void(const fs::path&)> Replace(std::string file, std::string text) {
    return [file, text](const fs::path& assets) { WriteText(assets / file, text); };
}

// Returns a reference into the document, so that an edit through it changes what EditJson writes
// back.
Json& FirstLine(Json& lines) {
    return lines["Lines"][0];
}

struct Damage {
    const char* name;
    std::function<void(const fs::path&)> apply;
    const char* file;    // named in the message
    const char* reason;  // a part of the message
    // The menu needs the file too (it lists the lines, its backdrop is made of line 1's segments);
    // a line's segments are only checked when a run loads it.
    bool menu = true;
};

void PrintTo(const Damage& d, std::ostream* os) {
    *os << d.name;
}

const char* const kLines = "lines.json";
const char* const kStraight = "rails/1/tunnel_straight.json";

// Each entry breaks one thing and names the text that must report it. Nodes[1] appears as "segment
// 2", since segments are counted from 1, while field paths such as Nodes[3].position[0] count from
// 0. The numbers 1e39 and -1e39 are valid JSON and fit a double, but lie beyond the largest float,
// about 3.4e38, so they fail only in the range check.
std::vector<Damage> Damages() {
    return {
        {"LinesNotJson", Replace(kLines, "{ not json"), kLines, "not valid JSON"},
        {"LinesCutShort",
         [](const fs::path& assets) {
             // Half of the text of an object lacks its closing brace, so it cannot parse wherever
             // the cut falls.
             const std::string whole = ReadJson(assets / kLines).dump();
             WriteText(assets / kLines, whole.substr(0, whole.size() / 2));
         },
         kLines, "not valid JSON"},
        {"LinesEmpty", EditJson(kLines, [](Json& j) { j["Lines"] = Json::array(); }), kLines,
         "holds no lines"},
        {"NodeIdOutOfRange", EditJson(kLines, [](Json& j) { FirstLine(j)["Nodes"][1]["id"] = 99; }), kLines,
         "segment 2: id 99", false},
        {"NodeIdNegative", EditJson(kLines, [](Json& j) { FirstLine(j)["Nodes"][1]["id"] = -1; }), kLines,
         "id -1", false},
        {"LineOfOneSegment",
         EditJson(kLines, [](Json& j) { FirstLine(j)["Nodes"] = Json::array({FirstLine(j)["Nodes"][0]}); }),
         kLines, "needs at least two", false},
        {"LineWithoutStation",
         EditJson(kLines,
                  [](Json& j) {
                      // Nodes of type 0 are the stations; the rest are kept in their order, so the
                      // line lacks nothing else.
                      Json kept = Json::array();
                      for (const Json& node : FirstLine(j)["Nodes"])
                          if (node["type"] != 0) kept.push_back(node);
                      FirstLine(j)["Nodes"] = kept;
                  }),
         kLines, "no station", false},
        {"PositionBeyondAFloat",
         EditJson(kLines, [](Json& j) { FirstLine(j)["Nodes"][3]["position"][0] = 1e39; }), kLines,
         "Lines[0].Nodes[3].position[0]: out of the float range", false},
        {"RailNotJson", Replace(kStraight, "[1, 2"), kStraight, "not valid JSON"},
        {"RailFieldOfTheWrongShape", Replace(kStraight, R"({"DirectWayPoints": 5})"), kStraight,
         "DirectWayPoints: expected an array"},
        {"RailMissing", [](const fs::path& assets) { fs::remove(assets / kStraight); }, kStraight,
         "does not exist"},
        {"RailWithOneWayPoint",
         EditJson(kStraight,
                  [](Json& j) {
                      // Only the reverse list is cut to one point; the direct one stays whole, so
                      // both lists must be checked.
                      j["ReversWayPoints"] = {{0, 0, 0}};
                  }),
         kStraight, "at least 2 way-points"},
        {"WayPointBeyondAFloat", EditJson(kStraight, [](Json& j) { j["DirectWayPoints"][5][2] = -1e39; }),
         kStraight, "DirectWayPoints[5][2]: out of the float range"},
    };
}

struct Outcome {
    int code;
    std::string out;
    std::string err;
};

class DamagedAssets : public ::testing::TestWithParam<Damage> {
protected:
    void SetUp() override {
        fs::copy(METRO_ASSETS_DIR, assets(), fs::copy_options::recursive);
    }

    fs::path assets() const { return scratch.Path() / "assets"; }

    Outcome Sim(const std::string& scenario) { return Sim(scenario, assets()); }
    Outcome Sim(const std::string& scenario, const fs::path& folder) {
        std::istringstream in(scenario);
        std::ostringstream out;
        std::ostringstream err;
        const int code = SimCommand::Run({"--scenario", "-", "--assets", folder.string()}, in, out, err);
        return {code, out.str(), err.str()};
    }

    platform::prefs_test::ScratchDir scratch;
    LogCapture log;
};

TEST_P(DamagedAssets, EndTheRunWithOneLineAndExitFour) {
    GetParam().apply(assets());

    std::vector<std::string> scenarios{R"({"line": 1, "mission": 0, "stop_after": 60})",
                                       R"({"line": 1, "mission": 3, "stop_after": 60})"};
    // Damage that shows only when a run loads the line would not stop a visit to the menu, so
    // those cases skip this scenario.
    if (GetParam().menu) scenarios.emplace_back(R"({"scene": "Menu"})");
    for (const std::string& scenario : scenarios) {
        SCOPED_TRACE(scenario);
        // The log is shared by the scenarios of one test; clearing it ties the count below to this
        // session.
        log.Clear();
        const Outcome o = Sim(scenario);
        EXPECT_EQ(o.code, SimCommand::kBrokenAsset) << o.err;
        EXPECT_TRUE(o.out.empty()) << "no run, so no events: " << o.out.substr(0, 300);
        // The first line break must be the last character, which allows one line and no more. The
        // two searches below make sure that it says something.
        EXPECT_EQ(o.err.find('\n'), o.err.size() - 1) << o.err;
        EXPECT_NE(o.err.find((assets() / GetParam().file).string()), std::string::npos) << o.err;
        EXPECT_NE(o.err.find(GetParam().reason), std::string::npos) << o.err;
        EXPECT_EQ(log.Count(platform::LogLevel::Error), 0)
            << "said once, on stderr, not every frame in the log";
    }
}

// Gives plain tests the copied folder and Sim. They have no parameter, so they must not call
// GetParam.
class AssetsCopy : public DamagedAssets {};

TEST_F(AssetsCopy, AnUndamagedCopyRunsAsTheOriginal) {
    const char* scenario = R"({"line": 1, "mission": 0, "stop_after": 60})";
    std::istringstream in(scenario);
    std::ostringstream original;
    std::ostringstream err;
    // Without --assets the command uses its default folder. The outputs are then compared as whole
    // texts, so the copy must lead to exactly the same events.
    ASSERT_EQ(SimCommand::Run({"--scenario", "-"}, in, original, err), SimCommand::kSimulated) << err.str();
    const Outcome copy = Sim(scenario);
    EXPECT_EQ(copy.code, SimCommand::kSimulated) << copy.err;
    EXPECT_EQ(copy.out, original.str());
}

// The menu needs only the lines file and line 1's rails; the run's own line is checked as it loads, so
// the events of the menu visit come first and the session ends there.
TEST_F(AssetsCopy, ADamagedLineEndsASessionThatReachesIt) {
    EditJson(kLines, [](Json& j) { FirstLine(j)["Nodes"][1]["id"] = 99; })(assets());
    const Outcome o = Sim(R"({"scene": "Menu", "script": [
        {"t": 0.05, "click": "MenuCanvas/Rewards/DailyReward/Panel/Card/Close"},
        {"t": 0.1, "click": "MenuCanvas/Start/Play"},
        {"t": 0.2, "click": "MenuCanvas/Line/Pages/Page0/Line1/Missions"},
        {"t": 0.3, "click": "MenuCanvas/Level/Missions/Mission1"},
        {"t": 0.4, "click": "MenuCanvas/Upgrades/Go"},
        {"t": 1, "click": "GameCanvas/WinScreen/Menu", "wait": 600}]})");
    EXPECT_EQ(o.code, SimCommand::kBrokenAsset) << o.err;
    EXPECT_NE(o.err.find("segment 2: id 99"), std::string::npos) << o.err;
    EXPECT_EQ(o.out.find("summary"), std::string::npos) << o.out;
    EXPECT_EQ(log.Count(platform::LogLevel::Error), 0);
}

// A station renamed in the lines file: every mission run of the line says which mission names what
// is missing, whichever mission was chosen; a free ride needs no mission and drives on.
TEST_F(AssetsCopy, AMissionNamingAStationItsLineLacksIsADamagedAsset) {
    const struct {
        const char* station;
        const char* mission_run;
        const char* names;
    } cases[] = {
        {"Kuntsevskaya", R"({"line": 1, "mission": 3, "stop_after": 60})", "mission 1 of line 1"},
        {"Pionerskaya", R"({"line": 1, "mission": 15, "stop_after": 60})", "mission 1 of line 1"},
        {"Aleksandrovsky Sad", R"({"line": 1, "mission": 1, "stop_after": 60})", "of line 1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.station);
        // A folder of its own: the lines of a folder are read once.
        const fs::path folder = scratch.Path() / c.station;
        fs::copy(METRO_ASSETS_DIR, folder, fs::copy_options::recursive);
        EditJson(kLines, [&](Json& j) {
            for (Json& name : FirstLine(j)["stations"])
                if (name == c.station) name = std::string(c.station) + " (closed)";
        })(folder);
        const Outcome o = Sim(c.mission_run, folder);
        EXPECT_EQ(o.code, SimCommand::kBrokenAsset) << o.err;
        EXPECT_EQ(o.err.find('\n'), o.err.size() - 1) << o.err;
        EXPECT_NE(o.err.find((folder / kLines).string()), std::string::npos) << o.err;
        EXPECT_NE(o.err.find(c.names), std::string::npos) << o.err;
        EXPECT_NE(o.err.find(std::string("\"").append(c.station).append("\"")), std::string::npos) << o.err;
        EXPECT_EQ(Sim(R"({"line": 1, "mission": 0, "stop_after": 60})", folder).code, SimCommand::kSimulated);
    }
}

// The damage's name becomes part of the test's name, so it must be unique and made of letters,
// digits or underscores only.
INSTANTIATE_TEST_SUITE_P(OneFileBroken, DamagedAssets, ::testing::ValuesIn(Damages()),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

// Replays: a recorded run plays again through metro-sim exactly as it first ran, its file reads back
// as it was written, and a file that is damaged, of another version or from other content is refused
// before any of it runs.
#include "sim/Replay.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "platform/core/World.h"
#include "platform/prefs/ScratchDir.h"
#include "sim/ContentIdentity.h"
#include "sim/SimCommand.h"

namespace {

struct Outcome {
    int code;
    std::string out;
    std::string err;
};

Outcome Command(const std::vector<std::string>& args) {
    std::istringstream in;
    std::ostringstream out, err;
    const int code = SimCommand::Run(args, in, out, err);
    return {code, out.str(), err.str()};
}

// The tests run in the source tree, which CTest also names.
std::string Source() {
    const char* dir = std::getenv("METRO_SOURCE_DIR");
    return dir ? dir : ".";
}

std::string Scenario(const std::string& name) {
    return Source() + "/tests/scenarios/" + name + ".json";
}

std::string ReadAll(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void WriteAll(const std::filesystem::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

// Every mission of line 1 with the bot, the free rides of every line, the ride on foot.
std::vector<std::string> Recorded() {
    std::vector<std::string> names;
    for (int mission = 1; mission <= 15; ++mission) names.push_back("mission-1-" + std::to_string(mission));
    for (int line = 1; line <= 5; ++line) names.push_back("free-" + std::to_string(line));
    names.push_back("free-2-slow");
    names.push_back("on-foot-ride");
    return names;
}

class ReplayOfARun : public ::testing::TestWithParam<std::string> {
protected:
    platform::prefs_test::ScratchDir scratch;
};

TEST_P(ReplayOfARun, PrintsWhatTheRunPrintedByteForByte) {
    const std::string file = (scratch.Path() / "run.mdr").string();
    const Outcome run = Command({"--scenario", Scenario(GetParam()), "--record", file});
    ASSERT_EQ(run.code, SimCommand::kSimulated) << run.err;
    const Outcome replay = Command({"--replay", file});
    EXPECT_EQ(replay.code, run.code) << replay.err;
    EXPECT_EQ(replay.out, run.out);
    EXPECT_EQ(replay.err, run.err);
    EXPECT_LE(std::filesystem::file_size(file), 20u * 1024u) << "a quarter of an hour of driving at most";
}

INSTANTIATE_TEST_SUITE_P(Scenarios, ReplayOfARun, ::testing::ValuesIn(Recorded()),
                         [](const auto& info) {
                             std::string name = info.param;
                             for (char& c : name)
                                 if (c == '-') c = '_';
                             return name;
                         });

// A small replay with one deed of every kind, at every point of a frame.
Replay Sample() {
    Replay r;
    r.content = {"a", "b", "c", "d"};
    r.line = 2;
    r.mission = 5;
    r.train = 1;
    r.seed = 77;
    r.ads = platform::HouseAds::Viewer::Watch;
    r.bot = true;
    r.prefs = {{"gold", 500}, {"volume", 0.5f}, {"Train0", std::string("1,0,0,True")}};
    r.frames = 400;
    r.failed_steps = 2;
    using K = DriverLog::Kind;
    using P = DriverLog::Phase;
    r.actions = {{3, P::Update, K::Click, "GameCanvas/Tutorial/Close", {}},
                 {3, P::FixedUpdate, K::Lever, "GameCanvas/Arcade/Throttle", {0.75f}},
                 {10, P::BetweenFrames, K::Axis, "", {1.0f, -0.5f}},
                 {10, P::BetweenFrames, K::Mouse, "", {1.0f, 2.0f, -30.0f, 4.5f}},
                 {200, P::Update, K::HornDown, "GameCanvas/Horn", {}},
                 {399, P::Update, K::HornUp, "GameCanvas/Horn", {}}};
    return r;
}

TEST(ReplayFile, ReadsBackWhatWasWritten) {
    const Replay written = Sample();
    const Replay read = Replay::Decode(written.Encode());
    EXPECT_EQ(read.content, written.content);
    EXPECT_EQ(read.line, 2);
    EXPECT_EQ(read.mission, 5);
    EXPECT_EQ(read.train, 1);
    EXPECT_EQ(read.seed, 77u);
    EXPECT_EQ(read.ads, platform::HouseAds::Viewer::Watch);
    EXPECT_TRUE(read.bot);
    EXPECT_EQ(read.frames, 400u);
    EXPECT_EQ(read.failed_steps, 2);
    ASSERT_EQ(read.prefs.size(), 3u);
    EXPECT_EQ(std::get<float>(read.prefs[1].value), 0.5f);
    EXPECT_EQ(std::get<std::string>(read.prefs[2].value), "1,0,0,True");
    EXPECT_EQ(read.actions, written.actions);
}

// Each damage made to a good file, and the words its refusal must hold.
struct Damage {
    const char* what;
    std::function<void(std::string&)> damage;
    const char* says;
};

// Rewrites the header's text and mends the lengths and check sum around it, so only what the
// header says is wrong.
std::string WithHeader(const Replay& replay, const std::function<void(std::string&)>& edit) {
    const std::string bytes = replay.Encode();
    const uint32_t length = static_cast<uint8_t>(bytes[12]) | static_cast<uint8_t>(bytes[13]) << 8 |
                            static_cast<uint8_t>(bytes[14]) << 16 | static_cast<uint32_t>(bytes[15]) << 24;
    std::string header = bytes.substr(16, length);
    edit(header);
    std::string out = bytes.substr(0, 12);
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>(header.size() >> (8 * i)));
    out += header + bytes.substr(16 + length, bytes.size() - 16 - length - 8);
    return Replay::Sealed(out);
}

TEST(ReplayFile, RefusesWhatItCannotTrust) {
    const Replay good = Sample();
    const auto header = [&](const char* from, const char* to) {
        return [&good, from, to](std::string& bytes) {
            bytes = WithHeader(good, [&](std::string& text) {
                const size_t at = text.find(from);
                ASSERT_NE(at, std::string::npos) << from;
                text.replace(at, std::string(from).size(), to);
            });
        };
    };
    const Damage cases[] = {
        {"not a replay", [](std::string& b) { b = "hello, this is text"; }, "not a replay file"},
        {"cut short", [](std::string& b) { b.resize(b.size() / 2); }, "check sum"},
        {"a flipped bit", [](std::string& b) { b[b.size() / 2] ^= 4; }, "check sum"},
        {"another version", [&](std::string& b) { b = WithHeader(good, [](std::string&) {}); b[8] = 9; },
         "format version 9"},
        {"a line out of range", header("\"line\":2", "\"line\":-4"), "\"line\" is out of range"},
        {"frames past a day", header("\"frames\":400", "\"frames\":99999999999"), "\"frames\" is out of range"},
        {"a deed after the last frame", header("\"frames\":400", "\"frames\":100"), "after the run's last frame"},
        {"an unknown ads viewer", header("\"watch\"", "\"stare\""), "ads viewer"},
        {"a path missing", header("\"GameCanvas/Horn\"", "0"), "path of the header"},
        {"a header that is not JSON", header("{\"content\"", "[\"content\""), "not a JSON object"},
    };
    for (const Damage& c : cases) {
        SCOPED_TRACE(c.what);
        std::string bytes = good.Encode();
        c.damage(bytes);
        try {
            Replay::Decode(bytes);
            ADD_FAILURE() << "read";
        } catch (const ReplayError& e) {
            EXPECT_NE(std::string(e.what()).find(c.says), std::string::npos) << e.what();
        }
    }
}

TEST(ReplayFile, NamesWhatOtherContentDiffers) {
    platform::World world;
    const Replay::Content here = ContentIdentity::Current();
    EXPECT_EQ(Replay::Differences(here, ContentIdentity::Current()), "") << "the same content, hashed twice";
    Replay::Content other = here;
    other.missions = "0";
    other.catalogue = "0";
    EXPECT_EQ(Replay::Differences(other, here), "the missions, the train catalogue");
}

class ReplayCommand : public ::testing::Test {
protected:
    platform::prefs_test::ScratchDir scratch;
    std::string Record(const std::string& scenario) {
        const std::string file = (scratch.Path() / "run.mdr").string();
        EXPECT_EQ(Command({"--scenario", Scenario(scenario), "--record", file}).code, SimCommand::kSimulated);
        return file;
    }
};

// Another assets folder whose lines differ: the replay is refused, saying so, and nothing runs.
TEST_F(ReplayCommand, RefusesARunOfOtherContent) {
    const std::string file = Record("mission-1-1");
    const std::filesystem::path assets = scratch.Path() / "assets";
    std::filesystem::copy(Source() + "/assets", assets, std::filesystem::copy_options::recursive);
    WriteAll(assets / "lines.json", ReadAll(assets / "lines.json") + "\n");
    const Outcome o = Command({"--replay", file, "--assets", assets.string()});
    EXPECT_EQ(o.code, SimCommand::kBadInput);
    EXPECT_EQ(o.out, "");
    EXPECT_NE(o.err.find("recorded on other content: the lines and rails differ"), std::string::npos) << o.err;
}

// A replay whose deeds the game cannot take (a button that is not there) ends as soon as it goes
// out of step, rather than showing a run that never happened.
TEST_F(ReplayCommand, StopsOnceItGoesOutOfStep) {
    const std::string file = Record("mission-1-1");
    Replay replay = Replay::Decode(ReadAll(file));
    ASSERT_FALSE(replay.actions.empty());
    replay.actions.front().path = "GameCanvas/NoSuchButton";
    WriteAll(file, replay.Encode());
    const Outcome o = Command({"--replay", file});
    EXPECT_EQ(o.code, SimCommand::kInternalError);
    EXPECT_NE(o.err.find("out of step with its run at frame"), std::string::npos) << o.err;
    EXPECT_NE(o.err.find("GameCanvas/NoSuchButton"), std::string::npos) << o.err;
}

// A replay plays the run as it was, in a store of its own that ends with it: it takes no store,
// seed or second recording that could change it.
TEST_F(ReplayCommand, TakesNothingThatWouldChangeTheRun) {
    const std::string file = Record("mission-1-1");
    for (const std::vector<std::string>& extra :
         {std::vector<std::string>{"--data-dir", scratch.Path().string()}, {"--seed", "3"}, {"--record", file},
          {"--scenario", Scenario("mission-1-1")}}) {
        std::vector<std::string> args{"--replay", file};
        args.insert(args.end(), extra.begin(), extra.end());
        const Outcome o = Command(args);
        EXPECT_EQ(o.code, SimCommand::kBadInput) << extra.front();
        EXPECT_EQ(o.out, "") << extra.front();
    }
}

}  // namespace

// The game window's command line.
#include "AppOptions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Each test reaches the parser through this helper, which turns a braced list of words into the
// argc and argv that AppOptions::Parse takes. A test then reads the filled AppOptions or the error
// text; the boolean tells which of the two to expect. The words are taken by value, so they can be
// extended and written to without touching the caller's list. They die when the helper returns, so
// whatever the options keep as text has to be a copy.
bool Parse(std::vector<std::string> args, AppOptions& out, std::string& error) {
    // The program's own name takes argv[0], so the words under test start at index 1 as they do in
    // a real main.
    args.insert(args.begin(), "metro");
    std::vector<char*> argv;
    // Pointers are gathered only after the insert above, which may move the strings and would
    // leave earlier pointers dangling.
    for (std::string& a : args) argv.push_back(a.data());
    return AppOptions::Parse(static_cast<int>(argv.size()), argv.data(), out, error);
}

// One command line carries all these flags at once, which also proves that they can stand
// together. The benchmark flags have a test of their own, as --bench is refused beside
// --screenshot.
TEST(AppOptionsParse, ReadsEveryFlag) {
    AppOptions o;
    std::string error;
    ASSERT_TRUE(Parse({"--data-dir",   "/tmp/d",       "--seed",  "42",      "--size",
                       "1920x1080",    "--fullscreen", "--gles",  "--demo",  "2:5",
                       "--screenshot", "/tmp/s.png",   "--after", "2.5",     "--mute",
                       "--scene",      "Menu",         "--view",  "1",       "--volume",
                       "0.4",          "--click",      "A/B",     "--click", "C"},
                      o, error))
        << error;
    EXPECT_EQ(o.data_dir, "/tmp/d");
    EXPECT_EQ(o.seed, 42u);
    EXPECT_EQ(o.app.window.width, 1920);
    EXPECT_EQ(o.app.window.height, 1080);
    EXPECT_TRUE(o.app.window.fullscreen);
    EXPECT_TRUE(o.app.window.gles);
    // An ASSERT, since the next lines dereference the demo and must not run without one.
    ASSERT_TRUE(o.demo);
    EXPECT_EQ(o.demo->line, 2);
    EXPECT_EQ(o.demo->mission, 5);
    EXPECT_EQ(o.app.screenshot, "/tmp/s.png");
    EXPECT_DOUBLE_EQ(o.app.screenshot_after, 2.5);
    EXPECT_TRUE(o.app.mute);
    EXPECT_EQ(o.scene, "Menu");
    EXPECT_EQ(o.view, 1);
    // The fallback of -1 lies outside the accepted volumes of 0 to 1, so a missing volume fails
    // the comparison instead of passing for a real one.
    EXPECT_DOUBLE_EQ(o.volume.value_or(-1.0), 0.4);
    // A repeated --click adds to the list rather than replacing the last one, and the order typed
    // is kept.
    EXPECT_EQ(o.clicks, (std::vector<std::string>{"A/B", "C"}));
}

TEST(AppOptionsParse, DefaultsWithoutFlags) {
    AppOptions o;
    std::string error;
    ASSERT_TRUE(Parse({}, o, error));
    EXPECT_EQ(o.app.window.width, 1280);
    EXPECT_EQ(o.app.window.height, 720);
    EXPECT_FALSE(o.seed);
    EXPECT_FALSE(o.demo);
    EXPECT_TRUE(o.app.screenshot.empty());
    // Parsed into options of its own: "3" has no colon, so the mission must come out as 0, just as
    // "3:0" would ask for.
    AppOptions free_ride;
    ASSERT_TRUE(Parse({"--demo", "3"}, free_ride, error));
    EXPECT_EQ(free_ride.demo->mission, 0) << "a line alone is a free ride";
}

TEST(AppOptionsParse, ReadsBenchmarkRun) {
    AppOptions o;
    std::string error;
    ASSERT_TRUE(Parse({"--demo", "2:1", "--bench", "10", "--bench-skip", "20.5"}, o, error)) << error;
    EXPECT_DOUBLE_EQ(o.app.bench, 10.0);
    EXPECT_DOUBLE_EQ(o.app.bench_skip, 20.5);
    // Fresh options again, or the 20.5 read above could show through where the default is wanted.
    AppOptions plain;
    ASSERT_TRUE(Parse({"--bench", "3"}, plain, error)) << error;
    EXPECT_DOUBLE_EQ(plain.app.bench_skip, 0.0) << "without a skip every frame counts";
    AppOptions none;
    ASSERT_TRUE(Parse({}, none, error));
    // Zero can stand for "no benchmark" because a typed "--bench 0" is refused.
    EXPECT_DOUBLE_EQ(none.app.bench, 0.0);
}

TEST(AppOptionsParse, ReadsTheRenderScale) {
    // Zero is free to mean "auto": typed scales as low as 0.5 are refused, so no fixed scale can
    // be mistaken for it.
    const struct {
        const char* value;
        float scale;  // 0: follows the frame time
    } cases[] = {{"auto", 0.0f}, {"0.75", 0.75f}, {"1", 1.0f}};
    for (const auto& c : cases) {
        AppOptions o;
        std::string error;
        ASSERT_TRUE(Parse({"--render-scale", c.value}, o, error)) << error;
        EXPECT_FLOAT_EQ(o.app.render_scale, c.scale) << c.value;
    }
    AppOptions none;
    std::string error;
    ASSERT_TRUE(Parse({}, none, error));
    EXPECT_FLOAT_EQ(none.app.render_scale, 0.0f) << "follows the frame time unless told";
}

// The counterpart of RefusesBadInput: seed 4294967295, the largest 32-bit value, passes here and
// 4294967296 fails there. When a limit moves, both lists have to be looked at.
TEST(AppOptionsParse, AcceptsTheEdgesOfEachRange) {
    // --after and --bench-skip come with --screenshot and --bench, since either is refused without
    // its partner and the row would then fail for a reason other than its range.
    for (const std::vector<std::string>& args :
         std::vector<std::vector<std::string>>{{"--bench", "3600", "--bench-skip", "3600"},
                                               {"--bench", "0.02", "--bench-skip", "0"},
                                               {"--screenshot", "a.png", "--after", "3600"},
                                               {"--screenshot", "a.png", "--after", "0"},
                                               {"--size", "16384x1"},
                                               {"--seed", "4294967295"},
                                               {"--volume", "0"},
                                               {"--volume", "1"},
                                               {"--view", "3"},
                                               {"--render-scale", "0.6"},
                                               {"--render-scale", "1"},
                                               {"--demo", "1:0"}}) {
        AppOptions o;
        std::string error;
        EXPECT_TRUE(Parse(args, o, error)) << error;
    }
}

// Each number is held to the range it makes sense in: an endless or huge run, a window no driver can
// make, a camera mount the cab lacks.
TEST(AppOptionsParse, RefusesBadInput) {
    // The option expected in the message stands first in its row, hence "--after" before
    // "--screenshot". Rows that open with "--bench" are also satisfied by a message about
    // "--bench-skip", which contains that text. The "nan" rows matter by themselves: comparisons
    // such as x < low and x > high are both false for NaN, so a check written that way lets it
    // through.
    for (const std::vector<std::string>& args :
         std::vector<std::vector<std::string>>{{"--size", "1280"},
                                               {"--size", "0x720"},
                                               {"--size", "wide"},
                                               {"--seed", "-1"},
                                               {"--seed"},
                                               {"--demo", "0"},
                                               {"--demo", "2:x"},
                                               {"--after", "-1", "--screenshot", "a.png"},
                                               {"--after", "2"},
                                               {"--bench", "0"},
                                               {"--bench", "fast"},
                                               {"--bench", "5", "--bench-skip", "-1"},
                                               {"--bench-skip", "20"},
                                               {"--bench", "5", "--screenshot", "a.png"},
                                               {"--volume", "1.5"},
                                               {"--volume", "-0.1"},
                                               {"--view", "-1"},
                                               {"--view", "7"},
                                               {"--render-scale", "0.5"},
                                               {"--render-scale", "1.5"},
                                               {"--render-scale", "Auto"},
                                               {"--bench", "1e9"},
                                               {"--bench", "inf"},
                                               {"--bench", "nan"},
                                               {"--bench", "0.001"},
                                               {"--bench", "5", "--bench-skip", "inf"},
                                               {"--after", "inf", "--screenshot", "a.png"},
                                               {"--after", "1e9", "--screenshot", "a.png"},
                                               {"--after", "nan", "--screenshot", "a.png"},
                                               {"--size", "100000x100000"},
                                               {"--size", "1280x99999999999"},
                                               {"--size", "-1280x720"},
                                               {"--volume", "nan"},
                                               {"--seed", "4294967296"},
                                               {"--seed", "1e3"},
                                               {"--demo", "1:-1"},
                                               {"--demo", "99999999999"},
                                               {"--click"},
                                               {"--wat"}}) {
        AppOptions o;
        std::string error;
        // Rows such as {"--seed"} hold a single word, so the second is printed only when it
        // exists.
        EXPECT_FALSE(Parse(args, o, error)) << args[0] << " " << (args.size() > 1 ? args[1] : "");
        EXPECT_NE(error.find(args[0]), std::string::npos) << "the message names the option: " << error;
    }
}

}  // namespace

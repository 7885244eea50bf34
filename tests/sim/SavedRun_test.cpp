// A won run against a real settings file that another program keeps locked: the summary says whether
// the win reached the disk, and whatever reaches it later goes in whole, stars and coins together.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "platform/prefs/Prefs.h"
#include "platform/prefs/ScratchDir.h"
#include "platform/prefs/SqlitePrefs.h"
#include "sim/Scenario.h"
#include "sim/ScenarioRunner.h"
#include "support/StoreLock.h"
#include "support/WorldFixture.h"

namespace {

using Json = ScenarioRunner::Json;
using platform::Prefs;

class SavedRunTest : public ::testing::Test {
protected:
    // Mission 1 of line 1, standing that far short of the finish's sign (7 m: one star, 0: three);
    // `before_close` runs while the run's store is still open.
    Json Win(float stop_offset, std::function<void()> before_close = {}) {
        const std::string scenario =
            R"({"line": 1, "mission": 1, "bot": {"stop_offset": )" + std::to_string(stop_offset) + "}}";
        ScenarioRunner::Settings settings;
        settings.data_dir = scratch.Path().string();
        settings.before_close = std::move(before_close);
        return ScenarioRunner::Run(Scenario::Parse(scenario), settings, [](const Json&) {});
    }
    // What a later start of the game finds in the file.
    std::pair<int, int> StoredGoldAndStars() const {
        auto store = platform::SqlitePrefs::Open(scratch.Path() / "prefs.sqlite");
        return {store->GetInt("gold", -1), store->GetInt("stars1-1", -1)};
    }

    platform::prefs_test::ScratchDir scratch;
    LogCapture log;
};

TEST_F(SavedRunTest, AWinHeldBackByALockIsNotCalledSavedAndLandsWholeLater) {
    ASSERT_EQ(Win(7.0f)["outcome"], "win");
    ASSERT_EQ(StoredGoldAndStars(), std::pair(40, 1));

    StoreLock lock(scratch.Path() / "prefs.sqlite");
    ASSERT_TRUE(lock.locked);
    const Json summary = Win(0.0f, [&] {
        EXPECT_EQ(StoredGoldAndStars(), std::pair(40, 1)) << "nothing of the second win went in";
        lock.Release();
        EXPECT_TRUE(Prefs::Save()) << "the exit's save, the lock gone";
    });
    EXPECT_EQ(summary["outcome"], "win");
    EXPECT_EQ(summary["stars"], 3);
    EXPECT_EQ(summary["gold"], 80);
    EXPECT_FALSE(summary["saved"]);
    EXPECT_EQ(StoredGoldAndStars(), std::pair(80, 3)) << "the coins and the new best together";
}

}  // namespace

// Progress saves against a real settings file: a save stopped at any point of its writing, and a file
// that another program keeps locked for a while.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <map>
#include <memory>
#include <string>
#include <variant>

#include "platform/core/Loop.h"
#include "platform/core/World.h"
#include "platform/prefs/Prefs.h"
#include "platform/prefs/PrefsWriter.h"
#include "platform/prefs/ScratchDir.h"
#include "platform/prefs/SqlitePrefs.h"
#include "progress/Achievements.h"
#include "progress/BestStars.h"
#include "progress/StaticData.h"
#include "support/KillingVfs.h"
#include "support/ProgressFixture.h"
#include "support/StoreLock.h"

namespace {

using platform::LogLevel;
using platform::Prefs;
using platform::SqlitePrefs;
using Stored = std::map<std::string, std::variant<int, std::string>>;

const char* const kIntKeys[] = {"gold",    "level",     "usLevel", "gerLevel",
                                "ukLevel", "fourLevel", "line",    "first time"};
// Of these, the progress before the win holds only "stars1-3"; the other two first appear with
// WinMission.
const char* const kIntKeys2[] = {"stars1-3", "stars1-4", "achievement money maker count"};
const char* const kTrainKeys[] = {"Train0", "Train1", "Train2"};

// Opens the file through a store of its own, so the result shows what is on disk and not what
// Prefs or StaticData hold in memory. An absent entry is left out instead of being given a
// default, which lets callers compare the number of entries; a file that cannot be opened gives an
// empty map.
Stored ReadProgress(const std::filesystem::path& file) {
    auto store = SqlitePrefs::Open(file);
    Stored stored;
    if (!store) return stored;
    for (const char* key : kIntKeys)
        if (store->HasKey(key)) stored[key] = store->GetInt(key, -1);
    for (const char* key : kIntKeys2)
        if (store->HasKey(key)) stored[key] = store->GetInt(key, -1);
    for (const char* key : kTrainKeys)
        if (store->HasKey(key)) stored[key] = store->GetString(key, "");
    return stored;
}

std::string Describe(const Stored& stored) {
    std::string text;
    for (const auto& [key, value] : stored) {
        text += key + "=";
        text += std::holds_alternative<int>(value) ? std::to_string(std::get<int>(value))
                                                   : std::get<std::string>(value);
        text += " ";
    }
    return text;
}

class StaticDataStoreTest : public ProgressTest {
protected:
    std::filesystem::path File() const { return scratch.Path() / "prefs.sqlite"; }

    // The progress a player has before the mission is won.
    void SaveOldProgress() {
        Prefs::SetStore(SqlitePrefs::Open(File()));
        StaticData::Init();
        StaticData::gold = 100;
        StaticData::LastUsLevel = 4;
        BestStars::Keep(1, 3, 2);
        StaticData::Save();
        // The store is detached before the test forks, since an SQLite connection must not be
        // carried into a child process. Reset then clears the loaded progress; otherwise the
        // child's Init would keep the memory it inherited and not read the file.
        Prefs::SetStore(nullptr);
        StaticData::Reset();
    }

    // Winning mission 4 of line 1 with three stars and a better replay of mission 3: the reward, the
    // next mission open, the stars, the coins counted for an achievement, an upgrade bought with coins.
    static void WinMission() {
        // With the 100 coins saved earlier this makes the 190 that IsNewProgress expects.
        StaticData::gold += 90;
        StaticData::LastUsLevel = 5;
        BestStars::Keep(1, 4, 3);
        BestStars::Keep(1, 3, 3);
        Achievements::Add(Achievements::kMoneyMaker, 90);
        StaticData::trains[0].upgrade_level[UpgradeType::Engine] = 1;
    }

    platform::prefs_test::ScratchDir scratch;
};

// True for the progress after WinMission, every entry of it.
bool IsNewProgress(const Stored& stored, const Stored& old_progress) {
    // The key is looked for first because at() throws when it is missing.
    const auto has = [&](const char* key, const std::variant<int, std::string>& value) {
        return stored.contains(key) && stored.at(key) == value;
    };
    // The win adds two entries, "stars1-4" and the coin counter, and changes the others in place.
    // The size check therefore also catches an old entry that got lost.
    return stored.size() == old_progress.size() + 2 && has("gold", 190) && has("usLevel", 5) &&
           has("Train0", "1,0,0,True") && has("stars1-4", 3) && has("stars1-3", 3) &&
           has("achievement money maker count", 90);
}

TEST_F(StaticDataStoreTest, ASaveKilledAtAnyWriteLeavesTheOldProgressOrTheNewWhole) {
    SaveOldProgress();
    const Stored old_progress = ReadProgress(File());
    ASSERT_EQ(std::get<int>(old_progress.at("gold")), 100);

    int killed = 0;
    // Each turn lets the child get one write further before it is killed. The loop has no fixed
    // end: it stops at the first point that lies beyond the last write, where the child exits
    // normally.
    for (int point = 1;; ++point) {
        // Every kill point starts from the same old progress in a new file, so nothing is left
        // over from the previous kill.
        std::filesystem::remove_all(scratch.Path());
        std::filesystem::create_directories(scratch.Path());
        SaveOldProgress();

        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // Installed before the store is opened, so that the file is reached through it.
            KillingVfs::Install();
            Prefs::SetStore(SqlitePrefs::Open(File()));
            StaticData::Init();
            WinMission();
            // Armed only once the progress is loaded and changed, so that point 1 falls in the
            // save and not in the opening or Init.
            KillingVfs::Arm(point);
            StaticData::Save();
            // What a clean exit does after the last save: the log folded into the file.
            Prefs::Save();
            // _exit skips the exit handlers and destructors that the child inherited from the test
            // process.
            _exit(0);
        }
        int status = 0;
        // The file is read only after the child is gone, when nothing can still be writing to it.
        ASSERT_EQ(waitpid(child, &status, 0), child);
        const Stored found = ReadProgress(File());
        if (WIFEXITED(status)) {
            ASSERT_EQ(WEXITSTATUS(status), 0);
            EXPECT_TRUE(IsNewProgress(found, old_progress)) << Describe(found);
            break;
        }
        // A crash or a failed exit in the child must not pass for a planned kill, so only SIGKILL
        // is accepted.
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "status " << status;
        ++killed;
        // Either state is fine after a kill, but a mixture is not, such as 190 coins with
        // "usLevel" still at 4.
        EXPECT_TRUE(found == old_progress || IsNewProgress(found, old_progress))
            << "killed before write " << point << ": " << Describe(found);
    }
    EXPECT_GE(killed, 2) << "a save writes the log and syncs it at least";
}

TEST_F(StaticDataStoreTest, ProgressSavedWhileTheFileIsLockedLandsOnceItIsFree) {
    auto now = std::chrono::steady_clock::time_point{} + std::chrono::hours(1);
    Prefs::SetStore(SqlitePrefs::Open(File()));
    // The writer reads its time from this variable, so the test moves the clock without sleeping.
    Prefs::Writer() = platform::PrefsWriter([&now] { return now; });
    StaticData::Init();
    ASSERT_TRUE(Prefs::SaveProblem().empty());

    // Taken after Init has stored the defaults, which is why the file still shows 0 coins while
    // the lock holds.
    StoreLock lock(File());
    ASSERT_TRUE(lock.locked);
    // Five saves, 100 ms apart, bring the coins to 50 in memory and the clock to 500 ms after the
    // first.
    for (int passenger = 0; passenger < 5; ++passenger) {
        StaticData::gold += 10;
        StaticData::Save();
        now += std::chrono::milliseconds(100);
    }
    EXPECT_NE(Prefs::SaveProblem().find("locked"), std::string::npos) << Prefs::SaveProblem();
    EXPECT_EQ(log.Count(LogLevel::Error, "cannot save the progress"), 1) << "said once, not per save";

    // No save comes after the lock goes (the run is on a long stretch): the frame loop lands what
    // waits within the second after the last refusal.
    lock.Release();
    platform::Loop::HeadlessFrame(world);
    EXPECT_EQ(std::get<int>(ReadProgress(File()).at("gold")), 0) << "asked again before the second was over";
    // This brings the clock to 1000 ms after the first refused save, and the next frame writes the
    // latest sum, 50, in one go.
    now += std::chrono::milliseconds(500);
    platform::Loop::HeadlessFrame(world);
    const Stored stored = ReadProgress(File());
    EXPECT_EQ(std::get<int>(stored.at("gold")), 50);
    EXPECT_TRUE(Prefs::SaveProblem().empty());
    EXPECT_EQ(log.Count(LogLevel::Info, "saving works again"), 1);
}

TEST_F(StaticDataStoreTest, TheExitSaveLandsWhatALockHeldBack) {
    Prefs::SetStore(SqlitePrefs::Open(File()));
    StaticData::Init();
    {
        // The lock ends with this block, before the save below; no frame runs in between, so
        // Prefs::Save alone has to write what was held back.
        StoreLock lock(File());
        StaticData::gold = 75;
        StaticData::Save();
    }
    EXPECT_TRUE(Prefs::Save());
    EXPECT_EQ(std::get<int>(ReadProgress(File()).at("gold")), 75);
}

}  // namespace

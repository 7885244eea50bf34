// Two copies of the game on one data folder, each its own process: the first keeps the folder, the
// second is told and writes nothing, so nothing the first earns is put back by the second's older
// balance. And the words a damaged file gets on screen.
#include "platform/prefs/PrefsFolder.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include "LogCapture.h"
#include "ScratchDir.h"
#include "platform/core/World.h"
#include "platform/prefs/Prefs.h"
#include "progress/StaticData.h"

namespace platform {
namespace {
using prefs_test::LogCapture;
using prefs_test::ScratchDir;

// One byte each way between the two copies, so each step happens while the other holds still.
class Pipe {
public:
    Pipe() { EXPECT_EQ(pipe(ends), 0); }
    ~Pipe() {
        close(ends[0]);
        close(ends[1]);
    }
    void Tell() const { EXPECT_EQ(write(ends[1], "x", 1), 1); }
    bool Wait() const {
        char byte = 0;
        return read(ends[0], &byte, 1) == 1;
    }

private:
    int ends[2] = {-1, -1};
};

class PrefsFolderTest : public ::testing::Test {
protected:
    std::filesystem::path File() const { return scratch.Path() / "prefs.sqlite"; }
    int StoredGold() const { return SqlitePrefs::Open(File())->GetInt("gold", -1); }

    ScratchDir scratch;
    LogCapture log;
    World world;  // its store and progress are the test's
};

// The first copy: saves 100 coins, lets the second start, then earns 50 more once the second has saved.
[[noreturn]] void FirstCopy(const std::filesystem::path& file, const Pipe& started,
                            const Pipe& second_saved) {
    if (PrefsFolder::Install(file) != PrefsFolder::Result::Saving) _exit(2);
    StaticData::Reset();
    StaticData::Init();
    StaticData::gold = 100;
    StaticData::Save();
    started.Tell();
    if (!second_saved.Wait()) _exit(3);
    StaticData::gold += 50;
    StaticData::Save();
    _exit(Prefs::Save() ? 0 : 4);
}

TEST_F(PrefsFolderTest, ASecondCopySaysSoAndNeverWritesOverTheFirst) {
    Pipe started, second_saved;
    const pid_t first = fork();
    ASSERT_GE(first, 0);
    if (first == 0) FirstCopy(File(), started, second_saved);
    ASSERT_TRUE(started.Wait());

    EXPECT_EQ(PrefsFolder::Install(File()), PrefsFolder::Result::InUse);
    EXPECT_NE(Prefs::SaveProblem().find("another copy of the game is using " + scratch.Path().string()),
              std::string::npos)
        << Prefs::SaveProblem();
    StaticData::Reset();
    StaticData::Init();
    EXPECT_EQ(StaticData::gold, 100) << "plays on what the first copy has saved";
    StaticData::gold += 30;
    StaticData::Save();
    second_saved.Tell();

    int status = 0;
    ASSERT_EQ(waitpid(first, &status, 0), first);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(StoredGold(), 150) << "the first copy's later save stands";

    EXPECT_EQ(PrefsFolder::Install(File()), PrefsFolder::Result::Saving)
        << "the folder is free once it exits";
    EXPECT_TRUE(Prefs::SaveProblem().empty());
}

TEST_F(PrefsFolderTest, ADamagedFileIsToldWithWhereItWentAndWhatCameBack) {
    SqlitePrefs::OpenNotes notes{"unexpected prefs table (key TEXT 0)", "/data/prefs.sqlite.broken-5", 3};
    EXPECT_EQ(PrefsFolder::DamageReport(notes),
              "Your saved progress could not be read. The old file is kept as /data/prefs.sqlite.broken-5; 3 "
              "saved entries were read back from it.");
    notes.recovered = 0;
    EXPECT_NE(PrefsFolder::DamageReport(notes).find("nothing in it could be read"), std::string::npos);
    EXPECT_EQ(PrefsFolder::DamageReport({}), "");
}

}  // namespace
}  // namespace platform

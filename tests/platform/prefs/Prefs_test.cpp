/*
 * Drives the static Prefs calls and checks which store they land in: the memory store used when
 * none is installed, a MemoryPrefs handed over by the test, or a SQLite file. SetStore takes
 * ownership of what it is given, and replacing a store ends the old one. The file tests rely on
 * that: they swap stores to close the file and open it again, so the values they check last come
 * from disk and not from memory.
 */
#include "platform/prefs/Prefs.h"

#include <gtest/gtest.h>

#include <memory>

#include "LogCapture.h"
#include "ScratchDir.h"
#include "platform/core/World.h"
#include "platform/prefs/MemoryPrefs.h"
#include "platform/prefs/SqlitePrefs.h"
#include "support/StoreLock.h"

namespace platform {
namespace {
using prefs_test::LogCapture;
using prefs_test::ScratchDir;

// The facade reaches the current world's store; every test starts with a world that has none.
class PrefsTest : public ::testing::Test {
protected:
    // Constructing a World makes it the current one, and its end brings back the one before, which
    // the nested world below depends on.
    World world;
};

TEST_F(PrefsTest, WithoutAStoreOneMemoryStoreServesEveryCall) {
    Prefs::SetInt("Money", 120);
    Prefs::SetString("first time", "no");
    EXPECT_EQ(Prefs::GetInt("Money"), 120);
    EXPECT_EQ(Prefs::GetString("first time"), "no");
    EXPECT_NE(dynamic_cast<MemoryPrefs*>(&Prefs::Store()), nullptr);

    Prefs::SetStore(nullptr);
    EXPECT_FALSE(Prefs::HasKey("Money")) << "going back to the default must start empty";
}

TEST_F(PrefsTest, EachWorldKeepsItsOwnStore) {
    Prefs::SetInt("gold", 5);
    {
        World other;
        EXPECT_FALSE(Prefs::HasKey("gold")) << "a new world starts with a store of its own";
        Prefs::SetInt("gold", 9);
    }
    EXPECT_EQ(Prefs::GetInt("gold"), 5);
}

TEST_F(PrefsTest, MissingKeysUseTheDefaultArguments) {
    EXPECT_EQ(Prefs::GetInt("missing"), 0);
    EXPECT_EQ(Prefs::GetFloat("missing"), 0.0f);
    EXPECT_EQ(Prefs::GetString("missing"), "");
}

TEST_F(PrefsTest, CallsReachTheInstalledStoreWithTheirKind) {
    auto owned = std::make_unique<MemoryPrefs>();
    // Moving the unique_ptr hands over the pointer and leaves the object in place, so this
    // reference stays good while the store is installed.
    MemoryPrefs& store = *owned;
    store.SetInt("written before", 9);
    Prefs::SetStore(std::move(owned));
    ASSERT_EQ(&Prefs::Store(), &store);

    EXPECT_EQ(Prefs::GetInt("written before"), 9);
    Prefs::SetInt("int", 3);
    Prefs::SetFloat("float", 0.25f);
    Prefs::SetString("string", "text");
    EXPECT_EQ(store.GetInt("int", -1), 3);
    EXPECT_EQ(store.GetFloat("float", -1.0f), 0.25f);
    EXPECT_EQ(store.GetString("string", ""), "text");
    // Kinds do not convert: 0.25f read as an int gives the default -1, not a truncated 0.
    EXPECT_EQ(store.GetInt("float", -1), -1);

    Prefs::DeleteKey("int");
    EXPECT_FALSE(store.HasKey("int"));
    EXPECT_TRUE(Prefs::HasKey("float"));
    Prefs::DeleteAll();
    EXPECT_FALSE(store.HasKey("float"));
    EXPECT_FALSE(store.HasKey("written before"));
}

TEST_F(PrefsTest, ReplacingTheStoreClosesTheOldFileWithEverythingInIt) {
    ScratchDir scratch;
    LogCapture log;
    const auto file = scratch.Path() / "prefs.sqlite";
    Prefs::SetStore(SqlitePrefs::Open(file));
    Prefs::SetInt("Line_1_Best", 48);
    Prefs::Save();
    Prefs::SetStore(std::make_unique<MemoryPrefs>());
    EXPECT_FALSE(Prefs::HasKey("Line_1_Best"));

    Prefs::SetStore(SqlitePrefs::Open(file));
    EXPECT_EQ(Prefs::GetInt("Line_1_Best"), 48);
    EXPECT_TRUE(log.Lines(LogLevel::Error).empty());
}

TEST_F(PrefsTest, WritesALockedFileRefusedAreReadBackAndLandOnceItIsFree) {
    ScratchDir scratch;
    LogCapture log;
    const auto file = scratch.Path() / "prefs.sqlite";
    Prefs::SetStore(SqlitePrefs::Open(file));
    Prefs::SetInt("controls", 1);
    {
        // While the lock is held the file refuses writes; without it they would land at once and
        // the checks inside would prove nothing.
        StoreLock lock(file);
        ASSERT_TRUE(lock.locked);
        Prefs::SetInt("controls", 2);
        Prefs::SetString("CheckDailyReward", "2027-01-04");
        EXPECT_FALSE(Prefs::SaveProblem().empty());
        EXPECT_EQ(Prefs::GetInt("controls"), 2) << "the value written last, though still waiting";
        EXPECT_EQ(Prefs::GetFloat("controls", -1.0f), -1.0f) << "an int read as a float is absent";
        EXPECT_EQ(Prefs::GetString("CheckDailyReward"), "2027-01-04");
        // "controls" is in the file as 1 and waiting as 2, yet counts once; with
        // "CheckDailyReward" that makes two.
        EXPECT_EQ(Prefs::Entries().size(), 2u);
    }
    EXPECT_TRUE(Prefs::Save());
    Prefs::SetStore(SqlitePrefs::Open(file));
    EXPECT_EQ(Prefs::GetInt("controls"), 2);
    EXPECT_EQ(Prefs::GetString("CheckDailyReward"), "2027-01-04");
}

}  // namespace
}  // namespace platform

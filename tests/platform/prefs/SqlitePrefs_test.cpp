// What only the file-backed store promises: durability without Save, WAL, and recovery from damage.
// The shared contract (kinds, keys, deletes, reopen) is in PrefsStore_test.cpp.
#include "platform/prefs/SqlitePrefs.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <ostream>
#include <string>
#include <vector>

#include "LogCapture.h"
#include "ScratchDir.h"

namespace platform {
namespace {
namespace fs = std::filesystem;
using prefs_test::LogCapture;
using prefs_test::ScratchDir;

// Reads the whole file unchanged. A file that cannot be opened gives an empty string, so comparing
// it with expected text fails instead of throwing.
std::string ReadBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Replaces the whole content. The temporary stream closes at the end of the statement, so the
// bytes are in the file before a following Open looks at it.
void WriteBytes(const fs::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

// Lists the damaged files that were moved aside. Their -wal and -shm companions are skipped so
// that one damaged file counts as one, whatever moved with it. The order is that of the directory,
// which is unspecified, so a caller expecting several must sort.
std::vector<fs::path> BrokenFiles(const fs::path& dir) {
    std::vector<fs::path> found;
    for (const auto& entry : fs::directory_iterator(dir)) {
        const std::string name = entry.path().filename().string();
        if (name.starts_with("prefs.sqlite.broken-") && !name.ends_with("-wal") && !name.ends_with("-shm")) {
            found.push_back(entry.path());
        }
    }
    return found;
}

// Runs SQL on the file through a connection of its own, as a separate tool would.
void RunRawSql(const fs::path& file, const char* sql) {
    sqlite3* db = nullptr;
    // A failed ASSERT leaves only this function, not the calling test.
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
}

class SqlitePrefsTest : public ::testing::Test {
protected:
    // Names the path without creating anything; each test decides what is there before Open.
    fs::path File() const { return scratch.Path() / "prefs.sqlite"; }

    // Belongs to the fixture, so it outlives the stores local to a test body: they close their
    // files before the folder is removed.
    ScratchDir scratch;
};

// --- durability ------------------------------------------------------------------------------------------

TEST_F(SqlitePrefsTest, OpenCreatesMissingFolders) {
    const fs::path file = scratch.Path() / "deep" / "er" / "prefs.sqlite";
    auto store = SqlitePrefs::Open(file);
    ASSERT_NE(store, nullptr);
    store->SetInt("Money", 10);
    EXPECT_TRUE(fs::is_regular_file(file));
}

TEST_F(SqlitePrefsTest, FileUsesWalJournaling) {
    auto store = SqlitePrefs::Open(File());
    ASSERT_NE(store, nullptr);
    sqlite3* db = nullptr;
    // The journal mode is recorded in the database file, so a second connection that sets nothing
    // itself reports what the store chose.
    ASSERT_EQ(sqlite3_open(File().c_str(), &db), SQLITE_OK);
    sqlite3_stmt* statement = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(db, "PRAGMA journal_mode", -1, &statement, nullptr), SQLITE_OK);
    ASSERT_EQ(sqlite3_step(statement), SQLITE_ROW);
    // The text belongs to the statement and is gone after finalize, so it is compared first.
    EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)), "wal");
    sqlite3_finalize(statement);
    sqlite3_close(db);
}

// Both stores are open before the first write, so the reader cannot have picked the value up while
// opening; it has to look at the file again for each answer.
TEST_F(SqlitePrefsTest, EachWriteIsVisibleToAnotherOpenAtOnce) {
    auto writer = SqlitePrefs::Open(File());
    auto reader = SqlitePrefs::Open(File());
    ASSERT_NE(writer, nullptr);
    ASSERT_NE(reader, nullptr);
    writer->SetInt("Money", 250);
    EXPECT_EQ(reader->GetInt("Money", 0), 250);
    writer->DeleteKey("Money");
    EXPECT_FALSE(reader->HasKey("Money"));
}

using SqlitePrefsDeathTest = SqlitePrefsTest;

TEST_F(SqlitePrefsDeathTest, WritesSurviveAKilledProcessWithoutSave) {
    {
        // This store is closed before the child starts, because an SQLite connection must not be
        // carried across a fork.
        auto store = SqlitePrefs::Open(File());
        ASSERT_NE(store, nullptr);
        store->SetString("old", "to be deleted");
    }
    // The child writes and is killed at once: no Save, no destructor, no close.
    EXPECT_EXIT(
        {
            auto store = SqlitePrefs::Open(File());
            store->SetInt("Money", 1234);
            store->SetFloat("Volume", 0.75f);
            store->SetString("first time", "no");
            store->DeleteKey("old");
            raise(SIGKILL);
        },
        ::testing::KilledBySignal(SIGKILL), "");

    // The killed child never closed its connection, so its commits may still sit in the -wal file;
    // this open has to find them there.
    auto store = SqlitePrefs::Open(File());
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(store->GetInt("Money", 0), 1234);
    EXPECT_EQ(store->GetFloat("Volume", 0.0f), 0.75f);
    EXPECT_EQ(store->GetString("first time", ""), "no");
    EXPECT_FALSE(store->HasKey("old"));
}

// The browser writes its in-memory files through to lasting storage on this callback: every commit
// calls it once, after the data is in; a failed write commits nothing and calls nothing.
TEST_F(SqlitePrefsTest, CommitCallbackFollowsEachCommittedWrite) {
    std::vector<int> seen;
    // Stays null until Open has returned. The callback goes through it, so it must not run during
    // Open.
    SqlitePrefs* raw = nullptr;
    // Reads the value back through the store instead of just counting calls, which shows that the
    // data is already visible when the callback runs.
    auto store = SqlitePrefs::Open(File(), nullptr, [&] { seen.push_back(raw->GetInt("Money", -1)); });
    ASSERT_NE(store, nullptr);
    raw = store.get();
    EXPECT_TRUE(seen.empty()) << "opening commits nothing of ours";
    store->SetInt("Money", 5);
    PrefsBatch batch;
    batch.SetInt("Money", 9);
    batch.SetString("Name", "x");
    std::string problem;
    ASSERT_TRUE(store->Write(batch, problem)) << problem;
    store->DeleteKey("Money");
    // One entry per commit: 5 from the single write, 9 once for the batch of two values, and -1,
    // the default, after the delete.
    EXPECT_EQ(seen, (std::vector<int>{5, 9, -1}));

    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(File().c_str(), &other), SQLITE_OK);
    // Holds the write lock from another connection, so the store's next write has to fail; the
    // three entries seen so far must stay three.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    EXPECT_FALSE(store->Write(batch, problem));
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    EXPECT_EQ(seen.size(), 3u);
}

// --- damaged files ---------------------------------------------------------------------------------------

struct DamageCase {
    // Also becomes part of the test's name, where GoogleTest accepts only letters, digits and
    // underscores, and must be unique.
    const char* name;
    // Puts a damaged file at the given path, where nothing exists yet.
    std::function<void(const fs::path&)> damage;
};

// GoogleTest finds this by argument lookup; without it a failing case would be printed as raw
// bytes.
void PrintTo(const DamageCase& damage, std::ostream* out) {
    *out << damage.name;
}

std::vector<DamageCase> DamageCases() {
    return {
        {"GarbageBytes",
         [](const fs::path& file) {
             std::string bytes;
             // A fixed pattern, the same in each run: it begins 7, 138, 13, which is not how an
             // SQLite file starts.
             for (int i = 0; i < 3000; ++i) bytes += static_cast<char>((i * 131 + 7) % 256);
             WriteBytes(file, bytes);
         }},
        {"TextFile", [](const fs::path& file) { WriteBytes(file, "Money=300\nVolume=0.5\n"); }},
        {"DamagedPages",
         [](const fs::path& file) {
             {
                 // Closing the only connection at the end of this block moves the WAL's content
                 // into the main file; read earlier, the file could lack the rows.
                 auto store = SqlitePrefs::Open(file);
                 ASSERT_NE(store, nullptr);
                 // 300 values of 200 characters are 60,000 bytes, well over the 12,288 that the
                 // damage below needs.
                 for (int i = 0; i < 300; ++i)
                     store->SetString("key " + std::to_string(i), std::string(200, 'v'));
             }
             std::string bytes = ReadBytes(file);
             ASSERT_GT(bytes.size(), 3 * 4096u);
             // Overwrites bytes 4096 to 12287 and leaves the start with the SQLite header intact,
             // so the file still looks like a database and the damage shows only further in.
             for (size_t i = 4096; i < 3 * 4096; ++i) bytes[i] = static_cast<char>(0xA5);
             WriteBytes(file, bytes);
         }},
        // Made by hand or an older tool: without the key, every write would add a row beside the old one.
        {"TableWithoutItsPrimaryKey",
         [](const fs::path& file) {
             RunRawSql(file,
                       "CREATE TABLE prefs (key TEXT NOT NULL, kind TEXT NOT NULL, value);"
                       "INSERT INTO prefs VALUES ('gold', 'int', 5);");
         }},
        {"ForeignTableLayout",
         [](const fs::path& file) {
             // Readable as SQLite, but with other columns: here the layout alone must make Open
             // replace the file.
             RunRawSql(file,
                       "CREATE TABLE prefs (name TEXT, data BLOB); INSERT INTO prefs VALUES ('a', x'00');");
         }},
    };
}

class SqlitePrefsDamageTest : public SqlitePrefsTest, public ::testing::WithParamInterface<DamageCase> {};

TEST_P(SqlitePrefsDamageTest, DamagedFileIsMovedAsideAndReplaced) {
    GetParam().damage(File());
    // An ASSERT that fails inside the damage function returns from that function only, so the test
    // has to stop itself here.
    ASSERT_FALSE(HasFatalFailure());
    // Taken before Open, as the copy to compare the moved file with.
    const std::string original = ReadBytes(File());

    LogCapture log;
    auto store = SqlitePrefs::Open(File());
    ASSERT_NE(store, nullptr);

    const std::vector<fs::path> broken = BrokenFiles(scratch.Path());
    ASSERT_EQ(broken.size(), 1u);
    // Compared inside EXPECT_TRUE so that a failure does not print the binary content.
    EXPECT_TRUE(ReadBytes(broken[0]) == original) << "the moved file differs from the damaged one";

    const std::vector<std::string> errors = log.Lines(LogLevel::Error);
    ASSERT_EQ(errors.size(), 1u);
    // The one message has to name both the file and the place it was moved to, so that the old
    // data can be found.
    EXPECT_NE(errors[0].find(File().string()), std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find(broken[0].string()), std::string::npos) << errors[0];

    // Of the damage cases only DamagedPages wrote this key, and its fresh store must start without
    // it.
    EXPECT_FALSE(store->HasKey("key 1"));
    store->SetInt("Money", 42);
    // Closes the fresh file, so the value below is read from disk by a new connection.
    store.reset();
    auto reopened = SqlitePrefs::Open(File());
    ASSERT_NE(reopened, nullptr);
    EXPECT_EQ(reopened->GetInt("Money", 0), 42);
    EXPECT_EQ(log.Lines(LogLevel::Error).size(), 1u) << "the fresh file must be sound";
    EXPECT_EQ(BrokenFiles(scratch.Path()).size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Damage, SqlitePrefsDamageTest, ::testing::ValuesIn(DamageCases()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SqlitePrefsTest, SideFilesMoveWithTheDamagedFile) {
    WriteBytes(File(), std::string(5000, '\x7f'));
    // Side files belong to one database; left behind, they would sit beside a fresh file they do
    // not describe. Their exact text, checked below, shows they were moved and not rewritten.
    WriteBytes(File().string() + "-wal", "old wal");
    WriteBytes(File().string() + "-shm", "old shm");
    LogCapture log;
    auto store = SqlitePrefs::Open(File());
    ASSERT_NE(store, nullptr);

    const std::vector<fs::path> broken = BrokenFiles(scratch.Path());
    ASSERT_EQ(broken.size(), 1u);
    EXPECT_EQ(ReadBytes(broken[0].string() + "-wal"), "old wal");
    EXPECT_EQ(ReadBytes(broken[0].string() + "-shm"), "old shm");
    store->SetString("Name", "fresh");
    EXPECT_EQ(store->GetString("Name", ""), "fresh");
}

TEST_F(SqlitePrefsTest, RepeatedDamageKeepsEveryOldCopy) {
    LogCapture log;
    for (const char* garbage : {"first garbage", "second garbage"}) {
        WriteBytes(File(), std::string(garbage) + std::string(2000, '!'));
        // The returned store is a temporary and closes here, so the next round damages a file that
        // nobody holds open.
        ASSERT_NE(SqlitePrefs::Open(File()), nullptr);
    }
    std::vector<std::string> contents;
    // Fourteen characters tell the copies apart: "first garbage" has 13 and takes one '!' of the
    // filler, "second garbage" fills all 14. Sorting then removes the directory's order.
    for (const fs::path& file : BrokenFiles(scratch.Path()))
        contents.push_back(ReadBytes(file).substr(0, 14));
    std::sort(contents.begin(), contents.end());
    EXPECT_EQ(contents, (std::vector<std::string>{"first garbage!", "second garbage"}));
    EXPECT_EQ(log.Lines(LogLevel::Error).size(), 2u);
}

TEST_F(SqlitePrefsTest, SoundFilesAreNeverMovedAside) {
    // SQLite takes a file of zero length as a new, empty database, so it must not count as damage.
    const std::vector<std::pair<const char*, std::function<void()>>> cases = {
        {"empty file", [&] { WriteBytes(File(), ""); }},
        {"file from an earlier run", [&] { SqlitePrefs::Open(File())->SetInt("Money", 7); }},
    };
    for (const auto& [name, prepare] : cases) {
        SCOPED_TRACE(name);
        // Clears what the case before left; in the first round there is nothing to remove, which
        // is no error.
        fs::remove(File());
        prepare();
        LogCapture log;
        EXPECT_NE(SqlitePrefs::Open(File()), nullptr);
        EXPECT_TRUE(log.Lines(LogLevel::Error).empty());
        EXPECT_TRUE(BrokenFiles(scratch.Path()).empty());
    }
}

TEST_F(SqlitePrefsTest, WhatADamagedFileStillHoldsIsReadBackIntoTheFreshOne) {
    // A table that lost its key keeps every write as a row of its own, the newest last.
    RunRawSql(File(),
              "CREATE TABLE prefs (key TEXT NOT NULL, kind TEXT NOT NULL, value);"
              "INSERT INTO prefs VALUES ('gold', 'int', 5);"
              "INSERT INTO prefs VALUES ('usLevel', 'int', 4);"
              "INSERT INTO prefs VALUES ('Train0', 'string', '2,0,0,True');"
              "INSERT INTO prefs VALUES ('gold', 'int', 7);"
              "INSERT INTO prefs VALUES ('volume', 'float', 0.5);"
              "INSERT INTO prefs VALUES ('level', 'int', 'not a number');");
    LogCapture log;
    SqlitePrefs::OpenNotes notes;
    auto store = SqlitePrefs::Open(File(), &notes);
    ASSERT_NE(store, nullptr);
    const std::vector<fs::path> broken = BrokenFiles(scratch.Path());
    ASSERT_EQ(broken.size(), 1u);
    EXPECT_EQ(notes.moved_to, broken[0]);
    EXPECT_NE(notes.problem.find("unexpected prefs table"), std::string::npos) << notes.problem;
    // Counts keys, not rows: of the six rows the two for "gold" give one value and "level" is
    // dropped, which leaves gold, usLevel, Train0 and volume.
    EXPECT_EQ(notes.recovered, 4);
    EXPECT_EQ(store->GetInt("gold", 0), 7) << "the newest row of a key";
    EXPECT_EQ(store->GetInt("usLevel", 0), 4);
    EXPECT_EQ(store->GetString("Train0", ""), "2,0,0,True");
    EXPECT_EQ(store->GetFloat("volume", 0.0f), 0.5f);
    EXPECT_FALSE(store->HasKey("level")) << "a row whose value is not of its kind";
    EXPECT_EQ(BrokenFiles(scratch.Path()).size(), 1u) << "the copy read from is gone";
}

// A FIFO or a device blocks whoever opens it; the store must refuse such names without opening them.
TEST_F(SqlitePrefsTest, AnythingButARegularFileIsRefusedWithoutOpeningIt) {
    struct Case {
        const char* name;
        const char* suffix;
        std::function<void(const fs::path&)> make;
    };
    // The suffix picks the main file or one of its side files; a bad side file is refused even
    // though no main file exists. The device is reached through a symlink, so what counts is the
    // link's target, not the link.
    const Case cases[] = {
        {"a FIFO", "", [](const fs::path& at) { ASSERT_EQ(mkfifo(at.c_str(), 0600), 0); }},
        {"a FIFO", "-wal", [](const fs::path& at) { ASSERT_EQ(mkfifo(at.c_str(), 0600), 0); }},
        {"a device", "", [](const fs::path& at) { fs::create_symlink("/dev/zero", at); }},
        {"a folder", "-shm", [](const fs::path& at) { fs::create_directory(at); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " at prefs.sqlite" + c.suffix);
        // Drops the leading "a " and adds the suffix, giving each case its own folder: the two
        // FIFO cases get "FIFO" and "FIFO-wal".
        const fs::path folder = scratch.Path() / (std::string(c.name).substr(2) + c.suffix);
        fs::create_directory(folder);
        const fs::path file = folder / "prefs.sqlite";
        c.make(file.string() + c.suffix);
        LogCapture log;
        SqlitePrefs::OpenNotes notes;
        EXPECT_EQ(SqlitePrefs::Open(file, &notes), nullptr);
        EXPECT_EQ(notes.problem, file.string() + c.suffix + " is " + c.name + ", not a regular file");
        EXPECT_EQ(log.Lines(LogLevel::Error).size(), 1u);
        // Unlike a damaged file, such an entry is left where it is.
        EXPECT_TRUE(notes.moved_to.empty());
    }
}

// --- no store possible -----------------------------------------------------------------------------------

TEST_F(SqlitePrefsTest, UnusablePathsGiveNullptrAndOneErrorAndTouchNothing) {
    // A regular file in the place of a parent folder, so creating the folder for
    // blocker/prefs.sqlite must fail.
    const fs::path blocker = scratch.Path() / "blocker";
    WriteBytes(blocker, "a file where a folder should be");
    const fs::path folder = scratch.Path() / "folder.sqlite";
    fs::create_directory(folder);
    WriteBytes(folder / "inside", "keep me");

    const std::vector<std::pair<const char*, fs::path>> cases = {
        {"folder cannot be created", blocker / "prefs.sqlite"},
        {"path is a folder", folder},
    };
    for (const auto& [name, path] : cases) {
        SCOPED_TRACE(name);
        LogCapture log;
        EXPECT_EQ(SqlitePrefs::Open(path), nullptr);
        const std::vector<std::string> errors = log.Lines(LogLevel::Error);
        ASSERT_EQ(errors.size(), 1u);
        // Compares pointers, not text, which works because name is the very pointer stored in
        // cases. The first case must name the blocking file, the second the folder.
        EXPECT_NE(errors[0].find(name == cases[0].first ? blocker.string() : folder.string()),
                  std::string::npos)
            << errors[0];
    }
    EXPECT_EQ(ReadBytes(blocker), "a file where a folder should be");
    EXPECT_EQ(ReadBytes(folder / "inside"), "keep me");
    // Just the blocker and the folder: no moved copy, side file or new database may have appeared
    // beside them.
    EXPECT_EQ(std::distance(fs::directory_iterator(scratch.Path()), fs::directory_iterator()), 2);
}

}  // namespace
}  // namespace platform

#pragma once
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/prefs/FolderLock.h"
#include "platform/prefs/PrefsStore.h"

struct sqlite3;
struct sqlite3_stmt;

namespace platform {

// Settings in one SQLite file (table prefs: key, kind, value). Every write, and every batch, is its own
// committed transaction in WAL mode with full sync, so a crash or power cut loses nothing already
// written and never keeps half a batch. In the browser (no WAL there: a rollback journal) the page's
// files live in memory, so the web app gives the store a commit callback that writes each commit
// through to the browser's lasting storage.
// A failed read or write logs an error and behaves as if the key were absent; play goes on.
class SqlitePrefs final : public PrefsStore {
public:
    // What Open found, for the screen.
    struct OpenNotes {
        // Why there is no store (nullptr returned), or why the old file was not ours.
        std::string problem;
        // Where a damaged file was moved; empty when none was.
        std::filesystem::path moved_to;
        // Entries read back from the damaged file into the fresh one.
        int recovered = 0;
    };

    // Creates the file and its folders as needed. Anything but a regular file under the name (or the
    // names of its side files) is refused before it is opened: a FIFO or a device would hang the start.
    // A file SQLite cannot use as our database (or whose prefs table has another shape) is moved aside
    // to "<name>.broken-<unix time>" (with its -wal/-shm/-journal side files) and replaced by a fresh
    // one holding every entry that could still be read from it, with one error line saying where it
    // went. Returns nullptr, after an error line, when no usable store can be had (unwritable folder,
    // file locked or unreadable: those are left untouched).
    // `on_commit` runs after every committed write or batch (the entries read back included).
    static std::unique_ptr<SqlitePrefs> Open(const std::filesystem::path& file, OpenNotes* notes = nullptr,
                                             std::function<void()> on_commit = {});
    // Every well-formed row of the prefs table of a file, opened read-only, up to the first that cannot
    // be read; a key written twice (a table without its key) gives its newest row.
    static std::vector<Entry> ReadRows(const std::filesystem::path& file);

    ~SqlitePrefs() override;
    // Kept as long as the store: the hold on its folder.
    void Keep(FolderLock lock) { folder_lock = std::move(lock); }
    SqlitePrefs(const SqlitePrefs&) = delete;
    SqlitePrefs& operator=(const SqlitePrefs&) = delete;

    std::vector<Entry> Entries() const override;
    bool HasKey(const std::string& key) const override;
    int GetInt(const std::string& key, int def) const override;
    float GetFloat(const std::string& key, float def) const override;
    std::string GetString(const std::string& key, const std::string& def) const override;

    void SetInt(const std::string& key, int value) override;
    void SetFloat(const std::string& key, float value) override;
    void SetString(const std::string& key, const std::string& value) override;
    void DeleteKey(const std::string& key) override;
    void DeleteAll() override;
    // One transaction; a store locked by another connection gives up after a short wait (at once while
    // it stays locked).
    bool Write(const PrefsBatch& batch, std::string& problem) override;
    // Folds the WAL back into the main file; the data was already durable.
    void Save() override;

private:
    enum class OpenResult { Ok, Damaged, Failed };

    SqlitePrefs(std::filesystem::path file, std::function<void()> on_commit);
    OpenResult Connect(std::string& problem);
    // Writes what ReadRows finds in the damaged file into this fresh store; the number of entries.
    int Recover(const std::filesystem::path& damaged);
    void Disconnect();

    // Leaves select positioned on the key's row and returns true, or returns false when there is none.
    bool FindRow(const std::string& key) const;
    bool BindUpsert(const std::string& key, const PrefsBatch::Value& value);
    // bound is false when binding the parameters failed; key is nullptr for whole-store operations.
    void Step(bool bound, const char* operation, const std::string* key, sqlite3_stmt* statement);
    void LogFailure(const char* operation, const std::string* key) const;
    void Committed() const;

    std::filesystem::path file;
    sqlite3* db = nullptr;
    sqlite3_stmt* select = nullptr;
    sqlite3_stmt* upsert = nullptr;
    sqlite3_stmt* remove = nullptr;
    sqlite3_stmt* remove_all = nullptr;
    // The last batch found the file locked by another connection.
    bool found_locked = false;
    std::optional<FolderLock> folder_lock;
    std::function<void()> on_commit;
};

}  // namespace platform

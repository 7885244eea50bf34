#include "platform/prefs/SqlitePrefs.h"

#include <sqlite3.h>

#include <chrono>
#include <climits>
#include <cstring>
#include <fstream>
#include <limits>
#include <map>
#include <optional>
#include <system_error>
#include <variant>

#include "platform/core/Log.h"
namespace platform {
namespace fs = std::filesystem;

namespace {
constexpr const char* kKindInt = "int";
constexpr const char* kKindFloat = "float";
constexpr const char* kKindString = "string";

// A second copy of the game holding a write for a moment should not make our write fail; a longer wait
// would stall the frame, so this stays short.
constexpr int kBusyTimeoutMs = 250;

// The browser's file system has no shared memory, so the browser build's SQLite leaves WAL out: the
// rollback journal is the mode there, not a fallback worth a warning.
#ifdef __EMSCRIPTEN__
constexpr bool kWantWal = false;
#else
constexpr bool kWantWal = true;
#endif

constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, kind TEXT NOT NULL, value)";
constexpr const char* kHasTable =
    "SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name = 'prefs'";
// Every column with its declared type and whether it is (part of) the primary key: without the key,
// an upsert would add a second row beside the old one and reads would go on finding the old value.
constexpr const char* kTableShape =
    "SELECT group_concat(name || ' ' || type || ' ' || pk, ', ') FROM "
    "(SELECT name, type, pk FROM pragma_table_info('prefs') ORDER BY cid)";
constexpr const char* kExpectedShape = "key TEXT 1, kind TEXT 0, value  0";
constexpr const char* kSelect = "SELECT kind, value FROM prefs WHERE key = ?1";
constexpr const char* kUpsert = "INSERT OR REPLACE INTO prefs (key, kind, value) VALUES (?1, ?2, ?3)";
constexpr const char* kSelectKinds = "SELECT key, kind FROM prefs ORDER BY key";
// In the order written: where a damaged table lost its key, a key's later row is its newer value.
constexpr const char* kSelectRows = "SELECT key, kind, value FROM prefs ORDER BY rowid";
constexpr const char* kDelete = "DELETE FROM prefs WHERE key = ?1";
constexpr const char* kDeleteAll = "DELETE FROM prefs";

// Statements are shared by every call, so each use must leave them ready for the next.
struct StatementReset {
    sqlite3_stmt* statement;
    ~StatementReset() { sqlite3_reset(statement); }
};

bool BindText(sqlite3_stmt* statement, int index, const std::string& text) {
    return sqlite3_bind_text64(statement, index, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8) ==
           SQLITE_OK;
}

bool HasKind(sqlite3_stmt* row, const char* kind) {
    const auto* stored = reinterpret_cast<const char*>(sqlite3_column_text(row, 0));
    return stored && std::strcmp(stored, kind) == 0;
}

// True for a missing or empty file too: SQLite makes a new database of those.
bool HasDatabaseHeader(const fs::path& file) {
    static constexpr char kHeader[] = "SQLite format 3";  // the terminating NUL is part of the header
    std::ifstream in(file, std::ios::binary);
    if (!in) return true;
    char start[sizeof(kHeader)] = {};
    in.read(start, sizeof(start));
    return in.gcount() == 0 || std::memcmp(start, kHeader, sizeof(kHeader)) == 0;
}

// Runs a statement that yields at most one text value of interest (a pragma's answer).
int QueryText(sqlite3* db, const char* sql, std::string& answer, std::string& problem) {
    sqlite3_stmt* statement = nullptr;
    int rc = sqlite3_prepare_v2(db, sql, -1, &statement, nullptr);
    if (rc == SQLITE_OK) {
        rc = sqlite3_step(statement);
        if (rc == SQLITE_ROW) {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
            answer = text ? text : "";
            rc = SQLITE_OK;
        } else if (rc == SQLITE_DONE) {
            rc = SQLITE_OK;
        }
    }
    if (rc != SQLITE_OK) problem = sqlite3_errmsg(db);
    sqlite3_finalize(statement);
    return rc;
}

// Moves the file and its side files to "<file>.broken-<unix time>" (plus the same suffixes) and returns
// the new name. Side files go first: a fresh database must never meet the old write-ahead log.
fs::path MoveAside(const fs::path& file, std::error_code& ec) {
    const auto now =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
            .count();
    const std::string base = file.string() + ".broken-" + std::to_string(now);
    std::string target = base;
    std::error_code probe;
    for (int n = 1; fs::exists(target, probe); ++n) target = base + "-" + std::to_string(n);

    for (const char* suffix : {"-wal", "-shm", "-journal"}) {
        const fs::path side = file.string() + suffix;
        if (!fs::exists(side, probe)) continue;
        fs::rename(side, target + suffix, ec);
        if (ec) return {};
    }
    fs::rename(file, target, ec);
    return ec ? fs::path() : fs::path(target);
}

const char* KindOfFile(fs::file_type type) {
    switch (type) {
        case fs::file_type::directory:
            return "a folder";
        case fs::file_type::fifo:
            return "a FIFO";
        case fs::file_type::block:
        case fs::file_type::character:
            return "a device";
        case fs::file_type::socket:
            return "a socket";
        default:
            return "something else";
    }
}

// Opening a FIFO or a device blocks until someone writes to it, and a folder is no database: any of them
// under the settings file's name (or a side file's) is refused before anything opens it.
std::string NotARegularFile(const fs::path& file) {
    for (const char* suffix : {"", "-wal", "-shm", "-journal"}) {
        const fs::path path = file.string() + suffix;
        std::error_code ec;
        const fs::file_status status = fs::status(path, ec);
        if (ec || !fs::exists(status) || fs::is_regular_file(status)) continue;
        return path.string() + " is " + KindOfFile(status.type()) + ", not a regular file";
    }
    return {};
}

// The value of a row (key, kind, value) of the prefs table, when its kind and its stored type agree.
std::optional<PrefsBatch::Value> RowValue(sqlite3_stmt* row) {
    const auto* stored_kind = reinterpret_cast<const char*>(sqlite3_column_text(row, 1));
    const std::string kind = stored_kind ? stored_kind : "";
    const int type = sqlite3_column_type(row, 2);
    if (kind == kKindInt && type == SQLITE_INTEGER) {
        const sqlite3_int64 value = sqlite3_column_int64(row, 2);
        if (value < INT_MIN || value > INT_MAX) return std::nullopt;
        return static_cast<int>(value);
    }
    if (kind == kKindFloat && type == SQLITE_FLOAT) return static_cast<float>(sqlite3_column_double(row, 2));
    if (kind == kKindFloat && type == SQLITE_NULL) return std::numeric_limits<float>::quiet_NaN();
    if (kind == kKindString && type == SQLITE_TEXT) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, 2));
        return std::string(text, static_cast<size_t>(sqlite3_column_bytes(row, 2)));
    }
    return std::nullopt;
}
}  // namespace

SqlitePrefs::SqlitePrefs(fs::path file, std::function<void()> on_commit)
    : file(std::move(file)), on_commit(std::move(on_commit)) {}

SqlitePrefs::~SqlitePrefs() {
    Disconnect();
}

std::unique_ptr<SqlitePrefs> SqlitePrefs::Open(const fs::path& file, OpenNotes* notes,
                                              std::function<void()> on_commit) {
    OpenNotes local;
    OpenNotes& found = notes ? *notes : local;
    if (std::string odd = NotARegularFile(file); !odd.empty()) {
        Log::Error("Prefs: " + odd + "; the settings cannot be kept there");
        found.problem = std::move(odd);
        return nullptr;
    }
    std::error_code ec;
    if (const fs::path folder = file.parent_path(); !folder.empty()) {
        fs::create_directories(folder, ec);
        if (ec) {
            found.problem = "cannot create the settings folder " + folder.string() + ": " + ec.message();
            Log::Error("Prefs: " + found.problem);
            return nullptr;
        }
    }

    std::unique_ptr<SqlitePrefs> store(new SqlitePrefs(file, std::move(on_commit)));
    std::string& problem = found.problem;
    const OpenResult result = store->Connect(problem);
    if (result == OpenResult::Ok) return store;
    if (result == OpenResult::Failed || !fs::exists(file, ec)) {
        Log::Error("Prefs: cannot open the settings file " + file.string() + ": " + problem);
        return nullptr;
    }

    const fs::path moved = MoveAside(file, ec);
    if (moved.empty()) {
        Log::Error("Prefs: the settings file " + file.string() + " is damaged (" + problem +
                   ") and could not be moved aside: " + ec.message());
        return nullptr;
    }
    std::string fresh_problem;
    if (store->Connect(fresh_problem) != OpenResult::Ok) {
        Log::Error("Prefs: the settings file " + file.string() + " was damaged (" + problem + "), moved to " +
                   moved.string() + ", and a fresh one could not be created: " + fresh_problem);
        problem = fresh_problem;
        return nullptr;
    }
    found.moved_to = moved;
    found.recovered = store->Recover(moved);
    Log::Error("Prefs: the settings file " + file.string() + " was damaged (" + problem + "); moved it to " +
               moved.string() + " and started with fresh settings, " + std::to_string(found.recovered) +
               " entries read back from it");
    return store;
}

std::vector<PrefsStore::Entry> SqlitePrefs::ReadRows(const fs::path& file) {
    std::map<std::string, Value> rows;
    sqlite3* db = nullptr;
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK &&
        sqlite3_prepare_v2(db, kSelectRows, -1, &statement, nullptr) == SQLITE_OK) {
        while (sqlite3_step(statement) == SQLITE_ROW) {
            const auto* key = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
            std::optional<Value> value = RowValue(statement);
            if (key && value) rows.insert_or_assign(key, std::move(*value));
        }
    }
    sqlite3_finalize(statement);
    sqlite3_close_v2(db);
    std::vector<Entry> entries;
    for (auto& [key, value] : rows) entries.push_back({key, std::move(value)});
    return entries;
}

int SqlitePrefs::Recover(const fs::path& damaged) {
    // Read from a copy: opening the kept file would change its side files, and it must stay as found.
    const std::string reading = damaged.string() + ".reading";
    std::error_code ec;
    for (const char* suffix : {"", "-wal"})
        if (fs::exists(damaged.string() + suffix, ec))
            fs::copy_file(damaged.string() + suffix, reading + suffix, fs::copy_options::overwrite_existing,
                          ec);
    std::vector<Entry> rows = ec ? std::vector<Entry>() : ReadRows(reading);
    for (const char* suffix : {"", "-wal", "-shm", "-journal"}) fs::remove(reading + suffix, ec);

    PrefsBatch batch;
    int read = 0;
    for (Entry& entry : rows) {
        batch.Set(entry.key, std::move(entry.value));
        ++read;
    }
    std::string problem;
    if (batch.Empty() || Write(batch, problem)) return read;
    Log::Error("Prefs: could not write what was read back from " + damaged.string() + ": " + problem);
    return 0;
}

SqlitePrefs::OpenResult SqlitePrefs::Connect(std::string& problem) {
    // Only a file that is not, or no longer, a sound database of ours may be moved aside. A locked,
    // unreadable or full disk is left alone: the file may be perfectly good.
    auto fail = [&](int rc, const std::string& why) {
        problem = why;
        Disconnect();
        const int primary = rc & 0xff;
        return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT ? OpenResult::Damaged
                                                                     : OpenResult::Failed;
    };

    // Judged before SQLite opens it: opening would reset the -wal and -shm files we want to keep as found.
    if (!HasDatabaseHeader(file)) return fail(SQLITE_NOTADB, "file is not a database");

    int rc = sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc != SQLITE_OK) return fail(rc, sqlite3_errmsg(db));
    sqlite3_busy_timeout(db, kBusyTimeoutMs);

    // Checks come before anything that writes, so a file we reject is moved aside exactly as it was.
    std::string answer;
    if ((rc = QueryText(db, "PRAGMA quick_check", answer, problem)) != SQLITE_OK) return fail(rc, problem);
    if (answer != "ok") return fail(SQLITE_CORRUPT, "integrity check failed: " + answer);
    if ((rc = QueryText(db, kHasTable, answer, problem)) != SQLITE_OK) return fail(rc, problem);
    if (answer == "1") {
        if ((rc = QueryText(db, kTableShape, answer, problem)) != SQLITE_OK) return fail(rc, problem);
        if (answer != kExpectedShape) return fail(SQLITE_NOTADB, "unexpected prefs table (" + answer + ")");
    }

    if (kWantWal) {
        if ((rc = QueryText(db, "PRAGMA journal_mode=WAL", answer, problem)) != SQLITE_OK) {
            return fail(rc, problem);
        }
        if (answer != "wal") {
            Log::Warning("Prefs: " + file.string() + " cannot use WAL journaling (got \"" + answer +
                         "\"); writes stay durable but slower");
        }
    }
    // WAL's default NORMAL sync may drop the last commits on a power cut; settings writes are rare.
    if ((rc = QueryText(db, "PRAGMA synchronous=FULL", answer, problem)) != SQLITE_OK) {
        return fail(rc, problem);
    }
    if ((rc = QueryText(db, kCreateTable, answer, problem)) != SQLITE_OK) return fail(rc, problem);
    for (auto [sql, statement] : {std::pair{kSelect, &select}, std::pair{kUpsert, &upsert},
                                  std::pair{kDelete, &remove}, std::pair{kDeleteAll, &remove_all}}) {
        rc = sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, statement, nullptr);
        if (rc != SQLITE_OK) return fail(rc, sqlite3_errmsg(db));
    }
    return OpenResult::Ok;
}

void SqlitePrefs::Disconnect() {
    for (sqlite3_stmt** statement : {&select, &upsert, &remove, &remove_all}) {
        sqlite3_finalize(*statement);
        *statement = nullptr;
    }
    sqlite3_close_v2(db);
    db = nullptr;
}

bool SqlitePrefs::FindRow(const std::string& key) const {
    if (!BindText(select, 1, key)) {
        LogFailure("read", &key);
        return false;
    }
    const int rc = sqlite3_step(select);
    if (rc == SQLITE_ROW) return true;
    if (rc != SQLITE_DONE) LogFailure("read", &key);
    return false;
}

std::vector<PrefsStore::Entry> SqlitePrefs::Entries() const {
    std::vector<std::pair<std::string, std::string>> kinds;
    sqlite3_stmt* statement = nullptr;
    int rc = db ? sqlite3_prepare_v2(db, kSelectKinds, -1, &statement, nullptr) : SQLITE_MISUSE;
    while (rc == SQLITE_OK && (rc = sqlite3_step(statement)) == SQLITE_ROW) {
        const auto* key = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
        const auto* kind = reinterpret_cast<const char*>(sqlite3_column_text(statement, 1));
        kinds.emplace_back(key ? key : "", kind ? kind : "");
        rc = SQLITE_OK;
    }
    sqlite3_finalize(statement);
    if (rc != SQLITE_DONE) LogFailure("list", nullptr);

    std::vector<Entry> all;
    for (const auto& [key, kind] : kinds) {
        if (kind == kKindInt)
            all.push_back({key, GetInt(key, 0)});
        else if (kind == kKindFloat)
            all.push_back({key, GetFloat(key, 0.0f)});
        else if (kind == kKindString)
            all.push_back({key, GetString(key, "")});
    }
    return all;
}

bool SqlitePrefs::HasKey(const std::string& key) const {
    StatementReset reset{select};
    return FindRow(key);
}

int SqlitePrefs::GetInt(const std::string& key, int def) const {
    StatementReset reset{select};
    if (!FindRow(key) || !HasKind(select, kKindInt) || sqlite3_column_type(select, 1) != SQLITE_INTEGER) {
        return def;
    }
    // Only a hand-edited file can hold a wider number; clipping it would invent a value.
    const sqlite3_int64 value = sqlite3_column_int64(select, 1);
    return value < INT_MIN || value > INT_MAX ? def : static_cast<int>(value);
}

float SqlitePrefs::GetFloat(const std::string& key, float def) const {
    StatementReset reset{select};
    if (!FindRow(key) || !HasKind(select, kKindFloat)) return def;
    switch (sqlite3_column_type(select, 1)) {
        case SQLITE_FLOAT:
            return static_cast<float>(sqlite3_column_double(select, 1));
        // SQLite keeps a NaN as NULL, and NaN is the only float we ever write that way.
        case SQLITE_NULL:
            return std::numeric_limits<float>::quiet_NaN();
        default:
            return def;
    }
}

std::string SqlitePrefs::GetString(const std::string& key, const std::string& def) const {
    StatementReset reset{select};
    if (!FindRow(key) || !HasKind(select, kKindString) || sqlite3_column_type(select, 1) != SQLITE_TEXT) {
        return def;
    }
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(select, 1));
    return std::string(text, static_cast<size_t>(sqlite3_column_bytes(select, 1)));
}

void SqlitePrefs::SetInt(const std::string& key, int value) {
    Step(BindUpsert(key, value), "write", &key, upsert);
}

void SqlitePrefs::SetFloat(const std::string& key, float value) {
    Step(BindUpsert(key, value), "write", &key, upsert);
}

void SqlitePrefs::SetString(const std::string& key, const std::string& value) {
    Step(BindUpsert(key, value), "write", &key, upsert);
}

bool SqlitePrefs::BindUpsert(const std::string& key, const PrefsBatch::Value& value) {
    struct Binder {
        sqlite3_stmt* statement;
        bool operator()(int number) const {
            return sqlite3_bind_text(statement, 2, kKindInt, -1, SQLITE_STATIC) == SQLITE_OK &&
                   sqlite3_bind_int(statement, 3, number) == SQLITE_OK;
        }
        bool operator()(float number) const {
            return sqlite3_bind_text(statement, 2, kKindFloat, -1, SQLITE_STATIC) == SQLITE_OK &&
                   sqlite3_bind_double(statement, 3, number) == SQLITE_OK;
        }
        bool operator()(const std::string& text) const {
            return sqlite3_bind_text(statement, 2, kKindString, -1, SQLITE_STATIC) == SQLITE_OK &&
                   BindText(statement, 3, text);
        }
    };
    return BindText(upsert, 1, key) && std::visit(Binder{upsert}, value);
}

bool SqlitePrefs::Write(const PrefsBatch& batch, std::string& problem) {
    // Once a lock has refused a write, the retries (once a second) ask without waiting: a lock held
    // for long must not stall a frame per attempt.
    sqlite3_busy_timeout(db, found_locked ? 0 : kBusyTimeoutMs);
    // IMMEDIATE takes the write lock up front, so a store locked by someone else refuses the batch
    // before any of it is written, rather than at the commit.
    const int begun = sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    found_locked = (begun & 0xff) == SQLITE_BUSY;
    if (begun != SQLITE_OK) {
        problem = sqlite3_errmsg(db);
        return false;
    }
    for (const auto& [key, value] : batch.Entries()) {
        StatementReset reset{upsert};
        if (!BindUpsert(key, value) || sqlite3_step(upsert) != SQLITE_DONE) {
            problem = "could not write " + Log::Excerpt(key) + ": " + sqlite3_errmsg(db);
            sqlite3_clear_bindings(upsert);
            sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
            return false;
        }
    }
    if (sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK) {
        problem = sqlite3_errmsg(db);
        // A failed COMMIT may leave the transaction open; it must not swallow later writes.
        if (!sqlite3_get_autocommit(db)) sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
        return false;
    }
    Committed();
    return true;
}

void SqlitePrefs::DeleteKey(const std::string& key) {
    Step(BindText(remove, 1, key), "delete", &key, remove);
}

void SqlitePrefs::DeleteAll() {
    Step(true, "delete all keys", nullptr, remove_all);
}

void SqlitePrefs::Save() {
    // PASSIVE never waits for other readers (a second copy of the game), so Save cannot stall a frame.
    const int rc = sqlite3_wal_checkpoint_v2(db, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
    if (rc != SQLITE_OK && rc != SQLITE_BUSY) LogFailure("save", nullptr);
}

void SqlitePrefs::Step(bool bound, const char* operation, const std::string* key, sqlite3_stmt* statement) {
    StatementReset reset{statement};
    // Bindings outlive a reset: stepping after a failed bind would store the previous call's value.
    if (!bound) {
        LogFailure(operation, key);
        sqlite3_clear_bindings(statement);
        return;
    }
    if (sqlite3_step(statement) != SQLITE_DONE) {
        LogFailure(operation, key);
        return;
    }
    Committed();
}

void SqlitePrefs::Committed() const {
    if (on_commit) on_commit();
}

void SqlitePrefs::LogFailure(const char* operation, const std::string* key) const {
    std::string line = std::string("Prefs: could not ") + operation;
    if (key) line += " \"" + Log::Excerpt(*key) + "\"";
    Log::Error(line + " in " + file.string() + ": " + sqlite3_errmsg(db));
}

}  // namespace platform

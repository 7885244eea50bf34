// Typed reads of the settings store over rows a hand edit or another tool could leave: any key, any
// kind text and a value of any SQLite type. The first byte picks the value's type, the rest splits at
// the first two NULs into key, kind and value.
#include <sqlite3.h>

#include "FuzzInput.h"
#include "platform/prefs/SqlitePrefs.h"

namespace {

struct Fields {
    std::string_view key, kind, value;
};

Fields Split(std::string_view text) {
    Fields f;
    const size_t first = text.find('\0');
    f.key = text.substr(0, first);
    if (first == std::string_view::npos) return f;
    text.remove_prefix(first + 1);
    const size_t second = text.find('\0');
    f.kind = text.substr(0, second);
    if (second != std::string_view::npos) f.value = text.substr(second + 1);
    return f;
}

void BindValue(sqlite3_stmt* insert, uint8_t type, std::string_view value) {
    switch (type % 5) {
        case 0:
            sqlite3_bind_text(insert, 3, value.data(), static_cast<int>(value.size()), SQLITE_TRANSIENT);
            break;
        case 1:
            sqlite3_bind_blob(insert, 3, value.data(), static_cast<int>(value.size()), SQLITE_TRANSIENT);
            break;
        case 2: {
            sqlite3_int64 n = 0;
            for (char c : value)
                n = static_cast<sqlite3_int64>(static_cast<uint64_t>(n) * 131 +
                                               static_cast<unsigned char>(c));
            sqlite3_bind_int64(insert, 3, n);
            break;
        }
        case 3: {
            double x = 0;
            // copy, not memcpy: an empty view's data() may be null.
            value.copy(reinterpret_cast<char*>(&x), sizeof x);
            sqlite3_bind_double(insert, 3, x);
            break;
        }
        default:
            sqlite3_bind_null(insert, 3);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::QuietLog();
    if (size == 0) return 0;
    static const auto file = fuzz::AsFile(nullptr, 0, "prefs.sqlite");
    static auto store = platform::SqlitePrefs::Open(file);
    static sqlite3* raw = [] {
        sqlite3* db = nullptr;
        sqlite3_open(file.c_str(), &db);
        return db;
    }();
    const Fields f = Split(fuzz::Text(data + 1, size - 1));
    sqlite3_exec(raw, "DELETE FROM prefs", nullptr, nullptr, nullptr);
    sqlite3_stmt* insert = nullptr;
    sqlite3_prepare_v2(raw, "INSERT INTO prefs (key, kind, value) VALUES (?1, ?2, ?3)", -1, &insert, nullptr);
    sqlite3_bind_text(insert, 1, f.key.data(), static_cast<int>(f.key.size()), SQLITE_TRANSIENT);
    sqlite3_bind_text(insert, 2, f.kind.data(), static_cast<int>(f.kind.size()), SQLITE_TRANSIENT);
    BindValue(insert, data[0], f.value);
    sqlite3_step(insert);
    sqlite3_finalize(insert);

    const std::string key(f.key);
    store->HasKey(key);
    store->GetInt(key, 7);
    store->GetFloat(key, 7.0f);
    store->GetString(key, "default");
    return 0;
}

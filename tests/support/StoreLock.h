#pragma once
#include <sqlite3.h>

#include <filesystem>

// Holds the write lock of a settings file from a connection of its own, as a second copy of the game
// or a settings editor in the middle of a write would.
class StoreLock {
public:
    explicit StoreLock(const std::filesystem::path& file) {
        sqlite3_open(file.c_str(), &db);
        locked = sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) == SQLITE_OK;
    }
    ~StoreLock() {
        Release();
        sqlite3_close(db);
    }
    StoreLock(const StoreLock&) = delete;
    StoreLock& operator=(const StoreLock&) = delete;

    void Release() { sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr); }
    bool locked = false;

private:
    sqlite3* db = nullptr;
};

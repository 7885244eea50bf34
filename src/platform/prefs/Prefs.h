#pragma once
#include <memory>
#include <string>

#include "platform/prefs/PrefsStore.h"

namespace platform {

// The settings the game reads and writes. The app installs the SQLite store at start-up; until then (and
// in tests that install nothing) an in-memory store is used, so game code never has to ask which.
class Prefs {
public:
    Prefs() = delete;

    // Every entry with its kind, in key order.
    static std::vector<PrefsStore::Entry> Entries();
    static bool HasKey(const std::string& key);
    static int GetInt(const std::string& key, int def = 0);
    static float GetFloat(const std::string& key, float def = 0.0f);
    static std::string GetString(const std::string& key, const std::string& def = "");

    static void SetInt(const std::string& key, int value);
    static void SetFloat(const std::string& key, float value);
    static void SetString(const std::string& key, const std::string& value);
    static void DeleteKey(const std::string& key);
    static void DeleteAll();
    static void Save();

    // Replaces (and destroys) the current store; nullptr goes back to a fresh in-memory store on next use.
    static void SetStore(std::unique_ptr<PrefsStore> store);
    static PrefsStore& Store();
};

}  // namespace platform

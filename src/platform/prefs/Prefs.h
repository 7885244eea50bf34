#pragma once
#include <memory>
#include <string>

#include "platform/prefs/PrefsBatch.h"
#include "platform/prefs/PrefsStore.h"
#include "platform/prefs/PrefsWriter.h"

namespace platform {

// The settings the game reads and writes, in the current world's store. The app installs the SQLite
// store at start-up; until then (and in tests that install nothing) an in-memory store is used, so
// game code never has to ask which.
class Prefs {
public:
    Prefs() = delete;

    // Every entry with its kind, in key order.
    static std::vector<PrefsStore::Entry> Entries();
    static bool HasKey(const std::string& key);
    static int GetInt(const std::string& key, int def = 0);
    static float GetFloat(const std::string& key, float def = 0.0f);
    static std::string GetString(const std::string& key, const std::string& def = "");

    // Writes, like batches, wait in memory while the store refuses them; reads see them meanwhile.
    static void SetInt(const std::string& key, int value);
    static void SetFloat(const std::string& key, float value);
    static void SetString(const std::string& key, const std::string& value);
    static void DeleteKey(const std::string& key);
    static void DeleteAll();
    // Writes that must land together (a progress save). A store that refuses them keeps them waiting
    // (see PrefsWriter); true when nothing is waiting.
    static bool Write(const PrefsBatch& batch);
    // Lands whatever is waiting, now, then lets the store tidy up; true when nothing is left waiting.
    static bool Save();
    // What the store refused, tried again once its wait is over (the frame loop asks every frame);
    // true when nothing is left waiting.
    static bool RetryWaiting();

    // Replaces (and destroys) the current store; nullptr goes back to a fresh in-memory store on next use.
    // unsaved says why the store given cannot keep anything past the process (the settings file could
    // not be opened); the screen shows it like a failing save. damaged tells the player, once, what
    // became of a settings file that could not be read.
    static void SetStore(std::unique_ptr<PrefsStore> store, std::string unsaved = "",
                         std::string damaged = "");
    // Takes the current world's store away (it gets a fresh one on next use), so that another world
    // can go on with it, as the next start of the game goes on with the same file.
    static std::unique_ptr<PrefsStore> TakeStore();
    static PrefsStore& Store();
    static PrefsWriter& Writer();
    // Why progress is not reaching the disk, in words for the player; empty while it is.
    static const std::string& SaveProblem();
    // What the player must hear about a damaged settings file met at start; empty when there was none.
    static const std::string& DamageReport();
};

}  // namespace platform

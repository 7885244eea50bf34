#pragma once
#include <filesystem>
#include <functional>
#include <string>

#include "platform/prefs/SqlitePrefs.h"

namespace platform {

// The settings store of a data folder, for one copy of the game at a time: the apps' way of installing
// the store (Prefs::SetStore) at start.
class PrefsFolder {
public:
    enum class Result {
        // The file is ours for as long as the process lives, its folder locked.
        Saving,
        // Another copy of the game holds the folder: this one plays on a copy of its settings in memory
        // and writes nothing, so it can never put an older balance over the other's.
        InUse,
        // No store can be had at the file (see the log): settings in memory only.
        Unusable,
    };

    // Installs the store of `file` and says which it got; the screen learns why progress is not kept
    // (Prefs::SaveProblem) and what became of a damaged file (Prefs::DamageReport).
    // `on_commit` goes to the store (SqlitePrefs::Open).
    static Result Install(const std::filesystem::path& file, std::function<void()> on_commit = {});
    // The player's words for a damaged file that was moved aside; empty when none was.
    static std::string DamageReport(const SqlitePrefs::OpenNotes& notes);
};

}  // namespace platform

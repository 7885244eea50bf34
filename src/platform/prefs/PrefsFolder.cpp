#include "platform/prefs/PrefsFolder.h"

#include <memory>
#include <utility>

#include "platform/core/Log.h"
#include "platform/prefs/FolderLock.h"
#include "platform/prefs/MemoryPrefs.h"
#include "platform/prefs/Prefs.h"

namespace platform {

PrefsFolder::Result PrefsFolder::Install(const std::filesystem::path& file, std::function<void()> on_commit) {
    // The store installed so far lets go of its folder first: it may be this very one.
    Prefs::SetStore(nullptr);
    FolderLock::Outcome outcome = FolderLock::Outcome::Failed;
    std::string problem;
    std::optional<FolderLock> lock = FolderLock::Take(file.parent_path(), outcome, problem);
    if (outcome == FolderLock::Outcome::HeldElsewhere) {
        auto copy = std::make_unique<MemoryPrefs>();
        PrefsBatch entries;
        for (PrefsStore::Entry& entry : SqlitePrefs::ReadRows(file))
            entries.Set(entry.key, std::move(entry.value));
        std::string ignored;
        copy->Write(entries, ignored);
        Log::Error("Prefs: " + problem + "; this copy plays on what it found there and saves nothing");
        Prefs::SetStore(std::move(copy), problem + "; this copy saves nothing");
        return Result::InUse;
    }
    // A folder that cannot be locked (a file system without locks) is still better used than not.
    if (!lock) Log::Warning("Prefs: " + problem + "; a second copy of the game would not be kept out");

    SqlitePrefs::OpenNotes notes;
    std::unique_ptr<SqlitePrefs> store = SqlitePrefs::Open(file, &notes, std::move(on_commit));
    if (!store) {
        Prefs::SetStore(std::make_unique<MemoryPrefs>(),
                        "the settings file " + file.string() + " cannot be used: " + notes.problem);
        return Result::Unusable;
    }
    if (lock) store->Keep(std::move(*lock));
    Prefs::SetStore(std::move(store), "", DamageReport(notes));
    return Result::Saving;
}

std::string PrefsFolder::DamageReport(const SqlitePrefs::OpenNotes& notes) {
    if (notes.moved_to.empty()) return {};
    // The reason SQLite gave is for the log; the player needs where the old file went.
    const std::string kept =
        "Your saved progress could not be read. The old file is kept as " + notes.moved_to.string();
    if (notes.recovered == 0) return kept + "; nothing in it could be read, so the game starts afresh.";
    return kept + "; " + std::to_string(notes.recovered) + " saved entries were read back from it.";
}

}  // namespace platform

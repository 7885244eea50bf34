#pragma once
#include <filesystem>
#include <functional>

namespace platform {

// Folders of the browser build's file system that outlive the page, kept in the browser's IndexedDB.
// The page's file system lives in memory: a folder mounted here is filled from the browser's copy
// before the game reads it, and each Flush writes the changes back, so a reload or a closed tab keeps
// them.
class WebStorage {
public:
    WebStorage() = delete;

    // Mounts dir (made if missing), loads what the browser kept of it, then calls then on a later turn
    // of the browser's event loop; the game must not open files there before. lasting is false when the
    // browser keeps nothing (storage blocked or unavailable): the folder then works for this visit only.
    static void MountThen(const std::filesystem::path& dir, std::function<void(bool lasting)> then);

    // Starts writing every mounted folder back to the browser. Returns at once; a call while a write is
    // running is folded into one more write after it, so a burst of saves costs two writes, not many.
    static void Flush();
};

}  // namespace platform

#pragma once
#include <filesystem>
#include <optional>
#include <string>

namespace platform {

// An exclusive hold on a data folder for the life of the object, so that two copies of the game never
// write one store over each other. The hold is the operating system's (a lock on a file in the
// folder), so a copy that crashes or is killed lets go of it at once.
class FolderLock {
public:
    enum class Outcome { Taken, HeldElsewhere, Failed };

    // The lock on `folder` (created as needed); outcome says why there is none, problem says so in words.
    static std::optional<FolderLock> Take(const std::filesystem::path& folder, Outcome& outcome,
                                          std::string& problem);

    FolderLock(FolderLock&& other) noexcept;
    FolderLock& operator=(FolderLock&& other) noexcept;
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    ~FolderLock();

private:
    explicit FolderLock(int fd) : fd(fd) {}

    int fd = -1;
};

}  // namespace platform

/*
 * Holds a folder by an flock on a file inside it, tied to one descriptor: Take opens and locks,
 * moves hand the descriptor on, and closing it ends the hold.
 */
#include "platform/prefs/FolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>
#include <utility>

namespace platform {
namespace {
constexpr const char* kLockFile = "in-use.lock";
}  // namespace

std::optional<FolderLock> FolderLock::Take(const std::filesystem::path& folder, Outcome& outcome,
                                           std::string& problem) {
    std::error_code ec;
    // ec goes unchecked: if the folder could not be made, the open below fails and reports it.
    std::filesystem::create_directories(folder, ec);
    const std::filesystem::path file = folder / kLockFile;
    // O_NONBLOCK: whatever sits under the lock file's name (a FIFO put there) must not hang the start.
    const int fd = open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NONBLOCK | O_NOFOLLOW, 0600);
    if (fd < 0) {
        outcome = Outcome::Failed;
        problem = "cannot open " + file.string() + ": " + std::strerror(errno);
        return std::nullopt;
    }
    if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
        // Saved first, since close may overwrite errno.
        const int error = errno;
        close(fd);
        outcome = error == EWOULDBLOCK ? Outcome::HeldElsewhere : Outcome::Failed;
        problem = error == EWOULDBLOCK ? "another copy of the game is using " + folder.string()
                                       : "cannot lock " + file.string() + ": " + std::strerror(error);
        return std::nullopt;
    }
    outcome = Outcome::Taken;
    return FolderLock(fd);
}

// The source is left at -1, so its destructor closes nothing.
FolderLock::FolderLock(FolderLock&& other) noexcept : fd(std::exchange(other.fd, -1)) {}

FolderLock& FolderLock::operator=(FolderLock&& other) noexcept {
    if (this != &other) {
        if (fd >= 0) close(fd);
        fd = std::exchange(other.fd, -1);
    }
    return *this;
}

FolderLock::~FolderLock() {
    // The lock file stays on disk: deleting it could let two copies lock different files under one
    // name.
    if (fd >= 0) close(fd);
}

}  // namespace platform

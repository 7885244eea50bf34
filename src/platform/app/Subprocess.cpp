/*
 * Starts a program with posix_spawnp and collects its exit on a detached thread. Spawn does not
 * wait for the child, so a pid it returns needs a later waitpid, which ReapInBackground does.
 */
#include "platform/app/Subprocess.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <thread>

#include "platform/core/Log.h"

extern char** environ;

namespace platform {

pid_t Subprocess::Spawn(const std::vector<std::string>& argv) {
    if (argv.empty() || argv.front().empty()) {
        Log::Error("Subprocess: no program to start");
        return -1;
    }
    std::vector<char*> args;
    args.reserve(argv.size() + 1);
    // The pointers borrow the strings of argv and the call expects a closing null: two arguments
    // make three entries.
    for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);

    // The game has no console to offer; a child reading stdin would only block.
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    pid_t pid = -1;
    const int rc = posix_spawnp(&pid, args.front(), &actions, nullptr, args.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // The error comes back as the return value, not through errno.
    if (rc != 0) {
        Log::Error("Could not start " + argv.front() + ": " + std::strerror(rc));
        return -1;
    }
    return pid;
}

void Subprocess::ReapInBackground(pid_t pid) {
    std::thread([pid] {
        int status = 0;
        // A signal can interrupt the wait before the child has ended, so EINTR waits again.
        while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
    }).detach();
}

}  // namespace platform

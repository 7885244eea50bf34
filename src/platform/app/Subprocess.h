#pragma once
#include <sys/types.h>

#include <string>
#include <vector>

namespace platform {

// Starts other programs with an argument vector. No shell ever sees the arguments, so a link full of
// quotes, semicolons or $(...) reaches the program as one argument, exactly as given.
class Subprocess {
public:
    // Starts argv[0] (looked up on PATH) with its input from /dev/null. Returns the process id, or -1
    // after an error line naming the program.
    static pid_t Spawn(const std::vector<std::string>& argv);
    // Collects the exit of a started process on a background thread, so none is left a zombie.
    static void ReapInBackground(pid_t pid);
};

}  // namespace platform

#pragma once
#include <functional>
#include <mutex>
#include <vector>

namespace platform {

// Hands work from other threads (downloads, network time) to the main thread. Workers Post; the
// frame loop runs what is pending at the start of each frame, before any game code, so a reply is
// seen by components and routines exactly like a key press. Whatever a posted call touches must
// check itself that its receiver still lives (a Ref, a shared record): the queue knows nothing of
// objects.
class MainThreadQueue {
public:
    static void Post(std::function<void()> call);
    // Runs the calls posted so far, in order. Calls posted while running wait for the next frame.
    static void RunPending();
    // Drops everything pending (a test's fresh start).
    static void Clear();

private:
    static std::mutex& Mutex();
    static std::vector<std::function<void()>>& Pending();
};

}  // namespace platform

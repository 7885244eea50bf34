#pragma once
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

namespace platform {

class World;

// Hands work from other threads (downloads, network time) to the thread of one world: a service of
// the world. Workers Post to the queue they were given (Shared(), taken on the world's thread when
// the work starts); the frame loop runs what is pending at the start of each frame, before any game
// code, so a reply is seen by components and routines exactly like a key press. Whatever a posted
// call touches must check itself that its receiver still lives (a Ref, a shared record): the queue
// knows nothing of objects.
class MainThreadQueue {
public:
    explicit MainThreadQueue(World&) {}

    // The current world's queue, as a handle a worker thread may keep.
    static std::shared_ptr<MainThreadQueue> Shared();

    void Post(std::function<void()> call);
    // Runs the calls posted so far, in order. Calls posted while running wait for the next frame.
    void RunPending();
    // Drops everything pending (a test's fresh start).
    void Clear();

private:
    std::mutex mutex_;
    std::vector<std::function<void()>> pending_;
};

}  // namespace platform

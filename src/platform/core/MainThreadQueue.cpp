/*
 * Collects calls from any thread under one mutex and runs them in a batch on the thread that calls
 * RunPending.
 */
#include "platform/core/MainThreadQueue.h"

#include <utility>

namespace platform {

std::mutex& MainThreadQueue::Mutex() {
    static std::mutex mutex;
    return mutex;
}

std::vector<std::function<void()>>& MainThreadQueue::Pending() {
    static std::vector<std::function<void()>> pending;
    return pending;
}

void MainThreadQueue::Post(std::function<void()> call) {
    const std::lock_guard lock(Mutex());
    Pending().push_back(std::move(call));
}

void MainThreadQueue::RunPending() {
    std::vector<std::function<void()>> calls;
    {
        const std::lock_guard lock(Mutex());
        if (Pending().empty()) return;
        calls.swap(Pending());
    }
    // Runs after the lock is released: a call may Post again without deadlocking, and its new
    // entry lands in the emptied queue.
    for (auto& call : calls) call();
}

void MainThreadQueue::Clear() {
    const std::lock_guard lock(Mutex());
    Pending().clear();
}

}  // namespace platform

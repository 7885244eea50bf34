/*
 * Collects calls posted from other threads under a mutex and runs them in one batch on the thread
 * that calls RunPending.
 */
#include "platform/core/MainThreadQueue.h"

#include <utility>

#include "platform/core/World.h"

namespace platform {

std::shared_ptr<MainThreadQueue> MainThreadQueue::Shared() {
    return World::Current().SharedService<MainThreadQueue>();
}

void MainThreadQueue::Post(std::function<void()> call) {
    const std::lock_guard lock(mutex_);
    pending_.push_back(std::move(call));
}

void MainThreadQueue::RunPending() {
    std::vector<std::function<void()>> calls;
    {
        const std::lock_guard lock(mutex_);
        if (pending_.empty()) return;
        // Swapping the batch out lets a running call Post again without deadlocking on the mutex.
        calls.swap(pending_);
    }
    for (auto& call : calls) call();
}

void MainThreadQueue::Clear() {
    const std::lock_guard lock(mutex_);
    pending_.clear();
}

}  // namespace platform

#pragma once
#include <atomic>
#include <memory>
#include <thread>
#include <vector>

#include "platform/audio/AudioClip.h"

namespace platform {

// Makes on-demand clips on a worker thread ahead of their first play, so the frame that starts one
// does not wait for its synthesis. A clip read before the worker got to it is made by the reader,
// once; one the worker is making is waited for. The samples come out the same either way. Where no
// thread can be started, each clip is simply made at its first read.
class ClipPreparer {
public:
    ClipPreparer() = default;
    ~ClipPreparer() { Wait(); }
    ClipPreparer(const ClipPreparer&) = delete;
    ClipPreparer& operator=(const ClipPreparer&) = delete;

    // Makes those of `clips` not made yet, in order; an earlier batch is waited for first.
    void Start(std::vector<std::shared_ptr<const AudioClip>> clips);
    // Returns once every clip handed over is made.
    void Wait();
    // True while the worker is still making clips.
    bool working() const { return working_.load(std::memory_order_acquire); }

private:
    std::thread worker_;
    std::atomic<bool> working_ = false;
};

}  // namespace platform

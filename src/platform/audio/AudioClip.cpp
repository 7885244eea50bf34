/*
 * Makes a clip's samples at their first read, under a double-checked lock, and frees them on
 * request.
 */
#include "platform/audio/AudioClip.h"

#include "platform/core/Log.h"

namespace platform {

const std::vector<float>& AudioClip::samples() const {
    if (made()) return samples_;
    std::lock_guard lock(making_);
    // A thread that waited for the lock may find the work done.
    if (made()) return samples_;
    samples_ = make_();
    if (samples_.size() != sample_count_) {
        // Headless runs have already timed the clip by its declared length: keep to it.
        Log::Error("AudioClip \"" + name + "\" was made with " + std::to_string(samples_.size()) +
                   " samples instead of " + std::to_string(sample_count_));
        samples_.resize(sample_count_, 0.0f);
    }
    // Stored last: a reader that sees true without locking also sees the finished samples.
    made_.store(true, std::memory_order_release);
    return samples_;
}

void AudioClip::ReleaseSamples() const {
    std::lock_guard lock(making_);
    // Without a maker the samples could not be made again.
    if (!make_ || !made()) return;
    made_.store(false, std::memory_order_release);
    std::vector<float>().swap(samples_);
}

}  // namespace platform

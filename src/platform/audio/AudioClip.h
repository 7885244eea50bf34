#pragma once
#include <atomic>
#include <cstddef>
#include <functional>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace platform {

// A sound as mono float PCM, -1..1. Clips are shared (std::shared_ptr) between the sources that play
// them; the window backend uploads each one once.
//
// A clip can be made on demand: its length is known from the start (headless sources run out by
// length alone) and its samples are made the first time they are read, which only an audio output
// does. Any thread may read them: the first read makes them once, others wait for it. An output that
// has its own copy may let them go again (ReleaseSamples); a later read makes them anew.
class AudioClip {
public:
    using Maker = std::function<std::vector<float>()>;

    AudioClip() = default;
    AudioClip(std::string name_, std::vector<float> samples, int frequency_ = 44100)
        : name(std::move(name_)),
          frequency(frequency_),
          samples_(std::move(samples)),
          sample_count_(samples_.size()) {}
    // `make` must give exactly `sample_count` samples (a different count is logged and padded or cut).
    AudioClip(std::string name_, size_t sample_count, Maker make, int frequency_ = 44100)
        : name(std::move(name_)),
          frequency(frequency_),
          sample_count_(sample_count),
          make_(std::move(make)),
          made_(!make_) {}

    std::string name;
    int frequency = 44100;  // samples per second

    const std::vector<float>& samples() const;
    size_t sampleCount() const { return sample_count_; }
    // False while the samples of an on-demand clip are not held (not made yet, or let go).
    bool made() const { return made_.load(std::memory_order_acquire); }
    // Frees the samples of an on-demand clip; a clip given its samples keeps them. No other thread
    // may be reading them.
    void ReleaseSamples() const;

    // Seconds at pitch 1; 0 for a clip without samples or without a valid frequency.
    float length() const {
        return frequency > 0 ? static_cast<float>(sample_count_) / static_cast<float>(frequency) : 0.0f;
    }

private:
    mutable std::vector<float> samples_;
    size_t sample_count_ = 0;
    mutable Maker make_;
    mutable std::mutex making_;
    mutable std::atomic<bool> made_{true};
};

}  // namespace platform

#pragma once
#include <string>
#include <utility>
#include <vector>

namespace platform {

// A sound as mono float PCM, -1..1. Clips are shared (std::shared_ptr) between the sources that play
// them; the window backend uploads each one once.
class AudioClip {
public:
    AudioClip() = default;
    AudioClip(std::string name_, std::vector<float> samples_, int frequency_ = 44100)
        : name(std::move(name_)), samples(std::move(samples_)), frequency(frequency_) {}

    std::string name;
    std::vector<float> samples;
    int frequency = 44100;  // samples per second

    // Seconds at pitch 1; 0 for a clip without samples or without a valid frequency.
    float length() const {
        return frequency > 0 ? static_cast<float>(samples.size()) / static_cast<float>(frequency) : 0.0f;
    }
};

}  // namespace platform

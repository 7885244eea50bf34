/*
 * Computes a gain for the whole mix from precomputed block peaks instead of the mixed signal.
 * BlockPeaks builds a clip's table once, PeakAhead reads the part of it around a voice's position,
 * and Update sums those peaks into a bound and moves the gain kept between calls.
 */
#include "platform/audio/MixLimiter.h"

#include <algorithm>
#include <cmath>

namespace platform {

std::vector<float> MixLimiter::BlockPeaks(const AudioClip& clip) {
    const std::vector<float>& samples = clip.samples();
    // Rounds up so a partial last block counts: 1000 samples give 2 blocks.
    std::vector<float> peaks((samples.size() + kBlock - 1) / kBlock, 0.0f);
    for (size_t i = 0; i < samples.size(); ++i)
        peaks[i / kBlock] = std::max(peaks[i / kBlock], std::fabs(samples[i]));
    return peaks;
}

float MixLimiter::PeakAhead(const Voice& voice) {
    if (!voice.peaks || voice.peaks->empty() || voice.frequency <= 0) return 0.0f;
    const auto blocks = static_cast<long long>(voice.peaks->size());
    const double rate = static_cast<double>(voice.frequency) / kBlock;
    const double pitch = std::max(0.0f, std::fabs(voice.pitch));
    auto first = static_cast<long long>(std::floor((voice.time - kBehind * pitch) * rate));
    auto last = static_cast<long long>(std::floor((voice.time + kAhead * pitch) * rate));
    // A voice wholly past its end gets first > last, so the loop is skipped and the peak is 0.
    if (!voice.looping) {
        first = std::max(first, 0LL);
        last = std::min(last, blocks - 1);
    } else if (last - first + 1 >= blocks) {
        first = 0;
        last = blocks - 1;
    }
    // The double modulo wraps negative blocks too: with 10 blocks, b = -1 reads block 9.
    float peak = 0.0f;
    for (long long b = first; b <= last; ++b)
        peak = std::max(peak, (*voice.peaks)[((b % blocks) + blocks) % blocks]);
    return peak;
}

float MixLimiter::Update(const std::vector<Voice>& voices, float volume, double seconds) {
    float bound = 0.0f;
    for (const Voice& voice : voices) bound += std::max(0.0f, voice.gain) * PeakAhead(voice);
    bound *= std::max(0.0f, volume);
    const float wanted = bound > kCeiling ? kCeiling / bound : 1.0f;
    // Drops at once but climbs by at most 0.8 per second: a bound of 1.68 gives 0.5, and full gain
    // returns after 0.625 s at the earliest.
    gain_ = std::min(wanted, gain_ + kRelease * static_cast<float>(std::max(0.0, seconds)));
    return std::max(0.0f, volume) * gain_;
}

}  // namespace platform

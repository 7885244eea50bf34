// The mix's gain: untouched while the sounds are quiet, down at once before a loud moment, back up
// slowly after it.
#include "platform/audio/MixLimiter.h"

#include <gtest/gtest.h>

#include <vector>

using platform::AudioClip;
using platform::MixLimiter;

namespace {

// A second at `level`, silent for its first half when `late`.
AudioClip Clip(float level, bool late = false) {
    std::vector<float> samples(44100, level);
    if (late)
        for (size_t i = 0; i < samples.size() / 2; ++i) samples[i] = 0.0f;
    return AudioClip("clip", samples, 44100);
}

MixLimiter::Voice Voice(const std::vector<float>& peaks, double time, float gain, bool looping = true) {
    MixLimiter::Voice voice;
    voice.peaks = &peaks;
    voice.time = time;
    voice.gain = gain;
    voice.looping = looping;
    return voice;
}

TEST(MixLimiter, LeavesAQuietMixAtItsVolume) {
    const auto peaks = MixLimiter::BlockPeaks(Clip(0.4f));
    MixLimiter limiter;
    EXPECT_FLOAT_EQ(limiter.Update({Voice(peaks, 0.2, 1.0f), Voice(peaks, 0.6, 1.0f)}, 0.7f, 0.02), 0.7f);
}

TEST(MixLimiter, KeepsLoudVoicesTogetherUnderTheCeilingAndRecoversSlowly) {
    const auto peaks = MixLimiter::BlockPeaks(Clip(0.9f));
    MixLimiter limiter;
    const std::vector<MixLimiter::Voice> loud = {Voice(peaks, 0.1, 1.0f), Voice(peaks, 0.5, 0.8f)};
    const float gain = limiter.Update(loud, 1.0f, 0.02);
    EXPECT_LE(gain * (0.9f + 0.8f * 0.9f), MixLimiter::kCeiling + 1e-6f);

    // The loud voices stop: the gain comes back over a while, not in one frame.
    const float next = limiter.Update({}, 1.0f, 0.02);
    EXPECT_GT(next, gain);
    EXPECT_LT(next, 1.0f);
    float later = next;
    for (int frame = 0; frame < 100; ++frame) later = limiter.Update({}, 1.0f, 0.02);
    EXPECT_FLOAT_EQ(later, 1.0f);
}

TEST(MixLimiter, TurnsDownBeforeALoudPartComes) {
    const auto peaks = MixLimiter::BlockPeaks(Clip(1.0f, true));
    MixLimiter limiter;
    // 0.1 s before the clip's loud half, and 0.4 s before it: only the first is near enough to act on.
    EXPECT_LT(limiter.Update({Voice(peaks, 0.4, 1.0f, false), Voice(peaks, 0.4, 1.0f, false)}, 1.0f, 0.02),
              0.5f);
    MixLimiter other;
    EXPECT_FLOAT_EQ(
        other.Update({Voice(peaks, 0.1, 1.0f, false), Voice(peaks, 0.1, 1.0f, false)}, 1.0f, 0.02), 1.0f);
    // A one-shot played to its end adds nothing.
    EXPECT_FLOAT_EQ(other.Update({Voice(peaks, 2.0, 1.0f, false)}, 1.0f, 0.02), 1.0f);
}

}  // namespace

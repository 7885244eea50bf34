#pragma once
#include <vector>

#include "platform/audio/AudioClip.h"

namespace platform {

// Keeps the peaks of the whole mix under kCeiling. It cannot hear the mix (the output device mixes
// it), so it bounds it: every voice can add at most its gain times the loudest sample its clip will
// play over the next moments, and when those bounds add up past the ceiling the gain over the mix is
// turned down at once, to be let back up slowly once the loud moment has passed. The bound never
// underestimates, so the ceiling holds; it may duck a little more than a true peak meter would.
class MixLimiter {
public:
    // -1.5 dBFS: under -1 dBFS with room for the output's resampling.
    static constexpr float kCeiling = 0.84f;
    // Seconds of each clip looked at ahead of the engine's clock (which the output plays behind) and
    // behind it (which the output may still be playing).
    static constexpr double kAhead = 0.25;
    static constexpr double kBehind = 0.05;
    // Gain regained per second once the mix is quieter again.
    static constexpr float kRelease = 0.8f;
    // Samples per block of a clip's peak table.
    static constexpr int kBlock = 512;

    struct Voice {
        // The clip's peak table (BlockPeaks) and its sample rate.
        const std::vector<float>* peaks = nullptr;
        int frequency = 44100;
        // Where the voice is in its clip, seconds at pitch 1.
        double time = 0.0;
        float pitch = 1.0f;
        float gain = 1.0f;
        bool looping = false;
    };

    // The loudest sample of each block of kBlock samples.
    static std::vector<float> BlockPeaks(const AudioClip& clip);

    // The gain to give the whole mix, `volume` (the game's master volume) included, for what plays
    // now; `seconds` have passed since the last call.
    float Update(const std::vector<Voice>& voices, float volume, double seconds);

private:
    static float PeakAhead(const Voice& voice);

    float gain_ = 1.0f;
};

}  // namespace platform

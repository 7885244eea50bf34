#pragma once
#include <cstddef>
#include <utility>
#include <vector>

// A mono buffer being synthesised, with the finishing steps every procedural clip goes through:
// fades so one-shots start and stop in silence, peak normalisation, and the two steps that turn a
// buffer into a seamless loop.
class Waveform {
public:
    Waveform(double seconds, int rate);

    int rate() const { return rate_; }
    size_t size() const { return samples_.size(); }
    double TimeAt(size_t index) const { return static_cast<double>(index) / rate_; }
    // The first sample at or after `seconds` (the size when past the end).
    size_t IndexAt(double seconds) const;
    float& operator[](size_t index) { return samples_[index]; }
    float operator[](size_t index) const { return samples_[index]; }

    // Raised-cosine ramps: the first sample of a fade-in and the last of a fade-out are exactly 0.
    void FadeIn(double seconds);
    void FadeOut(double seconds);
    // Scales the loudest sample to `peak`; silence stays silence.
    void Normalize(float peak);
    // Loops: the last `seconds` are taken as what would follow the loop's end and crossfaded over its
    // start (equal power, for uncorrelated material such as noise), then dropped. The new last sample
    // flows into the new first one as it did in the longer buffer.
    void FoldTail(double seconds);
    // Loops: turns the buffer round (a circular shift, so the sound is unchanged) to start on its
    // quietest rising zero crossing, so the first play from silence does not click either.
    void RotateToZeroCrossing();

    std::vector<float> TakeSamples() && { return std::move(samples_); }

private:
    int rate_;
    std::vector<float> samples_;
};

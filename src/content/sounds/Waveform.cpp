/*
 * Finishes a synthesised buffer in place: fades and peak scaling shape its level, while folding
 * and rotation make it loop. Fade and fold lengths go through IndexAt, which caps them at the
 * buffer, so an overlong fade covers the whole clip. Fold before rotating, because the fold needs
 * the spare tail still at the end.
 */
#include "content/sounds/Waveform.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

Waveform::Waveform(double seconds, int rate)
    : rate_(rate), samples_(static_cast<size_t>(std::lround(std::max(seconds, 0.0) * rate)), 0.0f) {}

size_t Waveform::IndexAt(double seconds) const {
    // The small slack keeps a product that rounding left a hair above 441 from being pushed up to
    // 442.
    const double index = std::ceil(std::max(seconds, 0.0) * rate_ - 1e-9);
    return std::min(static_cast<size_t>(index), samples_.size());
}

namespace {
// 0 at step 0, rising to just under 1 at step `steps`.
float RaisedCosine(size_t step, size_t steps) {
    return static_cast<float>(0.5 - 0.5 * std::cos(std::numbers::pi * static_cast<double>(step) / steps));
}
}  // namespace

void Waveform::FadeIn(double seconds) {
    const size_t steps = std::min(IndexAt(seconds), samples_.size());
    for (size_t i = 0; i < steps; ++i) samples_[i] *= RaisedCosine(i, steps);
}

void Waveform::FadeOut(double seconds) {
    const size_t steps = std::min(IndexAt(seconds), samples_.size());
    const size_t n = samples_.size();
    for (size_t i = 0; i < steps; ++i) samples_[n - 1 - i] *= RaisedCosine(i, steps);
}

void Waveform::Normalize(float peak) {
    float loudest = 0.0f;
    for (float s : samples_) loudest = std::max(loudest, std::fabs(s));
    if (loudest == 0.0f) return;
    const float gain = peak / loudest;
    for (float& s : samples_) s *= gain;
}

void Waveform::FoldTail(double seconds) {
    // At most half, so head and tail never overlap. Folding 3 of 10 samples blends 7..9 over 0..2
    // and leaves 7.
    const size_t fold = std::min(IndexAt(seconds), samples_.size() / 2);
    const size_t loop = samples_.size() - fold;
    for (size_t i = 0; i < fold; ++i) {
        // At i = 0 the tail has full weight, so the new first sample is the one that used to
        // follow the new last.
        const double angle = 0.5 * std::numbers::pi * static_cast<double>(i) / fold;
        samples_[i] =
            static_cast<float>(samples_[i] * std::sin(angle) + samples_[loop + i] * std::cos(angle));
    }
    samples_.resize(loop);
}

void Waveform::RotateToZeroCrossing() {
    const size_t n = samples_.size();
    size_t best = 0;
    float best_gap = std::numeric_limits<float>::infinity();
    for (size_t i = 0; i < n; ++i) {
        // The wrap lets the join between the last and first samples count too. With no crossing
        // found, best stays 0 and nothing moves.
        const float before = samples_[(i + n - 1) % n];
        const float at = samples_[i];
        if (before < 0.0f && at >= 0.0f && at - before < best_gap) {
            best = i;
            best_gap = at - before;
        }
    }
    std::rotate(samples_.begin(), samples_.begin() + static_cast<std::ptrdiff_t>(best), samples_.end());
}

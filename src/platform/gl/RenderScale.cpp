#include "platform/gl/RenderScale.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {
// Hysteresis: a step down when the typical frame is this far over the budget, a step up only when
// the frame predicted at the larger size is this far under it.
constexpr double kDropAbove = 1.15;
constexpr double kRaiseBelow = 0.8;
// A drop must make the typical frame at least this much shorter to be kept.
constexpr double kKeptDrop = 0.9;
}  // namespace

void RenderScale::Fix(float scale) {
    fixed_ = true;
    fixed_scale_ = std::clamp(scale, kSteps.back(), 1.0f);
}

void RenderScale::AllowDownTo(float smallest) {
    std::vector<float> steps;
    for (float s : kSteps)
        if (s >= smallest * 0.999f || steps.empty()) steps.push_back(s);
    // A step that would leave the smallest only a sliver below it goes straight there.
    while (steps.back() > smallest * 1.001f)
        steps.push_back(steps.back() * 0.75f < smallest * 1.15f ? smallest : steps.back() * 0.75f);
    if (steps == steps_) return;
    steps_ = std::move(steps);
    step_ = std::min(step_, steps_.size() - 1);
}

void RenderScale::AddFrame(double seconds) {
    if (fixed_) return;
    ++frames_at_step_;
    ++frames_since_undo_;
    frames_[count_++] = seconds;
    if (count_ < kWindow) return;
    count_ = 0;
    std::array<double, kWindow> sorted = frames_;
    std::nth_element(sorted.begin(), sorted.begin() + kWindow / 2, sorted.end());
    const double typical = sorted[kWindow / 2];
    if (judging_drop_) {
        // The first window at a new size pays for making its frame and the driver's first draws
        // into it: judge the drop on the next one.
        if (frames_at_step_ < static_cast<int>(2 * kWindow)) return;
        judging_drop_ = false;
        if (typical > before_drop_ * kKeptDrop) {
            drop_wait_ = drop_wait_ == 0 ? kFirstDropWait : std::min(drop_wait_ * 2, kLongestDropWait);
            frames_since_undo_ = 0;
            Move(step_ - 1);
            return;
        }
    }
    if (typical > kBudget * kDropAbove && step_ + 1 < steps_.size() && frames_since_undo_ >= drop_wait_) {
        judging_drop_ = true;
        before_drop_ = typical;
        // Swinging back soon after a raise: that size does not fit, so wait longer before trying it.
        if (just_raised_) raise_wait_ = std::min(raise_wait_ * 2, kLongestRaiseWait);
        Move(step_ + 1);
        return;
    }
    if (frames_at_step_ >= raise_wait_) just_raised_ = false;
    if (step_ == 0 || frames_at_step_ < raise_wait_) return;
    const double larger = steps_[step_ - 1] / steps_[step_];
    const bool at_display_pace = paced_ && typical <= kBudget * kDropAbove;
    if (at_display_pace || typical * larger * larger < kBudget * kRaiseBelow) {
        Move(step_ - 1);
        just_raised_ = true;
    }
}

void RenderScale::Move(size_t to) {
    step_ = to;
    count_ = 0;
    frames_at_step_ = 0;
}

float RenderScale::ScaleFor(int width, int height) const {
    if (width <= 0 || height <= 0) return 1.0f;
    const double pixels = static_cast<double>(width) * height;
    const float capped =
        max_pixels_ > 0 && pixels > max_pixels_ ? static_cast<float>(std::sqrt(max_pixels_ / pixels)) : 1.0f;
    const float readable = static_cast<float>(kMinHeight) / static_cast<float>(height);
    return std::min(capped, std::max(capped * step(), readable));
}

}  // namespace platform

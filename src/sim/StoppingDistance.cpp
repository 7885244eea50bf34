#include "sim/StoppingDistance.h"

#include <algorithm>
#include <functional>
#include <limits>

#include "sim/SpeedModel.h"

namespace {

// The controller leaves a train this slow where it is.
constexpr float kStandstill = 0.1f;
// Far more steps than any setting that stops the train at all needs.
constexpr int kMaxSteps = 1'000'000;

}  // namespace

StoppingDistance::StoppingDistance(const SpeedModel& model, float brake_speed, float step_seconds,
                                   float step_cap) {
    std::vector<float> step_distances;
    float speed = model.max_speed();
    speeds_.push_back(speed);
    bool stops = false;
    for (int i = 0; i < kMaxSteps; ++i) {
        const float next = model.Step(speed, 0.0f, brake_speed);
        if (next >= speed) break;
        speed = next;
        speeds_.push_back(speed);
        step_distances.push_back(speed > kStandstill ? std::min(speed * step_seconds, step_cap) : 0.0f);
        if (speed == 0.0f) {
            stops = true;
            break;
        }
    }
    remaining_.assign(speeds_.size(), std::numeric_limits<float>::infinity());
    if (!stops) return;
    remaining_.back() = 0.0f;
    for (size_t i = step_distances.size(); i-- > 0;) remaining_[i] = remaining_[i + 1] + step_distances[i];
}

float StoppingDistance::From(float speed) const {
    if (speed <= 0.0f) return 0.0f;
    if (remaining_.back() != 0.0f) return std::numeric_limits<float>::infinity();
    if (speed >= speeds_.front()) return remaining_.front();
    // First row slower than `speed`; the one before it is at least as fast.
    const auto slower = std::upper_bound(speeds_.begin(), speeds_.end(), speed, std::greater<float>());
    if (slower == speeds_.end()) return remaining_.back();
    const size_t i = static_cast<size_t>(slower - speeds_.begin());
    const float fast = speeds_[i - 1];
    const float slow = speeds_[i];
    const float along = (speed - slow) / (fast - slow);
    return remaining_[i] + (remaining_[i - 1] - remaining_[i]) * along;
}

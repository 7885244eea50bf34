#include "platform/anim/AnimationCurve.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace platform {
namespace {
bool EarlierThan(float t, const Keyframe& key) {
    return t < key.time;
}
bool KeyBefore(const Keyframe& key, float t) {
    return key.time < t;
}
}  // namespace

AnimationCurve::AnimationCurve(std::vector<Keyframe> initial) : keys(std::move(initial)) {
    // Authored lists come from JSON and hand-written tables, so they get the same rules as AddKey:
    // time order, no NaN times, and the first key wins where two share a time.
    std::erase_if(keys, [](const Keyframe& key) { return std::isnan(key.time); });
    std::stable_sort(keys.begin(), keys.end(),
                     [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
    auto last = std::unique(keys.begin(), keys.end(),
                            [](const Keyframe& a, const Keyframe& b) { return a.time == b.time; });
    keys.erase(last, keys.end());
}

float AnimationCurve::Evaluate(float t) const {
    if (keys.empty()) return 0.0f;
    // Written as !(t > first) so that a NaN ratio lands on the first value instead of indexing past
    // the end below.
    if (!(t > keys.front().time)) return keys.front().value;
    if (t >= keys.back().time) return keys.back().value;

    // First key strictly after t; it exists and is not the first key, given the two checks above.
    auto right = std::upper_bound(keys.begin(), keys.end(), t, EarlierThan);
    const Keyframe& a = *(right - 1);
    const Keyframe& b = *right;

    const float span = b.time - a.time;
    const float s = (t - a.time) / span;
    const float s2 = s * s;
    const float s3 = s2 * s;
    const float h00 = 2.0f * s3 - 3.0f * s2 + 1.0f;
    const float h10 = s3 - 2.0f * s2 + s;
    const float h01 = -2.0f * s3 + 3.0f * s2;
    const float h11 = s3 - s2;
    // Tangents are per unit of time; the Hermite basis works on s in [0, 1], hence the span factor.
    return h00 * a.value + h10 * span * a.outTangent + h01 * b.value + h11 * span * b.inTangent;
}

int AnimationCurve::AddKey(Keyframe key) {
    if (std::isnan(key.time)) return -1;
    auto at = std::lower_bound(keys.begin(), keys.end(), key.time, KeyBefore);
    if (at != keys.end() && at->time == key.time) return -1;
    at = keys.insert(at, key);
    return static_cast<int>(at - keys.begin());
}

AnimationCurve AnimationCurve::Linear(float t0, float v0, float t1, float v1) {
    AnimationCurve curve;
    // Equal times make a single key rather than an infinite slope.
    const float slope = (t1 == t0) ? 0.0f : (v1 - v0) / (t1 - t0);
    curve.AddKey(Keyframe(t0, v0, slope, slope));
    curve.AddKey(Keyframe(t1, v1, slope, slope));
    return curve;
}

AnimationCurve AnimationCurve::EaseInOut(float t0, float v0, float t1, float v1) {
    AnimationCurve curve;
    curve.AddKey(Keyframe(t0, v0));
    curve.AddKey(Keyframe(t1, v1));
    return curve;
}

AnimationCurve AnimationCurve::Constant(float t0, float t1, float v) {
    return EaseInOut(t0, v, t1, v);
}

}  // namespace platform

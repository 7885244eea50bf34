#pragma once
#include <cstddef>
#include <vector>

namespace platform {

// One point of a curve. Tangents are slopes (value per unit of time), so a key's shape does not change
// when its neighbours move closer or further away.
struct Keyframe {
    float time = 0.0f;
    float value = 0.0f;
    float inTangent = 0.0f;
    float outTangent = 0.0f;

    Keyframe() = default;
    Keyframe(float t, float v) : time(t), value(v) {}
    Keyframe(float t, float v, float in, float out) : time(t), value(v), inTangent(in), outTangent(out) {}
};

// A curve authored as editor data (speed and sound profiles, fades) and read every physics step.
class AnimationCurve {
public:
    // Sorted by strictly increasing time. Evaluate relies on that order; edit through AddKey, or keep
    // the order yourself when assigning the whole vector.
    std::vector<Keyframe> keys;

    AnimationCurve() = default;
    explicit AnimationCurve(std::vector<Keyframe> keys);

    // Cubic Hermite between the two keys around t (left key's outTangent, right key's inTangent).
    // Before the first key it holds the first value, after the last it holds the last value; a single
    // key is a constant and an empty curve is 0. Binary search, no allocation.
    float Evaluate(float t) const;

    // Inserts in time order and returns the new key's index. A key whose time is already taken (or is
    // not a number) is refused with -1 and the curve is left as it was.
    int AddKey(Keyframe key);

    size_t length() const { return keys.size(); }

    // A straight line through both points (tangents are the line's slope).
    static AnimationCurve Linear(float t0, float v0, float t1, float v1);
    // Flat at both ends, an S between them.
    static AnimationCurve EaseInOut(float t0, float v0, float t1, float v1);
    static AnimationCurve Constant(float t0, float t1, float v);
};

}  // namespace platform

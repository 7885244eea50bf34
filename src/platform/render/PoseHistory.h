#pragma once
#include <functional>
#include <vector>

#include "platform/core/Object.h"
#include "platform/math/Math.h"

namespace platform {

class Transform;
class World;

// What is drawn sits between two physics steps. Objects that move in physics steps (the train, the
// cameras, the walking figure: those with a SmoothMotion) keep the pose of the step before the last
// one; a frame is drawn with each of them put at the blend of that pose and the last one by the share
// of a step left in the accumulator, and put back once drawn. So 50 steps a second look smooth at 60
// or 144 frames a second, while rules, tests and the headless build only ever see stepped poses.
//
// Poses are blended in the parent's frame, so a figure riding in a moving car blends with the car. A
// pose that someone set after the last step (a look turned in Update) is drawn as it is; so is a
// move to another parent or a jump of more than kJump in one step (a figure put at a spawn point).
class PoseHistory {
public:
    static constexpr float kJump = 5.0f;

    explicit PoseHistory(World& world);

    void Add(Transform& transform);
    void Remove(const Transform& transform);
    // After every physics step: the last pose becomes the one before, the pose now the last.
    void Record();

    // Runs `draw` with every tracked transform at its blend `alpha` (0: the step before the last,
    // 1: the last) and puts them back afterwards.
    void DrawBlended(float alpha, const std::function<void()>& draw);
    // The share of a physics step that the world's accumulator holds, 0..1.
    static float Alpha(const World& world);

private:
    struct Pose {
        Vector3 position{0.0f};
        Quaternion rotation{1.0f, 0.0f, 0.0f, 0.0f};
        const Transform* parent = nullptr;
    };
    struct Entry {
        Ref<Transform> transform;
        Pose before;
        Pose last;
        bool recorded = false;
    };

    static Pose Now(const Transform& transform);

    std::vector<Entry> entries_;
};

}  // namespace platform

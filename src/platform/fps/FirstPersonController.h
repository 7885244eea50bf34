#pragma once
#include <memory>
#include <optional>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/fps/MouseLook.h"
#include "platform/math/Math.h"

namespace platform {

class AudioClip;
struct RaycastHit;

// The walking figure: a standing capsule centred on the object's position that walks on whatever
// solid colliders are below it, reading "Horizontal" and "Vertical" (keys, gamepad, or the on-screen
// Joystick) and running while Shift is held. Its camera is the first Camera below it, turned by
// `mouseLook` together with the figure.
//
// There are no dynamics: each physics step casts short rays. Rays down from the head over the
// capsule's footprint find the floor (gravity takes over where there is none); a ring of horizontal
// rays at knee and chest height keeps it a radius off walls, so it stops at a wall it walks into and
// slides along one it meets at an angle. A standing figure only steps
// where the floor is within stepOffset of its feet, so it neither climbs a platform edge from the
// track nor walks off one. Trigger volumes are neither floors nor walls.
//
// Footsteps: every stride walked on a floor plays the next of `footstepSounds` through the
// AudioSource on the figure's object (none: a silent walk). Strides are measured against the floor,
// so riding in a moving car is not walking.
//
// On its first Start it gives the object a Rigidbody marker, and a box the capsule's size when the
// object has no collider of its own, so that trigger volumes report the figure.
class FirstPersonController : public Component {
public:
    float walkSpeed = 1.6f;  // m/s at full stick
    float runSpeed = 3.0f;
    float height = 1.8f;
    float radius = 0.3f;
    float stepOffset = 0.3f;  // highest step taken in stride, and deepest one walked down
    float gravity = 9.81f;    // m/s^2
    MouseLook mouseLook;
    std::vector<std::shared_ptr<AudioClip>> footstepSounds;
    float strideLength = 0.75f;  // metres between footsteps walking
    float runStrideLength = 1.1f;

    bool isGrounded() const { return grounded_; }

    void Start() override;
    // A figure switched on again (put somewhere new) starts from rest and finds its floor anew.
    void OnEnable() override;
    // Looking follows the frame, where mouse motion is counted.
    void Update() override;
    void FixedUpdate() override;

private:
    Vector3 WalkStep() const;
    Vector3 MoveAlong(const Vector3& position, const Vector3& step) const;
    // `position` moved out to a radius off every wall around it.
    Vector3 KeptOffWalls(Vector3 position) const;
    bool CanStandAt(const Vector3& position, float feet) const;
    // The highest floor under the footprint, from the head down to `reach` below the feet.
    std::optional<float> FloorBelow(const Vector3& position, float reach) const;
    // Gravity, landing and keeping the feet on the floor.
    Vector3 Settle(Vector3 position, float dt);
    // The nearest solid collider along the ray that is not part of the figure.
    bool SolidHit(const Vector3& origin, const Vector3& direction, float distance, RaycastHit& hit) const;
    float Feet(const Vector3& position) const { return position.y - 0.5f * height; }
    static bool Running();
    void Footsteps(float walked, bool running);

    Ref<Transform> camera_;
    float stride_walked_ = 0.0f;
    size_t next_footstep_ = 0;
    float fall_speed_ = 0.0f;
    bool grounded_ = false;
};

}  // namespace platform

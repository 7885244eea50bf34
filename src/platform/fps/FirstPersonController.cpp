#include "platform/fps/FirstPersonController.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/input/Input.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"

namespace platform {

namespace {

// Keeps rays off the faces they would otherwise start on or stop at.
constexpr float kSkin = 0.02f;
// Footprint rays stand this share of the radius off the axis: a crack between two floor pieces
// neither trips the figure nor lets it drop.
constexpr float kFootprint = 0.7f;
// Wall rays around the axis: a wall square to none of them is seen once it is under a tenth of the
// radius too close.
constexpr int kRingRays = 8;

Vector3 Flat(const Vector3& v) {
    return Math::Normalized(Math::ProjectOnPlane(v, vec3::up));
}

}  // namespace

void FirstPersonController::Start() {
    GameObject& figure = *gameObject();
    if (!figure.GetComponent<Rigidbody>()) figure.AddComponent<Rigidbody>();
    if (!figure.GetComponent<Collider>()) {
        auto* body = figure.AddComponent<BoxCollider>();
        body->size = {2.0f * radius, height, 2.0f * radius};
    }
    for (const Transform* child : transform()->children()) {
        if (const Camera* camera = child->gameObject()->GetComponentInChildren<Camera>(true)) {
            camera_ = camera->transform();
            break;
        }
    }
    if (camera_)
        mouseLook.Init(*transform(), *camera_);
    else
        Log::Warning(figure.Path() + " has no camera below it: the walking figure cannot look around");
}

void FirstPersonController::OnEnable() {
    fall_speed_ = 0.0f;
    grounded_ = false;
}

void FirstPersonController::Update() {
    // A paused run keeps its view where it was.
    if (camera_ && Time::deltaTime() > 0.0f) mouseLook.LookRotation(*transform(), *camera_);
}

void FirstPersonController::FixedUpdate() {
    const float dt = Time::deltaTime();
    const Vector3 start = transform()->position();
    const Vector3 moved = MoveAlong(start, WalkStep() * dt);
    transform()->SetPosition(Settle(moved, dt));
    if (grounded_) Footsteps(glm::length(Math::ProjectOnPlane(moved - start, vec3::up)), Running());
}

bool FirstPersonController::Running() {
    return Input::GetKey(KeyCode::LeftShift) || Input::GetKey(KeyCode::RightShift);
}

void FirstPersonController::Footsteps(float walked, bool running) {
    if (walked <= 0.0f) {
        // Standing still: the next step starts a fresh stride, as it does from rest.
        stride_walked_ = 0.0f;
        return;
    }
    stride_walked_ += walked;
    const float stride = running ? runStrideLength : strideLength;
    if (stride_walked_ < stride) return;
    stride_walked_ -= stride;
    AudioSource* source = GetComponent<AudioSource>();
    if (!source || footstepSounds.empty()) return;
    source->PlayOneShot(footstepSounds[next_footstep_++ % footstepSounds.size()]);
}

Vector3 FirstPersonController::WalkStep() const {
    Vector2 input{Input::GetAxis("Horizontal"), Input::GetAxis("Vertical")};
    // Pushing diagonally is no faster than pushing straight.
    if (glm::length(input) > 1.0f) input = glm::normalize(input);
    const Vector3 heading = Flat(transform()->right()) * input.x + Flat(transform()->forward()) * input.y;
    return heading * (Running() ? runSpeed : walkSpeed);
}

Vector3 FirstPersonController::MoveAlong(const Vector3& position, const Vector3& step) const {
    const Vector3 reached = KeptOffWalls(position + step);
    if (grounded_ && !CanStandAt(reached, Feet(position))) return position;
    return reached;
}

Vector3 FirstPersonController::KeptOffWalls(Vector3 position) const {
    // A step is far shorter than the radius, so the axis never gets past a wall and the ring, cast
    // from the axis, always sees it. Rays meeting the same wall agree on its normal; each wall pushes
    // once, by the deepest reach into the capsule.
    struct Push {
        Vector3 normal;
        float depth;
    };
    std::vector<Push> pushes;
    const float reach = radius + kSkin;
    // Knee height lets steps up to stepOffset through to the floor check; chest height catches what
    // hangs down, such as a door frame.
    const std::array<float, 2> heights{Feet(position) + stepOffset + kSkin,
                                       position.y + 0.5f * height - radius};
    for (const float y : heights) {
        for (int i = 0; i < kRingRays; ++i) {
            const float angle = 2.0f * Math::PI * static_cast<float>(i) / kRingRays;
            const Vector3 direction{std::sin(angle), 0.0f, std::cos(angle)};
            RaycastHit hit;
            if (!SolidHit({position.x, y, position.z}, direction, reach, hit)) continue;
            const Vector3 normal = Flat(hit.normal);
            const float gap = hit.distance * -glm::dot(direction, normal);
            if (gap >= reach) continue;
            auto same = std::find_if(pushes.begin(), pushes.end(),
                                     [&](const Push& p) { return glm::dot(p.normal, normal) > 0.999f; });
            if (same == pushes.end())
                pushes.push_back({normal, reach - gap});
            else
                same->depth = std::max(same->depth, reach - gap);
        }
    }
    for (const Push& push : pushes) position += push.normal * push.depth;
    return position;
}

bool FirstPersonController::CanStandAt(const Vector3& position, float feet) const {
    const std::optional<float> floor = FloorBelow(position, stepOffset);
    return floor && std::fabs(*floor - feet) <= stepOffset;
}

std::optional<float> FirstPersonController::FloorBelow(const Vector3& position, float reach) const {
    const float offset = kFootprint * radius;
    const std::array<Vector2, 5> footprint{
        {{0.0f, 0.0f}, {offset, 0.0f}, {-offset, 0.0f}, {0.0f, offset}, {0.0f, -offset}}};
    const float head = position.y + 0.5f * height;
    std::optional<float> floor;
    for (const Vector2& at : footprint) {
        RaycastHit hit;
        if (SolidHit({position.x + at.x, head, position.z + at.y}, vec3::down, height + reach, hit))
            floor = std::max(floor.value_or(hit.point.y), hit.point.y);
    }
    return floor;
}

Vector3 FirstPersonController::Settle(Vector3 position, float dt) {
    const float feet = Feet(position);
    const float fall_speed = fall_speed_ + gravity * dt;
    const std::optional<float> floor = FloorBelow(position, std::max(stepOffset, fall_speed * dt));
    // A standing figure keeps to a floor within a step of its feet (stairs down, a ramp); any figure
    // on a floor above its feet (put down into it at a spawn point, a step up) is lifted onto it.
    const float lowest_kept = grounded_ ? feet - stepOffset : feet;
    float new_feet = feet - fall_speed * dt;
    grounded_ = floor && (*floor >= lowest_kept || new_feet <= *floor);
    if (grounded_) {
        new_feet = *floor;
        fall_speed_ = 0.0f;
    } else {
        fall_speed_ = fall_speed;
    }
    position.y += new_feet - feet;
    return position;
}

bool FirstPersonController::SolidHit(const Vector3& origin, const Vector3& direction, float distance,
                                     RaycastHit& hit) const {
    // Every hit, not the nearest only: trigger volumes and the figure's own body are passed over
    // whatever the global trigger flag says.
    for (const RaycastHit& candidate : Physics::RaycastAll(origin, direction, distance)) {
        if (candidate.collider->isTrigger || candidate.collider->transform()->IsChildOf(transform()))
            continue;
        hit = candidate;
        return true;
    }
    return false;
}

}  // namespace platform

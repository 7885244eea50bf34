#include "content/passengers/PassengerWalk.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"

using platform::Animator;
using platform::GameObject;

namespace {
// Below this the body stands: Passenger writes exactly 0 when it stops.
constexpr float kMoving = 0.01f;
// Leg swing per unit of "speed", up to a stride that still looks like walking.
constexpr float kDegreesPerSpeed = 50.0f;
constexpr float kMaxSwing = 40.0f;
// Arms swing a little less than legs.
constexpr float kArmShare = 0.8f;
// One left-right cycle at playback speed 1; bodies play at 0.6, a calm one-second stride.
constexpr float kStrideSeconds = 0.6f;

void Swing(GameObject& body, const char* limb, float degrees) {
    if (platform::Transform* t = body.transform()->Find(limb))
        t->SetLocalRotation(platform::Math::AngleAxis(degrees, platform::vec3::right));
}

// Each arm swings against the leg on its own side, as people walk.
void PoseLimbs(GameObject& body, float leg_degrees) {
    Swing(body, PassengerWalk::kLeftLeg, leg_degrees);
    Swing(body, PassengerWalk::kRightLeg, -leg_degrees);
    Swing(body, PassengerWalk::kLeftArm, -leg_degrees * kArmShare);
    Swing(body, PassengerWalk::kRightArm, leg_degrees * kArmShare);
}

void Stand(GameObject& body, float) {
    PoseLimbs(body, 0.0f);
}

void Stride(GameObject& body, float cycle) {
    const float speed = body.GetComponent<Animator>()->GetFloat(PassengerWalk::kSpeed);
    const float swing = std::clamp(speed * kDegreesPerSpeed, 0.0f, kMaxSwing);
    PoseLimbs(body, swing * std::sin(2.0f * platform::Math::PI * cycle));
}

std::shared_ptr<const Animator::Controller> Build() {
    auto controller = std::make_shared<Animator::Controller>("PassengerWalk");
    controller->AddState({.name = "Idle", .length = 0.0f, .loop = false, .pose = Stand})
        .AddState({.name = "Walk", .length = kStrideSeconds, .loop = true, .pose = Stride})
        .AddTransition({.from = "Idle",
                        .to = "Walk",
                        .conditions = {{PassengerWalk::kSpeed, Animator::Compare::Greater, kMoving}}})
        .AddTransition({.from = "Walk",
                        .to = "Idle",
                        .conditions = {{PassengerWalk::kSpeed, Animator::Compare::Less, kMoving}}});
    return controller;
}
}  // namespace

const std::shared_ptr<const Animator::Controller>& PassengerWalk::Controller() {
    static const std::shared_ptr<const Animator::Controller> controller = Build();
    return controller;
}

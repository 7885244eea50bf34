#pragma once
#include <memory>

#include "platform/anim/Animator.h"
#include "platform/core/Transform.h"

// The sliding doors of a car. The animated object holds two side groups, the right side first, each
// holding the car's doors of that side; a door faces out of the car and holds its two leaves, which
// part along the door's x axis. The state table toggles one side per trigger, "Right" or "Left",
// and lets a door movement finish before it answers the next trigger, so leaves never jump.
class DoorAnimation {
public:
    static constexpr int kRightGroup = 0;
    static constexpr int kLeftGroup = 1;
    static constexpr float kSeconds = 1.8f;

    // Shared by the door animators of every car.
    static std::shared_ptr<const platform::Animator::Controller> Controller();

    // Puts both leaves of every door of one side group at `open` (0 shut, 1 fully open).
    static void PoseSide(platform::Transform& side, float open);
    // Local position of leaf 0 or 1 within its door.
    static platform::Vector3 LeafPosition(int leaf, float open);
};

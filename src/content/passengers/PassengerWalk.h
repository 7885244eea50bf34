#pragma once
#include <memory>

#include "platform/anim/Animator.h"

// The walk every passenger body plays. Its float parameter "speed" (what Passenger sets: half the
// walking speed, 0 standing) moves it between standing still and a looping stride whose swing grows
// with the speed. It poses the body's limbs by name, so every body model names its limbs after these.
class PassengerWalk {
public:
    PassengerWalk() = delete;

    static constexpr const char* kSpeed = "speed";
    static constexpr const char* kHead = "Head";
    static constexpr const char* kTorso = "Torso";
    static constexpr const char* kLeftArm = "LeftArm";
    static constexpr const char* kRightArm = "RightArm";
    static constexpr const char* kLeftLeg = "LeftLeg";
    static constexpr const char* kRightLeg = "RightLeg";

    // Shared by every body; built on first use.
    static const std::shared_ptr<const platform::Animator::Controller>& Controller();
};

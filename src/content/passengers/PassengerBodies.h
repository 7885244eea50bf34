#pragma once
#include <vector>

#include "platform/core/Prefab.h"

// The body models of waiting passengers: low-poly figures of different height, build and clothes.
// Each stands with its feet on its origin, faces +Z, carries an Animator for PassengerWalk and has its
// head, torso, arms and legs as separate children named as PassengerWalk expects; arms hang from
// the shoulder and legs from the hip, so turning a limb swings it.
class PassengerBodies {
public:
    PassengerBodies() = delete;

    // Built on first use; meshes and materials are shared by every clone of a model.
    static const std::vector<platform::PrefabRef>& Models();
};

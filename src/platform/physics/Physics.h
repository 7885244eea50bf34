#pragma once
#include <limits>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/math/Math.h"
#include "platform/physics/RaycastHit.h"

namespace platform {

// Scene queries on the current world's collision world (PhysicsWorld).
class Physics {
public:
    static constexpr float Infinity = std::numeric_limits<float>::infinity();
    // Every layer but Layers::IgnoreRaycast.
    static constexpr int DefaultRaycastLayers = ~(1 << Layers::IgnoreRaycast);
    static constexpr int AllLayers = ~0;

    // Whether raycasts hit trigger colliders. Process-wide, for every world: set by tools and tests
    // between runs, never while one steps.
    static inline bool queriesHitTriggers = true;
    // Whether each query first brings the collision world up to date with moved transforms and
    // edited collider fields. Tools casting many rays in one go may clear it and call
    // SyncTransforms() once before the batch; physics steps always sync. Process-wide, as above.
    static inline bool autoSyncTransforms = true;

    // Nearest collider along the ray within max_distance (direction need not be unit length).
    // Skips colliders whose layer is not in layer_mask, disabled colliders and inactive objects, and
    // triggers unless queriesHitTriggers. A ray starting inside a box does not hit that box.
    // On a miss, hit is reset (collider null, distance 0, point zero).
    static bool Raycast(const Vector3& origin, const Vector3& direction, float max_distance, RaycastHit& hit,
                        int layer_mask = DefaultRaycastLayers);
    static bool Raycast(const Vector3& origin, const Vector3& direction, float max_distance = Infinity,
                        int layer_mask = DefaultRaycastLayers);
    // Every collider along the ray (its nearest point each), nearest first.
    static std::vector<RaycastHit> RaycastAll(const Vector3& origin, const Vector3& direction,
                                              float max_distance = Infinity,
                                              int layer_mask = DefaultRaycastLayers);
    // Hands moved transforms and edited colliders to the collision world now.
    static void SyncTransforms();
};

}  // namespace platform

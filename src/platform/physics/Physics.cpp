/*
 * Forwards scene queries to the current world's PhysicsWorld, looked up afresh on each call.
 * Raycasts go through QueryWorld, which syncs first unless autoSyncTransforms is off; then they
 * test the poses of the last sync. With no world or no service, queries report no hit and
 * SyncTransforms does nothing.
 */
#include "platform/physics/Physics.h"

#include "platform/core/World.h"
#include "platform/physics/PhysicsWorld.h"

namespace platform {

namespace {
// No collider has ever registered in a world without the service, so there is nothing to hit.
PhysicsWorld* QueryWorld() {
    World* world = World::CurrentOrNull();
    PhysicsWorld* physics = world ? world->FindService<PhysicsWorld>() : nullptr;
    if (physics && Physics::autoSyncTransforms) physics->SyncTransforms();
    return physics;
}
}  // namespace

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, float max_distance, RaycastHit& hit,
                      int layer_mask) {
    // Needed here too: without a physics world, the inner Raycast that also resets the hit never
    // runs.
    hit = RaycastHit{};
    PhysicsWorld* physics = QueryWorld();
    return physics && physics->Raycast(origin, direction, max_distance, hit, layer_mask, queriesHitTriggers);
}

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, float max_distance, int layer_mask) {
    RaycastHit hit;
    return Raycast(origin, direction, max_distance, hit, layer_mask);
}

std::vector<RaycastHit> Physics::RaycastAll(const Vector3& origin, const Vector3& direction,
                                            float max_distance, int layer_mask) {
    PhysicsWorld* physics = QueryWorld();
    if (!physics) return {};
    return physics->RaycastAll(origin, direction, max_distance, layer_mask, queriesHitTriggers);
}

void Physics::SyncTransforms() {
    World* world = World::CurrentOrNull();
    // Does not look at autoSyncTransforms, so a batch that cleared the flag can still sync once
    // here.
    if (PhysicsWorld* physics = world ? world->FindService<PhysicsWorld>() : nullptr)
        physics->SyncTransforms();
}

}  // namespace platform

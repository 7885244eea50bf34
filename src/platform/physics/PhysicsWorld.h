#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/core/Object.h"
#include "platform/math/Math.h"
#include "platform/physics/RaycastHit.h"
#include "platform/render/Mesh.h"

class btBroadphaseInterface;
class btCollisionConfiguration;
class btCollisionDispatcher;
class btCollisionWorld;
class btOverlappingPairCache;

namespace platform {

class Collider;
class Transform;
class TriangleMeshShape;
class World;
struct ColliderBody;

// The collision world of one World (World::Service<PhysicsWorld>()): Bullet collision detection
// only, no dynamics. Colliders join it while enabled on active objects. Every physics step (a fixed
// step hook, after FixedUpdate) it syncs moved colliders and reports trigger enter/exit; game code
// normally reaches it through Physics.
//
// Trigger rules: a pair of colliders overlaps "as a trigger" when at least one is a trigger, at
// least one belongs to a Rigidbody, and they do not belong to the same Rigidbody. Each side's
// object hears about the other collider: every component of the collider's own object, and of its
// Rigidbody's object when that is a parent. Enter and exit come in the physics step, except that a
// collider leaving the world (disabled, deactivated, destroyed) ends its overlaps at once, while the
// leaving collider can still be handed to the hooks. Hooks are called through World::SafeCall.
class PhysicsWorld {
public:
    explicit PhysicsWorld(World& world);
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // Brings every registered collider up to date. Only colliders whose transform carries the
    // world's current move epoch can have moved: those are handed to Bullet again (one moved and
    // put back leaves Bullet as it was). For the rest only the colliders' own fields are compared.
    // Then the world starts its next move epoch.
    void SyncTransforms();
    // Queries on the state of the last sync (Physics syncs first); see Physics::Raycast.
    bool Raycast(const Vector3& origin, const Vector3& direction, float max_distance, RaycastHit& hit,
                 int layer_mask, bool hit_triggers);
    std::vector<RaycastHit> RaycastAll(const Vector3& origin, const Vector3& direction, float max_distance,
                                       int layer_mask, bool hit_triggers);
    // One physics step: sync, then trigger enter/exit.
    void Step();

    size_t colliderCount() const { return entries_.size(); }
    // Trigger overlaps currently in force.
    size_t triggerPairCount() const { return pairs_.size(); }

    // The Bullet triangle shape for `mesh` at its current version, shared between colliders; null
    // (with a warning naming `user`) when the mesh data is unusable, null quietly when empty.
    std::shared_ptr<TriangleMeshShape> SharedTriangleMesh(const std::shared_ptr<const Mesh>& mesh,
                                                          const Collider& user);

private:
    friend class Collider;
    struct RayQuery;
    struct OverlapQuery;
    struct TriggerScan;
    // A registered collider. Every sync reads these for thousands of static colliders, so they sit
    // side by side here rather than behind each collider's pointers.
    struct Entry {
        Collider* collider;
        ColliderBody* body;
        const Transform* own;
        bool synced = false;  // false until the first sync places it
    };
    struct TriggerPair {
        Collider* trigger;
        Collider* other;
        std::shared_ptr<Life> trigger_life;
        std::shared_ptr<Life> other_life;
        bool entered = false;  // enter has been delivered, so an exit is owed
    };

    void Add(Collider& collider);
    void Remove(Collider& collider, bool report_exits);
    void Sync(Entry& entry, bool moved);
    void RunRay(RayQuery& query);
    void UpdateTriggers();
    void NotifyPair(const TriggerPair& pair, bool enter);
    static ColliderBody& BodyOf(const Collider& collider);

    std::unique_ptr<btCollisionConfiguration> configuration_;
    std::unique_ptr<btCollisionDispatcher> dispatcher_;
    std::unique_ptr<btOverlappingPairCache> pair_cache_;
    std::unique_ptr<btBroadphaseInterface> broadphase_;
    std::unique_ptr<btCollisionWorld> collision_world_;
    std::vector<Entry> entries_;
    World& world_;
    std::vector<TriggerPair> pairs_;
    std::unordered_map<const Mesh*, std::weak_ptr<TriangleMeshShape>> mesh_shapes_;
    size_t mesh_shapes_swept_at_ = 0;
};

}  // namespace platform

/*
 * Builds a prefab's tree under a new root in the current World, then places it. The construction
 * scope lasts until return, so parenting also happens inside it.
 */
#include "platform/core/Prefab.h"

#include "platform/core/World.h"

namespace platform {

GameObject* Instantiate(const Prefab& prefab, Transform* parent, bool world_position_stays) {
    World& world = World::Current();
    World::ConstructionScope scope(world);
    GameObject* root = world.CreateObject(prefab.name());
    prefab.Build(*root);
    if (parent) root->transform()->SetParent(parent, world_position_stays);
    return root;
}

GameObject* Instantiate(const Prefab& prefab, const Vector3& position, const Quaternion& rotation,
                        Transform* parent) {
    World& world = World::Current();
    World::ConstructionScope scope(world);
    GameObject* root = world.CreateObject(prefab.name());
    prefab.Build(*root);
    root->transform()->SetPositionAndRotation(position, rotation);
    // The pose is set while the root has no parent, and passing true keeps it as a world pose.
    if (parent) root->transform()->SetParent(parent, true);
    return root;
}

}  // namespace platform

#pragma once
#include <functional>
#include <memory>
#include <string>

#include "platform/math/Math.h"

namespace platform {

class GameObject;
class Transform;

// A template: a named factory that builds a fresh object tree under the root it is given.
// Game content derives from it to carry asset records that must be known without instantiating
// (a segment template knows its RailData).
class Prefab {
public:
    using Builder = std::function<void(GameObject& root)>;

    Prefab(std::string name, Builder builder) : name_(std::move(name)), builder_(std::move(builder)) {}
    virtual ~Prefab() = default;

    const std::string& name() const { return name_; }
    // Builds into `root` (already named after the template). Called by Instantiate.
    void Build(GameObject& root) const { builder_(root); }

private:
    std::string name_;
    Builder builder_;
};

using PrefabRef = std::shared_ptr<const Prefab>;

// Clones a template: the whole tree is built before any of its components wakes, so builders can
// set fields that Awake reads. The clone is named after the template.
GameObject* Instantiate(const Prefab& prefab, Transform* parent = nullptr, bool world_position_stays = false);
GameObject* Instantiate(const Prefab& prefab, const Vector3& position, const Quaternion& rotation,
                        Transform* parent = nullptr);

}  // namespace platform

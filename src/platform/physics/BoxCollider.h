#pragma once
#include "platform/physics/Collider.h"

namespace platform {

// A box in the object's local frame: `center` and `size` are local units, so the box turns and
// scales with its transform (the world scale used is the transform's lossy scale). A size of zero
// along an axis makes a flat box, which raycasts still hit.
class BoxCollider : public Collider {
public:
    Vector3 center{0.0f};
    Vector3 size{1.0f};

protected:
    bool ShapeChanged(const ColliderBody& body) const override;
    bool BuildShape(ColliderBody& body, PhysicsWorld& physics) override;
    Vector3 ShapeOrigin() const override { return center; }
};

}  // namespace platform

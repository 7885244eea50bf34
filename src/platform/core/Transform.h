#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/math/Math.h"

namespace platform {

enum class Space { World, Self };

// Position, rotation and scale of a GameObject, and its place among its siblings.
// World values are derived from the parent chain; the world rotation, position and scale are kept
// from one read to the next while nothing in its world has changed (changeCount()), so the many reads
// between two moves, such as a physics sync's for every collider of a moving train, share one walk
// up the chain. A kept value is the one the walk gives, bit for bit.
class Transform : public Component {
public:
    Vector3 localPosition() const { return local_position_; }
    void SetLocalPosition(const Vector3& p) { Assign(local_position_, p); }
    Quaternion localRotation() const { return local_rotation_; }
    void SetLocalRotation(const Quaternion& q) { Assign(local_rotation_, glm::normalize(q)); }
    Vector3 localScale() const { return local_scale_; }
    void SetLocalScale(const Vector3& s) { Assign(local_scale_, s); }
    Vector3 localEulerAngles() const { return Math::EulerAngles(local_rotation_); }
    void SetLocalEulerAngles(const Vector3& e) { Assign(local_rotation_, Math::Euler(e)); }

    // Goes up whenever any transform of the current world gets a new local position, rotation or
    // scale or a new parent. Whoever caches world poses keeps the value it last saw: while it is
    // unchanged, nothing in the world has moved and the cache needs no checking.
    static uint64_t changeCount();
    // Goes up whenever any transform of the current world gets a new parent: caches of "which
    // object above me has X" stay valid while it stands still (World::parentingCount of their own).
    static uint64_t parentingCount();
    // The move epoch of its world (World::moveEpoch) in which this transform or one above it last
    // moved: a world pose can only differ from the one seen at the previous epoch if this is current.
    uint64_t movedEpoch() const { return moved_epoch_; }

    Vector3 position() const;
    void SetPosition(const Vector3& p);
    Quaternion rotation() const;
    void SetRotation(const Quaternion& q);
    Vector3 eulerAngles() const { return Math::EulerAngles(rotation()); }
    void SetEulerAngles(const Vector3& e) { SetRotation(Math::Euler(e)); }
    void SetPositionAndRotation(const Vector3& p, const Quaternion& q);
    Vector3 lossyScale() const;

    Vector3 forward() const { return rotation() * vec3::forward; }
    Vector3 right() const { return rotation() * vec3::right; }
    Vector3 up() const { return rotation() * vec3::up; }

    Matrix4x4 localToWorldMatrix() const;
    Matrix4x4 worldToLocalMatrix() const;

    Vector3 TransformPoint(const Vector3& local) const;
    Vector3 InverseTransformPoint(const Vector3& world) const;
    Vector3 TransformDirection(const Vector3& local) const { return rotation() * local; }
    Vector3 InverseTransformDirection(const Vector3& world) const { return glm::inverse(rotation()) * world; }
    Vector3 TransformVector(const Vector3& local) const;

    // Moves along the object's own axes (Space::Self; not scaled) or the world axes.
    void Translate(const Vector3& delta, Space space = Space::Self);
    void Rotate(const Vector3& euler_degrees, Space space = Space::Self);
    void RotateAround(const Vector3& point, const Vector3& axis, float degrees);
    void LookAt(const Vector3& world_point, const Vector3& world_up = vec3::up);
    void LookAt(const Transform& target, const Vector3& world_up = vec3::up) {
        LookAt(target.position(), world_up);
    }

    Transform* parent() const { return parent_; }
    Transform* root();
    // Re-parents; with world_position_stays the world placement is kept, else the local one.
    void SetParent(Transform* parent, bool world_position_stays = true);
    bool IsChildOf(const Transform* ancestor) const;
    int childCount() const { return static_cast<int>(children_.size()); }
    // The child at `index`, or nullptr (with a warning) when out of range.
    Transform* GetChild(int index) const;
    // A descendant by name or by path "a/b/c" relative to this transform; nullptr when absent.
    Transform* Find(std::string_view path) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    const std::vector<Transform*>& children() const { return children_; }

private:
    friend class World;
    // Stores a local value, counting it as a change only when it differs: scripts that set the same
    // place every frame leave the count alone. Equal values (0 and -0) are stored all the same, so a
    // read gives back exactly what was set.
    template <class T>
    void Assign(T& field, const T& value) {
        if (field != value) {
            CountChange();
            MarkMoved();
        }
        field = value;
        NoteIdentity();
    }
    // Whether the local values are those of a fresh transform (+0 position, no turn, scale 1): such
    // a level (a group holding parts) leaves a point as it is.
    void NoteIdentity();
    // Stamps this subtree with the current move epoch. A transform already stamped has its subtree
    // stamped too (children joining later are stamped by SetParent), so the walk stops there.
    void MarkMoved();

    // A world value and the changeCount() it was computed at.
    template <class T>
    struct Kept {
        T value{};
        uint64_t at = UINT64_MAX;
    };

    void CountChange();
    // The world's changeCount(), which the kept values are stamped with.
    uint64_t WorldChangeCount() const;
    uint64_t moved_epoch_ = 0;
    bool identity_ = true;
    Vector3 local_position_{0.0f};
    Quaternion local_rotation_{1.0f, 0.0f, 0.0f, 0.0f};
    Vector3 local_scale_{1.0f};
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    mutable Kept<Quaternion> rotation_;
    mutable Kept<Vector3> position_;
    mutable Kept<Vector3> lossy_scale_;
};

}  // namespace platform

/*
 * Turns local placement into world placement and back by walking the parent chain. World setters
 * convert to the parent's space and store through Assign, which raises the world's change count
 * and stamps the subtree as moved when the value differs. World position, rotation and scale are
 * kept with the count they were computed at and worked out afresh once it has gone up; matrices
 * are built on every call. Code that writes a local value or the parent link directly has to do
 * that counting, stamping and NoteIdentity work itself, as SetParent does.
 */
#include "platform/core/Transform.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"

namespace platform {

namespace {
// Scaling the columns of the rotation matrix applies the scale before the turn, and the position
// goes in last, the same order as TransformPoint.
Matrix4x4 Compose(const Vector3& p, const Quaternion& q, const Vector3& s) {
    Matrix4x4 m = glm::mat4_cast(q);
    m[0] *= s.x;
    m[1] *= s.y;
    m[2] *= s.z;
    m[3] = Vector4(p, 1.0f);
    return m;
}
}  // namespace

// A root answers from its local value and leaves the cache alone. Below a parent, one change to a
// transform in the same world outdates the kept value, because the count is shared by the whole
// world.
Vector3 Transform::position() const {
    if (!parent_) return local_position_;
    if (const uint64_t now = WorldChangeCount(); position_.at != now)
        position_ = {parent_->TransformPoint(local_position_), now};
    return position_.value;
}

void Transform::SetPosition(const Vector3& p) {
    Assign(local_position_, parent_ ? parent_->InverseTransformPoint(p) : p);
}

Quaternion Transform::rotation() const {
    if (!parent_) return local_rotation_;
    if (const uint64_t now = WorldChangeCount(); rotation_.at != now)
        rotation_ = {glm::normalize(parent_->rotation() * local_rotation_), now};
    return rotation_.value;
}

// World rotation is parent times local, so the local one is the inverse of the parent's times q.
void Transform::SetRotation(const Quaternion& q) {
    Assign(local_rotation_,
           parent_ ? glm::normalize(glm::inverse(parent_->rotation()) * q) : glm::normalize(q));
}

void Transform::SetPositionAndRotation(const Vector3& p, const Quaternion& q) {
    SetPosition(p);
    SetRotation(q);
}

// Multiplies axis by axis and ignores rotation. Under a parent scaled (2, 1, 1), a child turned 90
// degrees about z still reports 2 on x, although its own x axis lies along the parent's unscaled
// y. localToWorldMatrix carries the true combined effect.
Vector3 Transform::lossyScale() const {
    if (!parent_) return local_scale_;
    if (const uint64_t now = WorldChangeCount(); lossy_scale_.at != now)
        lossy_scale_ = {parent_->lossyScale() * local_scale_, now};
    return lossy_scale_.value;
}

Matrix4x4 Transform::localToWorldMatrix() const {
    Matrix4x4 local = Compose(local_position_, local_rotation_, local_scale_);
    return parent_ ? parent_->localToWorldMatrix() * local : local;
}

Matrix4x4 Transform::worldToLocalMatrix() const {
    return glm::inverse(localToWorldMatrix());
}

// Scale, then turn, then shift, and on to the parent. With scale 2, no turn and position (1, 0,
// 0), the point (3, 0, 0) becomes (7, 0, 0).
Vector3 Transform::TransformPoint(const Vector3& local) const {
    // Through an identity level the arithmetic below gives the point back with its zeros made +0
    // (what adding +0 does) as long as it is finite, bit for bit: most chains are mostly such levels.
    const Vector3 p = identity_ && std::isfinite(local.x) && std::isfinite(local.y) && std::isfinite(local.z)
                          ? local + Vector3(0.0f)
                          : local_position_ + local_rotation_ * (local_scale_ * local);
    return parent_ ? parent_->TransformPoint(p) : p;
}

// The position is tested by its bits because -0 compares equal to 0, yet adding -0 can leave a -0
// that the shortcut in TransformPoint would turn into +0.
void Transform::NoteIdentity() {
    const Vector3& p = local_position_;
    const Quaternion& q = local_rotation_;
    identity_ =
        (std::bit_cast<uint32_t>(p.x) | std::bit_cast<uint32_t>(p.y) | std::bit_cast<uint32_t>(p.z)) == 0 &&
        q.w == 1.0f && q.x == 0.0f && q.y == 0.0f && q.z == 0.0f && local_scale_ == Vector3(1.0f);
}

// Undoes the outermost ancestor first, then this level's shift, turn and scale. An axis with scale
// 0 has no inverse and gives 0 instead of an infinity.
Vector3 Transform::InverseTransformPoint(const Vector3& world) const {
    Vector3 in_parent = parent_ ? parent_->InverseTransformPoint(world) : world;
    Vector3 v = glm::inverse(local_rotation_) * (in_parent - local_position_);
    auto safe_div = [](float a, float b) { return b != 0.0f ? a / b : 0.0f; };
    return {safe_div(v.x, local_scale_.x), safe_div(v.y, local_scale_.y), safe_div(v.z, local_scale_.z)};
}

// Subtracting the image of the origin removes the shift, so turns and scales of the whole chain
// remain.
Vector3 Transform::TransformVector(const Vector3& local) const {
    return TransformPoint(local) - TransformPoint(vec3::zero);
}

void Transform::Translate(const Vector3& delta, Space space) {
    SetPosition(position() + (space == Space::Self ? rotation() * delta : delta));
}

void Transform::Rotate(const Vector3& euler_degrees, Space space) {
    Quaternion q = Math::Euler(euler_degrees);
    // Self multiplies on the right of the local rotation, turning about the object's own axes;
    // World multiplies on the left of the world rotation, turning about the world's.
    if (space == Space::Self)
        Assign(local_rotation_, glm::normalize(local_rotation_ * q));
    else
        SetRotation(q * rotation());
}

// Point and axis are in world space. The object both orbits and turns: 180 degrees about z through
// the origin takes (1, 0, 0) to (-1, 0, 0) and turns the object by the same half circle.
void Transform::RotateAround(const Vector3& point, const Vector3& axis, float degrees) {
    Quaternion q = Math::AngleAxis(degrees, axis);
    SetPosition(point + q * (position() - point));
    SetRotation(q * rotation());
}

void Transform::LookAt(const Vector3& world_point, const Vector3& world_up) {
    Vector3 dir = world_point - position();
    // The squared length is tested, so a target closer than about 1e-6 gives no usable direction
    // and the rotation stays as it is.
    if (glm::dot(dir, dir) < 1e-12f) return;
    SetRotation(Math::LookRotation(dir, world_up));
}

Transform* Transform::root() {
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return t;
}

// A transform counts as a child of itself, which is how SetParent also refuses to make an object
// its own parent. A null ancestor gives false.
bool Transform::IsChildOf(const Transform* ancestor) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == ancestor) return true;
    return false;
}

void Transform::MarkMoved() {
    const uint64_t epoch = gameObject()->world().moveEpoch();
    if (moved_epoch_ == epoch) return;
    moved_epoch_ = epoch;
    for (Transform* child : children_) child->MarkMoved();
}

void Transform::SetParent(Transform* parent, bool world_position_stays) {
    if (parent == parent_) return;
    // A loop in the parent links would make every walk up the chain endless.
    if (parent && parent->IsChildOf(this)) {
        Log::Error("Cannot make " + parent->gameObject()->Path() + " the parent of its own ancestor " +
                   gameObject()->Path());
        return;
    }
    // Read before the link changes, since afterwards the same calls would answer for the new
    // parent.
    Vector3 world_pos = position();
    Quaternion world_rot = rotation();
    Vector3 world_scale = lossyScale();
    // With world_position_stays false no local value changes, so this is the only thing that
    // outdates the world values kept under the old parent.
    CountChange();
    ++gameObject()->world().parenting_count_;
    if (parent_) std::erase(parent_->children_, this);
    parent_ = parent;
    if (parent_) parent_->children_.push_back(this);
    MarkMoved();
    if (world_position_stays) {
        SetPosition(world_pos);
        SetRotation(world_rot);
        // World scale 6 under a parent of scale 2 becomes local 3. On an axis where the parent's
        // scale is 0 the world value is stored as it is. The field is written without Assign,
        // hence the NoteIdentity and CountChange that follow.
        Vector3 ps = parent_ ? parent_->lossyScale() : vec3::one;
        auto safe_div = [](float a, float b) { return b != 0.0f ? a / b : a; };
        local_scale_ = {safe_div(world_scale.x, ps.x), safe_div(world_scale.y, ps.y),
                        safe_div(world_scale.z, ps.z)};
        NoteIdentity();
        CountChange();
    }
    gameObject()->PropagateActive();
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount()) {
        Log::Warning("Transform child out of bounds: " + std::to_string(index) + " of " +
                     std::to_string(childCount()) + " under " + gameObject()->Path());
        return nullptr;
    }
    return children_[index];
}

// Splits off the first name: "a/b/c" looks for a child "a" and asks it for "b/c". When several
// children share the name, the next one is tried if the rest is not found under the first.
// Inactive children match too.
Transform* Transform::Find(std::string_view path) const {
    size_t slash = path.find('/');
    std::string_view head = path.substr(0, slash);
    for (Transform* child : children_) {
        if (child->gameObject()->name != head) continue;
        if (slash == std::string_view::npos) return child;
        if (Transform* deeper = child->Find(path.substr(slash + 1))) return deeper;
    }
    return nullptr;
}

int Transform::GetSiblingIndex() const {
    if (!parent_) {
        // Roots are numbered by their order in the world's object list, which shifts when
        // World::Release fills a gap with the last object.
        auto roots = gameObject()->world().RootObjects();
        auto it = std::find(roots.begin(), roots.end(), gameObject());
        return static_cast<int>(it - roots.begin());
    }
    auto it = std::find(parent_->children_.begin(), parent_->children_.end(), this);
    return static_cast<int>(it - parent_->children_.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (!parent_) return;
    auto& list = parent_->children_;
    std::erase(list, this);
    // Clamped after the removal: among four children, index 9 becomes 3, the last place. Poses do
    // not depend on sibling order, so no change is counted.
    index = std::clamp(index, 0, static_cast<int>(list.size()));
    list.insert(list.begin() + index, this);
}

void Transform::SetAsLastSibling() {
    if (parent_) SetSiblingIndex(parent_->childCount());
}

uint64_t Transform::changeCount() {
    return World::Current().change_count_;
}

uint64_t Transform::parentingCount() {
    return World::Current().parenting_count_;
}

void Transform::CountChange() {
    ++gameObject()->world().change_count_;
}

// Asks the object's own world, while the static changeCount() asks the current one; kept values
// therefore stay right while another world is current.
uint64_t Transform::WorldChangeCount() const {
    return gameObject()->world().change_count_;
}

}  // namespace platform

#include "platform/physics/PhysicsWorld.h"

#include <btBulletCollisionCommon.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/physics/Collider.h"
#include "platform/physics/ColliderBody.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/TriangleMeshShape.h"

namespace platform {

namespace {

using ColliderPair = std::pair<Collider*, Collider*>;

ColliderPair Key(Collider* a, Collider* b) {
    return a < b ? ColliderPair{a, b} : ColliderPair{b, a};
}

Collider* ColliderOf(const btBroadphaseProxy* proxy) {
    const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    return static_cast<Collider*>(object->getUserPointer());
}

bool InLayerMask(int layer, int mask) {
    return layer >= 0 && layer < 32 && ((static_cast<unsigned>(mask) >> layer) & 1u);
}

bool IsFinite(const btVector3& v) {
    return std::isfinite(v.x()) && std::isfinite(v.y()) && std::isfinite(v.z());
}

// Where a ray (unit direction) enters a box centred on `pose`, by slabs in the box's frame. Exact
// where Bullet's convex cast is iterative, and right for flat boxes. A ray starting inside the box
// does not hit it.
bool RayBox(const btTransform& pose, const btVector3& half, const btVector3& from, const btVector3& dir,
            double limit, double& distance, btVector3& normal) {
    const btMatrix3x3& basis = pose.getBasis();
    const btVector3 o = (from - pose.getOrigin()) * basis;  // v * M is M^T v: into the box's frame
    const btVector3 d = dir * basis;
    double t_near = -INFINITY, t_far = INFINITY, sign = 0.0;
    int axis = -1;
    for (int i = 0; i < 3; ++i) {
        const double oi = o[i], di = d[i], h = half[i];
        if (std::fabs(di) < 1e-12) {
            if (oi < -h || oi > h) return false;
            continue;
        }
        double t1 = (-h - oi) / di, t2 = (h - oi) / di;
        // Moving up the axis, the ray comes in through the low face (decided by direction, not by
        // which slab distance is smaller, so a flat box still faces the ray).
        const double face = di > 0.0 ? -1.0 : 1.0;
        if (t1 > t2) std::swap(t1, t2);
        if (t1 > t_near) {
            t_near = t1;
            axis = i;
            sign = face;
        }
        t_far = std::min(t_far, t2);
        if (t_near > t_far) return false;
    }
    if (axis < 0 || t_near < 0.0 || t_near > limit) return false;
    btVector3 local(0, 0, 0);
    local[axis] = static_cast<btScalar>(sign);
    normal = basis * local;
    distance = t_near;
    return true;
}

}  // namespace

// --- rays ----------------------------------------------------------------------------------------

// One ray through the broadphase tree. Boxes are tested here exactly; triangle meshes go through
// Bullet's own tree walk (rayTestSingle) and come back through MeshResult.
struct PhysicsWorld::RayQuery : btBroadphaseRayCallback {
    btVector3 from, to, dir;
    double length = 0.0;
    int layer_mask = 0;
    bool hit_triggers = true;
    bool all = false;

    RaycastHit best;
    std::vector<RaycastHit> hits;
    std::unordered_map<Collider*, size_t> hit_of;

    double Limit() const { return !all && best.collider ? best.distance : length; }

    void Offer(Collider& collider, double distance, const btVector3& normal) {
        if (distance < 0.0 || distance > length) return;
        RaycastHit hit;
        hit.point = FromBullet(from + dir * static_cast<btScalar>(distance));
        hit.distance = static_cast<float>(distance);
        hit.collider = &collider;
        hit.normal = FromBullet(normal);
        if (!all) {
            if (!best.collider || hit.distance < best.distance) best = hit;
            return;
        }
        auto [it, fresh] = hit_of.try_emplace(&collider, hits.size());
        if (fresh)
            hits.push_back(hit);
        else if (hit.distance < hits[it->second].distance)
            hits[it->second] = hit;
    }

    struct MeshResult : btCollisionWorld::RayResultCallback {
        MeshResult(RayQuery& q, Collider& c, const ColliderBody& b) : query(q), collider(c), body(b) {}
        RayQuery& query;
        Collider& collider;
        const ColliderBody& body;

        btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normal_in_world) override {
            double distance = result.m_hitFraction * query.length;
            btVector3 normal = normal_in_world
                                   ? result.m_hitNormalLocal
                                   : body.object.getWorldTransform().getBasis() * result.m_hitNormalLocal;
            // Bullet's fraction is relative to the whole ray and its normal ignores non-uniform scale;
            // redo both from the world triangle.
            const int triangle = result.m_localShapeInfo ? result.m_localShapeInfo->m_triangleIndex : -1;
            if (body.triangles && triangle >= 0 && triangle < body.triangles->triangleCount()) {
                btVector3 a, b, c;
                body.triangles->Corners(triangle, a, b, c);
                const btTransform& pose = body.object.getWorldTransform();
                const btVector3 scale = ToBullet(body.world_scale);
                a = pose(a * scale);
                b = pose(b * scale);
                c = pose(c * scale);
                const btVector3 n = (b - a).cross(c - a);
                const double denom = double(n.x()) * query.dir.x() + double(n.y()) * query.dir.y() +
                                     double(n.z()) * query.dir.z();
                const double n_length = n.length();
                if (n_length > 0.0 && std::fabs(denom) > 1e-9 * n_length) {
                    const btVector3 to_a = a - query.from;
                    const double exact =
                        (double(n.x()) * to_a.x() + double(n.y()) * to_a.y() + double(n.z()) * to_a.z()) /
                        denom;
                    if (exact >= 0.0 && std::fabs(exact - distance) < 1e-3 + 1e-4 * query.length)
                        distance = exact;
                    normal = n / static_cast<btScalar>(n_length);
                }
            }
            if (normal.dot(query.dir) > 0) normal = -normal;
            normal.safeNormalize();
            query.Offer(collider, distance, normal);
            if (query.all) return m_closestHitFraction;
            m_closestHitFraction = static_cast<btScalar>(query.Limit() / query.length);
            return m_closestHitFraction;
        }
    };

    bool process(const btBroadphaseProxy* proxy) override {
        Collider* collider = ColliderOf(proxy);
        if (!collider || !InLayerMask(collider->gameObject()->layer, layer_mask)) return true;
        if (collider->isTrigger && !hit_triggers) return true;
        const ColliderBody& body = BodyOf(*collider);
        if (!body.shape) return true;
        const double limit = Limit();
        if (body.kind == ColliderBody::Kind::Box) {
            double distance;
            btVector3 normal;
            if (RayBox(body.object.getWorldTransform(), body.half_extents, from, dir, limit, distance,
                       normal))
                Offer(*collider, distance, normal);
            return true;
        }
        MeshResult result(*this, *collider, body);
        result.m_closestHitFraction = static_cast<btScalar>(std::min(1.0, limit / length));
        btTransform ray_from(btMatrix3x3::getIdentity(), from), ray_to(btMatrix3x3::getIdentity(), to);
        auto* object = static_cast<btCollisionObject*>(proxy->m_clientObject);
        btCollisionWorld::rayTestSingle(ray_from, ray_to, object, body.shape.get(),
                                        object->getWorldTransform(), result);
        return true;
    }
};

bool PhysicsWorld::Raycast(const Vector3& origin, const Vector3& direction, float max_distance,
                           RaycastHit& hit, int layer_mask, bool hit_triggers) {
    hit = RaycastHit{};
    RayQuery query;
    query.layer_mask = layer_mask;
    query.hit_triggers = hit_triggers;
    query.from = ToBullet(origin);
    query.dir = ToBullet(direction);
    query.length = max_distance;
    RunRay(query);
    if (!query.best.collider) return false;
    hit = query.best;
    return true;
}

std::vector<RaycastHit> PhysicsWorld::RaycastAll(const Vector3& origin, const Vector3& direction,
                                                 float max_distance, int layer_mask, bool hit_triggers) {
    RayQuery query;
    query.all = true;
    query.layer_mask = layer_mask;
    query.hit_triggers = hit_triggers;
    query.from = ToBullet(origin);
    query.dir = ToBullet(direction);
    query.length = max_distance;
    RunRay(query);
    std::stable_sort(query.hits.begin(), query.hits.end(),
                     [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
    return std::move(query.hits);
}

void PhysicsWorld::RunRay(RayQuery& query) {
    if (entries_.empty() || !(query.length > 0.0) || !IsFinite(query.from) || !IsFinite(query.dir)) return;
    const btScalar dir_length = query.dir.length();
    if (!(dir_length > 1e-12f) || !std::isfinite(dir_length)) return;
    query.dir /= dir_length;

    // Bullet works with a segment and reports fractions of it, so an endless ray is cut where it
    // leaves the bounds of everything in the world: a short segment keeps the fractions precise.
    btVector3 lo, hi;
    broadphase_->getBroadphaseAabb(lo, hi);
    double exit = INFINITY;
    for (int i = 0; i < 3; ++i) {
        const double o = query.from[i], d = query.dir[i];
        if (std::fabs(d) < 1e-12) {
            if (o < lo[i] || o > hi[i]) return;
            continue;
        }
        exit = std::min(exit, std::max((lo[i] - o) / d, (hi[i] - o) / d));
    }
    if (!(exit >= 0.0)) return;
    query.length = std::min(query.length, exit + 1.0);
    query.to = query.from + query.dir * static_cast<btScalar>(query.length);

    for (int i = 0; i < 3; ++i) {
        query.m_rayDirectionInverse[i] =
            query.dir[i] == btScalar(0) ? btScalar(BT_LARGE_FLOAT) : 1 / query.dir[i];
        query.m_signs[i] = query.m_rayDirectionInverse[i] < 0;
    }
    query.m_lambda_max = query.dir.dot(query.to - query.from);
    broadphase_->rayTest(query.from, query.to, query);
}

// --- the world and its colliders -----------------------------------------------------------------

namespace {

// Contact tests make and free one algorithm and one manifold per pair they test, so a few pooled
// ones are plenty (more come from the heap); Bullet's default pools of 4 096 each fill ~4 MiB of
// memory up front that would never be used.
btDefaultCollisionConstructionInfo SmallPools() {
    btDefaultCollisionConstructionInfo info;
    info.m_defaultMaxPersistentManifoldPoolSize = 64;
    info.m_defaultMaxCollisionAlgorithmPoolSize = 64;
    return info;
}

}  // namespace

PhysicsWorld::PhysicsWorld(World& world)
    : configuration_(std::make_unique<btDefaultCollisionConfiguration>(SmallPools())),
      dispatcher_(std::make_unique<btCollisionDispatcher>(configuration_.get())),
      // Nothing reads broadphase pairs (queries walk the tree), and thousands of static pieces that
      // touch their neighbours would otherwise fill a pair cache nobody uses.
      pair_cache_(std::make_unique<btNullPairCache>()),
      world_(world) {
    auto broadphase = std::make_unique<btDbvtBroadphase>(pair_cache_.get());
    broadphase->m_deferedcollide = true;
    // A moving box's leaf is stretched ahead of it by eight times its own size along each axis
    // (Bullet scales the stretch by the box, not by its speed), so even the train's thin boxes
    // re-enter the tree only every few steps instead of every step. Queries test shapes exactly, so
    // the fatter leaves change what a query visits, not what it finds; with ~100 colliders in the
    // world at a time the extra visits cost far less than the re-inserts.
    broadphase->m_prediction = 16;
    broadphase_ = std::move(broadphase);
    collision_world_ =
        std::make_unique<btCollisionWorld>(dispatcher_.get(), broadphase_.get(), configuration_.get());
    world.AddFixedStepHook([this] { Step(); });
}

PhysicsWorld::~PhysicsWorld() {
    // The world destroys its objects before its services, so this is only a safety net.
    for (const Entry& entry : entries_) {
        if (entry.body->in_world) collision_world_->removeCollisionObject(&entry.body->object);
        entry.body->in_world = false;
        entry.collider->physics_ = nullptr;
    }
}

ColliderBody& PhysicsWorld::BodyOf(const Collider& collider) {
    return *collider.body_;
}

void PhysicsWorld::Add(Collider& collider) {
    if (collider.physics_) return;
    collider.physics_ = this;
    collider.registry_index_ = entries_.size();
    // Joins Bullet at the next sync, when the builder has filled in the fields.
    Entry entry;
    entry.collider = &collider;
    entry.body = &BodyOf(collider);
    entry.own = collider.transform();
    entries_.push_back(std::move(entry));
}

void PhysicsWorld::Remove(Collider& collider, bool report_exits) {
    if (collider.physics_ != this) return;
    ColliderBody& body = BodyOf(collider);
    if (body.in_world) collision_world_->removeCollisionObject(&body.object);
    body.in_world = false;
    const size_t index = collider.registry_index_;
    if (index + 1 != entries_.size()) {
        entries_[index] = std::move(entries_.back());
        entries_[index].collider->registry_index_ = index;
    }
    entries_.pop_back();
    collider.physics_ = nullptr;

    std::vector<TriggerPair> ended;
    std::erase_if(pairs_, [&](const TriggerPair& p) {
        if (p.trigger != &collider && p.other != &collider) return false;
        ended.push_back(p);
        return true;
    });
    if (!report_exits) return;
    for (const TriggerPair& pair : ended)
        if (pair.entered) NotifyPair(pair, false);
}

void PhysicsWorld::SyncTransforms() {
    const uint64_t epoch = world_.moveEpoch();
    // The check is bound by memory latency, not arithmetic: fetch what it reads ahead. A collider's
    // own fields straddle its first two lines; a body's inputs lead it.
    constexpr size_t kAhead = 8;
    const size_t count = entries_.size();
    for (size_t i = 0; i < count; ++i) {
        if (i + kAhead < count) {
            const Entry& later = entries_[i + kAhead];
            const char* collider = reinterpret_cast<const char*>(later.collider);
            __builtin_prefetch(collider);
            __builtin_prefetch(collider + 64);
            __builtin_prefetch(later.body);
            __builtin_prefetch(later.own);
        }
        Entry& entry = entries_[i];
        Sync(entry, !entry.synced || entry.own->movedEpoch() == epoch);
        entry.synced = true;
    }
    world_.StartMoveEpoch();
}

void PhysicsWorld::Sync(Entry& entry, bool moved) {
    Collider& collider = *entry.collider;
    ColliderBody& body = *entry.body;
    const Transform* own = entry.own;

    const bool reshape = !body.built || collider.ShapeChanged(body);
    if (!moved && !reshape) return;
    const Vector3 scale = own->lossyScale();
    if (reshape || scale != body.world_scale) {
        if (body.in_world) collision_world_->removeCollisionObject(&body.object);
        body.in_world = false;
        body.world_scale = scale;
        body.built = true;
        if (!collider.BuildShape(body, *this)) body.shape.reset();
        body.object.setCollisionShape(body.shape.get());
    }
    if (!body.shape) return;

    const btTransform pose(ToBullet(own->rotation()), ToBullet(own->TransformPoint(collider.ShapeOrigin())));
    if (!IsFinite(pose.getOrigin()) || !IsFinite(pose.getBasis()[0]) || !IsFinite(pose.getBasis()[1]) ||
        !IsFinite(pose.getBasis()[2])) {
        // A broken transform would poison the tree; the collider sits out until it is sane again.
        if (body.in_world) collision_world_->removeCollisionObject(&body.object);
        body.in_world = false;
        return;
    }
    body.object.setWorldTransform(pose);
    if (body.in_world) {
        collision_world_->updateSingleAabb(&body.object);
    } else {
        collision_world_->addCollisionObject(&body.object);
        body.in_world = true;
    }
}

std::shared_ptr<TriangleMeshShape> PhysicsWorld::SharedTriangleMesh(const std::shared_ptr<const Mesh>& mesh,
                                                                    const Collider& user) {
    if (!mesh) return nullptr;
    auto it = mesh_shapes_.find(mesh.get());
    if (it != mesh_shapes_.end())
        if (auto shape = it->second.lock(); shape && shape->IsFrom(*mesh)) return shape;

    std::string problem;
    std::shared_ptr<TriangleMeshShape> shape = TriangleMeshShape::Build(mesh, &problem);
    if (!problem.empty())
        Log::Warning(user.TypeName() + " on " + user.gameObject()->Path() + ": mesh \"" + mesh->name + "\" " +
                     problem + (shape ? "" : "; the collider is left out of physics"));
    if (!shape) return nullptr;
    mesh_shapes_[mesh.get()] = shape;
    if (mesh_shapes_.size() > 2 * mesh_shapes_swept_at_ + 64) {
        std::erase_if(mesh_shapes_, [](const auto& entry) { return entry.second.expired(); });
        mesh_shapes_swept_at_ = mesh_shapes_.size();
    }
    return shape;
}

// --- triggers ------------------------------------------------------------------------------------

// The colliders overlapping one trigger that make a trigger pair with it (see the class comment).
struct PhysicsWorld::OverlapQuery : btCollisionWorld::ContactResultCallback {
    OverlapQuery(Collider& t, std::vector<ColliderPair>& out)
        : trigger(t), trigger_body(t.attachedRigidbody()), found(out) {}
    Collider& trigger;
    Rigidbody* trigger_body;
    std::vector<ColliderPair>& found;

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const Collider* other = ColliderOf(proxy);
        if (!other || other == &trigger) return false;
        // Two triggers meet once, in the query of the one at the lower address.
        if (other->isTrigger && other < &trigger) return false;
        const Rigidbody* other_body = other->attachedRigidbody();
        if (!trigger_body && !other_body) return false;
        return trigger_body != other_body;
    }

    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* a, int, int,
                             const btCollisionObjectWrapper* b, int, int) override {
        if (point.getDistance() > 0) return 0;
        const btCollisionObject* self = &BodyOf(trigger).object;
        const btCollisionObject* hit =
            a->getCollisionObject() == self ? b->getCollisionObject() : a->getCollisionObject();
        Found(static_cast<Collider*>(hit->getUserPointer()));
        return 0;
    }

    void Found(Collider* other) {
        if (other && (found.empty() || found.back() != ColliderPair{&trigger, other}))
            found.push_back({&trigger, other});
    }
};

namespace {

// What Bullet's narrow phase would say of two boxes, where the boxes' projections settle it. Bullet
// rounds a box's edges by its collision margin: its core, the box shrunk by the margin, grows back
// by it in every direction. Projected on any axis, that core's interval is the box's shrunk by the
// margin times the sum of the axis's cosines with the box's sides. On the 15 axes that can separate
// two boxes (faces' normals, crosses of edges): a gap on one, and the boxes are apart however they
// are rounded; cores overlapping on all, and they overlap however deep Bullet measures it. `slack`
// covers Bullet's float error in between; anything closer is left to Bullet.
enum class BoxVerdict { Apart, Overlapping, Unsure };

BoxVerdict JudgeBoxes(const ColliderBody& a, const ColliderBody& b, btScalar slack) {
    const btMatrix3x3& ra = a.object.getWorldTransform().getBasis();
    const btMatrix3x3& rb = b.object.getWorldTransform().getBasis();
    const btVector3 between =
        b.object.getWorldTransform().getOrigin() - a.object.getWorldTransform().getOrigin();
    const btScalar margin_a = a.shape->getMargin(), margin_b = b.shape->getMargin();
    bool cores_overlap = true;
    auto apart_along = [&](const btVector3& axis) {
        const btScalar length = axis.length();
        if (length < 1e-4f) return false;  // parallel edges: the faces' normals decide
        const btVector3 unit = axis / length;
        btScalar reach = 0, shrink = 0;
        for (int i = 0; i < 3; ++i) {
            const btScalar cos_a = std::fabs(ra.getColumn(i).dot(unit)),
                           cos_b = std::fabs(rb.getColumn(i).dot(unit));
            reach += cos_a * a.half_extents[i] + cos_b * b.half_extents[i];
            shrink += cos_a * margin_a + cos_b * margin_b;
        }
        const btScalar overlap = reach - std::fabs(between.dot(unit));
        if (overlap - shrink < slack) cores_overlap = false;
        return overlap < -slack;
    };
    for (int i = 0; i < 3; ++i) {
        if (apart_along(ra.getColumn(i)) || apart_along(rb.getColumn(i))) return BoxVerdict::Apart;
        for (int j = 0; j < 3; ++j)
            if (apart_along(ra.getColumn(i).cross(rb.getColumn(j)))) return BoxVerdict::Apart;
    }
    return cores_overlap ? BoxVerdict::Overlapping : BoxVerdict::Unsure;
}

}  // namespace

// The broad phase's candidates for one trigger, each handed to Bullet's pair test (GJK and EPA, most
// of a trigger test's cost) but for two boxes whose projections settle it.
struct PhysicsWorld::TriggerScan : btBroadphaseAabbCallback {
    TriggerScan(btCollisionWorld& w, OverlapQuery& q) : world(w), query(q), body(BodyOf(q.trigger)) {}
    btCollisionWorld& world;
    OverlapQuery& query;
    ColliderBody& body;

    // Far beyond the float error of positions a few kilometres out.
    static constexpr btScalar kSlack = 0.02f;

    bool process(const btBroadphaseProxy* proxy) override {
        auto* object = static_cast<btCollisionObject*>(proxy->m_clientObject);
        if (object == &body.object || !query.needsCollision(object->getBroadphaseHandle())) return true;
        Collider* other = ColliderOf(proxy);
        const ColliderBody& other_body = BodyOf(*other);
        const BoxVerdict verdict =
            body.kind == ColliderBody::Kind::Box && other_body.kind == ColliderBody::Kind::Box
                ? JudgeBoxes(body, other_body, kSlack)
                : BoxVerdict::Unsure;
        if (verdict == BoxVerdict::Overlapping) query.Found(other);
        if (verdict == BoxVerdict::Unsure) world.contactPairTest(&body.object, object, query);
        return true;
    }
};

void PhysicsWorld::Step() {
    SyncTransforms();
    UpdateTriggers();
}

void PhysicsWorld::UpdateTriggers() {
    std::vector<ColliderPair> now;
    for (const Entry& entry : entries_) {
        if (!entry.collider->isTrigger || !entry.body->in_world) continue;
        OverlapQuery query(*entry.collider, now);
        TriggerScan scan(*collision_world_, query);
        btVector3 lo, hi;
        entry.body->object.getCollisionShape()->getAabb(entry.body->object.getWorldTransform(), lo, hi);
        broadphase_->aabbTest(lo, hi, scan);
    }
    if (now.empty() && pairs_.empty()) return;

    auto by_key = [](const ColliderPair& a, const ColliderPair& b) {
        return Key(a.first, a.second) < Key(b.first, b.second);
    };
    auto same_key = [](const ColliderPair& a, const ColliderPair& b) {
        return Key(a.first, a.second) == Key(b.first, b.second);
    };
    std::sort(now.begin(), now.end(), by_key);
    now.erase(std::unique(now.begin(), now.end(), same_key), now.end());
    auto overlapping = [&](const TriggerPair& p) {
        return std::binary_search(now.begin(), now.end(), ColliderPair{p.trigger, p.other}, by_key);
    };
    auto find_pair = [&](const ColliderPair& key) {
        return std::find_if(pairs_.begin(), pairs_.end(),
                            [&](const TriggerPair& p) { return Key(p.trigger, p.other) == key; });
    };

    // Settle the new state before any hook runs: a hook that disables a collider then ends exactly
    // the overlaps that are in force, through Remove.
    std::vector<ColliderPair> ended, started;
    for (const TriggerPair& p : pairs_)
        if (!overlapping(p)) ended.push_back(Key(p.trigger, p.other));
    for (const ColliderPair& n : now) {
        const ColliderPair key = Key(n.first, n.second);
        if (find_pair(key) != pairs_.end()) continue;
        pairs_.push_back({n.first, n.second, n.first->life(), n.second->life(), false});
        started.push_back(key);
    }

    // Exits before enters, so leaving one volume for the next reads in order.
    for (const ColliderPair& key : ended) {
        auto it = find_pair(key);
        if (it == pairs_.end()) continue;  // a hook already ended it
        TriggerPair pair = *it;
        pairs_.erase(it);
        if (pair.entered) NotifyPair(pair, false);
    }
    for (const ColliderPair& key : started) {
        auto it = find_pair(key);
        if (it == pairs_.end() || it->entered) continue;
        it->entered = true;
        TriggerPair pair = *it;  // hooks may reshape pairs_
        NotifyPair(pair, true);
    }
}

void PhysicsWorld::NotifyPair(const TriggerPair& pair, bool enter) {
    const char* hook = enter ? "OnTriggerEnter" : "OnTriggerExit";
    auto tell = [&](Collider& side, const std::shared_ptr<Life>& side_life, Collider& other,
                    const std::shared_ptr<Life>& other_life) {
        if (!side_life->alive || !other_life->alive) return;
        std::vector<GameObject*> objects{side.gameObject()};
        if (Rigidbody* body = side.attachedRigidbody(); body && body->gameObject() != side.gameObject())
            objects.push_back(body->gameObject());
        // Snapshot: hooks may add or destroy components while we go.
        std::vector<std::pair<Component*, std::shared_ptr<Life>>> listeners;
        for (GameObject* object : objects)
            for (const auto& c : object->components())
                if (c->IsAlive()) listeners.emplace_back(c.get(), c->life());
        for (auto& [listener, life] : listeners) {
            if (!other_life->alive) return;
            if (!life->alive) continue;
            World::SafeCall(*listener, hook, [&, listener = listener] {
                if (enter)
                    listener->OnTriggerEnter(other);
                else
                    listener->OnTriggerExit(other);
            });
        }
    };
    tell(*pair.trigger, pair.trigger_life, *pair.other, pair.other_life);
    tell(*pair.other, pair.other_life, *pair.trigger, pair.trigger_life);
}

}  // namespace platform

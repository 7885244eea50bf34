#include "content/scenes/TunnelZones.h"

#include <algorithm>
#include <array>
#include <memory>
#include <vector>

#include "network/SubwayNode.h"
#include "platform/core/GameObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Material.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"

using platform::Vector2;
using platform::Vector3;

namespace {

constexpr int kEvery = 2;
// A piece whose track wanders less than this across is straight in plan: a box follows it.
constexpr float kStraightTolerance = 0.5f;
// The zone keeps clear of the pieces on either side, so it ends where this piece's roof does.
constexpr float kEndMargin = 12.0f;
// Wide and high enough for the train's sensing box on either track.
constexpr float kSideClearance = 3.0f;
constexpr float kZoneHeight = 6.0f;
// The covered way: a concrete box over both tracks, seen from inside and from outside.
constexpr float kInnerHalfWidth = 5.0f;
constexpr float kInnerHeight = 5.6f;
constexpr float kWall = 0.6f;
constexpr float kFoot = -0.5f;
// Way-points lie 2.5 units apart; the roof follows the gradient in steps of this many, every 10 units.
constexpr size_t kCoverStep = 4;
constexpr platform::Color kConcrete{0.5f, 0.5f, 0.48f};

struct Extent {
    Vector3 min{0.0f};
    Vector3 max{0.0f};
};

Extent Bounds(const SubwayNode& node) {
    Extent e{node.WayPointDirect().front(), node.WayPointDirect().front()};
    for (const auto* list : {&node.WayPointDirect(), &node.WayPointRevers()})
        for (const Vector3& p : *list) {
            e.min = glm::min(e.min, p);
            e.max = glm::max(e.max, p);
        }
    return e;
}

bool StraightInPlan(const SubwayNode& node) {
    const auto& track = node.WayPointDirect();
    const auto [low, high] = std::minmax_element(
        track.begin(), track.end(), [](const Vector3& a, const Vector3& b) { return a.x < b.x; });
    return high->x - low->x < kStraightTolerance;
}

// The roof's centre line over the zone, rising and falling with the direct track.
std::vector<Vector3> CoverPath(const SubwayNode& node, const Extent& zone) {
    const float centre = 0.5f * (zone.min.x + zone.max.x);
    std::vector<Vector3> path;
    const auto& track = node.WayPointDirect();
    for (size_t i = 0; i < track.size(); i += kCoverStep)
        if (track[i].z >= zone.min.z && track[i].z <= zone.max.z)
            path.push_back({centre, track[i].y, track[i].z});
    return path;
}

std::shared_ptr<platform::Mesh> CoverMesh(const std::vector<Vector3>& path) {
    // Each edge faces to its right: the inner outline runs clockwise (facing the tracks), the outer
    // one the other way round (facing out).
    const std::array<Vector2, 4> inner{{{-kInnerHalfWidth, kFoot},
                                        {-kInnerHalfWidth, kInnerHeight},
                                        {kInnerHalfWidth, kInnerHeight},
                                        {kInnerHalfWidth, kFoot}}};
    const float out = kInnerHalfWidth + kWall, top = kInnerHeight + kWall;
    const std::array<Vector2, 4> outer{{{out, kFoot}, {out, top}, {-out, top}, {-out, kFoot}}};
    platform::MeshBuilder builder("Covered way");
    builder.Extrude(inner, false, path, platform::vec3::up, kConcrete);
    builder.Extrude(outer, false, path, platform::vec3::up, kConcrete);
    return builder.Build();
}

}  // namespace

void TunnelZones::Start() {
    int straight = 0;
    for (platform::Transform* child : subway->children()) {
        SubwayNode* node = child->gameObject()->GetComponent<SubwayNode>();
        if (!node || node->type != NodeType::Tunnel || !StraightInPlan(*node)) continue;
        if (straight++ % kEvery == kEvery - 1) MarkZone(*node);
    }
}

void TunnelZones::MarkZone(SubwayNode& node) {
    Extent zone = Bounds(node);
    zone.min.z += kEndMargin;
    zone.max.z -= kEndMargin;
    if (zone.max.z <= zone.min.z) return;

    platform::GameObject* trigger = platform::GameObject::Create(kTag, node.transform());
    trigger->tag = kTag;
    trigger->layer = platform::Layers::IgnoreRaycast;
    auto* box = trigger->AddComponent<platform::BoxCollider>();
    box->isTrigger = true;
    box->center = 0.5f * (zone.min + zone.max) + Vector3(0.0f, 0.5f * kZoneHeight, 0.0f);
    box->size = zone.max - zone.min + Vector3(2.0f * kSideClearance, kZoneHeight, 0.0f);

    if (!covers->activeInHierarchy()) return;
    static const auto concrete = std::make_shared<platform::Material>("Covered way");
    const std::vector<Vector3> path = CoverPath(node, zone);
    if (path.size() < 2) return;
    platform::GameObject* cover = platform::GameObject::Create("CoveredWay", covers->transform());
    cover->transform()->SetPositionAndRotation(node.transform()->position(), node.transform()->rotation());
    cover->AddComponent<platform::MeshFilter>()->mesh = CoverMesh(path);
    cover->AddComponent<platform::MeshRenderer>()->material = concrete;
}

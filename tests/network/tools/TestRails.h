#pragma once
// Small rail pieces for the way-point probe. A track is a bed whose top lies at y = 0 of its segment
// and two rails standing 0.2 on it with their inner faces 1.5 apart, so the probe's points belong at
// x = the track's centre, y = 0.
#include <cmath>
#include <memory>
#include <string>

#include "network/SubwayNode.h"
#include "network/tools/Locator.h"
#include "platform/core/GameObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/MeshCollider.h"

namespace test_rails {

inline constexpr float kHalfGauge = 0.75f;

// A segment root at an offset, turned placement, so points kept in the world frame cannot pass.
inline platform::GameObject* MakeSegment(const std::string& name = "Segment",
                                         const platform::Vector3& position = {20.0f, 3.0f, -7.0f}) {
    platform::GameObject* root = platform::GameObject::Create(name);
    root->transform()->SetPosition(position);
    root->transform()->SetEulerAngles({0.0f, 30.0f, 0.0f});
    root->AddComponent<SubwayNode>()->data = std::make_shared<RailData>();
    return root;
}

inline platform::BoxCollider* AddBox(platform::Transform* parent, const std::string& name,
                                     const platform::Vector3& center, const platform::Vector3& size) {
    auto* box = platform::GameObject::Create(name, parent)->AddComponent<platform::BoxCollider>();
    box->center = center;
    box->size = size;
    return box;
}

struct StraightTrack {
    platform::BoxCollider* bed;
    platform::BoxCollider* right;
    platform::BoxCollider* left;
};

// Along +Z from z = 0 to `length`, centred on x = `x` of `segment`.
inline StraightTrack AddStraightTrack(platform::Transform* segment, float length, float x = 0.0f,
                                      const std::string& prefix = "") {
    const float mid = length / 2.0f;
    const float rail = kHalfGauge + 0.1f;
    return {AddBox(segment, prefix + "Bed", {x, -0.5f, mid}, {4.0f, 1.0f, length}),
            AddBox(segment, prefix + "RightRail", {x + rail, 0.1f, mid}, {0.2f, 0.2f, length}),
            AddBox(segment, prefix + "LeftRail", {x - rail, 0.1f, mid}, {0.2f, 0.2f, length})};
}

// A circular track of `radius` around the segment's origin that never ends: a bed covering the disc
// and the two rails as walls of a 96-sided ring.
inline platform::BoxCollider* AddRingTrack(platform::Transform* segment, float radius) {
    platform::BoxCollider* bed =
        AddBox(segment, "Bed", {0.0f, -0.5f, 0.0f}, {3.0f * radius, 1.0f, 3.0f * radius});
    auto mesh = std::make_shared<platform::Mesh>();
    constexpr int kSides = 96;
    for (float r : {radius - kHalfGauge, radius + kHalfGauge}) {
        const auto first = static_cast<uint32_t>(mesh->vertices.size());
        for (int i = 0; i < kSides; ++i) {
            const float a = 2.0f * platform::Math::PI * i / kSides;
            mesh->vertices.push_back({r * std::cos(a), 0.0f, r * std::sin(a)});
            mesh->vertices.push_back({r * std::cos(a), 0.2f, r * std::sin(a)});
        }
        for (uint32_t i = 0; i < kSides; ++i) {
            const uint32_t a = first + 2 * i, b = first + 2 * ((i + 1) % kSides);
            mesh->indices.insert(mesh->indices.end(), {a, b, a + 1, b, b + 1, a + 1});
        }
    }
    platform::GameObject::Create("Rails", segment)->AddComponent<platform::MeshCollider>()->sharedMesh = mesh;
    return bed;
}

// A probe under `parent` at `position` (one unit above the bed puts it at the travelling height),
// turned by `yaw`.
inline Locator* MakeProbe(platform::Transform* parent, const platform::Vector3& position, float yaw = 0.0f) {
    platform::GameObject* probe = platform::GameObject::Create("Probe", parent);
    probe->transform()->SetLocalPosition(position);
    probe->transform()->SetLocalEulerAngles({0.0f, yaw, 0.0f});
    return probe->AddComponent<Locator>();
}

}  // namespace test_rails

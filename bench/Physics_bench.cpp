// 1 000 downward raycasts against 2 000 static box colliders (a stretch of track furniture).
#include <benchmark/benchmark.h>

#include <vector>

#include "platform/core/Loop.h"
#include "platform/core/World.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Physics.h"

using namespace platform;

namespace {

constexpr int kBoxes = 2000;
constexpr int kRays = 1000;

// 40 rows of 50 boxes, 4 m apart, each under a segment parent like the line's pieces; heights vary so
// rays stop at different depths. About a third of the rays fall between boxes and miss.
struct Scene {
    World world;
    std::vector<Vector3> origins;

    Scene() {
        uint32_t seed = 12345;
        auto next = [&] {
            seed = seed * 1664525u + 1013904223u;
            return (seed >> 8) / float(1 << 24);
        };
        for (int row = 0; row < 40; ++row) {
            GameObject* segment = GameObject::Create("Segment");
            segment->transform()->SetPosition({0.0f, 0.0f, row * 4.0f});
            for (int i = 0; i < kBoxes / 40; ++i) {
                GameObject* piece = GameObject::Create("Piece", segment->transform());
                piece->transform()->SetLocalPosition({i * 4.0f, next() * 3.0f, 0.0f});
                piece->AddComponent<BoxCollider>()->size = {3.0f, 1.0f + next() * 2.0f, 3.0f};
            }
        }
        for (int r = 0; r < kRays; ++r) origins.push_back({next() * 200.0f, 50.0f, next() * 160.0f});
        Loop::RunHeadless(world, 1);  // one physics step: every collider is in the collision world
    }

    int CastAll() {
        int hits = 0;
        RaycastHit hit;
        for (const Vector3& origin : origins) hits += Physics::Raycast(origin, vec3::down, 100.0f, hit);
        return hits;
    }
};

// As game code calls it: each ray first brings the 2 000 colliders up to date (autoSyncTransforms).
// Nothing moves between the rays, so only the colliders' own fields are checked.
void BM_Raycast1000_AutoSync(benchmark::State& state) {
    Scene scene;
    for (auto _ : state) benchmark::DoNotOptimize(scene.CastAll());
    state.SetItemsProcessed(state.iterations() * kRays);
}
BENCHMARK(BM_Raycast1000_AutoSync)->Unit(benchmark::kMicrosecond);

// A tool's batch: one SyncTransforms, then the rays alone.
void BM_Raycast1000_SyncOnce(benchmark::State& state) {
    Scene scene;
    Physics::autoSyncTransforms = false;
    for (auto _ : state) {
        Physics::SyncTransforms();
        benchmark::DoNotOptimize(scene.CastAll());
    }
    Physics::autoSyncTransforms = true;
    state.SetItemsProcessed(state.iterations() * kRays);
}
BENCHMARK(BM_Raycast1000_SyncOnce)->Unit(benchmark::kMicrosecond);

// What each auto-synced query pays first when no transform has changed since the last one: the
// colliders' own fields are compared, their transform chains are not walked.
void BM_SyncTransforms2000Static(benchmark::State& state) {
    Scene scene;
    for (auto _ : state) Physics::SyncTransforms();
    state.SetItemsProcessed(state.iterations() * kBoxes);
}
BENCHMARK(BM_SyncTransforms2000Static)->Unit(benchmark::kMicrosecond);

// The same after one transform somewhere has moved (the train, every frame): every chain is walked
// for moves, and the one collider that moved goes back to Bullet.
void BM_SyncTransforms2000OneMoved(benchmark::State& state) {
    Scene scene;
    Transform* piece = scene.world.RootObjects().front()->transform()->GetChild(0);
    float lift = 0.0f;
    for (auto _ : state) {
        lift = 0.25f - lift;
        piece->SetLocalPosition({0.0f, lift, 0.0f});
        Physics::SyncTransforms();
    }
    state.SetItemsProcessed(state.iterations() * kBoxes);
}
BENCHMARK(BM_SyncTransforms2000OneMoved)->Unit(benchmark::kMicrosecond);

// The per-step cost with nothing moving: sync checks plus (no) trigger work.
void BM_PhysicsStep2000Static(benchmark::State& state) {
    Scene scene;
    for (auto _ : state) Loop::RunHeadless(scene.world, 1);
}
BENCHMARK(BM_PhysicsStep2000Static)->Unit(benchmark::kMicrosecond);

}  // namespace

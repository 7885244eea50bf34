// Cost of building tunnel geometry at start-up.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/render/MeshBuilder.h"

using namespace platform;

namespace {

// A 400 m tunnel piece on a gentle curve (600 m radius) sampled every metre, its wall a circle seen
// from inside with `segments` facets.
void BM_TunnelTube400m(benchmark::State& state) {
    constexpr float kLength = 400.0f, kRadius = 600.0f;
    std::vector<Vector3> path;
    for (int i = 0; i <= static_cast<int>(kLength); ++i) {
        const float angle = static_cast<float>(i) / kRadius;
        path.push_back({kRadius * (1.0f - std::cos(angle)), 0.0f, kRadius * std::sin(angle)});
    }
    std::vector<Vector2> wall = MeshBuilder::Circle(2.8f, static_cast<int>(state.range(0)));
    std::reverse(wall.begin(), wall.end());
    size_t vertices = 0;
    for (auto _ : state) {
        MeshBuilder builder("tunnel");
        builder.Extrude(wall, true, path, vec3::up, Color::gray());
        auto mesh = builder.Build();
        vertices = mesh->vertices.size();
        benchmark::DoNotOptimize(mesh);
    }
    state.counters["vertices"] = static_cast<double>(vertices);
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(vertices));
}
BENCHMARK(BM_TunnelTube400m)->Arg(16)->Arg(32)->Unit(benchmark::kMicrosecond);

// A platform's furniture: hundreds of small pieces appended one by one must stay linear in their count.
void BM_PlatformBoxes(benchmark::State& state) {
    const auto count = static_cast<int>(state.range(0));
    for (auto _ : state) {
        MeshBuilder builder("platform");
        for (int i = 0; i < count; ++i)
            builder.Box({0.4f, 2.5f, 0.4f}, Color::gray(), {0.0f, 1.25f, static_cast<float>(i)});
        benchmark::DoNotOptimize(builder.Build());
    }
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_PlatformBoxes)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace

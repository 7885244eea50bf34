// Cost of headless frames and of resuming routines.
#include <benchmark/benchmark.h>

#include "platform/core/Loop.h"
#include "platform/core/World.h"

using namespace platform;

namespace {

// A component that does a little work every step and frame, like a typical game behaviour.
class Spinner : public Component {
public:
    float angle = 0.0f;
    // The fixed step only counts; the transform is written in Update, so both callbacks have work
    // to do.
    void FixedUpdate() override { angle += 0.5f; }
    void Update() override { transform()->SetLocalEulerAngles({0.0f, angle, 0.0f}); }
};

class Waiter : public Component {
public:
    Routine Tick() {
        // The routine never ends, so there is one to resume for every waiter however many
        // iterations run.
        for (;;) co_await NextFrame();
    }
};

void BM_HeadlessFrame(benchmark::State& state) {
    World world;
    const auto count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) GameObject::Create("spinner")->AddComponent<Spinner>();
    Loop::HeadlessFrame(world);  // Start
    for (auto _ : state) Loop::HeadlessFrame(world);
    // Counts one item per component and frame, which makes the rates for 1000 and 10000 objects
    // comparable.
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_HeadlessFrame)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

void BM_ResumeRoutines(benchmark::State& state) {
    World world;
    const auto count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) {
        auto* w = GameObject::Create("waiter")->AddComponent<Waiter>();
        w->StartCoroutine(w->Tick());
    }
    // Waiter overrides no update callbacks, so what grows with the count here is mainly the
    // resuming of routines.
    for (auto _ : state) Loop::HeadlessFrame(world);
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_ResumeRoutines)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace

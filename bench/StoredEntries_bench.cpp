// metro-sim's summary lists every stored setting: its cost with a store of many keys.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "platform/prefs/MemoryPrefs.h"
#include "platform/prefs/Prefs.h"
#include "sim/ScenarioRunner.h"

namespace {

void BM_SummaryOfStoredEntries(benchmark::State& state) {
    platform::Prefs::SetStore(std::make_unique<platform::MemoryPrefs>());
    const auto count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) platform::Prefs::SetInt("key" + std::to_string(i), i);
    for (auto _ : state) benchmark::DoNotOptimize(ScenarioRunner::StoredEntries());
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_SummaryOfStoredEntries)->Arg(1000)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace

// Loading the game's scenes, and one headless step of a free ride with the driver bot at the controls.
#include <benchmark/benchmark.h>

#include <string>

#include "platform/core/Log.h"
#include "platform/core/Loop.h"
#include "platform/core/World.h"
#include "sim/DriverBot.h"
#include "sim/Scenario.h"
#include "sim/ScenarioRunner.h"

using namespace platform;

namespace {

Scenario Parsed(const std::string& json) {
    Log::SetQuietBelow(LogLevel::Error);
    return Scenario::Parse(json);
}

void BM_LoadScene(benchmark::State& state, const char* scene) {
    const Scenario scenario = Parsed(std::string(R"({"scene": ")") + scene + R"("})");
    for (auto _ : state) {
        World world;
        ScenarioRunner::Open(world, scenario, {});
        Loop::HeadlessFrame(world);  // the scene's Start calls
    }
}
BENCHMARK_CAPTURE(BM_LoadScene, Game, "Game")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_LoadScene, Menu, "Menu")->Unit(benchmark::kMillisecond);

// Steady state: the bot has left the first station; each iteration is one 0.02 s step.
void BM_FreeRideStep(benchmark::State& state) {
    const Scenario scenario = Parsed(R"({"line": )" + std::to_string(state.range(0)) + R"(, "mission": 0})");
    World world;
    ScenarioRunner::Open(world, scenario, {});
    GameObject* bot = world.CreateObject("DriverBot");
    world.DontDestroyOnLoad(bot);
    bot->AddComponent<DriverBot>()->options = scenario.bot;
    Loop::RunHeadless(world, 1500);
    for (auto _ : state) Loop::HeadlessFrame(world);
}
BENCHMARK(BM_FreeRideStep)->DenseRange(1, 3)->Unit(benchmark::kMicrosecond);

}  // namespace

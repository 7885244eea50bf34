// Loading the game's scenes, and one headless step of a free ride with the driver bot at the controls,
// on the stored lines and on generated lines of growing length.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <map>
#include <string>
#include <system_error>

#include "content/segments/SegmentLibrary.h"
#include "network/SubwayDataParser.h"
#include "network/tools/LongLine.h"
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

// Steady state: the bot has left the first station; each iteration is one 0.02 s step. A fixed count
// of steps (30 s to 430 s into the ride): left to the harness, a fast step would run the ride past its
// end (line 1's ends with a win at 694 s) and time a world where nothing moves any more.
constexpr int kRideSteps = 20000;
void FreeRideSteps(benchmark::State& state, int line, const ScenarioRunner::Settings& settings) {
    const Scenario scenario = Parsed(R"({"line": )" + std::to_string(line) + R"(, "mission": 0})");
    World world;
    ScenarioRunner::Open(world, scenario, settings);
    GameObject* bot = world.CreateObject("DriverBot");
    world.DontDestroyOnLoad(bot);
    bot->AddComponent<DriverBot>()->options = scenario.bot;
    Loop::RunHeadless(world, 1500);
    for (auto _ : state) Loop::HeadlessFrame(world);
}

void BM_FreeRideStep(benchmark::State& state) {
    FreeRideSteps(state, static_cast<int>(state.range(0)), {});
}
BENCHMARK(BM_FreeRideStep)->DenseRange(1, 3)->Iterations(kRideSteps)->Unit(benchmark::kMicrosecond);

// Copies of the assets folder whose line 1 has the given number of segments, made once per process in
// a temporary folder that goes with it.
class LongLineFolders {
public:
    ~LongLineFolders() {
        std::error_code ignored;
        if (!root_.empty()) std::filesystem::remove_all(root_, ignored);
    }
    std::string For(int segments) {
        if (root_.empty()) {
            std::string pattern = (std::filesystem::temp_directory_path() / "metro-bench-XXXXXX").string();
            if (!mkdtemp(pattern.data()))
                throw std::filesystem::filesystem_error("mkdtemp", std::error_code());
            root_ = pattern;
        }
        const std::filesystem::path dir = root_ / std::to_string(segments);
        if (made_.emplace(segments, true).second)
            LongLine::Write(SubwayDataParser::DefaultAssetsRoot(), dir, segments, 1, SegmentLibrary::Install);
        return dir.string();
    }

private:
    std::filesystem::path root_;
    std::map<int, bool> made_;
};

LongLineFolders& Folders() {
    static LongLineFolders folders;
    return folders;
}

// The same step on line 1 of 53, 1 001 and 4 001 segments: a frame costs what is awake, not what exists.
void BM_LongLineStep(benchmark::State& state) {
    ScenarioRunner::Settings settings;
    settings.assets_dir = Folders().For(static_cast<int>(state.range(0)));
    FreeRideSteps(state, 1, settings);
}
BENCHMARK(BM_LongLineStep)
    ->Arg(53)
    ->Arg(1001)
    ->Arg(4001)
    ->Iterations(kRideSteps)
    ->Unit(benchmark::kMicrosecond);

}  // namespace

#include "sim/ScenarioRunner.h"

#include <chrono>
#include <cmath>
#include <filesystem>
#include <random>
#include <stdexcept>
#include <system_error>
#include <thread>
#include <variant>

#include "content/scenes/Scenes.h"
#include "driving/MainController.h"
#include "network/SubwayDataParser.h"
#include "network/SubwayGenerator.h"
#include "platform/ads/HouseAds.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/SceneManager.h"
#include "platform/core/World.h"
#include "platform/prefs/DataDir.h"
#include "platform/prefs/MemoryPrefs.h"
#include "platform/prefs/Prefs.h"
#include "platform/prefs/PrefsBatch.h"
#include "platform/prefs/PrefsFolder.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Slider.h"
#include "progress/StaticData.h"
#include "sim/ContentIdentity.h"
#include "sim/DriverBot.h"
#include "sim/DriverLog.h"
#include "sim/EventRecorder.h"
#include "sim/FrameRunner.h"
#include "sim/Replay.h"
#include "sim/ReplayDriver.h"
#include "sim/ReplayQueue.h"
#include "sim/ScenarioError.h"
#include "sim/ScriptPlayer.h"

namespace {

constexpr const char* kGameScene = "Game";
// stop_after / step may land a rounding error above a whole number of frames.
constexpr double kClockSlack = 1e-6;

constexpr const char* kMenuScene = "Menu";

// A folder without lines would only show up later as a line the game lacks.
void UseAssets(const std::string& assets_dir) {
    std::error_code ec;
    if (!assets_dir.empty() && !std::filesystem::is_regular_file(SubwayDataParser::LinesFile(assets_dir), ec))
        throw ScenarioError("--assets: there is no lines.json in " + assets_dir);
    SubwayDataParser::UseAssetsRoot(assets_dir);
}

void InstallStore(const std::string& data_dir) {
    if (data_dir.empty()) {
        platform::Prefs::SetStore(std::make_unique<platform::MemoryPrefs>());
        return;
    }
    // Another copy holding the folder gets a run that saves nothing (the summary says so); a folder
    // without a usable store is the caller's to mend. Either way the log has the reason.
    const platform::PrefsFolder::Result result =
        platform::PrefsFolder::Install(platform::DataDir::PrefsFile(platform::DataDir::Resolve(data_dir)));
    if (result == platform::PrefsFolder::Result::Unusable)
        throw ScenarioError("--data-dir: no usable settings store in " + data_dir);
}

// As one batch, so a store that refuses it keeps it waiting and the run's end can tell.
void WritePrefs(const std::vector<Scenario::Pref>& prefs) {
    platform::PrefsBatch batch;
    for (const Scenario::Pref& pref : prefs) {
        if (const int* i = std::get_if<int>(&pref.value))
            batch.SetInt(pref.key, *i);
        else if (const float* f = std::get_if<float>(&pref.value))
            batch.SetFloat(pref.key, *f);
        else
            batch.SetString(pref.key, std::get<std::string>(pref.value));
    }
    if (!batch.Empty()) platform::Prefs::Write(batch);
}

// The run choice the menu would make; the progress itself is loaded by the run, as in a new process.
void ChooseRun(const Scenario& scenario) {
    StaticData::Reset();
    StaticData::CurrentLine = scenario.line;
    StaticData::CurrentLevel = scenario.mission;
    StaticData::SelectedTrain = scenario.train;
    StaticData::SetMissions();
    if (scenario.mission > 0 && StaticData::missions.empty())
        throw ScenarioError("mission: line " + std::to_string(scenario.line) +
                            " has no missions; only free ride (mission 0)");
    if (scenario.mission > static_cast<int>(StaticData::missions.size()))
        throw ScenarioError("mission: line " + std::to_string(scenario.line) + " has missions 1 to " +
                            std::to_string(StaticData::missions.size()) + ", not " +
                            std::to_string(scenario.mission));
}

void CheckLine(const platform::World& world, int line) {
    const SubwayGenerator* generator = world.FindObjectOfType<SubwayGenerator>(true);
    const size_t lines = generator && generator->DATA ? generator->DATA->Lines.size() : 0;
    if (line > static_cast<int>(lines))
        throw ScenarioError("line: there are " + std::to_string(lines) + " lines, not " +
                            std::to_string(line));
}

// The run now on has its win or loss.
bool RunDecided(const EventRecorder& recorder) {
    return recorder.outcome() != EventRecorder::Outcome::None && MainController::Instance;
}

// The menu is shown and no scene is on its way.
bool MenuSettled(platform::World& world) {
    const platform::SceneState& scenes = world.scenes();
    return scenes.active == kMenuScene && !scenes.async && scenes.pending.empty();
}

// A replay's stand-in for the bot takes the bot's place: the same object at the same moment, so it
// acts at the same points of every frame.
void AddDriver(platform::World& world, const Scenario& scenario, const Replay* replay) {
    if (replay ? !replay->bot : scenario.driver != Scenario::Driver::Bot) return;
    platform::GameObject* object = world.CreateObject("DriverBot");
    // It follows the controller from run to run, so a restart or the next mission is driven too.
    world.DontDestroyOnLoad(object);
    if (replay)
        object->AddComponent<ReplayDriver>();
    else
        object->AddComponent<DriverBot>()->options = scenario.bot;
}

// What the run begins from, taken once its settings are written, for its replay.
void RecordStart(Replay& record, const Scenario& scenario, uint32_t seed) {
    record.scene = scenario.scene;
    record.line = scenario.line;
    record.mission = scenario.mission;
    record.train = scenario.train;
    record.seed = seed;
    record.ads = scenario.ads;
    record.bot = scenario.driver == Scenario::Driver::Bot;
    record.prefs.clear();
    for (const platform::PrefsStore::Entry& entry : platform::Prefs::Entries())
        std::visit([&](const auto& value) { record.prefs.push_back({entry.key, value}); }, entry.value);
}

Replay::Content ContentFor(const ScenarioRunner::Settings& settings) {
    UseAssets(settings.assets_dir);
    return ContentIdentity::Current();
}

}  // namespace

ScenarioRunner::Json ScenarioRunner::StoredEntries() {
    Json prefs = Json::object();
    // The store's keys are unique, so each entry goes straight onto the end: the object's own
    // operator[] searches its entries one by one, which made 100 000 keys take seconds.
    auto& entries = prefs.get_ref<Json::object_t&>();
    const std::vector<platform::PrefsStore::Entry> stored = platform::Prefs::Entries();
    entries.reserve(stored.size());
    for (const platform::PrefsStore::Entry& entry : stored)
        std::visit([&](const auto& value) { entries.emplace_back(entry.key, value); }, entry.value);
    return prefs;
}

void ScenarioRunner::Open(platform::World& world, const Scenario& scenario, const Settings& settings) {
    // The assets root, the store, the progress, the seed and the scenes set here are the world's.
    const platform::World::CurrentScope current(world);
    if (settings.log) platform::Log::SetWorldOutput(settings.log);
    UseAssets(settings.assets_dir);
    InstallStore(settings.data_dir);
    WritePrefs(scenario.prefs);
    ChooseRun(scenario);
    platform::Random::InitState(settings.seed.value_or(scenario.seed.value_or(std::mt19937::default_seed)));
    RegisterScenes();
    if (!platform::SceneManager::LoadSceneNow(world, scenario.scene))
        throw std::runtime_error("the game has no \"" + scenario.scene + "\" scene");
    if (scenario.scene == kGameScene) CheckLine(world, scenario.line);
    if (auto* ads = world.FindObjectOfType<platform::HouseAds>(true)) ads->viewer = scenario.ads;
}

std::vector<std::string> ScenarioRunner::ListWidgets(const Scenario& scenario, const Settings& settings) {
    platform::World world;
    Open(world, scenario, settings);
    FrameRunner::Run(world, 1);
    std::vector<std::string> lines;
    for (const platform::Selectable* widget : world.FindObjectsOfType<platform::Selectable>(true)) {
        const char* kind = dynamic_cast<const platform::Slider*>(widget) ? "slider" : "button";
        const char* state = !ScriptPlayer::Shown(*widget->gameObject()) ? "hidden"
                            : widget->IsInteractable()                  ? "shown"
                                                                        : "locked";
        lines.push_back(widget->gameObject()->Path() + " " + kind + " " + state);
    }
    return lines;
}

ScenarioRunner::Json ScenarioRunner::Run(const Scenario& scenario, const Settings& settings,
                                         const Sink& sink, std::string* save_problem) {
    const Replay* replay = settings.replay;
    platform::World world;
    Replay::Content content;
    if (replay || settings.record) {
        // Hashed in the run's own world, whose progress the run then opens afresh.
        const platform::World::CurrentScope current(world);
        content = ContentFor(settings);
    }
    if (replay) {
        const std::string differs = Replay::Differences(replay->content, content);
        if (!differs.empty())
            throw ScenarioError("--replay: the replay was recorded on other content: " + differs + " differ");
    }
    Open(world, scenario, settings);
    if (settings.record) {
        settings.record->content = content;
        RecordStart(*settings.record, scenario,
                    settings.seed.value_or(scenario.seed.value_or(std::mt19937::default_seed)));
        DriverLog::Start();
    }
    if (replay) world.Service<ReplayQueue>().Load(replay->actions);
    AddDriver(world, scenario, replay);
    if (settings.add_player) settings.add_player(world);

    // Declared after the world, so it lets go of the scene's objects before they go.
    EventRecorder recorder;
    recorder.WatchLesson();
    ScriptPlayer script(scenario.script);
    // The fixed step is a float; taken at its decimal value, 3000 steps make 60 seconds, not 59.99999.
    const double step = std::round(world.time().fixed_delta_time * 1e6) / 1e6;
    // Frame 0 starts the scene and the run's clock counts from there, so the last frame is the one whose
    // time reaches stop_after.
    const auto last_frame = static_cast<uint64_t>(std::ceil(scenario.stop_after / step - kClockSlack));
    const auto wall_start = std::chrono::steady_clock::now();
    uint64_t frame = 0;
    double t = 0.0;
    FrameRunner::Run(world, last_frame + 1, [&] {
        // A hook that fails again fails every frame: the session could only repeat its logged error.
        if (world.repeatedFailures() > 0)
            throw std::runtime_error(
                "a component keeps failing (its error is logged above); the session ends");
        t = static_cast<double>(frame++) * step;
        for (const Json& line : recorder.Observe(t)) sink(line);
        if (replay) {
            ReplayQueue& queue = world.Service<ReplayQueue>();
            if (!queue.outOfStep().empty()) throw std::runtime_error(queue.outOfStep());
            if (frame == replay->frames) return true;
            queue.PerformDue(world.time().frame_count, DriverLog::Phase::BetweenFrames);
            return false;
        }
        if (!settings.add_player && script.Finished() && (RunDecided(recorder) || MenuSettled(world)))
            return true;
        DriverLog* log = DriverLog::Recording();
        if (log) log->SetBetweenFrames(true);
        script.PlayUntil(t);
        if (log) log->SetBetweenFrames(false);
        if (settings.realtime)
            std::this_thread::sleep_until(wall_start + std::chrono::duration<double>(t + step));
        return false;
    });
    // A store that cannot keep anything (another copy holds the folder) saved nothing, whatever it took.
    const bool saved = platform::Prefs::Save() && platform::Prefs::SaveProblem().empty();
    if (!saved && save_problem) *save_problem = platform::Prefs::SaveProblem();

    const char* outcome = recorder.outcome() == EventRecorder::Outcome::Win    ? "win"
                          : recorder.outcome() == EventRecorder::Outcome::Lose ? "lose"
                                                                               : "none";
    const double end = EventRecorder::Hundredths(t);
    Json summary = {{"t", end},
                    {"event", "summary"},
                    {"outcome", outcome},
                    {"gold", StaticData::gold},
                    {"time", end},
                    {"max_kmh", EventRecorder::Hundredths(recorder.max_kmh())},
                    {"stops", recorder.stops()},
                    {"passengers", recorder.passengers()},
                    {"failed_steps", replay ? replay->failed_steps : script.failed()},
                    {"stars", recorder.stars() ? Json(*recorder.stars()) : Json()},
                    {"saved", saved},
                    {"prefs", StoredEntries()}};
    if (settings.record) {
        settings.record->frames = frame;
        settings.record->failed_steps = script.failed();
        settings.record->actions = DriverLog::Recording()->actions();
    }
    sink(summary);
    if (settings.before_close) settings.before_close();
    return summary;
}

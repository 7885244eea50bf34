#pragma once
#include <cstdint>
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "sim/Scenario.h"

struct Replay;

namespace platform {
class World;
}  // namespace platform

// Runs one scenario headless: a fresh world with the scenario's scene (the "Game" scene of its line and
// mission, or the menu), its settings written first, driven by the bot, by the script or by nobody,
// frame after frame until the script has nothing left to do and either the run now on has its outcome
// or the menu is shown with no scene on its way; or until stop_after simulated seconds have passed.
// The script plays on across scene loads, so a session can go from the menu to a run and back.
class ScenarioRunner {
public:
    using Json = nlohmann::ordered_json;
    using Sink = std::function<void(const Json&)>;

    struct Settings {
        // Folder of the settings store; empty: a store in memory that ends with the run.
        std::string data_dir;
        // Assets folder the run reads its lines, rails and advertisement settings from; empty: the
        // repository's.
        std::string assets_dir;
        // Replaces the scenario's seed.
        std::optional<uint32_t> seed;
        // Paces the frames to the wall clock instead of running them as fast as they go.
        bool realtime = false;
        // Adds a player of the caller's own once the first scene is open (a soak's, kept across scene
        // loads as the bot is); with one the session runs on to stop_after.
        std::function<void(platform::World&)> add_player;
        // Where the run's log lines go instead of stderr (Log::SetWorldOutput); empty: stderr.
        std::function<void(std::string_view)> log;
        // Called after the summary, while the run's world and its settings store are still there
        // (what a program that goes on would do before its exit, such as one more save).
        std::function<void()> before_close;
        // Filled with the run's replay: the content, what the run began from, what its driver did.
        Replay* record = nullptr;
        // Plays this replay: the scenario is its Start(), and its driver's deeds drive the run. Content
        // other than the replay's is refused (ScenarioError naming what differs).
        const Replay* replay = nullptr;
    };

    // Every event line goes to `sink` as its frame ends, the summary line last; the summary is also
    // returned, and when its "saved" is false, why into `save_problem` (the store goes with the run).
    // Throws ScenarioError for what the game has no content for (a line it lacks, missions of a line
    // without a table), std::runtime_error when the run cannot be set up at all.
    static Json Run(const Scenario& scenario, const Settings& settings, const Sink& sink,
                    std::string* save_problem = nullptr);

    // One line per widget of the scenario's scene after its first frame, in scene order: its object
    // path, "button" or "slider", and "shown", "locked" (shown, not pressable) or "hidden".
    static std::vector<std::string> ListWidgets(const Scenario& scenario, const Settings& settings);

    // Every entry of the settings store, by key, as stored.
    static Json StoredEntries();

    // The store, the scenario's settings and run choice, the seed, and its first scene loaded, with
    // no driver and no frame run yet (benchmarks time the load and the steps from here).
    static void Open(platform::World& world, const Scenario& scenario, const Settings& settings);
};

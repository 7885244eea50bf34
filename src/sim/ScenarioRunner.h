#pragma once
#include <cstdint>
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "sim/Scenario.h"

// Runs one scenario headless: a fresh world with the "Game" scene of the scenario's line and mission,
// its settings written first, driven by the bot, by the script or by nobody, frame after frame until
// the run has its outcome (and the script nothing left to do), the scene is left for the menu, or
// stop_after simulated seconds have passed.
class ScenarioRunner {
public:
    using Json = nlohmann::ordered_json;
    using Sink = std::function<void(const Json&)>;

    struct Settings {
        // Folder of the settings store; empty: a store in memory that ends with the run.
        std::string data_dir;
        // Replaces the scenario's seed.
        std::optional<uint32_t> seed;
        // Paces the frames to the wall clock instead of running them as fast as they go.
        bool realtime = false;
    };

    // Every event line goes to `sink` as its frame ends, the summary line last; the summary is also
    // returned. Throws ScenarioError for what the game has no content for (a line it lacks, missions
    // of a line without a table), std::runtime_error when the run cannot be set up at all.
    static Json Run(const Scenario& scenario, const Settings& settings, const Sink& sink);

    // Every progress entry of the settings store as stored, null where there is none.
    static Json StoredProgress();
};

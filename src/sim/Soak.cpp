/*
 * Plays one long session through ScenarioRunner and gathers its report from the event lines. Run
 * adds a SoakDriver to the world, and the line callback feeds the ledger, counts results and
 * samples memory. The driver's own counts are copied at the summary line.
 */
#include "sim/Soak.h"

#include <unistd.h>

#include <fstream>

#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "sim/ScenarioRunner.h"
#include "sim/SoakDriver.h"

long long Soak::ResidentKib() {
    std::ifstream statm("/proc/self/statm");
    long long pages = 0;
    long long resident = 0;
    statm >> pages >> resident;
    // The second number in statm counts resident pages: with 4096-byte pages, 1000 of them make
    // 4000 KiB. If the file can't be read, the result is 0.
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

Soak::Report Soak::Run(const Options& options) {
    Scenario scenario;
    scenario.scene = "Menu";
    scenario.stop_after = options.seconds;
    scenario.prefs.push_back({"gold", static_cast<int>(options.start_coins)});

    Report report;
    // Must open with the same amount as the gold preference above, or the books start out unequal.
    report.ledger = CoinLedger(options.start_coins);
    SoakDriver* driver = nullptr;
    ScenarioRunner::Settings settings;
    settings.data_dir = options.data_dir;
    settings.add_player = [&](platform::World& world) {
        platform::GameObject* object = world.CreateObject("SoakDriver");
        // The session moves between menu and runs, and the driver has to outlive those scene
        // loads.
        world.DontDestroyOnLoad(object);
        driver = object->AddComponent<SoakDriver>();
        driver->free_ride_seconds = options.free_ride_seconds;
    };
    double next_sample = 0.0;
    ScenarioRunner::Run(scenario, settings, [&](const ScenarioRunner::Json& line) {
        report.ledger.Add(line);
        const std::string event = line.value("event", "");
        report.runs += event == "run_started";
        report.wins += event == "win";
        report.losses += event == "lose";
        const double t = line.value("t", 0.0);
        if (t >= next_sample) {
            report.rss.push_back({t, ResidentKib()});
            // Steps from the last mark, not from t, so late lines don't shift the schedule: with
            // 600, a sample at 607 s leaves the next mark at 1200 s.
            next_sample += options.sample_every;
        }
        if (event == "summary") {
            report.simulated = t;
            report.failed_steps = line.value("failed_steps", 0);
            report.visits = driver->visits();
            report.restarts = driver->restarts();
            report.next_missions = driver->next_missions();
            report.missed = driver->missed();
        }
    });
    return report;
}

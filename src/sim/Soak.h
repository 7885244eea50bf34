#pragma once
#include <string>
#include <vector>

#include "sim/CoinLedger.h"

// A long session for finding leaks and books that do not balance: the menu, the driver bot at the
// controls and the SoakDriver choosing runs (missions chained and restarted, free rides, lines in
// turn), its progress saved in a settings store on disk, as a player's is.
class Soak {
public:
    struct Options {
        double seconds = 8 * 3600.0;  // simulated
        double free_ride_seconds = 1200.0;
        // Resident memory is read at the first event line past each multiple of this.
        double sample_every = 600.0;
        // Folder of the settings store (made if missing).
        std::string data_dir;
        long long start_coins = 500;
    };

    struct Sample {
        double t;  // simulated seconds
        long long rss_kib;
    };

    struct Report {
        CoinLedger ledger{0};
        std::vector<Sample> rss;
        int runs = 0;  // run_started lines
        int wins = 0;
        int losses = 0;
        int visits = 0;
        int restarts = 0;
        int next_missions = 0;
        int missed = 0;  // buttons the plan wanted and never saw
        int failed_steps = 0;
        double simulated = 0.0;
    };

    static Report Run(const Options& options);
    // This process's resident memory now.
    static long long ResidentKib();
};

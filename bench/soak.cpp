// metro_soak: hours of headless play (missions chained and restarted, free rides, lines in turn) with
// the driver bot, printing resident memory every ten simulated minutes and the coin books at the end.
// Exit status 1 when the books do not balance or the plan lost its way.
//
//   bench/soak [HOURS] [DATA_DIR]     default 8 hours, a fresh folder under /tmp
#include <stdlib.h>

#include <chrono>
#include <cstdio>
#include <string>

#include "platform/app/CommandLineNumber.h"
#include "platform/core/Log.h"
#include "sim/Soak.h"

int main(int argc, char** argv) {
    platform::Log::SetQuietBelow(platform::LogLevel::Warning);
    Soak::Options options;
    if (argc > 1) {
        std::string error;
        const auto hours = platform::CommandLineNumber::Real("HOURS", argv[1], 0.01, 100.0, error);
        if (!hours) {
            std::fprintf(stderr, "metro_soak: %s\n", error.c_str());
            return 2;
        }
        options.seconds = *hours * 3600.0;
    }
    std::string dir = "/tmp/metro-soak-XXXXXX";
    options.data_dir = argc > 2 ? argv[2] : (mkdtemp(dir.data()) ? dir : std::string());

    const auto start = std::chrono::steady_clock::now();
    const Soak::Report r = Soak::Run(options);
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

    std::printf("simulated %.0f s (%.2f h) in %.1f s wall, store in %s\n", r.simulated, r.simulated / 3600.0,
                wall, options.data_dir.c_str());
    std::printf(
        "menu visits %d, runs %d (wins %d, losses %d), next missions %d, restarts %d, missed buttons %d\n",
        r.visits, r.runs, r.wins, r.losses, r.next_missions, r.restarts, r.missed);
    std::printf("resident memory (simulated min: MiB):");
    for (const Soak::Sample& s : r.rss) std::printf(" %.0f:%.1f", s.t / 60.0, s.rss_kib / 1024.0);
    std::printf("\n");
    if (r.rss.size() > 2) {
        // From the first sample past the first hour (every scene, line and sound made once) to the end.
        size_t warm = 0;
        while (warm + 1 < r.rss.size() && r.rss[warm].t < 3600.0) ++warm;
        std::printf("growth: %.1f MiB from start to end, %.1f MiB from %.0f min to the end\n",
                    (r.rss.back().rss_kib - r.rss.front().rss_kib) / 1024.0,
                    (r.rss.back().rss_kib - r.rss[warm].rss_kib) / 1024.0, r.rss[warm].t / 60.0);
    }
    const CoinLedger& books = r.ledger;
    std::printf(
        "coins: start %lld + rewards %lld - spends %lld = %lld; the summary and the store agree: %s\n",
        books.start(), books.rewards(), books.spends(), books.start() + books.rewards() - books.spends(),
        books.closed() && books.problems().empty() ? "yes" : "NO");
    for (const std::string& problem : books.problems()) std::printf("  %s\n", problem.c_str());
    return books.closed() && books.problems().empty() && r.missed == 0 ? 0 : 1;
}

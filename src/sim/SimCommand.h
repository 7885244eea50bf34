#pragma once
#include <iosfwd>
#include <string>
#include <vector>

// metro-sim's command line: --scenario FILE (or - for standard input), --seed N, --realtime,
// --data-dir DIR, --assets DIR (lines and rail records from another assets folder), --list-widgets (the
// scene's widgets instead of a run); or --batch FILE... [-j N] (SimBatch). The event lines go to
// `out`, one JSON object each.
class SimCommand {
public:
    static constexpr int kSimulated = 0;
    static constexpr int kInternalError = 1;
    static constexpr int kBadInput = 2;
    static constexpr int kNotSaved = 3;
    static constexpr int kBrokenAsset = 4;

    // kSimulated whatever the run's outcome; kBadInput with one line on `err` for a bad command line,
    // scenario or data folder; kNotSaved when the run was simulated but its progress could not be
    // written to the data folder's store; kBrokenAsset, with one line naming the file and what is wrong
    // with it, when a scene met a damaged asset (the session ends there); kInternalError when the game
    // could not be run.
    // The run's log lines go to `log` instead of stderr when given (a batch keeps them with the run).
    static int Run(const std::vector<std::string>& args, std::istream& in, std::ostream& out,
                   std::ostream& err, std::ostream* log = nullptr);
};

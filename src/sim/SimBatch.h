#pragma once
#include <iosfwd>
#include <string>
#include <vector>

// metro-sim --batch FILE... [-j N]: the scenario files run in one process, N at a time on threads of
// their own (each run is a world of its own), and each one's output printed in the order given,
// exactly as `metro-sim --scenario FILE` with the same other options prints it: its stdout on `out`,
// then its stderr on `err`, each as soon as the runs before it have been printed.
class SimBatch {
public:
    // `args` are metro-sim's whole command line. Returns the worst of the runs' exit statuses
    // (SimCommand's codes; from least to most severe: simulated, not saved, bad input, broken asset,
    // internal error), or kBadInput with one line on `err` for a command line it cannot run.
    static int Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

    // True when the command line asks for a batch.
    static bool Wanted(const std::vector<std::string>& args);

    // The more severe of two of SimCommand's exit statuses.
    static int Worse(int a, int b);
};

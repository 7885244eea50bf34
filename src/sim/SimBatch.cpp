/*
 * Runs several scenario files side by side and prints their results in command-line order. The
 * command line is split into the files, the options shared by the runs and a thread count. Worker
 * threads then take files by index, run each through SimCommand::Run into string streams, and
 * store text and exit code in that file's slot. The calling thread waits on the slots from first
 * to last, prints them and keeps the most severe code.
 */
#include "sim/SimBatch.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <istream>
#include <mutex>
#include <ostream>
#include <sstream>
#include <thread>

#include "platform/app/CommandLineNumber.h"
#include "sim/ScenarioError.h"
#include "sim/SimCommand.h"

namespace {

constexpr const char* kBatch = "--batch";

struct Plan {
    std::vector<std::string> files;
    // What every run gets besides its --scenario.
    std::vector<std::string> shared;
    size_t jobs = 1;
};

// Throws ScenarioError for a command line a batch cannot run.
Plan Parse(const std::vector<std::string>& args) {
    Plan plan;
    std::optional<int64_t> jobs;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // Files are taken up to the next argument that starts with a dash, so `--batch a b -j 2`
        // gives a and b. A second --batch adds to the list.
        if (arg == kBatch) {
            while (i + 1 < args.size() && !args[i + 1].starts_with("-")) plan.files.push_back(args[++i]);
            continue;
        }
        if (arg == "--scenario" || arg == "--data-dir" || arg == "--list-widgets")
            throw ScenarioError(arg +
                                " does not go with --batch: each run of a batch reads its own file and "
                                "keeps its settings in memory");
        const bool valued = arg == "-j" || arg == "--seed" || arg == "--assets";
        if (valued && i + 1 == args.size()) throw ScenarioError(arg + " needs a value");
        if (arg == "-j") {
            std::string error;
            jobs = platform::CommandLineNumber::Whole(arg, args[++i], 1, 256, error);
            if (!jobs) throw ScenarioError(error);
            continue;
        }
        // Anything else is passed on unchecked; the parser in SimCommand judges it, so a misspelt
        // option shows up in each run's own output.
        plan.shared.push_back(arg);
        if (valued) plan.shared.push_back(args[++i]);
    }
    if (plan.files.empty())
        throw ScenarioError("usage: metro-sim --batch FILE... [-j N] [--seed N] [--realtime] [--assets DIR]");
    const size_t cores = std::max(1u, std::thread::hardware_concurrency());
    // No more threads than files: 3 files on 8 cores give 3 jobs, and -j 2 makes it 2. The core
    // count may be reported as 0, hence the floor of 1 above.
    plan.jobs = std::min(plan.files.size(), jobs ? static_cast<size_t>(*jobs) : cores);
    return plan;
}

struct Result {
    std::string out;
    std::string err;
    int code = SimCommand::kSimulated;
    bool done = false;
};

// Runs the plan's files on its threads; `finished` hears of each result as it is complete.
class Runner {
public:
    explicit Runner(const Plan& plan) : plan_(plan), results_(plan.files.size()) {}

    int PrintInOrder(std::ostream& out, std::ostream& err) {
        std::vector<std::thread> threads;
        for (size_t j = 0; j < plan_.jobs; ++j) threads.emplace_back([this] { Work(); });
        int worst = SimCommand::kSimulated;
        for (Result& result : results_) {
            std::unique_lock lock(mutex_);
            // Waits for this slot alone. If the second file ends before the first, its text stays
            // in its slot until the first is printed.
            finished_.wait(lock, [&result] { return result.done; });
            // Released before printing so that slow output does not hold up workers storing their
            // results; a finished slot is not written by a worker again.
            lock.unlock();
            out << result.out << std::flush;
            err << result.err << std::flush;
            worst = SimBatch::Worse(worst, result.code);
            // Printed: its text is no longer needed.
            result = Result{};
            result.done = true;
        }
        for (std::thread& thread : threads) thread.join();
        return worst;
    }

private:
    void Work() {
        std::istringstream no_input;
        // The atomic counter hands each index to one worker. With 3 files and 2 jobs, the workers
        // take 0 and 1, whoever ends first takes 2, and the values 3 and 4 end the loops.
        for (size_t i = next_++; i < results_.size(); i = next_++) {
            std::vector<std::string> args{"--scenario", plan_.files[i]};
            args.insert(args.end(), plan_.shared.begin(), plan_.shared.end());
            std::ostringstream out;
            std::ostringstream err;
            // The log lines and the complaints share the run's stderr, in the order written.
            const int code = SimCommand::Run(args, no_input, out, err, &err);
            const std::lock_guard lock(mutex_);
            // Text, code and done change together under the mutex, so the printing thread cannot
            // see done without the text or miss the wake-up.
            results_[i] = {out.str(), err.str(), code, true};
            finished_.notify_all();
        }
    }

    // A reference, so the plan must outlive the runner.
    const Plan& plan_;
    std::vector<Result> results_;
    std::atomic<size_t> next_{0};
    std::mutex mutex_;
    std::condition_variable finished_;
};

}  // namespace

bool SimBatch::Wanted(const std::vector<std::string>& args) {
    return std::find(args.begin(), args.end(), kBatch) != args.end();
}

int SimBatch::Worse(int a, int b) {
    static constexpr std::array kLeastToMost{SimCommand::kSimulated, SimCommand::kNotSaved, SimCommand::kBadInput,
                                             SimCommand::kBrokenAsset, SimCommand::kInternalError};
    // Severity is the position in the list, not the number: kInternalError is 1 but outranks
    // kBadInput, which is 2. A code missing from the list ranks above them all.
    const auto rank = [](int code) { return std::find(kLeastToMost.begin(), kLeastToMost.end(), code); };
    return rank(a) >= rank(b) ? a : b;
}

int SimBatch::Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    Plan plan;
    try {
        plan = Parse(args);
    } catch (const ScenarioError& e) {
        err << "metro-sim: " << e.what() << '\n';
        return SimCommand::kBadInput;
    }
    Runner runner(plan);
    return runner.PrintInOrder(out, err);
}

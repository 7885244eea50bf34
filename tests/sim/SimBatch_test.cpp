/*
 * Checks that a batch is only a faster way to run scenarios one by one. Each file is first run
 * alone through SimCommand::Run, and the joined output, errors and worst status become what the
 * batch must reproduce, whatever the number of jobs. A separate test fixes the ranking of statuses
 * which that worst status depends on.
 */
#include "sim/SimBatch.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/prefs/ScratchDir.h"
#include "sim/SimCommand.h"

namespace {

struct Printed {
    int code;
    std::string out;
    std::string err;
};

// Runs the command in process with its streams captured. Standard input is empty, so scenarios
// have to come from files.
Printed Command(const std::vector<std::string>& args) {
    std::istringstream in;
    std::ostringstream out;
    std::ostringstream err;
    const int code = SimCommand::Run(args, in, out, err);
    return {code, out.str(), err.str()};
}

class SimBatchTest : public ::testing::Test {
protected:
    // The temporary stream is destroyed at the end of its statement, which flushes and closes the
    // file before any command reads it. The returned path can go straight into the arguments.
    std::string Write(const std::string& name, const std::string& scenario) const {
        const std::string path = (scratch.Path() / name).string();
        std::ofstream(path) << scenario;
        return path;
    }

    platform::prefs_test::ScratchDir scratch;
};

// Runs that differ (a line each, one that cannot be read, one its game lacks) print, in the order
// given, what each prints alone, and the batch ends with the worst status among them.
TEST_F(SimBatchTest, PrintsEachRunAsItPrintsAloneInTheOrderGiven) {
    // The first run is longer than the third, so with several jobs the later one may finish
    // earlier; the output must still follow this order.
    const std::vector<std::string> files{
        Write("two.json", R"({"line": 2, "mission": 0, "stop_after": 3})"), scratch.Path() / "missing.json",
        Write("one.json", R"({"line": 1, "mission": 0, "stop_after": 2})"),
        Write("nine.json", R"({"line": 9, "mission": 0})")};
    std::string out;
    std::string err;
    // Starts from the least severe status, so it cannot raise the result by itself.
    int worst = SimCommand::kSimulated;
    for (const std::string& file : files) {
        const Printed alone = Command({"--scenario", file});
        out += alone.out;
        err += alone.err;
        worst = SimBatch::Worse(worst, alone.code);
    }
    // Makes sure the mix really holds a failure; otherwise the batch's status would prove nothing.
    ASSERT_EQ(worst, SimCommand::kBadInput);

    for (const char* jobs : {"1", "3"}) {
        std::vector<std::string> args{"--batch"};
        args.insert(args.end(), files.begin(), files.end());
        args.insert(args.end(), {"-j", jobs});
        const Printed batch = Command(args);
        EXPECT_EQ(batch.out, out) << jobs << " at a time";
        EXPECT_EQ(batch.err, err) << jobs << " at a time";
        EXPECT_EQ(batch.code, worst) << jobs << " at a time";
    }
}

TEST(SimBatch, TheWorseStatusIsTheMoreSevere) {
    // Severity is given by position here and not by the numeric codes. All 25 pairs are tried, so
    // the result must not depend on which argument comes first.
    const int least_to_most[] = {SimCommand::kSimulated, SimCommand::kNotSaved, SimCommand::kBadInput,
                                 SimCommand::kBrokenAsset, SimCommand::kInternalError};
    for (size_t a = 0; a < std::size(least_to_most); ++a)
        for (size_t b = 0; b < std::size(least_to_most); ++b)
            EXPECT_EQ(SimBatch::Worse(least_to_most[a], least_to_most[b]), least_to_most[std::max(a, b)])
                << least_to_most[a] << " and " << least_to_most[b];
}

}  // namespace

// Half an hour of the soak session: the books balance across chained, restarted and free runs on
// several lines, and the store ends with what the books say.
#include "sim/Soak.h"

#include <gtest/gtest.h>

#include "platform/prefs/ScratchDir.h"

namespace {

TEST(Soak, HalfAnHourOfRunsKeepsTheBooks) {
    const platform::prefs_test::ScratchDir scratch;
    Soak::Options options;
    options.seconds = 1800.0;
    options.free_ride_seconds = 300.0;
    options.data_dir = scratch.Path().string();

    const Soak::Report report = Soak::Run(options);

    EXPECT_TRUE(report.ledger.closed());
    EXPECT_TRUE(report.ledger.problems().empty()) << report.ledger.problems().front();
    EXPECT_GT(report.ledger.rewards(), 0);
    EXPECT_GT(report.ledger.spends(), 0) << "an upgrade was bought";
    // The session went through what the soak is for, not one long run.
    EXPECT_GE(report.visits, 3) << "missions and a free ride, on more than one line";
    EXPECT_GE(report.next_missions, 1);
    EXPECT_GE(report.restarts, 2);
    EXPECT_EQ(report.missed, 0);
}

}  // namespace

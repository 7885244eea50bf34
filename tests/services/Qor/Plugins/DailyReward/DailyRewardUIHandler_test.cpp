// The daily reward's buttons: the claim button that reopens a due panel, and the debug panel with its
// buttons, which act in debug builds only.
#include "services/Qor/Plugins/DailyReward/DailyRewardUIHandler.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>

#include "platform/app/Application.h"
#include "platform/prefs/Prefs.h"
#include "services/Qor/Plugins/DailyReward/DailyRewardFixture.h"
#include "services/Qor/Plugins/DailyReward/DailyRewardScript.h"

namespace Qor::Plugins::DailyReward {
namespace {

using namespace std::chrono;
using platform::Application;
using platform::Prefs;

// Switches the build kind for one scope. The setting is process-wide, so the destructor restores
// it even when a failed ASSERT leaves the test early.
class DebugBuild {
public:
    explicit DebugBuild(bool debug) : previous_(Application::isDebugBuild()) {
        Application::SetDebugBuild(debug);
    }
    ~DebugBuild() { Application::SetDebugBuild(previous_); }

private:
    bool previous_;
};

// The kind of build is set before Start, so the scene's first frame already runs under it.
TEST_F(DailyRewardTest, TheDebugPanelShowsInDebugBuildsOnly) {
    for (bool debug : {false, true}) {
        DebugBuild build(debug);
        Start();
        EXPECT_EQ(Panel().debugPanel->activeSelf(), debug) << debug;
    }
}

// Each button after a claim on day 0 (so the last claim is today, claimed, day 2 next).
struct DebugCase {
    const char* name;
    // A pointer to member lets one loop press each button on whichever panel the current Start has
    // built.
    void (DailyRewardUIHandler::*press)();
    // What the press does in a debug build.
    std::function<void(const DailyRewardScript& manager)> expect;
};

// Each check looks at what its button alone changes: the manager's now, the claim flag or the
// stored keys. Reset keeps the last date at today and clears only the claim.
const DebugCase kDebugButtons[] = {
    {"AddDay", &DailyRewardUIHandler::OnAddDayClick,
     [](const DailyRewardScript& m) { EXPECT_EQ(m.now, DailyRewardScript::Today() + days(1)); }},
    {"AddHour", &DailyRewardUIHandler::OnAddHourClick,
     [](const DailyRewardScript& m) { EXPECT_EQ(m.now, DailyRewardScript::Today() + hours(1)); }},
    {"Reset", &DailyRewardUIHandler::OnResetClick,
     [](const DailyRewardScript&) {
         EXPECT_EQ(DailyRewardScript::lastDailyReward(), DailyRewardScript::Today());
         EXPECT_FALSE(DailyRewardScript::isDailyRewardClaimed());
     }},
    {"ClearPrefs", &DailyRewardUIHandler::OnClearPrefs,
     [](const DailyRewardScript&) {
         EXPECT_FALSE(Prefs::HasKey("gold"));
         EXPECT_FALSE(Prefs::HasKey("IsDailyRewardClaimed"));
     }},
};

// Every button is pressed in both kinds of build. The release checks are shared by all four: a
// moved date, a cleared claim or wiped settings would each break one of them.
TEST_F(DailyRewardTest, DebugButtonsActInDebugBuildsAndDoNothingOtherwise) {
    for (const DebugCase& c : kDebugButtons) {
        for (bool debug : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (debug ? " debug" : " release"));
            DebugBuild build(debug);
            // Each round starts from an empty streak, so the claim below is due again although the
            // date is the same. Save then writes the progress back to the cleared store.
            Prefs::DeleteAll();
            StaticData::Save();
            DailyRewardScript& manager = Start();
            Panel().OnCloseClick();
            (Panel().*c.press)();
            if (debug) {
                c.expect(manager);
                continue;
            }
            EXPECT_EQ(manager.now, DailyRewardScript::Today());
            EXPECT_TRUE(Prefs::HasKey("gold"));
            EXPECT_TRUE(DailyRewardScript::isDailyRewardClaimed());
        }
    }
}

// The claim button opens the panel only while a reward is due: the first press does nothing, the
// one after the added day reopens it. The total of 300 is 100 for day 1 plus 200 for day 2.
TEST_F(DailyRewardTest, AfterTheDebugDayTheClaimButtonReopensAndPaysTheNextDay) {
    DebugBuild build(true);
    Start();
    Panel().OnCloseClick();
    Panel().OnClaimClick();
    EXPECT_FALSE(Shown()) << "claimed today";
    Panel().OnAddDayClick();
    Panel().OnClaimClick();
    EXPECT_TRUE(Shown());
    Panel().OnCloseClick();
    EXPECT_EQ(StaticData::gold, 300);
}

// An hour is a fraction of a day: the streak starts over.
TEST_F(DailyRewardTest, AnHourLaterTheStreakStartsOver) {
    DebugBuild build(true);
    Start();
    Panel().OnCloseClick();
    Panel().OnAddHourClick();
    // The claim was at today's date and the next is 24 hours on. One hour later now matches
    // neither, so the check reports a reward as due but sets the count from 2 back to 1.
    EXPECT_TRUE(DailyRewardScript::instance().CheckDailyReward());
    EXPECT_EQ(DailyRewardScript::rewardDaysCount(), 1);
}

}  // namespace
}  // namespace Qor::Plugins::DailyReward

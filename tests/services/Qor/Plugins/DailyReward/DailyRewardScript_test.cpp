// The daily reward's schedule over starts on chosen dates, what each claim pays and stores, and the
// settings it keeps.
#include "services/Qor/Plugins/DailyReward/DailyRewardScript.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/prefs/Prefs.h"
#include "progress/StaticData.h"
#include "services/Qor/Plugins/DailyReward/DailyRewardFixture.h"
#include "services/Qor/Plugins/DailyReward/DailyRewardUIHandler.h"
#include "services/Qor/Utils/WallClock.h"

namespace Qor::Plugins::DailyReward {
namespace {

using platform::Prefs;

// One start of the game: on which date, whether the panel opens and on which streak day, and what
// pressing its close button then pays (0: not pressed).
struct Visit {
    // Days from today, passed to Start; negative means the clock was set back.
    int day;
    bool due;
    int shown_day;
    // 0 on a due visit leaves the panel open, which stands for quitting without a claim. On a
    // visit that is not due, neither this nor shown_day is read.
    int paid;
};

struct Schedule {
    const char* name;
    std::vector<Visit> visits;
};

// Visits run in order on the same stored settings. In the missed-day case the claim on day 1 makes
// day 2 the next date; the start on day 3 is past it, so the streak is back at day 1 and pays 100.
// In the week case day 6 pays 700 as the seventh streak day, and day 7 pays 100 again.
const Schedule kSchedules[] = {
    {"ConsecutiveDays",
     {{0, true, 1, 100}, {0, false, 0, 0}, {1, true, 2, 200}, {2, true, 3, 300}, {2, false, 0, 0}}},
    {"AMissedDayStartsTheStreakOver", {{0, true, 1, 100}, {1, true, 2, 200}, {3, true, 1, 100}}},
    {"TheWeekWraps",
     {{0, true, 1, 100},
      {1, true, 2, 200},
      {2, true, 3, 300},
      {3, true, 4, 400},
      {4, true, 5, 500},
      {5, true, 6, 600},
      {6, true, 7, 700},
      {7, true, 1, 100},
      {8, true, 2, 200}}},
    // Closing the game with the panel open and starting it again that date (once or more) keeps the
    // streak day.
    {"RestartsBeforeClaimingKeepTheStreak",
     {{0, true, 1, 100},
      {1, true, 2, 200},
      {2, true, 3, 0},
      {2, true, 3, 0},
      {2, true, 3, 300},
      {3, true, 4, 400}}},
    {"RestartsAfterClaimingPayNothingMore",
     {{0, true, 1, 100}, {1, true, 2, 200}, {1, false, 0, 0}, {2, true, 3, 300}}},
    {"AClockSetBackWaitsForTheClaimedDate", {{0, true, 1, 100}, {-1, false, 0, 0}, {0, false, 0, 0}}},
};

// Each schedule begins as a new player; within it, Start hands the settings on from visit to
// visit, so a streak can build up.
TEST_F(DailyRewardTest, EachStartOpensThePanelWhenDueAndTheClaimPaysTheStreakDay) {
    for (const Schedule& schedule : kSchedules) {
        SCOPED_TRACE(schedule.name);
        Prefs::DeleteAll();
        StaticData::gold = 0;
        int total = 0;
        for (const Visit& visit : schedule.visits) {
            SCOPED_TRACE("day " + std::to_string(visit.day));
            // Start replaces the world, so the panel must be fetched anew after it; the Panel
            // helpers do so on every call.
            Start(visit.day);
            ASSERT_EQ(Shown(), visit.due);
            EXPECT_EQ(DailyRewardScript::isDailyRewardAvaliable, visit.due);
            if (!visit.due) continue;
            EXPECT_EQ(LitStars(), visit.shown_day);
            EXPECT_EQ(Amount(), std::to_string(100 * visit.shown_day));
            // Skipping the close click leaves the day unclaimed, so the next visit on that date
            // must be due again with the same streak day.
            if (visit.paid == 0) continue;
            Panel().OnCloseClick();
            total += visit.paid;
            EXPECT_FALSE(Shown());
            // The balance is compared with the running sum, as gold carries over from start to
            // start: after visits paying 100 and 200 it is 300, in memory, in the menu's text and
            // in the stored "money".
            EXPECT_EQ(StaticData::gold, total);
            EXPECT_EQ(Coins(), std::to_string(total));
            EXPECT_EQ(Prefs::GetInt("money"), total);
            EXPECT_TRUE(DailyRewardScript::isDailyRewardClaimed());
        }
    }
}

// Two close clicks and a direct ApplyReward make three attempts. The gold, the streak day and the
// single log line each show that one of them counted.
TEST_F(DailyRewardTest, ASecondClaimOnTheSameDatePaysNothing) {
    Start();
    Panel().OnCloseClick();
    Panel().OnCloseClick();
    DailyRewardScript::instance().ApplyReward();
    EXPECT_EQ(StaticData::gold, 100);
    EXPECT_EQ(DailyRewardScript::rewardDaysCount(), 2);
    EXPECT_EQ(log.Count(platform::LogLevel::Debug, "Добавлено 100 монет"), 1);
}

// The date comes from the manager's now, five days ahead, and not from the real clock. The streak
// count stored is already the next one, 2 after a claim on day 1.
TEST_F(DailyRewardTest, AClaimStoresTheDateTheNextDayAndTheClaim) {
    Start(5);
    Panel().OnCloseClick();
    const DailyRewardScript::TimePoint date = DailyRewardScript::Today() + std::chrono::days(5);
    EXPECT_EQ(Prefs::GetString("CheckDailyReward"), Utils::WallClock::Format(date));
    EXPECT_EQ(DailyRewardScript::nextDailyReward(), date + std::chrono::days(1));
    EXPECT_EQ(Prefs::GetInt("CheckDailyRewardDays"), 2);
    EXPECT_EQ(Prefs::GetInt("IsDailyRewardClaimed"), 1);
}

TEST_F(DailyRewardTest, TheClaimIsSavedWithTheProgress) {
    Start();
    Panel().OnCloseClick();
    StaticData::Reset();
    StaticData::Init();
    EXPECT_EQ(StaticData::gold, 100);
}

// The range check happens on reading: 8 and 9 read as 1, while 7 is the last value kept as it is.
TEST_F(DailyRewardTest, StoredStreakDaysAboveTheWeekReadAsDayOne) {
    for (const auto& [stored, read] : {std::pair{9, 1}, {8, 1}, {7, 7}, {3, 3}}) {
        Prefs::SetInt("CheckDailyRewardDays", stored);
        EXPECT_EQ(DailyRewardScript::rewardDaysCount(), read) << stored;
    }
}

// Days count from 1, so day 3 is the third entry. With three entries, day 0 and below take the
// first (10), and day 4 and above the last (30).
TEST_F(DailyRewardTest, RewardCountsClampToTheWeekOfTheScene) {
    DailyRewardScript& manager = Start();
    manager.dailyRewardWeek = {10, 20, 30};
    for (const auto& [day, coins] : {std::pair{-2, 10}, {0, 10}, {1, 10}, {3, 30}, {4, 30}, {7, 30}})
        EXPECT_EQ(manager.GetRewardCount(day), coins) << day;
}

// The default of 7 tells a stored 0 from an absent key, which would read as 7. The countdown's key
// appears only when its own getter is first called, which Start does not do.
TEST_F(DailyRewardTest, TheFirstReadsStoreTheirDefaults) {
    Start();
    EXPECT_EQ(Prefs::GetString("CheckDailyReward"), Utils::WallClock::Format(DailyRewardScript::Today()));
    EXPECT_EQ(Prefs::GetInt("CheckDailyRewardDays"), 1);
    EXPECT_EQ(Prefs::GetInt("IsDailyRewardClaimed", 7), 0);
    EXPECT_FALSE(Prefs::HasKey("nextCountdownStart"));
    DailyRewardScript::nextCountdownStart();
    EXPECT_TRUE(Prefs::HasKey("nextCountdownStart"));
}

// An unlit star has just its own image switched off. Its parent, the slot, stays active, so the
// row keeps seven places.
TEST_F(DailyRewardTest, SevenStarsLightUpToTheDayAndKeepEverySlot) {
    Start();
    for (int day : {1, 4, 7}) {
        Panel().SetStars(day);
        for (int i = 0; i < 7; ++i) {
            const auto& star = Panel().stars[static_cast<size_t>(i)];
            EXPECT_EQ(star->enabled(), i < day) << day << " " << i;
            EXPECT_TRUE(star->transform()->parent()->gameObject()->activeSelf()) << day << " " << i;
        }
    }
}

// A new player's first day gives 100; UpdateUI(3) must refill both texts for the third day, 300,
// without a new start.
TEST_F(DailyRewardTest, TheSubTitleFillsInTodaysAmount) {
    Start(0);
    EXPECT_EQ(Panel().SubTitle->text, "CONGRATULATIONS, TODAY YOU HAVE WON 100!");
    Panel().UpdateUI(3);
    EXPECT_EQ(Panel().SubTitle->text, "CONGRATULATIONS, TODAY YOU HAVE WON 300!");
    EXPECT_EQ(Amount(), "300");
}

}  // namespace
}  // namespace Qor::Plugins::DailyReward

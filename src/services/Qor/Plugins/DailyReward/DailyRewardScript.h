#pragma once
#include <chrono>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/WorldField.h"
#include "services/Qor/Utils/WallClock.h"

namespace Qor::Plugins::DailyReward {

class DailyRewardUIHandler;

// A gift of coins once a day, with a seven-day streak. Whether today's gift is due, the streak day
// and the claim live in the settings (through PrefsEx, so each first read stores its default):
//
//   "CheckDailyReward"      the date of the last claim (local midnight)
//   "CheckDailyRewardDays"  the streak day the next claim pays, 1..7 (anything above 7 reads as 1)
//   "IsDailyRewardClaimed"  the claim of that date still stands
//   "nextCountdownStart"    when the debug texts' countdown starts (written by its first read only)
//   "money"                 the coins every reward has paid (shared with the reward wheel)
//
// All day arithmetic uses `now`, the local date when the manager was made, never the clock: a day
// that turns while the menu is open waits for the next menu, and the debug buttons move `now`.
class DailyRewardScript : public platform::Component {
public:
    using TimePoint = Utils::WallClock::TimePoint;

    static constexpr const char* kLastRewardKey = "CheckDailyReward";
    static constexpr const char* kDaysKey = "CheckDailyRewardDays";
    static constexpr const char* kClaimedKey = "IsDailyRewardClaimed";
    static constexpr const char* kCountdownKey = "nextCountdownStart";
    // The streak is a week, whatever dailyRewardWeek holds.
    static constexpr int kWeek = 7;

    // --- set by the scene ------------------------------------------------------------------------
    bool showAtStart = true;
    // Shows the debug panel, in debug builds only.
    bool showDebugPanel = false;
    platform::Ref<DailyRewardUIHandler> dailyRewardUIHandler;
    // Coins per streak day; a day past the end pays the last entry.
    std::vector<int> dailyRewardWeek{100, 200, 300, 400, 500, 600, 700};

    TimePoint now;
    // The answer of the run's last availability check.
    struct Check {
        explicit Check(platform::World&) {}
        bool available = false;
    };
    static constexpr platform::WorldField<Check, &Check::available> isDailyRewardAvaliable{};

    // The scene's manager, set on creation; when unset or gone, the first one the scene holds.
    // With none at all it raises the engine's MissingReference.
    static DailyRewardScript& instance();

    // --- the settings, typed -----------------------------------------------------------------------
    int money() const;
    void money(int value);
    static TimePoint lastDailyReward();
    static void lastDailyReward(TimePoint value);
    static TimePoint nextDailyReward() { return lastDailyReward() + std::chrono::days(1); }
    static TimePoint nextCountdownStart();
    static int rewardDaysCount();
    static void rewardDaysCount(int value);
    static bool isDailyRewardClaimed();
    static void isDailyRewardClaimed(bool value);

    // Checks and, when due, opens the panel on today's streak day.
    void CheckAndShow();
    // Due today? A new date clears a standing claim; a gap in the streak starts it over at day 1.
    bool CheckDailyReward();
    // Pays today's gift once: the streak day read before the check, so a restart found by the
    // check does not change what this claim pays.
    void ApplyReward();
    // dailyRewardWeek at day - 1, clamped to its first and last entries.
    int GetRewardCount(int day) const;
    void AddMoney(int count);

    // The debug texts' clock: these use the device clock, not `now`.
    static bool IsRewardAvailable();
    static bool IsCountingDown();
    static std::chrono::seconds GetTimeToReward();
    static std::chrono::seconds GetTimeToCountdown();

    // Today's local date, midnight.
    static TimePoint Today();

    void Awake() override;
    void Start() override;

private:
    static constexpr platform::WorldInstance<DailyRewardScript> instance_{};
};

}  // namespace Qor::Plugins::DailyReward

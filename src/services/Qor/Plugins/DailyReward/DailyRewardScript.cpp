/*
 * Decides once per date whether a coin gift is due, and pays it. Awake fixes the date in `now`,
 * Start may run the check and open the panel, and ApplyReward repeats the check before paying. The
 * state between runs is the last claim's date, the claimed flag and the streak day, all kept in
 * the settings. The countdown functions at the end read the device clock instead and take no part
 * in the claim.
 */
#include "services/Qor/Plugins/DailyReward/DailyRewardScript.h"

#include <algorithm>

#include "platform/app/Application.h"
#include "platform/core/World.h"
#include "services/Qor/Plugins/DailyReward/DailyRewardUIHandler.h"
#include "services/Qor/Utils/PrefsEx.h"
#include "services/RewardCoins.h"

namespace Qor::Plugins::DailyReward {

using Utils::PrefsEx;
using Utils::WallClock;
using namespace std::chrono;

DailyRewardScript& DailyRewardScript::instance() {
    if (!instance_) instance_ = platform::FindObjectOfType<DailyRewardScript>(true);
    return *instance_;
}

int DailyRewardScript::money() const {
    return RewardCoins::money();
}

void DailyRewardScript::money(int value) {
    PrefsEx::SetInt(RewardCoins::kMoneyKey, value);
}

// The default makes a first run read as day zero without a claim, so the gift is due at once.
DailyRewardScript::TimePoint DailyRewardScript::lastDailyReward() {
    return PrefsEx::GetDateTime(kLastRewardKey, Today());
}

void DailyRewardScript::lastDailyReward(TimePoint value) {
    PrefsEx::SetDateTime(kLastRewardKey, value);
}

DailyRewardScript::TimePoint DailyRewardScript::nextCountdownStart() {
    return PrefsEx::GetDateTime(kCountdownKey, WallClock::Now());
}

// Claiming day 7 stores 8, which reads as 1 here and so starts the next week.
int DailyRewardScript::rewardDaysCount() {
    const int day = PrefsEx::GetInt(kDaysKey, 1);
    return day > kWeek ? 1 : day;
}

void DailyRewardScript::rewardDaysCount(int value) {
    PrefsEx::SetInt(kDaysKey, value);
}

bool DailyRewardScript::isDailyRewardClaimed() {
    return PrefsEx::GetBool(kClaimedKey, false);
}

void DailyRewardScript::isDailyRewardClaimed(bool value) {
    PrefsEx::SetBool(kClaimedKey, value);
}

// Cutting to whole days lets CheckDailyReward compare the span with exactly one day.
DailyRewardScript::TimePoint DailyRewardScript::Today() {
    return floor<days>(WallClock::Now());
}

void DailyRewardScript::Awake() {
    instance_ = this;
    now = Today();
    if (dailyRewardUIHandler) DailyRewardUIHandler::instance_ = dailyRewardUIHandler;
}

void DailyRewardScript::Start() {
    if (showAtStart) CheckAndShow();
    if (platform::Application::isDebugBuild() && showDebugPanel)
        DailyRewardUIHandler::instance().debugPanel->SetActive(true);
}

void DailyRewardScript::CheckAndShow() {
    if (!CheckDailyReward()) return;
    DailyRewardUIHandler& panel = DailyRewardUIHandler::instance();
    panel.SetActive(true);
    // Read after the check, which may just have set the streak back to 1.
    panel.UpdateUI(rewardDaysCount());
}

// With a claim made on Monday: nothing is due on Monday, Tuesday is due with the streak kept, and
// Wednesday is due with the streak back at day 1.
bool DailyRewardScript::CheckDailyReward() {
    const auto span = now - lastDailyReward();
    bool available;
    // The claim keeps standing after its date: clearing it at the first look on the next date would
    // make a second start that date read as a missed day, and reopening the game must never change
    // what is due.
    if (span == days(1) && isDailyRewardClaimed()) {
        available = true;
    } else if (span <= TimePoint::duration::zero()) {
        // A negative span, as after the device date was set back, is treated like the claim's own
        // date.
        available = !isDailyRewardClaimed();
    } else {
        // Reached after two or more days, or after one day without a claim.
        rewardDaysCount(1);
        available = true;
    }
    isDailyRewardAvaliable = available;
    return available;
}

void DailyRewardScript::ApplyReward() {
    const int day = rewardDaysCount();
    if (!CheckDailyReward()) return;
    AddMoney(GetRewardCount(day));
    // The new date and the claimed flag together make a second call stop at the check. With the
    // default week, a claim on day 3 pays 300 and stores day 4.
    lastDailyReward(now);
    rewardDaysCount(day + 1);
    isDailyRewardClaimed(true);
}

int DailyRewardScript::GetRewardCount(int day) const {
    // An empty week would make `last` -1, and clamp requires its lower bound not to exceed the
    // upper one.
    if (dailyRewardWeek.empty()) return 0;
    const int last = static_cast<int>(dailyRewardWeek.size()) - 1;
    return dailyRewardWeek[static_cast<size_t>(std::clamp(day - 1, 0, last))];
}

void DailyRewardScript::AddMoney(int count) {
    RewardCoins::Add(count);
}

// The cast truncates toward zero, so less than a second left already counts as available.
seconds DailyRewardScript::GetTimeToReward() {
    return duration_cast<seconds>(nextDailyReward() - WallClock::Now());
}

seconds DailyRewardScript::GetTimeToCountdown() {
    return duration_cast<seconds>(nextCountdownStart() - WallClock::Now());
}

bool DailyRewardScript::IsRewardAvailable() {
    return GetTimeToReward() <= seconds::zero();
}

bool DailyRewardScript::IsCountingDown() {
    return GetTimeToReward() > seconds::zero() && GetTimeToCountdown() <= seconds::zero();
}

}  // namespace Qor::Plugins::DailyReward

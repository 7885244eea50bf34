/*
 * Draws the daily reward panel and turns its button presses into calls on DailyRewardScript.
 * UpdateUI lights the stars and writes the amount for a day, while SetActive shows or hides the
 * panel and plays the sound on opening. The debug actions change the stored state or the manager's
 * `now`, then redraw.
 */
#include "services/Qor/Plugins/DailyReward/DailyRewardUIHandler.h"

#include <chrono>

#include "platform/app/Application.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/prefs/Prefs.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "services/Qor/Plugins/DailyReward/DailyRewardScript.h"
#include "services/Qor/Utils/TextFormat.h"

namespace Qor::Plugins::DailyReward {

DailyRewardUIHandler& DailyRewardUIHandler::instance() {
    if (!instance_) instance_ = platform::FindObjectOfType<DailyRewardUIHandler>(true);
    return *instance_;
}

// countDay is read once here; the debug buttons redraw with this value, not with a streak day
// stored later.
void DailyRewardUIHandler::Start() {
    countDay = DailyRewardScript::rewardDaysCount();
    UpdateUI(countDay);
}

void DailyRewardUIHandler::SetActive(bool active) {
    panel->SetActive(active);
    if (active) audioSource->Play();
}

void DailyRewardUIHandler::UpdateUI(int day) {
    SetStars(day);
    if (SubTitle) SetReward(day);
}

// For day 3, images 0 to 2 are enabled and the others disabled. With countDayMax at 7, an unlit
// star among the first seven keeps its slot as it was. Each star must have a parent, as that is
// its slot.
void DailyRewardUIHandler::SetStars(int count) {
    for (int i = 0; i < static_cast<int>(stars.size()); ++i) {
        platform::Image& star = *stars[static_cast<size_t>(i)];
        platform::GameObject* slot = star.transform()->parent()->gameObject();
        const bool lit = i < count;
        star.SetEnabled(lit);
        if (lit && i < countDayMax) slot->SetActive(true);
        if (!lit && i > countDayMax) slot->SetActive(false);
    }
}

void DailyRewardUIHandler::SetReward(int day) {
    const std::string amount = std::to_string(DailyRewardScript::instance().GetRewardCount(day));
    SubTitle->text = Utils::TextFormat::Format(subTitleValue, {amount});
    DailyCount->text = amount;
}

void DailyRewardUIHandler::OnClaimClick() {
    if (DailyRewardScript::instance().CheckDailyReward()) SetActive(true);
}

void DailyRewardUIHandler::OnCloseClick() {
    // ApplyReward checks for itself, so closing a panel whose gift is already claimed pays
    // nothing.
    DailyRewardScript::instance().ApplyReward();
    SetActive(false);
}

void DailyRewardUIHandler::OnClearPrefs() {
    if (!platform::Application::isDebugBuild()) return;
    platform::Prefs::DeleteAll();
    platform::Prefs::Save();
}

void DailyRewardUIHandler::OnResetClick() {
    if (!platform::Application::isDebugBuild()) return;
    DailyRewardScript::lastDailyReward(DailyRewardScript::Today());
    // The streak day is left as stored. Unless `now` was moved ahead, the next check sees no gap
    // and no claim, so the gift is due again.
    DailyRewardScript::isDailyRewardClaimed(false);
    UpdateUI(countDay);
}

void DailyRewardUIHandler::OnAddDayClick() {
    if (!platform::Application::isDebugBuild()) return;
    // Only the manager's date moves. Pressed once after a claim, it makes the gap exactly one day,
    // so the next check continues the streak; the countdown texts follow the device clock and do
    // not change.
    DailyRewardScript::instance().now += std::chrono::days(1);
    UpdateUI(countDay);
}

void DailyRewardUIHandler::OnAddHourClick() {
    if (!platform::Application::isDebugBuild()) return;
    DailyRewardScript::instance().now += std::chrono::hours(1);
    UpdateUI(countDay);
}

}  // namespace Qor::Plugins::DailyReward

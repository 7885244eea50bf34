/*
 * Runs the reward wheel's side outside its panel: it enables the buttons once a rewarded ad is
 * ready and pays coins through RewardCoins. Awake registers the manager and its panel and
 * initialises the panel; Start then launches the polling coroutine.
 */
#include "services/Qor/Plugins/RewardSpin/RewardSpinScript.h"

#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/ui/Button.h"
#include "services/Qor/Plugins/RewardSpin/RewardSpinUIHandler.h"
#include "services/Qor/Plugins/RewardSpin/SpinWheelSetup.h"
#include "services/QorAdsManager.h"
#include "services/RewardCoins.h"

namespace Qor::Plugins::RewardSpin {

RewardSpinScript& RewardSpinScript::instance() {
    if (!instance_) instance_ = platform::FindObjectOfType<RewardSpinScript>(true);
    return *instance_;
}

bool RewardSpinScript::AdsAvailable() const {
    return QorAdsManager::IsAvailableRewarded();
}

int RewardSpinScript::money() const {
    return RewardCoins::money();
}

int RewardSpinScript::rewardCount() const {
    return spinWheelSetup->GetReward(itemNumber);
}

void RewardSpinScript::Awake() {
    instance_ = this;
    // Stored before instance() is called below, so that the assigned panel is there for it to
    // return.
    if (rewardSpinUIHandler) RewardSpinUIHandler::instance_ = rewardSpinUIHandler;
    RewardSpinUIHandler::instance().Init();
}

void RewardSpinScript::Start() {
    StartCheckAds();
}

void RewardSpinScript::StartCheckAds() {
    StartCoroutine(CheckAds());
}

platform::Routine RewardSpinScript::CheckAds() {
    const platform::WaitForSeconds wait(delayCheck);
    for (;;) {
        // Readiness is sampled before the wait, so the buttons open one delayCheck after the
        // sample that found an ad. The polling then ends; StartCheckAds begins it anew.
        const bool ready = AdsAvailable();
        co_await wait;
        if (ready) break;
    }
    if (rewardSpinUIHandler) {
        rewardSpinUIHandler->EnableButtons();
    } else {
        platform::Log::Error("Не указан контроллер интерфейсом для колеса фортуны!");
    }
    co_await platform::NextFrame();
}

void RewardSpinScript::AddMoney(int count) {
    RewardCoins::Add(count);
}

}  // namespace Qor::Plugins::RewardSpin

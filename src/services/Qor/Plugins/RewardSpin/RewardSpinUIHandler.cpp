/*
 * Connects the wheel's panel to button clicks and the advertising manager's events. The SPIN
 * button only requests an advertisement; the completed event reaches ActivateSpin, which turns the
 * wheel, and when the wheel stops it calls SpinCompleted and then AddMoney here. SpinCompleted
 * takes the result from the manager's itemNumber, so the wheel has to store it there first.
 * InitSpin opens the panel, sets that number back to 0 and starts another readiness poll.
 */
#include "services/Qor/Plugins/RewardSpin/RewardSpinUIHandler.h"

#include "platform/audio/AudioSource.h"
#include "platform/core/Bind.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "services/Qor/Plugins/RewardSpin/RewardSpinScript.h"
#include "services/Qor/Plugins/RewardSpin/SpinWheel.h"
#include "services/Qor/Plugins/RewardSpin/SpinWheelSetup.h"
#include "services/Qor/Utils/TextFormat.h"
#include "services/QorAdsManager.h"

namespace Qor::Plugins::RewardSpin {

RewardSpinUIHandler& RewardSpinUIHandler::instance() {
    // The search runs only while the stored reference is empty. Its result is dereferenced at
    // once, so the scene must hold a handler.
    if (!instance_) instance_ = platform::FindObjectOfType<RewardSpinUIHandler>(true);
    return *instance_;
}

void RewardSpinUIHandler::Init() {
    moneyText->text = std::to_string(RewardSpinScript::instance().money());
    // Without a SPIN button the opening buttons are not wired either, though the advertising
    // events below are still connected.
    if (spinBtn) {
        const bool ready = QorAdsManager::IsAvailableRewarded();
        for (const auto& button : spinWheelBtn) {
            button->onClick += platform::Bind(this, &RewardSpinUIHandler::InitSpin);
            button->interactable = ready;
        }
        spinBtn->onClick += platform::Bind(this, &RewardSpinUIHandler::OnClickSpin);
        spinBtn->interactable = ready;
    }
    // The advertising events outlive the panel: these leave with it.
    on_completed_ = QorAdsManager::IncentivizedComplited->Connect(
        platform::Bind(this, &RewardSpinUIHandler::ActivateSpin));
    // Uses the same opener as the buttons: OnClickSpin has disabled SPIN, and the poll that
    // InitSpin starts is what lets it be enabled again.
    on_hidden_ =
        QorAdsManager::IncentivizedIncomplited->Connect(platform::Bind(this, &RewardSpinUIHandler::InitSpin));
}

void RewardSpinUIHandler::InitSpin() {
    SetActive(true);
    RewardSpinScript& manager = RewardSpinScript::instance();
    // The daily reward may have paid since Init.
    moneyText->text = std::to_string(manager.money());
    manager.StartCheckAds();
    // Doing this during a spin does not lose the prize: the wheel holds its own itemNumber and
    // copies it here when it stops.
    manager.itemNumber = 0;
}

void RewardSpinUIHandler::SetActive(bool active) {
    if (active) {
        panel->SetActive(true);
    } else if (popupWin->activeSelf() || popupLose->activeSelf()) {
        popupWin->SetActive(false);
        popupLose->SetActive(false);
    } else {
        panel->SetActive(false);
    }
}

void RewardSpinUIHandler::OnClickSpin() {
    // Disabled before the request, so a second click cannot ask for another advertisement while
    // this one is pending.
    spinBtn->interactable = false;
    QorAdsManager::Instance->ShowRewarded();
}

void RewardSpinUIHandler::OnCloseClick() {
    if (SpinWheel::instance().isSpinning()) return;
    SetActive(false);
}

void RewardSpinUIHandler::ActivateSpin() {
    // The spin was earned even if the wheel was closed meanwhile: it turns where the player sees it.
    panel->SetActive(true);
    // Must follow the panel's activation: showing the wheel for the first time wakes it, and
    // StartSpin needs the anglePerItem computed then.
    SpinWheel::instance().StartSpin();
    // A poll still running from before the advertisement may have unlocked SPIN while it played; the
    // turning wheel keeps it locked until the poll at the spin's end.
    if (spinBtn) spinBtn->interactable = false;
}

void RewardSpinUIHandler::SpinCompleted() {
    RewardSpinScript& manager = RewardSpinScript::instance();
    manager.StartCheckAds();
    SetReward(manager.itemNumber, manager.rewardCount());
}

void RewardSpinUIHandler::SetReward(int idItem, int count) {
    // The coins alone decide between win and loss, so any segment paying 0 loses, whatever its
    // index.
    if (count == 0) {
        popupWin->SetActive(false);
        popupLose->SetActive(true);
        return;
    }
    const int segments = static_cast<int>(RewardSpinScript::instance().spinWheelSetup->rewardsList.size());
    // With seven segments, indexes 1 to 6 use the second title; 0 or anything outside the list
    // uses the first. The at() below throws if the scene supplied too few titles.
    const size_t format = idItem >= 1 && idItem < segments ? 1 : 0;
    textTitle->text = Utils::TextFormat::Format(formatTitle.at(format), {std::to_string(count)});
    textCount->text = std::to_string(count);
    popupWin->SetActive(true);
    popupLose->SetActive(false);
    soundCoins->Play();
}

void RewardSpinUIHandler::AddMoney(int count) {
    RewardSpinScript& manager = RewardSpinScript::instance();
    manager.AddMoney(count);
    // Read back from the manager rather than added up here, so the counter shows the total the
    // manager reports.
    moneyText->text = std::to_string(manager.money());
}

void RewardSpinUIHandler::EnableButtons() {
    for (const auto& button : spinWheelBtn) button->interactable = true;
    if (spinBtn && !SpinWheel::instance().isSpinning()) spinBtn->interactable = true;
}

}  // namespace Qor::Plugins::RewardSpin

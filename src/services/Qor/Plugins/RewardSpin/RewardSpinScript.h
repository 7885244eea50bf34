#pragma once
#include <memory>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"
#include "platform/core/WorldField.h"

namespace Qor::Plugins::RewardSpin {

class RewardSpinUIHandler;
class SpinWheelSetup;

// The reward wheel's manager: one spin per watched rewarded advertisement. It keeps the wheel's
// buttons disabled until the advertising manager has an advertisement ready, remembers the segment
// the last spin won and pays its coins (into the rewards' "money" total and the coin balance).
class RewardSpinScript : public platform::Component {
public:
    // --- set by the scene ------------------------------------------------------------------------
    platform::Ref<RewardSpinUIHandler> rewardSpinUIHandler;
    std::shared_ptr<const SpinWheelSetup> spinWheelSetup;
    // Seconds of game time between two readiness checks.
    float delayCheck = 1.0f;

    // The segment the last spin won; 0 while the wheel has just been opened.
    int itemNumber = 0;

    // The scene's manager, set on creation; when unset or gone, the first one the scene holds.
    static RewardSpinScript& instance();

    bool AdsAvailable() const;
    int money() const;
    // Coins of segment itemNumber.
    int rewardCount() const;

    // Starts another readiness poll; polls running already go on and end on their own.
    void StartCheckAds();
    platform::Routine CheckAds();
    void AddMoney(int count);
    // Kept for scenes that bind it; the prize is paid from the wheel.
    void ApplyReward() {}

    void Awake() override;
    void Start() override;

private:
    static constexpr platform::WorldInstance<RewardSpinScript> instance_{};
};

}  // namespace Qor::Plugins::RewardSpin

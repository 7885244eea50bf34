#pragma once
#include <cstdint>

namespace Qor::Plugins::DailyReward {

// Which of the daily reward's values a DailyRewardText shows. Scene data stores the number.
enum class InfoType : int32_t {
    Money = 0,
    TimeToReward = 1,
    TimeToCountdown = 2,
    Now = 3,
    lastDailyReward = 4,
    nextDailyReward = 5,
    nextCountdownStart = 6,
    rewardDaysCount = 7,
};

}  // namespace Qor::Plugins::DailyReward

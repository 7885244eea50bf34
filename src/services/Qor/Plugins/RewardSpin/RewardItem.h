#pragma once

namespace Qor::Plugins::RewardSpin {

// One segment of the wheel, as the setup asset stores it.
struct RewardItem {
    // Coins paid; 0 is a losing segment.
    int count = 0;
    // Weight in the weighted pick, against the sum of every segment's weight.
    int chance = 0;
};

}  // namespace Qor::Plugins::RewardSpin

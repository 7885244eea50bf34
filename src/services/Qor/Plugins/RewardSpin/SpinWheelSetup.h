#pragma once
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "services/Qor/Plugins/RewardSpin/RewardItem.h"

namespace Qor::Plugins::RewardSpin {

// The wheel's prizes and motion, an asset record kept in assets/spin_wheel.json:
//
//   { "rewardsList": [ {"count": 1000, "chance": 2}, ... ], "useChances": true,
//     "speed": 3, "spinDurationMin": 1, "spinDurationMax": 3 }
//
// Segment i of rewardsList sits at i × (360 / segments) degrees of the wheel, in list order.
// Reading never throws: a missing file, bad JSON or a field of the wrong shape logs one error line
// naming the file and the field, and the caller gets a record without segments, which the wheel's
// builder refuses to put on screen.
class SpinWheelSetup {
public:
    // A segment paying more is refused when the file is read: a prize of billions is a damaged or
    // tampered file, not a prize (the wheel's jackpot is 1000).
    static constexpr int kMaxPrize = 1'000'000;

    std::vector<RewardItem> rewardsList;
    // Off: every segment is equally likely.
    bool useChances = true;
    // Whole turns of the wheel per duration unit.
    int speed = 2;
    // The duration unit is drawn from [spinDurationMin, spinDurationMax); a spin lasts 5 of them.
    int spinDurationMin = 1;
    int spinDurationMax = 3;

    // A segment index, by the chances when useChances is set. With every chance 0 it is segment 0.
    int GetRandItem() const;
    int GetTotalChanceSum() const;
    // Coins of segment `id`, clamped to the list; 0 when there are no segments.
    int GetReward(int id) const;

    static std::shared_ptr<SpinWheelSetup> Load(const std::filesystem::path& file);
    // `source` names the text in error lines.
    static std::shared_ptr<SpinWheelSetup> Parse(std::string_view json_text, const std::string& source);
    // spin_wheel.json of the assets folder in use (metro-sim --assets can pick another).
    static std::filesystem::path DefaultFile();
};

}  // namespace Qor::Plugins::RewardSpin

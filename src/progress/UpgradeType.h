#pragma once
#include <cstdint>

// The numbers are part of the upgrade screens' bindings, so they stay fixed.
enum class UpgradeType : std::int32_t {
    // Percent added to the train's top speed.
    Engine = 0,
    // Percent added to the train's brake force.
    Brakes = 1,
    // Passengers placed on a platform for the train.
    Capacity = 2,
};

// Every type, in the order a saved train lists its levels.
inline constexpr UpgradeType kUpgradeTypes[] = {UpgradeType::Engine, UpgradeType::Brakes,
                                                UpgradeType::Capacity};

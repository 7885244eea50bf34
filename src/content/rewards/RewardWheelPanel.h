#pragma once
#include <memory>
#include <vector>

namespace platform {
class Button;
class Transform;
}  // namespace platform

namespace Qor::Plugins::RewardSpin {
class RewardSpinScript;
class SpinWheelSetup;
}  // namespace Qor::Plugins::RewardSpin

// The reward wheel as the menu shows it: a card over the menu with the wheel (a coloured segment and
// its prize per entry of the setup, a pointer at the top), the coins the rewards have paid so far,
// the spin button that asks for a rewarded advertisement, a close button, and the win and lose
// pop-ups. `open_buttons` (the menu's wheel button) open it; they stay disabled until an
// advertisement is ready. The wheel turns with a looping ratchet sound that slows with it.
//
// Built under `parent` as "Wheel" (always active; the card is its child "Panel"). A setup without
// segments cannot be spun: the card is not built, the open buttons stay disabled and an error line
// says why.
class RewardWheelPanel {
public:
    static constexpr const char* kName = "Wheel";

    RewardWheelPanel() = delete;

    // Null when `setup` has no segments.
    static Qor::Plugins::RewardSpin::RewardSpinScript* Build(
        platform::Transform* parent, std::shared_ptr<const Qor::Plugins::RewardSpin::SpinWheelSetup> setup,
        const std::vector<platform::Button*>& open_buttons);
};

#pragma once
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "progress/UpgradeType.h"

namespace platform {
class GameObject;
class Text;
}  // namespace platform

// One row of the selected train's upgrade list: the level of one track, the price of its next level
// and the button that buys it.
class UpgradeItem : public platform::Component {
public:
    UpgradeType type = UpgradeType::Engine;
    platform::Ref<platform::Text> level_label;
    platform::Ref<platform::Text> price_label;
    platform::Ref<platform::Text> money;
    platform::Ref<platform::GameObject> buy_button;

    void OnEnable() override;

    void BuyClick();
    void UpdateButton();
    int GetPrice() const;
};

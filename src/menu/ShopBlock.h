#pragma once
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/math/Math.h"

namespace platform {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace platform

// One card of a shop list, one per train: the card's place among its siblings is the train index.
// The selected card stands at full size with its start button; the others at their placed scale.
class ShopBlock : public platform::Component {
public:
    platform::Ref<platform::Image> trainImage;
    platform::Ref<platform::Text> engineText;
    platform::Ref<platform::Text> brakeText;
    platform::Ref<platform::Text> capacityText;
    // What the player's upgrades of this train add to each figure ("+20"); empty before the first.
    platform::Ref<platform::Text> engineUpgradeText;
    platform::Ref<platform::Text> brakeUpgradeText;
    platform::Ref<platform::Text> capacityUpgradeText;
    platform::Ref<platform::Text> nameTrain;
    platform::Ref<platform::Text> priceText;
    platform::Ref<platform::Text> goldText;
    platform::Ref<platform::Button> buyButton;
    platform::Ref<platform::Button> goButton;
    platform::Ref<platform::Button> selectButton;
    int id = 0;
    bool selected = false;
    platform::Vector3 defaultScale{1.0f};

    void Start() override;
    void OnEnable() override;

    void Buy();
    void SelectTrain();
    void UpdateHUDs();
};

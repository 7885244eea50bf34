#pragma once
#include <memory>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/math/Color.h"
#include "platform/ui/Sprite.h"
#include "progress/UpgradeType.h"

namespace platform {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace platform

struct Upgrade;

// The upgrade screen of the selected train: its picture, a bar and a level per upgrade track, the
// details of the chosen track with its buy button, a buy button per track, switching to the other
// trains and buying them, and the start of the run. Everything it shows and sells lives in
// StaticData; every purchase is saved at once.
class UpgradeMaster : public platform::Component {
public:
    platform::Ref<platform::Button> next;
    platform::Ref<platform::Button> prev;
    // Filled to the track's level out of ten; the chosen track's bar is green, the others orange.
    platform::Ref<platform::Image> speedImage;
    platform::Ref<platform::Image> brakesImage;
    platform::Ref<platform::Image> capacityImage;
    platform::Ref<platform::Text> speedText;
    platform::Ref<platform::Text> brakesText;
    platform::Ref<platform::Text> capacityText;
    platform::Ref<platform::Text> upgradePrice;
    platform::Ref<platform::Text> trainPrice;
    platform::Ref<platform::Text> money;
    // Buys a level of the chosen track.
    platform::Ref<platform::GameObject> buyButton;
    platform::Ref<platform::GameObject> upgradeButton;
    platform::Ref<platform::Image> trainModel;
    // By train index.
    std::vector<std::shared_ptr<const platform::Sprite>> trainModels;
    // The "+1" texts, the per-track prices and buy buttons, and the objects that hold each price.
    platform::Ref<platform::Text> SpeedUpgradeTextInfo;
    platform::Ref<platform::Text> BrakeUpgradeTextInfo;
    platform::Ref<platform::Text> CapacityUpgradeTextInfo;
    platform::Ref<platform::Text> SpeedUpgradeTextPrice;
    platform::Ref<platform::Text> BrakeUpgradeTextPrice;
    platform::Ref<platform::Text> CapacityUpgradeTextPrice;
    platform::Ref<platform::Button> SpeedBuyButton;
    platform::Ref<platform::Button> BrakeBuyButton;
    platform::Ref<platform::Button> CapacityBuyButton;
    platform::Ref<platform::GameObject> SpeedDisplayPrice;
    platform::Ref<platform::GameObject> BrakeDisplayPrice;
    platform::Ref<platform::GameObject> CapacityDisplayPrice;
    // The chosen track's details.
    platform::Ref<platform::Text> currentLabel;
    platform::Ref<platform::Text> currentValue;
    platform::Ref<platform::Text> incrValue;
    // On the buy button: whose track the coins go to, and that it is not owned yet when it is not.
    platform::Ref<platform::Text> ownerNote;
    // Starts the run; shown only for a bought train, in place of buyTrainButton.
    platform::Ref<platform::Button> goButton;
    platform::Ref<platform::GameObject> buyTrainButton;

    UpgradeType type = UpgradeType::Engine;
    // The chosen track as 1 (speed), 2 (brakes) or 3 (capacity).
    int intCurUp = 1;
    platform::Color orangeColor = platform::Color::Bytes(255, 186, 10, 255);
    platform::Color greenColor = platform::Color::Bytes(128, 174, 17, 255);

    void OnEnable() override;
    void Start() override;

    // 1 speed, 2 brakes, 3 capacity.
    void ChooseCurrentUpgrade(int type);
    // +1 or -1: the next or previous train, wrapping round the three.
    void ChooseTrain(int id);
    void BuyTrain();
    void BuyClick();
    void UpdateGUI();
    void UpdateCurrentInfo(int i);
    void UpdateButton();

    int GetPrice() const;
    int GetPriceSpeed() const;
    int GetPriceBrake() const;
    int GetPriceCapacity() const;

private:
    struct Track {
        UpgradeType type;
        platform::Ref<platform::Image>* bar;
        platform::Ref<platform::Text>* level;
        platform::Ref<platform::Text>* plus_one;
        platform::Ref<platform::Text>* price;
        platform::Ref<platform::Button>* buy;
        platform::Ref<platform::GameObject>* price_holder;
    };
    std::vector<Track> Tracks();
    void Show();
};

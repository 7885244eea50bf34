/*
 * Shows and sells the selected train's upgrades, re-reading StaticData on each refresh instead of
 * keeping copies. Two selections steer it: StaticData::SelectedTrain, shared with the other shop
 * screens, and the chosen track, held both as a type and as a number from 1 to 3. UpdateGUI is the
 * common redraw, which passes on to UpdateCurrentInfo for the details and UpdateButton for prices
 * and buttons. Purchases changes the data, and the handlers here save and redraw only when it
 * reports success.
 */
#include "menu/UpgradeMaster.h"

#include <string>

#include "driving/MainController.h"
#include "menu/MenuController.h"
#include "menu/Purchases.h"
#include "network/tools/NumberText.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "progress/StaticData.h"
#include "progress/Upgrade.h"

namespace {

// ChooseTrain wraps at this count and not at the size of StaticData::trains, so the two must
// agree.
constexpr int kTrains = 3;
// Divides the bar's fill; the "/10" in UpdateGUI is written out separately and has to follow any
// change.
constexpr float kLevels = 10.0f;

TrainInfo& Selected() {
    return StaticData::trains[static_cast<size_t>(StaticData::SelectedTrain)];
}

// Any number other than 2 or 3 yields Engine, so callers check for 1 to 3 first.
UpgradeType TypeOf(int i) {
    return i == 2 ? UpgradeType::Brakes : i == 3 ? UpgradeType::Capacity : UpgradeType::Engine;
}

}  // namespace

// Gathers each track's widgets in one row so that the loops below treat the three alike. The rows
// point at this component's own fields and must not outlive it.
std::vector<UpgradeMaster::Track> UpgradeMaster::Tracks() {
    return {{UpgradeType::Engine, &speedImage, &speedText, &SpeedUpgradeTextInfo, &SpeedUpgradeTextPrice,
             &SpeedBuyButton, &SpeedDisplayPrice},
            {UpgradeType::Brakes, &brakesImage, &brakesText, &BrakeUpgradeTextInfo, &BrakeUpgradeTextPrice,
             &BrakeBuyButton, &BrakeDisplayPrice},
            {UpgradeType::Capacity, &capacityImage, &capacityText, &CapacityUpgradeTextInfo,
             &CapacityUpgradeTextPrice, &CapacityBuyButton, &CapacityDisplayPrice}};
}

void UpgradeMaster::OnEnable() {
    Show();
}

void UpgradeMaster::Start() {
    orangeColor = platform::Color::Bytes(255, 186, 10, 255);
    greenColor = platform::Color::Bytes(128, 174, 17, 255);
    UpdateGUI();
    ChooseCurrentUpgrade(1);
    goButton->onClick += [] {
        if (auto* menu = platform::FindObjectOfType<MenuController>()) menu->LoadGame();
    };
}

void UpgradeMaster::Show() {
    const size_t train = static_cast<size_t>(StaticData::SelectedTrain);
    // A train without a picture in the list leaves the previous sprite standing.
    if (trainModel && train < trainModels.size()) trainModel->sprite = trainModels[train];
    UpdateGUI();
    ChooseCurrentUpgrade(1);
}

void UpgradeMaster::ChooseCurrentUpgrade(int chosen) {
    // A number outside 1 to 3 leaves the type and the bar colours alone, so the buy button still
    // serves the track chosen before.
    if (chosen >= 1 && chosen <= 3) {
        type = TypeOf(chosen);
        for (const Track& track : Tracks())
            (*track.bar)->color = track.type == type ? greenColor : orangeColor;
    }
    intCurUp = chosen;
    UpdateCurrentInfo(chosen);
    UpdateGUI();
}

void UpgradeMaster::ChooseTrain(int id) {
    if (StaticData::SelectedTrain < 0 || StaticData::SelectedTrain >= kTrains) return;
    // From train 2, +1 gives 3, which wraps to 0; from train 0, -1 gives -1, which wraps to 2.
    // Show then returns the details to the speed track.
    StaticData::SelectedTrain += id;
    if (StaticData::SelectedTrain > kTrains - 1) StaticData::SelectedTrain = 0;
    if (StaticData::SelectedTrain < 0) StaticData::SelectedTrain = kTrains - 1;
    Show();
}

void UpgradeMaster::BuyTrain() {
    if (!Purchases::BuyTrain(StaticData::SelectedTrain)) return;
    StaticData::Save();
    UpdateGUI();
}

void UpgradeMaster::BuyClick() {
    // Sells for the track in `type`, so a button meant for another track has to call
    // ChooseCurrentUpgrade first.
    if (!Purchases::BuyLevel(type)) return;
    UpdateButton();
    money->text = std::to_string(StaticData::gold);
    StaticData::Save();
    UpdateGUI();
}

void UpgradeMaster::UpdateGUI() {
    const TrainInfo& train = Selected();
    goButton->gameObject()->SetActive(train.bought);
    buyTrainButton->SetActive(!train.bought);
    trainPrice->text = std::to_string(train.price);
    // BuyLevel does not check ownership, so this note tells the player that the coins go to a
    // train not yet bought.
    if (ownerNote) ownerNote->text = "for " + train.trainName + (train.bought ? "" : ", not owned");
    for (const Track& track : Tracks()) {
        // Levels count from 0 but are shown from 1: level 3 reads "4/10" and fills the bar to 0.4.
        const int level = Purchases::Track(track.type).level;
        (*track.level)->text = std::to_string(level + 1) + "/10";
        (*track.bar)->SetFillAmount(static_cast<float>(level + 1) / kLevels);
    }
    money->text = std::to_string(StaticData::gold);
    UpdateCurrentInfo(intCurUp);
    UpdateButton();
}

void UpgradeMaster::UpdateCurrentInfo(int i) {
    const TrainInfo& train = Selected();
    if (i >= 1 && i <= 3) {
        const UpgradeType shown = TypeOf(i);
        const float level = static_cast<float>(Purchases::Track(shown).level);
        const float base = train.base_val.at(shown);
        switch (shown) {
            case UpgradeType::Engine:
                currentLabel->text = "SPEED ";
                currentValue->text =
                    NumberText(MainController::base_speed * MainController::kmh_mul * base + level * 10.0f);
                incrValue->text = "+10";
                break;
            case UpgradeType::Brakes:
                currentLabel->text = "BRAKES ";
                // A base of 0.8 at level 3 gives 80 + 30 = 110. The step in incrValue must match
                // the factor applied to the level here.
                currentValue->text = NumberText(base * 100.0f + level * 10.0f);
                incrValue->text = "+10";
                break;
            case UpgradeType::Capacity:
                currentLabel->text = "CAPACITY ";
                currentValue->text = NumberText(base + level * 5.0f);
                incrValue->text = "+5";
                break;
        }
        // At the top there is no further level, so the promised increase is hidden.
        incrValue->gameObject()->SetActive(!Purchases::AtTop(Purchases::Track(shown)));
    }
    for (const Track& track : Tracks()) {
        const bool top = Purchases::AtTop(Purchases::Track(track.type));
        (*track.plus_one)->text = "+1";
        (*track.plus_one)->SetEnabled(!top);
        if (top) (*track.price_holder)->SetActive(false);
    }
}

void UpgradeMaster::UpdateButton() {
    buyButton->SetActive(!Purchases::AtTop(Purchases::Track(type)));
    if (!Purchases::AtTop(Purchases::Track(type))) upgradePrice->text = std::to_string(GetPrice());
    for (const Track& track : Tracks()) {
        // Readable even at the top: with ten prices, level 9 still indexes the last entry. The
        // `top` test keeps that price from being shown or charged.
        const int price = Purchases::Price(track.type);
        const bool top = Purchases::AtTop(Purchases::Track(track.type));
        (*track.buy)->interactable = !top && StaticData::gold >= price;
        // Shown also while it cannot be paid: the player sees what to save up for.
        if (!top) (*track.price)->text = std::to_string(price);
    }
}

int UpgradeMaster::GetPrice() const {
    return Purchases::Price(type);
}

int UpgradeMaster::GetPriceSpeed() const {
    return Purchases::Price(UpgradeType::Engine);
}

int UpgradeMaster::GetPriceBrake() const {
    return Purchases::Price(UpgradeType::Brakes);
}

int UpgradeMaster::GetPriceCapacity() const {
    return Purchases::Price(UpgradeType::Capacity);
}

/*
 * Draws one train's figures from StaticData and handles buying and selecting it. Cards keep no
 * shared list: SelectTrain walks the siblings under the common parent to put the others back
 * before raising its own card. A successful Buy saves and then selects the train, which makes it
 * the one that Purchases sells levels for.
 */
#include "menu/ShopBlock.h"

#include <string>

#include "driving/MainController.h"
#include "menu/MenuController.h"
#include "menu/Purchases.h"
#include "network/tools/NumberText.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "progress/StaticData.h"
#include "progress/Upgrade.h"

void ShopBlock::Start() {
    // Taken before the first card is enlarged below, so that SelectTrain can later return it to
    // its placed scale.
    defaultScale = transform()->localScale();
    // The sibling index is used directly on trains and Upgrades, so the cards must stand in
    // catalogue order.
    id = transform()->GetSiblingIndex();
    buyButton->onClick += [self = platform::Ref<ShopBlock>(this)] { self->Buy(); };
    goButton->onClick += [] {
        // The controller is looked up at each press; with none in the world the press does
        // nothing.
        if (auto* menu = platform::FindObjectOfType<MenuController>()) menu->LoadGame();
    };
    selectButton->onClick += [self = platform::Ref<ShopBlock>(this)] { self->SelectTrain(); };
    if (id == 0) {
        transform()->SetLocalScale(platform::Vector3(1.0f));
        goButton->gameObject()->SetActive(true);
    }
    UpdateHUDs();
}

void ShopBlock::OnEnable() {
    UpdateHUDs();
}

void ShopBlock::UpdateHUDs() {
    const TrainInfo& train = StaticData::trains[static_cast<size_t>(id)];
    std::map<UpgradeType, Upgrade>& tracks = StaticData::Upgrades[static_cast<size_t>(id)];
    // Indexing the map adds a default track when one is missing, whereas base_val.at throws for a
    // missing base value.
    const auto level = [&](UpgradeType type) { return static_cast<float>(tracks[type].level); };
    engineText->text = NumberText(MainController::base_speed * MainController::kmh_mul *
                                      train.base_val.at(UpgradeType::Engine) +
                                  level(UpgradeType::Engine) * 10.0f);
    // A base of 0.5 at level 2 shows 0.5 * 100 + 2 * 10 = 70. UpgradeMaster::UpdateCurrentInfo
    // repeats these formulas, so both must change together.
    brakeText->text =
        NumberText(train.base_val.at(UpgradeType::Brakes) * 100.0f + level(UpgradeType::Brakes) * 10.0f);
    capacityText->text =
        NumberText(train.base_val.at(UpgradeType::Capacity) + level(UpgradeType::Capacity) * 5.0f);
    // The tags are optional. Two engine levels give 20 and so "+20"; level 0 leaves the text
    // empty.
    const auto gain = [](const platform::Ref<platform::Text>& tag, float added) {
        if (tag) tag->text = added > 0.0f ? NumberText(added).insert(0, 1, '+') : std::string();
    };
    gain(engineUpgradeText, level(UpgradeType::Engine) * 10.0f);
    gain(brakeUpgradeText, level(UpgradeType::Brakes) * 10.0f);
    gain(capacityUpgradeText, level(UpgradeType::Capacity) * 5.0f);
    selectButton->SetEnabled(train.bought);
    buyButton->gameObject()->SetActive(!train.bought);
    priceText->text = std::to_string(train.price);
    goldText->text = std::to_string(StaticData::gold);
    platform::Log::Info(train.trainName);
    nameTrain->text = train.trainName;
}

void ShopBlock::Buy() {
    platform::Log::Info("BUY");
    if (!Purchases::BuyTrain(id)) return;
    StaticData::Save();
    SelectTrain();
    UpdateHUDs();
}

void ShopBlock::SelectTrain() {
    // Every sibling is reset first, this card included, and only then is this one raised; the
    // other order would undo the selection. Without a parent the loop is skipped.
    platform::Transform* list = transform()->parent();
    for (int i = 0; list && i < list->childCount(); ++i) {
        platform::Log::Info("!!!!!");
        auto* card = list->GetChild(i)->gameObject()->GetComponent<ShopBlock>();
        if (!card) continue;
        platform::Log::Info("*******");
        card->transform()->SetLocalScale(card->defaultScale);
        card->selected = false;
        card->goButton->gameObject()->SetActive(false);
    }
    selected = true;
    transform()->SetLocalScale(platform::Vector3(1.0f));
    goButton->gameObject()->SetActive(true);
    StaticData::SelectedTrain = id;
    UpdateHUDs();
}

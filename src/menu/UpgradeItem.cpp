/*
 * Shows one upgrade track's level and price and sells its next level through Purchases. The texts
 * are refreshed and the progress saved only once a purchase has gone through.
 */
#include "menu/UpgradeItem.h"

#include <string>

#include "menu/Purchases.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Text.h"
#include "progress/StaticData.h"
#include "progress/Upgrade.h"

void UpgradeItem::OnEnable() {
    UpdateButton();
    money->text = std::to_string(StaticData::gold);
}

void UpgradeItem::UpdateButton() {
    const Upgrade& track = Purchases::Track(type);
    if (Purchases::AtTop(track))
        buy_button->SetActive(false);
    else
        price_label->text = std::to_string(GetPrice());
    // Levels are stored from 0 and shown from 1: a stored 3 reads "LEVEL 4".
    level_label->text = "LEVEL " + std::to_string(track.level + 1);
}

void UpgradeItem::BuyClick() {
    if (!Purchases::BuyLevel(type)) return;
    UpdateButton();
    money->text = std::to_string(StaticData::gold);
    StaticData::Save();
}

int UpgradeItem::GetPrice() const {
    return Purchases::Price(type);
}

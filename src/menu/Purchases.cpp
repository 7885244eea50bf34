/*
 * Sells train upgrades and trains against the shared StaticData, always for the selected train
 * where levels are concerned. Both purchases test every condition before the first write, so a
 * refused one leaves coins, levels and ownership untouched.
 */
#include "menu/Purchases.h"

#include "progress/StaticData.h"
#include "progress/Upgrade.h"

Upgrade& Purchases::Track(UpgradeType type) {
    return StaticData::Upgrades[static_cast<size_t>(StaticData::SelectedTrain)][type];
}

bool Purchases::AtTop(const Upgrade& track) {
    // With ten prices the top is level 9, since 9 + 1 >= 10.
    return track.level + 1 >= static_cast<int>(track.prices.size());
}

int Purchases::Price(UpgradeType type) {
    const Upgrade& track = Track(type);
    return track.prices[static_cast<size_t>(track.level)];
}

bool Purchases::BuyLevel(UpgradeType type) {
    Upgrade& track = Track(type);
    if (AtTop(track) || StaticData::gold < Price(type)) return false;
    // Charged before the level rises, because Price reads the entry at the current level.
    StaticData::gold -= Price(type);
    track.level += 1;
    StaticData::trains[static_cast<size_t>(StaticData::SelectedTrain)].upgrade_level[type] += 1;
    return true;
}

bool Purchases::BuyTrain(int index) {
    TrainInfo& train = StaticData::trains[static_cast<size_t>(index)];
    if (train.bought || StaticData::gold < train.price) return false;
    StaticData::gold -= train.price;
    train.bought = true;
    return true;
}

/*
 * Pays reward coins into two separate sums, the stored preference and the progress balance, then
 * refreshes the menu.
 */
#include "services/RewardCoins.h"

#include <string>

#include "menu/MenuController.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/core/World.h"
#include "progress/CoinBalance.h"
#include "progress/StaticData.h"
#include "services/Qor/Utils/PrefsEx.h"

using Qor::Utils::PrefsEx;

int RewardCoins::money() {
    // Reads as 0 until a first reward has been stored.
    return PrefsEx::GetInt(kMoneyKey, 0);
}

void RewardCoins::Add(int count) {
    PrefsEx::SetInt(kMoneyKey, CoinBalance::Add(money(), count));
    StaticData::gold = CoinBalance::Add(StaticData::gold, count);
    // Saving progress that was never loaded would write the new player's defaults over it.
    if (StaticData::Loaded) StaticData::Save();
    // Comes after the gold has its new amount, so the rewritten texts can show it.
    platform::Ref<MenuController>(platform::FindObjectOfType<MenuController>())->GoldUpgrade();
    platform::Log::Debug("Добавлено " + std::to_string(count) + " монет");
}

#include "services/AdsTestPanel.h"

#include <string>
#include <utility>

#include "platform/core/Bind.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "services/QorAdsManager.h"

void AdsTestPanel::Start() {
    const std::pair<platform::Ref<platform::Button>&, void (QorAdsManager::*)()> bindings[] = {
        {loadInterButton, &QorAdsManager::LoadInterstitialAdsTest},
        {showInterButton, &QorAdsManager::ShowInterstitial},
        {loadRewardButton, &QorAdsManager::LoadRewardAdsTest},
        {showRewardButton, &QorAdsManager::ShowRewarded},
        {loadBannerButton, &QorAdsManager::LoadBannerAdsTest},
        {showBanner, &QorAdsManager::ShowBanner},
    };
    for (const auto& [button, action] : bindings) {
        if (!button) continue;
        // Bound to the manager of this moment, which must exist: a later replacement is not followed.
        QorAdsManager& manager = *QorAdsManager::Instance;
        button->onClick += platform::Bind(&manager, action);
    }
}

void AdsTestPanel::Update() {
    // The interstitial's text is left as the scene set it.
    if (isAvailableRewardedText)
        isAvailableRewardedText->text =
            std::string("IsAvailableRew = ") + (QorAdsManager::IsAvailableRewarded() ? "True" : "False");
}

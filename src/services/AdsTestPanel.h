#pragma once
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace platform {
class Button;
class Text;
}  // namespace platform

// Drives QorAdsManager::Instance by buttons, for trying the advertising flow on a device. Every
// widget is optional; the buttons are bound before the first frame, to the manager living then.
class AdsTestPanel : public platform::Component {
public:
    platform::Ref<platform::Button> loadInterButton;
    platform::Ref<platform::Button> showInterButton;
    platform::Ref<platform::Button> loadRewardButton;
    platform::Ref<platform::Button> showRewardButton;
    platform::Ref<platform::Button> loadBannerButton;
    platform::Ref<platform::Button> showBanner;
    platform::Ref<platform::Text> isAvailableInterstitialText;
    platform::Ref<platform::Text> isAvailableRewardedText;

    void Start() override;
    void Update() override;
};

#pragma once
#include <string>
#include <vector>

#include "platform/ads/AdsSdk.h"
#include "platform/core/Bind.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"
#include "platform/core/WorldField.h"

namespace platform {
class Button;
class GameObject;
class Text;
struct AdsConfig;
}  // namespace platform

// The game's one gateway to advertising. Keeps one rewarded advertisement and one interstitial loaded
// at all times (every show, hide or failure loads the next), shows them on request and reports the
// outcome through the three static events. With isDebugAds the placeholder panel under the manager's
// own object stands in for real advertisements. The first manager lives for the whole application;
// a scene's later copy removes itself.
//
// Expected under the manager's object: "AdCanvas" (the placeholder) with "FakeMessageText" (a Text)
// and "CloseButton" (a Button); and an AdsSdk component on the object itself, unless adsSdk is set.
class QorAdsManager : public platform::Component {
public:
    // --- set by the scene ------------------------------------------------------------------------
    bool isDebugAds = false;
    bool isNeedBanner = false;
    std::string interstitialId;
    std::string rewardedId;
    std::string bannerId;
    platform::AdsSdk::BannerPosition bannerType = platform::AdsSdk::BannerPosition::BottomCenter;
    bool isUsedAdsSdk = false;
    // A setting of the build, handed to the SDK and nowhere else: never log it.
    std::string sdkKey;
    platform::Ref<platform::AdsSdk> adsSdk;

    // --- found on creation -----------------------------------------------------------------------
    platform::Ref<platform::GameObject> adCanvasGO;
    platform::Ref<platform::Text> fakeAdevertText;
    platform::Ref<platform::Button> fakeAdevertButton;

    // The run's events, held by its world.
    struct Events {
        explicit Events(platform::World&) {}
        platform::Event<> IncentivizedComplited;
        platform::Event<> IncentivizedIncomplited;
        platform::Event<> InterstitialCompleted;
    };
    static constexpr platform::WorldInstance<QorAdsManager> Instance{};
    // A rewarded advertisement earned its reward.
    static constexpr platform::WorldField<Events, &Events::IncentivizedComplited> IncentivizedComplited{};
    // A rewarded advertisement left the screen, watched or not (after IncentivizedComplited when watched).
    static constexpr platform::WorldField<Events, &Events::IncentivizedIncomplited> IncentivizedIncomplited{};
    // An interstitial left the screen, or the placeholder panel was closed.
    static constexpr platform::WorldField<Events, &Events::InterstitialCompleted> InterstitialCompleted{};

    // Takes the key, ad unit ids and banner position from the build's configuration.
    void Configure(const platform::AdsConfig& config);

    static bool IsAvailableRewarded() { return Instance->IsAvailableRewardedAds(); }
    static bool IsAvailableInterstitial() { return Instance->IsAvailableInterstitialAds(); }
    bool IsAvailableRewardedAds() const { return adsSdk->IsRewardedAdReady(rewardedId); }
    bool IsAvailableInterstitialAds() const { return adsSdk->IsInterstitialReady(interstitialId); }

    // Neither show checks readiness: with nothing loaded the SDK answers through its callbacks.
    void ShowRewarded();
    void ShowInterstitial();
    void ShowFakeAd(std::string message);
    void CloseFakeAd();

    // The banner appears 2 seconds later, and only when isNeedBanner is set.
    void ShowBanner();
    void CreateBanner();
    void HideBanner();

    void InitAdsSdk();
    void InitializeRewarded();
    void InitializeInterstitial();
    void LoadRewardedAd();
    void LoadInterstitial();

    // Entry points of the test panel.
    void LoadInterstitialAdsTest();
    void LoadRewardAdsTest();
    void LoadBannerAdsTest() {}

    void Awake() override;
    void Start() override;

    const platform::NamedOperations& Operations() const override;

private:
    void OnSdkInitialized();
    void RetryRewardedLater();
    void OnRewardedHidden();
    void OnRewardReceived();
    void RetryInterstitialLater();
    void OnInterstitialHidden();

    // The SDK may outlive the manager (it can be set from outside): its handlers leave with the manager.
    template <class... Args>
    void Listen(platform::Event<Args...>& event, void (QorAdsManager::*action)()) {
        sdk_connections_.push_back(event.Connect(platform::Bind(this, action)));
    }

    std::vector<platform::ScopedConnection> sdk_connections_;
};

/*
 * Keeps both full-screen formats loaded by chaining SDK callbacks: once initialization is
 * reported, handlers are attached and the first loads requested, and from then on the end or
 * failure of an advertisement leads to the next load. Show requests go to the SDK or, under
 * isDebugAds, to a placeholder panel that its close button hides again. Awake has to run first,
 * because it finds the SDK component and the panel's widgets that the other methods use without
 * looking them up. Delayed work is requested by method name.
 */
#include "services/QorAdsManager.h"

#include <utility>

#include "platform/ads/AdsConfig.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/NamedOperations.h"
#include "platform/core/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Text.h"

namespace {

constexpr float kReloadDelay = 3.0f;
constexpr float kBannerDelay = 2.0f;

}  // namespace

// The names here are the ones this class passes to Invoke, so a string changed in one place must
// be changed in the other.
const platform::NamedOperations& QorAdsManager::Operations() const {
    static const auto ops = platform::NamedOperations()
                                .AddCall("LoadRewardedAd", &QorAdsManager::LoadRewardedAd)
                                .AddCall("LoadInterstitial", &QorAdsManager::LoadInterstitial)
                                .AddCall("CreateBanner", &QorAdsManager::CreateBanner);
    return ops;
}

// sdkKey is read in InitAdsSdk, so it has to be set before Start runs. The unit ids are read at
// each call, so a new interstitialId counts from the next load or show.
void QorAdsManager::Configure(const platform::AdsConfig& config) {
    sdkKey = config.sdk_key;
    interstitialId = config.interstitial_id;
    rewardedId = config.rewarded_id;
    bannerId = config.banner_id;
    bannerType = config.banner_position;
}

void QorAdsManager::Awake() {
    if (!Instance) {
        platform::DontDestroyOnLoad(gameObject());
        Instance = this;
    } else if (Instance->gameObject() != gameObject()) {
        platform::Destroy(gameObject());
        // Leaving here keeps a later copy from binding the close button and from raising
        // InterstitialCompleted through CloseFakeAd.
        return;
    }

    if (!gameObject()->world().FindService<platform::EventSystem>())
        platform::Log::Error(
            "QorAdsManager: the scene has no EventSystem, so the placeholder cannot be closed");

    // An SDK assigned from outside wins; the component on this object is the fallback.
    if (!adsSdk) adsSdk = GetComponent<platform::AdsSdk>();
    platform::Transform* canvas = transform()->Find("AdCanvas");
    adCanvasGO = canvas ? canvas->gameObject() : nullptr;
    platform::Transform* text = adCanvasGO->transform()->Find("FakeMessageText");
    fakeAdevertText = text ? text->gameObject()->GetComponent<platform::Text>() : nullptr;
    platform::Transform* button = adCanvasGO->transform()->Find("CloseButton");
    fakeAdevertButton = button ? button->gameObject()->GetComponent<platform::Button>() : nullptr;
    fakeAdevertButton->onClick += platform::Bind(this, &QorAdsManager::CloseFakeAd);

    // Starts with the panel hidden. The call also raises InterstitialCompleted once, before any
    // advertisement was shown.
    CloseFakeAd();
}

void QorAdsManager::Start() {
    if (isUsedAdsSdk) InitAdsSdk();
}

void QorAdsManager::InitAdsSdk() {
    // Connected before InitializeSdk, so a report that comes during that call is still heard.
    Listen(adsSdk->on_initialized, &QorAdsManager::OnSdkInitialized);
    adsSdk->SetSdkKey(sdkKey);
    adsSdk->InitializeSdk();
}

void QorAdsManager::OnSdkInitialized() {
    InitializeInterstitial();
    InitializeRewarded();
}

// Loaded and displayed need nothing: the next load starts when an advertisement ends or fails.
void QorAdsManager::InitializeRewarded() {
    platform::AdsSdk& sdk = *adsSdk;
    // A failed load is retried after a pause, while a failed display asks for a new load at once.
    // An immediate retry here could repeat without a break while the device is offline.
    Listen(sdk.on_rewarded.load_failed, &QorAdsManager::RetryRewardedLater);
    Listen(sdk.on_rewarded.display_failed, &QorAdsManager::LoadRewardedAd);
    Listen(sdk.on_rewarded.hidden, &QorAdsManager::OnRewardedHidden);
    Listen(sdk.on_reward_received, &QorAdsManager::OnRewardReceived);
    LoadRewardedAd();
}

void QorAdsManager::InitializeInterstitial() {
    platform::AdsSdk& sdk = *adsSdk;
    Listen(sdk.on_interstitial.load_failed, &QorAdsManager::RetryInterstitialLater);
    Listen(sdk.on_interstitial.display_failed, &QorAdsManager::LoadInterstitial);
    Listen(sdk.on_interstitial.hidden, &QorAdsManager::OnInterstitialHidden);
    LoadInterstitial();
}

void QorAdsManager::LoadRewardedAd() {
    adsSdk->LoadRewardedAd(rewardedId);
}

void QorAdsManager::LoadInterstitial() {
    adsSdk->LoadInterstitial(interstitialId);
}

void QorAdsManager::RetryRewardedLater() {
    Invoke("LoadRewardedAd", kReloadDelay);
}

void QorAdsManager::RetryInterstitialLater() {
    Invoke("LoadInterstitial", kReloadDelay);
}

// Listeners run before the next load is requested, as in the other two outcome handlers.
void QorAdsManager::OnRewardedHidden() {
    IncentivizedIncomplited->Raise();
    LoadRewardedAd();
}

void QorAdsManager::OnRewardReceived() {
    IncentivizedComplited->Raise();
    LoadRewardedAd();
}

void QorAdsManager::OnInterstitialHidden() {
    InterstitialCompleted->Raise();
    LoadInterstitial();
}

void QorAdsManager::ShowRewarded() {
    if (isDebugAds)
        ShowFakeAd("Incentivized");
    else
        adsSdk->ShowRewardedAd(rewardedId);
}

void QorAdsManager::ShowInterstitial() {
    if (isDebugAds)
        ShowFakeAd("Interstitial");
    else
        adsSdk->ShowInterstitial(interstitialId);
}

void QorAdsManager::ShowFakeAd(std::string message) {
    adCanvasGO->SetActive(true);
    fakeAdevertText->text = std::move(message);
}

// Whatever the placeholder stood for, closing it counts as an interstitial: debug runs earn no reward.
void QorAdsManager::CloseFakeAd() {
    adCanvasGO->SetActive(false);
    InterstitialCompleted->Raise();
}

void QorAdsManager::ShowBanner() {
    if (isNeedBanner) Invoke("CreateBanner", kBannerDelay);
}

void QorAdsManager::CreateBanner() {
    // The banner is addressed by its id, so it has to be created before it can be shown.
    adsSdk->CreateBanner(bannerId, bannerType);
    adsSdk->ShowBanner(bannerId);
}

void QorAdsManager::HideBanner() {
    // The banner is destroyed, not just hidden; CreateBanner builds a new one the next time.
    adsSdk->DestroyBanner(bannerId);
}

void QorAdsManager::LoadInterstitialAdsTest() {
    if (isUsedAdsSdk) LoadInterstitial();
}

void QorAdsManager::LoadRewardAdsTest() {
    if (isUsedAdsSdk) LoadRewardedAd();
}

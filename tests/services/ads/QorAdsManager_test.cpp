/*
 * Pins down how the ads manager answers its SDK's callbacks, its delays and its placeholder, by
 * comparing recorded SDK calls and static events with exact lists. The usual path is Build, one
 * step that starts the SDK, the initialized callback and then a clearing of the records, so that
 * the expectation covers only the action under test. Tests move time with Step and StepSeconds,
 * stopping just short of a delay and then crossing it. Where a loop calls Build per case, the
 * previous manager is destroyed first.
 */
#include "services/QorAdsManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/ads/AdsConfig.h"
#include "services/ads/AdsManagerFixture.h"

namespace {

using Strings = std::vector<std::string>;

TEST_F(AdsManagerTest, CreationHidesThePlaceholderAndKeepsTheManagerAcrossLoads) {
    Build();
    EXPECT_EQ(QorAdsManager::Instance, manager);
    EXPECT_FALSE(manager->adCanvasGO->activeSelf());
    EXPECT_EQ(manager->fakeAdevertText, message);
    EXPECT_EQ(manager->fakeAdevertButton, close);
    EXPECT_EQ(heard, Strings{"InterstitialCompleted"});  // the hiding counts as a closed placeholder
    EXPECT_TRUE(log.lines().empty());

    // Clearing the scene must leave the manager standing, as it has to serve the next scene too.
    world.ClearScene();
    EXPECT_EQ(QorAdsManager::Instance, manager);
}

TEST_F(AdsManagerTest, ALaterCopyRemovesItsWholeObject) {
    Build();
    QorAdsManager* first = manager;
    const platform::Ref<platform::GameObject> first_root = root;
    // Without this, Build would destroy the first object and the second manager would be the only
    // one. `first_root` still refers to the first object for the check below.
    root = nullptr;
    Build();
    const platform::Ref<platform::GameObject> copy = root;
    // The copy's removal is checked only after a step, so it need not be gone the moment Build
    // returns.
    Step(1);
    EXPECT_FALSE(copy);
    EXPECT_TRUE(first_root);
    EXPECT_EQ(QorAdsManager::Instance, first);
}

TEST_F(AdsManagerTest, ASceneWithoutAnEventSystemIsReported) {
    Build({}, false);
    // The missing event system is logged once, but the manager still becomes the live instance.
    EXPECT_EQ(log.Count(platform::LogLevel::Error, "EventSystem"), 1);
    EXPECT_EQ(QorAdsManager::Instance, manager);
}

// Three stages are checked in turn: no call during Build, the key before the initialization in the
// first step, and the loads only after the SDK reports itself initialized.
TEST_F(AdsManagerTest, TheSdkStartsOnlyWhenUsedAndThenLoadsBothKinds) {
    for (bool used : {false, true}) {
        SCOPED_TRACE(used);
        FakeAdsSdk* sdk = Build([used](QorAdsManager& m) { m.isUsedAdsSdk = used; });
        EXPECT_TRUE(sdk->calls.empty());
        Step(1);
        EXPECT_EQ(sdk->calls, used ? Strings({"SetSdkKey", "InitializeSdk"}) : Strings());
        sdk->calls.clear();
        // Raised in the unused case as well: a manager that did not start the SDK must not react
        // to its callbacks.
        sdk->on_initialized.Raise({"fake"});
        EXPECT_EQ(sdk->calls, used ? Strings({"LoadInterstitial inter", "LoadRewardedAd rew"}) : Strings());
    }
}

// What each callback of a started SDK leads to: events raised, loads at once and loads 3 s later.
TEST_F(AdsManagerTest, EveryEndOrFailureLoadsTheNextAdvertisement) {
    using Error = platform::AdsSdk::Error;
    // `at_once` is what the SDK hears during the callback itself, `later` what is added once the
    // retry delay has passed.
    struct Case {
        std::string callback;
        std::function<void(FakeAdsSdk&)> raise;
        Strings events;
        Strings at_once;
        Strings later;
    };
    // A failed load is tried again after the delay, while a failed or finished show loads the next
    // one at once. Loaded and displayed lead to nothing. Receiving a reward and hiding the
    // advertisement raise separate events, so hiding reports IncentivizedIncomplited whether or
    // not a reward came before.
    const Case cases[] = {
        {"rewarded loaded", [](FakeAdsSdk& s) { s.on_rewarded.loaded.Raise("rew"); }, {}, {}, {}},
        {"rewarded displayed", [](FakeAdsSdk& s) { s.on_rewarded.displayed.Raise("rew"); }, {}, {}, {}},
        {"rewarded load failed",
         [](FakeAdsSdk& s) { s.on_rewarded.load_failed.Raise("rew", Error::NotReady); },
         {},
         {},
         {"LoadRewardedAd rew"}},
        {"rewarded display failed",
         [](FakeAdsSdk& s) { s.on_rewarded.display_failed.Raise("rew", Error::NotReady); },
         {},
         {"LoadRewardedAd rew"},
         {}},
        {"rewarded hidden",
         [](FakeAdsSdk& s) { s.on_rewarded.hidden.Raise("rew"); },
         {"IncentivizedIncomplited"},
         {"LoadRewardedAd rew"},
         {}},
        {"reward received",
         [](FakeAdsSdk& s) {
             s.on_reward_received.Raise("rew", {"spin", 1});
         },
         {"IncentivizedComplited"},
         {"LoadRewardedAd rew"},
         {}},
        {"interstitial loaded", [](FakeAdsSdk& s) { s.on_interstitial.loaded.Raise("inter"); }, {}, {}, {}},
        {"interstitial load failed",
         [](FakeAdsSdk& s) { s.on_interstitial.load_failed.Raise("inter", Error::NotReady); },
         {},
         {},
         {"LoadInterstitial inter"}},
        {"interstitial display failed",
         [](FakeAdsSdk& s) { s.on_interstitial.display_failed.Raise("inter", Error::NotReady); },
         {},
         {"LoadInterstitial inter"},
         {}},
        {"interstitial hidden",
         [](FakeAdsSdk& s) { s.on_interstitial.hidden.Raise("inter"); },
         {"InterstitialCompleted"},
         {"LoadInterstitial inter"},
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.callback);
        FakeAdsSdk* sdk = Build([](QorAdsManager& m) { m.isUsedAdsSdk = true; });
        Step(1);
        sdk->on_initialized.Raise({"fake"});
        // Removes the two first loads, and below the InterstitialCompleted that hiding the
        // placeholder raised during Build.
        sdk->calls.clear();
        heard.clear();

        c.raise(*sdk);
        EXPECT_EQ(heard, c.events);
        EXPECT_EQ(sdk->calls, c.at_once);
        // Brackets the 3 s delay: at 2.9 s nothing may have been added, and at 2.9 + 0.2 = 3.1 s
        // the retry must be there.
        StepSeconds(2.9);
        EXPECT_EQ(sdk->calls, c.at_once);
        StepSeconds(0.2);
        Strings all = c.at_once;
        all.insert(all.end(), c.later.begin(), c.later.end());
        EXPECT_EQ(sdk->calls, all);
        StepSeconds(10.0);  // a retry is one-shot
        EXPECT_EQ(sdk->calls, all);
    }
}

// The shows are passed on although `ready` is empty, so a caller that cares has to ask for
// availability first.
TEST_F(AdsManagerTest, ShowsGoToTheSdkWithoutAReadinessCheck) {
    FakeAdsSdk* sdk = Build();
    EXPECT_FALSE(QorAdsManager::IsAvailableRewarded());
    EXPECT_FALSE(QorAdsManager::IsAvailableInterstitial());
    manager->ShowRewarded();
    manager->ShowInterstitial();
    EXPECT_EQ(sdk->calls, (Strings{"ShowRewardedAd rew", "ShowInterstitial inter"}));

    sdk->ready = {"rew"};
    EXPECT_TRUE(QorAdsManager::IsAvailableRewarded());
    EXPECT_FALSE(QorAdsManager::IsAvailableInterstitial());
    sdk->ready = {"inter"};
    // The set now holds only the other unit, so a query that looked up the wrong id would give the
    // opposite answer. The instance methods are checked here, the static ones above.
    EXPECT_FALSE(manager->IsAvailableRewardedAds());
    EXPECT_TRUE(manager->IsAvailableInterstitialAds());
}

// Debug runs never earn a reward: closing the placeholder always counts as an interstitial.
TEST_F(AdsManagerTest, TheDebugPlaceholderStandsInAndClosesAsAnInterstitial) {
    struct Case {
        void (QorAdsManager::*show)();
        std::string message;
    };
    for (const Case& c : {Case{&QorAdsManager::ShowRewarded, "Incentivized"},
                          Case{&QorAdsManager::ShowInterstitial, "Interstitial"}}) {
        SCOPED_TRACE(c.message);
        FakeAdsSdk* sdk = Build([](QorAdsManager& m) { m.isDebugAds = true; });
        // Build has already raised one InterstitialCompleted by hiding the canvas; without the
        // clearing the last check would find two.
        heard.clear();
        (manager->*c.show)();
        EXPECT_TRUE(manager->adCanvasGO->activeSelf());
        EXPECT_EQ(message->text, c.message);
        // The placeholder replaces the advertisement altogether; no request reaches the SDK.
        EXPECT_TRUE(sdk->calls.empty());

        ASSERT_TRUE(close->Click());
        EXPECT_FALSE(manager->adCanvasGO->activeSelf());
        EXPECT_EQ(heard, Strings{"InterstitialCompleted"});
    }
}

TEST_F(AdsManagerTest, TheBannerComesTwoSecondsAfterAskingAndOnlyWhenWanted) {
    for (bool wanted : {false, true}) {
        SCOPED_TRACE(wanted);
        FakeAdsSdk* sdk = Build([wanted](QorAdsManager& m) { m.isNeedBanner = wanted; });
        manager->ShowBanner();
        // Nothing may come by 1.9 s; the next 0.2 s reaches 2.1 s and so crosses the two seconds.
        StepSeconds(1.9);
        EXPECT_TRUE(sdk->calls.empty());
        StepSeconds(0.2);
        const std::string bottom_centre =
            std::to_string(static_cast<int>(platform::AdsSdk::BannerPosition::BottomCenter));
        EXPECT_EQ(sdk->calls,
                  wanted ? Strings({"CreateBanner ban " + bottom_centre, "ShowBanner ban"}) : Strings());
        sdk->calls.clear();
        // Hiding is passed on even where no banner was wanted and none was created.
        manager->HideBanner();
        EXPECT_EQ(sdk->calls, Strings{"DestroyBanner ban"});
    }
}

TEST_F(AdsManagerTest, TheTestLoadersActOnlyWithTheSdkInUse) {
    for (bool used : {false, true}) {
        SCOPED_TRACE(used);
        FakeAdsSdk* sdk = Build([used](QorAdsManager& m) { m.isUsedAdsSdk = used; });
        // No step is taken before the loaders are called, so they depend on the flag alone and not
        // on the SDK having started.
        sdk->calls.clear();
        manager->LoadInterstitialAdsTest();
        manager->LoadRewardAdsTest();
        manager->LoadBannerAdsTest();
        // The banner loader makes no call in either case.
        EXPECT_EQ(sdk->calls, used ? Strings({"LoadInterstitial inter", "LoadRewardedAd rew"}) : Strings());
    }
}

TEST_F(AdsManagerTest, TheBuildConfigurationSuppliesKeyUnitsAndBannerPosition) {
    Build();
    platform::AdsConfig config;
    config.sdk_key = std::string(platform::AdsConfig::kSdkKeyLength, 'k');
    config.interstitial_id = "i";
    config.rewarded_id = "r";
    config.banner_id = "b";
    // Differs from the BottomCenter that the banner test sees without setting a position, so a
    // position that is not carried over would show.
    config.banner_position = platform::AdsSdk::BannerPosition::TopLeft;
    // Runs after Build has set "inter", "rew" and "ban", which proves that the configuration
    // replaces values already there.
    manager->Configure(config);
    EXPECT_EQ(manager->sdkKey, config.sdk_key);
    EXPECT_EQ(manager->interstitialId, "i");
    EXPECT_EQ(manager->rewardedId, "r");
    EXPECT_EQ(manager->bannerId, "b");
    EXPECT_EQ(manager->bannerType, platform::AdsSdk::BannerPosition::TopLeft);
}

}  // namespace

/*
 * Drives HouseAds through loading, showing and closing advertisements, and checks which events it
 * raises, in what order and when. The fixture subscribes to those events and records each one as a
 * line of text, so a test can compare a whole history with a list. Calls return before their
 * outcome is heard; Step and StepSeconds advance the frames that deliver it. An ad has to be
 * loaded again after it has been shown, and the `viewer` setting decides how a shown ad ends.
 */
#include "platform/ads/HouseAds.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "support/WorldFixture.h"

namespace platform {
namespace {

using Error = AdsSdk::Error;
using Viewer = HouseAds::Viewer;

// The Describe overloads turn event arguments into words for the recorded lines. Hear picks one by
// argument type, so an event carrying a new type needs its own overload, declared above the
// fixture.
std::string Describe(const std::string& unit) {
    return unit;
}
std::string Describe(Error error) {
    switch (error) {
        case Error::NotInitialized:
            return "NotInitialized";
        case Error::InvalidAdUnit:
            return "InvalidAdUnit";
        case Error::NotReady:
            return "NotReady";
        case Error::AlreadyShowing:
            return "AlreadyShowing";
    }
    // Reached only by a value that the switch does not list.
    return "?";
}
std::string Describe(const AdsSdk::Reward& reward) {
    return reward.label;
}
std::string Describe(const AdsSdk::Configuration& configuration) {
    return configuration.network;
}

class HouseAdsTest : public WorldTest {
protected:
    // Subscribing in the constructor means that no event a test causes can be missed.
    HouseAdsTest() {
        ads = GameObject::Create("Ads")->AddComponent<HouseAds>();
        Hear(ads->on_initialized, "initialized");
        Hear(ads->on_rewarded, "rewarded");
        Hear(ads->on_reward_received, "reward");
        Hear(ads->on_interstitial, "interstitial");
        Hear(ads->on_banner_loaded, "banner.loaded");
        Hear(ads->on_banner_load_failed, "banner.load_failed");
    }

    template <class... A>
    void Hear(Event<A...>& event, std::string what) {
        // `what` is captured by value because the handler runs long after Hear has returned.
        event += [this, what](const A&... args) {
            // The arguments are appended in order, each after a space: load_failed with "rew" and
            // NotInitialized becomes "rewarded.load_failed rew NotInitialized". An empty unit
            // therefore leaves two spaces in a row.
            std::string line = what;
            ((line.append(" ").append(Describe(args))), ...);
            heard.push_back(line);
        };
    }
    // Rewarded and interstitial ads share this set of five events, and the prefix tells them apart
    // in the record.
    void Hear(AdsSdk::FullscreenEvents& events, const std::string& what) {
        Hear(events.loaded, what + ".loaded");
        Hear(events.load_failed, what + ".load_failed");
        Hear(events.displayed, what + ".displayed");
        Hear(events.display_failed, what + ".display_failed");
        Hear(events.hidden, what + ".hidden");
    }

    // Initialised, with a rewarded advertisement loaded and nothing heard yet.
    void LoadRewarded() {
        // Run on each call, even when the SDK is already initialised; the check below expects the
        // "initialized" event again. The list is compared whole, so `heard` must be empty on
        // entry. A failed ASSERT leaves only this helper, not the calling test.
        ads->InitializeSdk();
        ads->LoadRewardedAd("rew");
        Step(1);
        ASSERT_EQ(heard, (std::vector<std::string>{"initialized house", "rewarded.loaded rew"}));
        ASSERT_TRUE(ads->IsRewardedAdReady("rew"));
        heard.clear();
    }

    HouseAds* ads = nullptr;
    std::vector<std::string> heard;
};

TEST_F(HouseAdsTest, OutcomesArriveFromTheNextFrameNeverFromInsideTheCall) {
    ads->LoadRewardedAd("rew");
    ads->LoadInterstitial("inter");
    ads->CreateBanner("ban", AdsSdk::BannerPosition::TopLeft);
    // Nothing may be heard before a frame has passed, so callers need not expect a handler to run
    // in the middle of their own call.
    EXPECT_TRUE(heard.empty());
    Step(1);
    EXPECT_EQ(heard, (std::vector<std::string>{"rewarded.load_failed rew NotInitialized",
                                               "interstitial.load_failed inter NotInitialized",
                                               "banner.load_failed ban NotInitialized"}));
}

TEST_F(HouseAdsTest, AnEmptyAdUnitFailsToLoad) {
    ads->InitializeSdk();
    // No step is taken after InitializeSdk, yet the error is InvalidAdUnit and not NotInitialized:
    // initialisation counts at once, and only its event waits for the next frame.
    ads->LoadRewardedAd("");
    ads->LoadInterstitial("");
    ads->CreateBanner("", AdsSdk::BannerPosition::TopLeft);
    Step(1);
    EXPECT_EQ(heard, (std::vector<std::string>{"initialized house", "rewarded.load_failed  InvalidAdUnit",
                                               "interstitial.load_failed  InvalidAdUnit",
                                               "banner.load_failed  InvalidAdUnit"}));
    EXPECT_FALSE(ads->banner());
}

TEST_F(HouseAdsTest, ARewardedAdEarnsItsRewardOnlyWhenNotClosedEarly) {
    struct Case {
        Viewer viewer;
        std::vector<std::string> outcome;
    };
    // The reward comes between displayed and hidden. With Close it is missing, though the other
    // two events are the same.
    const Case cases[] = {
        {Viewer::Skip, {"rewarded.displayed rew", "reward rew spin", "rewarded.hidden rew"}},
        {Viewer::Close, {"rewarded.displayed rew", "rewarded.hidden rew"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.viewer));
        ads->viewer = c.viewer;
        LoadRewarded();
        ads->ShowRewardedAd("rew");
        // Showing uses up the loaded ad during the call itself, before any step.
        EXPECT_FALSE(ads->IsRewardedAdReady("rew"));
        Step(1);
        EXPECT_EQ(heard, c.outcome);
        EXPECT_FALSE(ads->screen());
        // LoadRewarded compares the whole record, so the next case must start with an empty one.
        heard.clear();
    }
}

// Watched for real: over a paused run too, since the card runs on real time.
TEST_F(HouseAdsTest, AWatchedRewardedAdRunsItsFullTimeUnlessClosed) {
    ads->viewer = Viewer::Watch;
    Time::SetTimeScale(0.0f);
    LoadRewarded();
    ads->ShowRewardedAd("rew");
    // Stops one second before the end, hence the 1.0 expected in seconds_left. The 1.1 seconds
    // stepped afterwards pass the end with a little to spare.
    StepSeconds(HouseAds::kRewardedSeconds - 1.0f);
    ASSERT_TRUE(ads->screen());
    EXPECT_EQ(ads->screen()->format, HouseAds::Format::Rewarded);
    EXPECT_NEAR(ads->screen()->seconds_left, 1.0f, 0.05f);
    EXPECT_EQ(heard, (std::vector<std::string>{"rewarded.displayed rew"}));
    StepSeconds(1.1);
    EXPECT_EQ(heard,
              (std::vector<std::string>{"rewarded.displayed rew", "reward rew spin", "rewarded.hidden rew"}));

    heard.clear();
    ads->LoadRewardedAd("rew");
    Step(1);
    ads->ShowRewardedAd("rew");
    StepSeconds(HouseAds::kRewardedSeconds - 1.0f);
    // Closing with about a second left still forfeits the reward, so the list below has hidden but
    // no reward line.
    ads->PressClose();
    Step(1);
    EXPECT_EQ(heard, (std::vector<std::string>{"rewarded.loaded rew", "rewarded.displayed rew",
                                               "rewarded.hidden rew"}));
    EXPECT_FALSE(ads->screen());
}

TEST_F(HouseAdsTest, ShowingWithNothingReadyOrOverAnotherAdFailsToDisplay) {
    ads->viewer = Viewer::Watch;
    // Without pacing the interstitial can be ready after a single step, which keeps this test
    // about display failures.
    ads->interstitial_pacing_seconds = 0.0f;
    ads->InitializeSdk();
    ads->ShowRewardedAd("rew");
    ads->LoadInterstitial("inter");
    Step(1);
    ads->ShowRewardedAd("inter");  // a unit of the other format
    ads->ShowInterstitial("inter");
    // In the expected list this load is heard before the interstitial's displayed event, although
    // the show was called first. Events do not simply follow the order of the calls.
    ads->LoadRewardedAd("rew");
    Step(1);
    ads->ShowRewardedAd("rew");
    Step(1);
    EXPECT_EQ(heard,
              (std::vector<std::string>{"initialized house", "rewarded.display_failed rew NotReady",
                                        "interstitial.loaded inter", "rewarded.display_failed inter NotReady",
                                        "rewarded.loaded rew", "interstitial.displayed inter",
                                        "rewarded.display_failed rew AlreadyShowing"}));
    // A refused show leaves the loaded ad in place for a later attempt.
    EXPECT_TRUE(ads->IsRewardedAdReady("rew"));
}

// Requests come far more often than ads: only one interstitial per pacing period gets through.
TEST_F(HouseAdsTest, AnInterstitialIsReadyAtMostOncePerPacingPeriod) {
    ads->interstitial_pacing_seconds = 10.0f;
    ads->InitializeSdk();
    ads->LoadInterstitial("inter");
    // Stopping scaled time shows that pacing runs on real time, as the ad becomes ready all the
    // same.
    Time::SetTimeScale(0.0f);
    // 9.0 of the 10 seconds leaves the ad unready; the 1.1 stepped below bring the total to 10.1
    // and make it ready. The refused show in between does not cancel the pending load.
    StepSeconds(9.0);
    EXPECT_FALSE(ads->IsInterstitialReady("inter"));
    ads->ShowInterstitial("inter");
    StepSeconds(1.1);
    EXPECT_TRUE(ads->IsInterstitialReady("inter"));
    ads->ShowInterstitial("inter");
    Step(1);
    EXPECT_EQ(heard,
              (std::vector<std::string>{"initialized house", "interstitial.display_failed inter NotReady",
                                        "interstitial.loaded inter", "interstitial.displayed inter",
                                        "interstitial.hidden inter"}));

    heard.clear();
    // The wait applies again after a shown ad: not ready after 9.0 seconds, ready once 10.1 have
    // passed.
    ads->LoadInterstitial("inter");
    StepSeconds(9.0);
    ads->LoadInterstitial("inter");  // asking again does not hurry it
    EXPECT_FALSE(ads->IsInterstitialReady("inter"));
    StepSeconds(1.1);
    // Two requests were made during the wait, but only one loaded event is heard.
    EXPECT_EQ(heard, (std::vector<std::string>{"interstitial.loaded inter"}));
}

TEST_F(HouseAdsTest, ShownAdsCycleThroughTheCards) {
    ads->viewer = Viewer::Watch;
    LoadRewarded();
    ads->ShowRewardedAd("rew");
    // The screen is already up when ShowRewardedAd returns, so the card can be read without a
    // step.
    const int first = ads->screen()->card;
    ads->PressClose();
    ads->LoadRewardedAd("rew");
    Step(2);
    ads->ShowRewardedAd("rew");
    ASSERT_TRUE(ads->screen());
    // The remainder wraps the last card back to card 0.
    EXPECT_EQ(ads->screen()->card, (first + 1) % static_cast<int>(HouseAds::Cards().size()));
    for (const HouseAds::Card& card : HouseAds::Cards()) {
        EXPECT_FALSE(card.title.empty());
        EXPECT_FALSE(card.message.empty());
    }
}

TEST_F(HouseAdsTest, ABannerIsHiddenUntilShownAndGoesOnlyWithItsOwnUnit) {
    ads->InitializeSdk();
    ads->CreateBanner("ban", AdsSdk::BannerPosition::TopCenter);
    Step(1);
    EXPECT_EQ(heard, (std::vector<std::string>{"initialized house", "banner.loaded ban"}));
    ASSERT_TRUE(ads->banner());
    // Loaded does not mean visible: the banner appears only after ShowBanner, which takes effect
    // without a step.
    EXPECT_FALSE(ads->banner()->visible);
    EXPECT_EQ(ads->banner()->position, AdsSdk::BannerPosition::TopCenter);
    ads->ShowBanner("ban");
    EXPECT_TRUE(ads->banner()->visible);
    // A destroy that names another unit is ignored, so the banner must still be there.
    ads->DestroyBanner("other");
    ASSERT_TRUE(ads->banner());
    ads->DestroyBanner("ban");
    EXPECT_FALSE(ads->banner());
}

TEST(HouseAdsViewerTest, ScenarioNamesMapToViewers) {
    EXPECT_EQ(HouseAds::ViewerNamed("skip"), Viewer::Skip);
    EXPECT_EQ(HouseAds::ViewerNamed("watch"), Viewer::Watch);
    EXPECT_EQ(HouseAds::ViewerNamed("close"), Viewer::Close);
    // Names are matched with case, and an unknown one gives no viewer instead of a fallback.
    EXPECT_FALSE(HouseAds::ViewerNamed("Watch"));
}

}  // namespace
}  // namespace platform

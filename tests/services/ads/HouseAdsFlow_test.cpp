// The manager over the house network, as the game runs it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ads/AdsConfig.h"
#include "platform/ads/HouseAds.h"
#include "services/ads/AdsManagerFixture.h"

namespace {

using platform::HouseAds;
using Strings = std::vector<std::string>;

const std::string kKey = "KEYMARK_" + std::string(platform::AdsConfig::kSdkKeyLength - 8, 'q');

class HouseAdsFlowTest : public AdsManagerTest {
protected:
    // Started, with the first advertisements loaded where the pacing lets them.
    HouseAds* Start(HouseAds::Viewer viewer) {
        HouseAds* ads = Build<HouseAds>([](QorAdsManager& m) {
            m.isUsedAdsSdk = true;
            m.sdkKey = kKey;
        });
        ads->viewer = viewer;
        Step(3);
        heard.clear();
        return ads;
    }
};

TEST_F(HouseAdsFlowTest, ARewardedAdPaysOnlyWhenWatchedAndTheNextOneLoads) {
    struct Case {
        HouseAds::Viewer viewer;
        Strings events;
    };
    for (const Case& c : {Case{HouseAds::Viewer::Skip, {"IncentivizedComplited", "IncentivizedIncomplited"}},
                          Case{HouseAds::Viewer::Close, {"IncentivizedIncomplited"}}}) {
        SCOPED_TRACE(static_cast<int>(c.viewer));
        Start(c.viewer);
        ASSERT_TRUE(QorAdsManager::IsAvailableRewarded());
        QorAdsManager::Instance->ShowRewarded();
        Step(1);
        EXPECT_EQ(heard, c.events);
        Step(1);
        EXPECT_TRUE(QorAdsManager::IsAvailableRewarded());
    }
    EXPECT_FALSE(log.Contains("KEYMARK"));
}

// Asked for after every run start and outcome, an interstitial gets through once per pacing period;
// the other requests fail quietly and leave the next load waiting.
TEST_F(HouseAdsFlowTest, FrequentInterstitialRequestsShowOnePerPacingPeriod) {
    HouseAds* ads = Start(HouseAds::Viewer::Skip);
    for (int request = 0; request < 12; ++request) {
        EXPECT_EQ(QorAdsManager::IsAvailableInterstitial(), request == 6);
        QorAdsManager::Instance->ShowInterstitial();
        StepSeconds(ads->interstitial_pacing_seconds / 6.0f + 0.1f);
    }
    EXPECT_EQ(heard, Strings{"InterstitialCompleted"});
    EXPECT_TRUE(log.lines().empty());
}

}  // namespace

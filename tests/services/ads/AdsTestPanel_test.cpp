/*
 * Checks that the panel's buttons reach the ads manager and that its rewarded text shows
 * readiness. The fixture builds a manager with the SDK in use and a banner wanted, then a panel
 * whose fields are still unset. Each test fills the fields it needs before the first step, because
 * the panel binds its buttons there, and afterwards reads the fake SDK's calls or the texts.
 */
#include "services/AdsTestPanel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "services/ads/AdsManagerFixture.h"

namespace {

using platform::Button;
using platform::GameObject;

class AdsTestPanelTest : public AdsManagerTest {
protected:
    AdsTestPanelTest() {
        sdk = Build([](QorAdsManager& m) {
            m.isUsedAdsSdk = true;
            m.isNeedBanner = true;
        });
        panel = GameObject::Create("Panel")->AddComponent<AdsTestPanel>();
    }

    Button* NewButton(const std::string& name) {
        return GameObject::Create(name, panel->transform())->AddComponent<Button>();
    }

    FakeAdsSdk* sdk = nullptr;
    AdsTestPanel* panel = nullptr;
};

TEST_F(AdsTestPanelTest, EachButtonThatIsSetDrivesItsOperation) {
    const std::string bottom_centre =
        std::to_string(static_cast<int>(platform::AdsSdk::BannerPosition::BottomCenter));
    struct Binding {
        // A pointer to a member lets one table both fill the panel's field and later click the
        // button in it.
        platform::Ref<Button> AdsTestPanel::*field;
        std::vector<std::string> calls;
    };
    // The button for loading a banner is bound and can be clicked, yet leads to no SDK call;
    // showing the banner makes both calls.
    const Binding bindings[] = {
        {&AdsTestPanel::loadInterButton, {"LoadInterstitial inter"}},
        {&AdsTestPanel::showInterButton, {"ShowInterstitial inter"}},
        {&AdsTestPanel::loadRewardButton, {"LoadRewardedAd rew"}},
        {&AdsTestPanel::showRewardButton, {"ShowRewardedAd rew"}},
        {&AdsTestPanel::loadBannerButton, {}},
        {&AdsTestPanel::showBanner, {"CreateBanner ban " + bottom_centre, "ShowBanner ban"}},
    };
    for (const Binding& b : bindings) panel->*b.field = NewButton("button");
    Step(1);  // binds, and starts the SDK
    for (const Binding& b : bindings) {
        // Drops the calls of the SDK's start or of the button before, so the comparison covers one
        // click.
        sdk->calls.clear();
        ASSERT_TRUE((panel->*b.field)->Click());
        // Waiting after each click keeps the delayed banner calls in their own round.
        StepSeconds(2.1);  // the banner comes late
        EXPECT_EQ(sdk->calls, b.calls);
    }
}

TEST_F(AdsTestPanelTest, OnlyTheRewardedTextFollowsReadiness) {
    panel->isAvailableRewardedText =
        GameObject::Create("rew", panel->transform())->AddComponent<platform::Text>();
    panel->isAvailableInterstitialText =
        GameObject::Create("inter", panel->transform())->AddComponent<platform::Text>();
    Step(1);
    EXPECT_EQ(panel->isAvailableRewardedText->text, "IsAvailableRew = False");
    // Both units become ready, so the interstitial text staying empty below shows that it is not
    // updated, rather than that nothing was ready.
    sdk->ready = {"rew", "inter"};
    Step(1);
    EXPECT_EQ(panel->isAvailableRewardedText->text, "IsAvailableRew = True");
    EXPECT_EQ(panel->isAvailableInterstitialText->text, "");
}

}  // namespace

// The reward wheel in its panel, driven by its own buttons: disabled until an advertisement is ready,
// a spin paid for by a watched advertisement, the wheel's motion and rest angle, the pop-ups and
// the coins, and the ways an advertisement can end.
#include "content/rewards/RewardWheelPanel.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "content/scenes/UiKit.h"
#include "menu/MenuController.h"
#include "platform/ads/HouseAds.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Random.h"
#include "platform/prefs/MemoryPrefs.h"
#include "platform/prefs/Prefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "progress/StaticData.h"
#include "services/Qor/Plugins/RewardSpin/RewardSpinScript.h"
#include "services/Qor/Plugins/RewardSpin/RewardSpinUIHandler.h"
#include "services/Qor/Plugins/RewardSpin/SpinWheel.h"
#include "services/Qor/Plugins/RewardSpin/SpinWheelSetup.h"
#include "services/ads/AdsManagerFixture.h"
#include "support/OrphanPresses.h"

namespace Qor::Plugins::RewardSpin {
namespace {

// Eight segments of 100 coins times their number, segment 3 losing; only `winner` can come up.
std::shared_ptr<SpinWheelSetup> Rigged(int winner, int segments = 8) {
    auto setup = std::make_shared<SpinWheelSetup>();
    for (int i = 0; i < segments; ++i)
        setup->rewardsList.push_back({i == 3 ? 0 : 100 * (i + 1), i == winner});
    // Equal ends fix the random duration at 3, so a spin lasts 5 x 3 = 15 seconds whatever the
    // random numbers say. The waits of 15.2 seconds in the tests below depend on this.
    setup->speed = 2;
    setup->spinDurationMin = 3;
    setup->spinDurationMax = 3;
    return setup;
}

class RewardWheelTest : public AdsManagerTest {
protected:
    RewardWheelTest() {
        StaticData::Init();
        StaticData::gold = 0;
    }

    // The manager on the fake network, with a rewarded advertisement ready or not, and the wheel
    // behind a menu button.
    template <class Sdk = FakeAdsSdk>
    Sdk* BuildWheel(std::shared_ptr<SpinWheelSetup> setup, bool ad_ready = true) {
        Sdk* sdk =
            Build<Sdk>([](QorAdsManager& m) { m.isUsedAdsSdk = std::is_same_v<Sdk, platform::HouseAds>; });
        // The set of ready advertisements belongs to the fake network. For HouseAds this block is
        // not compiled in, so `ad_ready` has no effect there and the network decides by itself
        // when it has something to show.
        if constexpr (std::is_same_v<Sdk, FakeAdsSdk>) {
            if (ad_ready) sdk->ready.insert("rew");
        }
        // One wheel at a time: an earlier one would hear the advertising events too.
        if (spin) world.DestroyImmediate(spin->gameObject());
        if (open) world.DestroyImmediate(open->gameObject());
        platform::World::ConstructionScope scope(world);
        // Made on the first build and kept for later ones in the same test, so the coin text is
        // registered in `goldObjects` once while wheels and their opening buttons come and go.
        if (!menu) {
            menu = platform::GameObject::Create("MenuController")->AddComponent<MenuController>();
            coins = platform::GameObject::Create("Coins")->AddComponent<platform::Text>();
            menu->goldObjects.emplace_back(coins);
        }
        // The opening button has to exist first, because the panel is handed it and from then on
        // switches it along with its own SPIN button. Build returns null for a setup without
        // segments, so `spin` may be null after this.
        open = UiKit::PushButton("OpenWheel", nullptr, {}, "WHEEL", UiKit::kPanelButton);
        spin = RewardWheelPanel::Build(nullptr, setup, {open});
        return sdk;
    }

    RewardSpinUIHandler& Panel() { return *spin->rewardSpinUIHandler; }
    platform::Button& SpinButton() { return *Panel().spinBtn; }
    bool Open() { return Panel().panel->activeSelf(); }
    SpinWheel& Wheel() { return SpinWheel::instance(); }
    // Brings the angle into 0..360 whichever way the wheel turned. Whole turns drop out, 2385
    // becoming 225; fmod keeps the sign, so -135 needs the extra 360 to become 225 as well.
    float WheelAngle() {
        const float z = std::fmod(Wheel().transform()->localEulerAngles().z, 360.0f);
        return z < 0.0f ? z + 360.0f : z;
    }

    // The advertisement watched to the end, as the manager reports it.
    static void Watched() {
        QorAdsManager::IncentivizedComplited->Raise();
        QorAdsManager::IncentivizedIncomplited->Raise();
    }

    // Opens the wheel, presses SPIN and watches the advertisement, which takes a few seconds.
    void SpinOnce() {
        // A failed ASSERT leaves this helper but not the test that called it.
        ASSERT_TRUE(open->Click());
        Step(2);
        ASSERT_TRUE(SpinButton().Click());
        StepSeconds(3.0);
        Watched();
    }

    platform::Button* open = nullptr;
    RewardSpinScript* spin = nullptr;
    platform::Ref<MenuController> menu;
    // The menu's coin balance.
    platform::Text* coins = nullptr;
};

TEST_F(RewardWheelTest, ButtonsWaitForAReadyAdvertisement) {
    FakeAdsSdk* sdk = BuildWheel(Rigged(1), false);
    StepSeconds(3.0);
    EXPECT_FALSE(open->interactable);
    EXPECT_FALSE(SpinButton().interactable);
    sdk->ready.insert("rew");
    // The buttons need not react in the same frame; a little over two seconds are allowed for the
    // readiness to be noticed.
    StepSeconds(2.1);
    EXPECT_TRUE(open->interactable);
    EXPECT_TRUE(SpinButton().interactable);
}

TEST_F(RewardWheelTest, ASpinTurnsWholeTurnsPlusTheSegmentAndComesToRestOnIt) {
    FakeAdsSdk* sdk = BuildWheel(Rigged(5));
    Step();
    SpinOnce();
    EXPECT_EQ(sdk->calls.back(), "ShowRewardedAd rew");
    EXPECT_FALSE(SpinButton().interactable);
    EXPECT_TRUE(Wheel().isSpinning());
    EXPECT_TRUE(Wheel().soundWheel->isPlaying());
    EXPECT_TRUE(Wheel().soundWheel->loop);

    // 5 x 3 seconds; 45 x 5 + 3 x 2 x 360 = 2385 degrees, at rest at 225.
    StepSeconds(7.5);
    EXPECT_TRUE(Wheel().isSpinning());
    EXPECT_LT(Wheel().soundWheel->pitch, 0.5f) << "the ratchet slows with the wheel";
    EXPECT_FALSE(SpinButton().interactable) << "an advertisement watched now would earn a refused spin";
    // 7.5 + 7.6 = 15.1 seconds, just past the fixed 15, so a wheel that runs noticeably too long
    // is caught as well.
    StepSeconds(7.6);
    EXPECT_FALSE(Wheel().isSpinning());
    EXPECT_FALSE(Wheel().soundWheel->isPlaying());
    EXPECT_NEAR(WheelAngle(), 225.0f, 0.01f);
    EXPECT_EQ(spin->itemNumber, 5);
    EXPECT_TRUE(log.Contains("Вы выйграли приз №5: 600"));
    StepSeconds(1.1);
    EXPECT_TRUE(SpinButton().interactable) << "the next advertisement is ready";
}

TEST_F(RewardWheelTest, TheWinnerIsPaidAndShownAndALosingSpinPaysNothing) {
    const struct {
        int segment;
        bool win;
        std::string title;
        int coins;
    } cases[] = {
        {0, true, "JACKPOT! 100 COINS", 100},
        {4, true, "YOU WON 500 COINS", 500},
        {7, true, "YOU WON 800 COINS", 800},
        {3, false, "", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.segment);
        StaticData::gold = 50;
        platform::Prefs::SetInt("money", 10);
        log.Clear();
        BuildWheel(Rigged(c.segment));
        Step();
        SpinOnce();
        StepSeconds(15.2);
        EXPECT_EQ(Panel().popupWin->activeSelf(), c.win);
        EXPECT_EQ(Panel().popupLose->activeSelf(), !c.win);
        if (c.win) {
            EXPECT_EQ(Panel().textTitle->text, c.title);
            EXPECT_EQ(Panel().textCount->text, std::to_string(c.coins));
            EXPECT_TRUE(Panel().soundCoins->isPlaying());
        }
        EXPECT_EQ(StaticData::gold, 50 + c.coins);
        EXPECT_EQ(coins->text, std::to_string(50 + c.coins));
        EXPECT_EQ(platform::Prefs::GetInt("money"), 10 + c.coins);
        EXPECT_EQ(Panel().moneyText->text, std::to_string(10 + c.coins));
        EXPECT_EQ(log.Count(platform::LogLevel::Debug, "Добавлено " + std::to_string(c.coins) + " монет"), 1);
    }
}

TEST_F(RewardWheelTest, CloseDismissesThePopupFirstAndIsRefusedWhileTheWheelTurns) {
    BuildWheel(Rigged(2));
    Step();
    SpinOnce();
    Step();
    // The handler is called directly, so the refusal has to come from the handler itself and not
    // from a disabled close button.
    Panel().OnCloseClick();
    EXPECT_TRUE(Open()) << "the turning wheel keeps its panel";
    StepSeconds(15.2);
    ASSERT_TRUE(Panel().popupWin->activeSelf());
    Panel().OnCloseClick();
    EXPECT_FALSE(Panel().popupWin->activeSelf());
    EXPECT_TRUE(Open());
    Panel().OnCloseClick();
    EXPECT_FALSE(Open());
}

TEST_F(RewardWheelTest, ARewardEarnedWhileTheWheelWasClosedStillSpinsAndPays) {
    BuildWheel(Rigged(4));
    Step();
    ASSERT_TRUE(open->Click());
    Step();
    ASSERT_TRUE(SpinButton().Click());
    // Closed between the press and the reward, so the reward has to show the panel again before it
    // can start the wheel.
    Panel().OnCloseClick();
    ASSERT_FALSE(Open());
    Watched();
    EXPECT_TRUE(Open());
    EXPECT_TRUE(Wheel().isSpinning());
    StepSeconds(15.2);
    EXPECT_EQ(StaticData::gold, 500);
    EXPECT_FALSE(log.Contains("inactive"));
}

TEST_F(RewardWheelTest, AnAdvertisementClosedEarlyGivesNoSpin) {
    BuildWheel(Rigged(2));
    Step();
    ASSERT_TRUE(open->Click());
    ASSERT_TRUE(SpinButton().Click());
    QorAdsManager::IncentivizedIncomplited->Raise();
    Step();
    EXPECT_FALSE(Wheel().isSpinning());
    EXPECT_TRUE(Open());
    EXPECT_FALSE(SpinButton().interactable);
    StepSeconds(16.0);
    EXPECT_EQ(StaticData::gold, 0);
    EXPECT_TRUE(SpinButton().interactable) << "the next advertisement is ready";
}

TEST_F(RewardWheelTest, SevenSegmentsSitWholeDegreesApart) {
    BuildWheel(Rigged(6, 7));
    Step();
    ASSERT_TRUE(open->Click());
    Step();
    // 360 / 7 is 51.43 and is cut to 51, so segment 6 rests at 6 x 51 = 306 degrees.
    EXPECT_EQ(Wheel().AnglePerItem(), 51.0f);
    ASSERT_TRUE(SpinButton().Click());
    Watched();
    StepSeconds(15.2);
    EXPECT_NEAR(WheelAngle(), 306.0f, 0.01f);
}

TEST_F(RewardWheelTest, AWheelWithoutSegmentsStaysClosed) {
    BuildWheel(std::make_shared<SpinWheelSetup>());
    EXPECT_EQ(spin, nullptr);
    EXPECT_FALSE(open->interactable);
    EXPECT_EQ(log.Count(platform::LogLevel::Error, "no segments"), 1);
}

// On the game's own network: watching to the end pays a spin, closing the advertisement early
// pays nothing.
TEST_F(RewardWheelTest, OnTheHouseNetworkOnlyAWatchedAdvertisementSpins) {
    for (auto viewer : {platform::HouseAds::Viewer::Skip, platform::HouseAds::Viewer::Close}) {
        SCOPED_TRACE(static_cast<int>(viewer));
        StaticData::gold = 0;
        platform::HouseAds* ads = BuildWheel<platform::HouseAds>(Rigged(4));
        ads->viewer = viewer;
        StepSeconds(2.5);
        ASSERT_TRUE(open->Click());
        Step();
        ASSERT_TRUE(SpinButton().Click());
        // Has to cover the advertisement and the 15-second spin after it. Segment 4 is worth 100 x
        // 5 = 500 coins.
        StepSeconds(16.0);
        EXPECT_EQ(StaticData::gold, viewer == platform::HouseAds::Viewer::Skip ? 500 : 0);
        EXPECT_TRUE(Open());
    }
}

// The handler destroyed under its card: each of the card's buttons and the menu's open button report
// the missing handler instead of calling through it, and the advertising events no longer reach it.
TEST_F(RewardWheelTest, ButtonsPressedAfterTheirHandlerIsGoneReportIt) {
    BuildWheel(Rigged(1));
    Step();
    platform::GameObject& card = *Panel().transform()->root()->gameObject();
    ASSERT_EQ(card.name, RewardWheelPanel::kName);
    platform::DestroyImmediate(&Panel());
    const char* handler = "Qor::Plugins::RewardSpin::RewardSpinUIHandler";
    EXPECT_EQ(PressesNotReportingMissing(card, handler), std::vector<std::string>{});
    EXPECT_EQ(PressesNotReportingMissing(*open->gameObject(), handler), std::vector<std::string>{});
    log.Clear();
    Watched();
    EXPECT_EQ(log.Count(platform::LogLevel::Error), 0);
}

}  // namespace
}  // namespace Qor::Plugins::RewardSpin

// The upgrade screen of the selected train, as the menu shows it: what a new player sees, buying
// levels up to the top, switching trains round the catalogue and buying a train.
#include "menu/UpgradeMaster.h"

#include <gtest/gtest.h>

#include "content/scenes/MenuSceneNames.h"
#include "menu/MenuFixture.h"
#include "menu/Purchases.h"
#include "platform/ui/Image.h"
#include "progress/Upgrade.h"

namespace {

namespace Names = MenuSceneNames;
using platform::Image;
using platform::Text;

// Drives the upgrade screen inside the real menu scene. Open raises the static load_upgrade flag,
// loads the menu with the given coins and keeps a pointer to the screen. Tests then either press
// buttons by path, which also runs a frame, or call the screen's methods directly where no button
// press is wanted. Results show up in the screen's texts and bars, in StaticData and in the stored
// train string.
class UpgradeMasterTest : public MenuTest {
protected:
    // The menu opened straight on the upgrade screen, as a run's UPGRADES button opens it.
    void Open(int gold) {
        // Has to be set before Load, because the menu decides which screen to open while it loads;
        // the fixture lowers it again.
        MenuController::load_upgrade = true;
        Load(gold);
        master = &Get<UpgradeMaster>(Names::kUpgrades);
    }

    // The row is one of Speed, Brakes or Capacity, and the part is a text inside it, such as
    // Level.
    std::string Track(const char* row, const char* part) const {
        return TextAt(std::string(Names::kUpgrades) + "/Tracks/" + row + "/" + part);
    }

    UpgradeMaster* master = nullptr;
};

TEST_F(UpgradeMasterTest, ANewPlayerSeesLevelOneEverywhereAndCanBuyNothing) {
    Open(0);
    for (const char* row : {"Speed", "Brakes", "Capacity"}) EXPECT_EQ(Track(row, "Level"), "1/10") << row;
    // A stored level of 0 already counts as the first of ten, so each bar is 1 / 10 full.
    for (const Image* bar :
         {master->speedImage.get(), master->brakesImage.get(), master->capacityImage.get()})
        EXPECT_FLOAT_EQ(bar->fillAmount(), 0.1f);
    EXPECT_EQ(master->currentLabel->text, "SPEED ");
    EXPECT_EQ(master->currentValue->text, "90");
    EXPECT_EQ(master->incrValue->text, "+10");
    EXPECT_TRUE(master->incrValue->gameObject()->activeInHierarchy());
    // Without coins the first level is out of reach, so the buttons cannot be pressed at all,
    // unlike the shop's buy button, which accepts the press and sells nothing.
    for (const char* buy : {Names::kSpeedBuy, Names::kBrakesBuy, Names::kCapacityBuy})
        EXPECT_FALSE(Pressable(buy)) << buy;
    EXPECT_TRUE(Shown(Names::kGo)) << "train 0 is owned";
    EXPECT_FALSE(Shown(Names::kBuyTrain));
}

TEST_F(UpgradeMasterTest, TheFirstEngineLevelCostsThirtyAndIsStoredAtOnce) {
    // Exactly the price of the first level, so the purchase must go through and leave 0.
    Open(30);
    ASSERT_TRUE(Press(Names::kSpeedBuy));
    EXPECT_EQ(StaticData::gold, 0);
    EXPECT_EQ(Track("Speed", "Level"), "2/10");
    EXPECT_EQ(master->currentValue->text, "100");
    EXPECT_EQ(TextAt(Names::kCoins), "0");
    EXPECT_EQ(platform::Prefs::GetString("Train0"), "1,0,0,True");
    EXPECT_EQ(platform::Prefs::GetInt("gold"), 0);
}

TEST_F(UpgradeMasterTest, NinePurchasesReachTheTopAndTheTenthPriceIsNeverCharged) {
    Open(10000);
    // 30 + 40 + ... + 110.
    const int nine_levels = 630;
    // The screen opens with the engine track chosen, so this shared buy button raises Speed each
    // time. Every press must succeed, which also shows that the button stays usable until the
    // ninth level is bought.
    for (int i = 0; i < 9; ++i) ASSERT_TRUE(Press(Names::kUpgradeBuy)) << "purchase " << i + 1;
    EXPECT_EQ(StaticData::gold, 10000 - nine_levels);
    EXPECT_EQ(Track("Speed", "Level"), "10/10");
    EXPECT_FLOAT_EQ(master->speedImage->fillAmount(), 1.0f);
    // At the top there is no next level, so the increment, the price and both ways to buy this
    // track disappear.
    EXPECT_FALSE(master->incrValue->gameObject()->activeSelf());
    EXPECT_FALSE(master->SpeedUpgradeTextInfo->enabled());
    EXPECT_FALSE(master->SpeedDisplayPrice->activeSelf());
    EXPECT_FALSE(Shown(Names::kUpgradeBuy));
    EXPECT_FALSE(Pressable(Names::kSpeedBuy));

    // The button is gone, so the method is called directly: the balance must stay at 10000 - 630 =
    // 9370.
    master->BuyClick();
    EXPECT_EQ(StaticData::gold, 10000 - nine_levels) << "nothing is sold beyond the top";
    // Stored levels run from 0 to 9, which the screen shows as 1/10 to 10/10.
    EXPECT_EQ(Purchases::Track(UpgradeType::Engine).level, 9);
    EXPECT_EQ(platform::Prefs::GetString("Train0"), "9,0,0,True");
    EXPECT_TRUE(Pressable(Names::kBrakesBuy)) << "the other tracks are still for sale";
}

// A track's number as ChooseCurrentUpgrade takes it, counted from 1, and the texts expected for a
// train without upgrades.
struct TrackCase {
    int choice;
    const char* label;
    const char* value;
    const char* increment;
};

class ChosenTrack : public UpgradeMasterTest, public ::testing::WithParamInterface<TrackCase> {};

TEST_P(ChosenTrack, ShowsItsDetailsAndTurnsItsBarGreen) {
    Open(0);
    master->ChooseCurrentUpgrade(GetParam().choice);
    EXPECT_EQ(master->currentLabel->text, GetParam().label);
    EXPECT_EQ(master->currentValue->text, GetParam().value);
    EXPECT_EQ(master->incrValue->text, GetParam().increment);
    const Image* bars[] = {master->speedImage.get(), master->brakesImage.get(), master->capacityImage.get()};
    // The bars count from 0 and the choices from 1, hence i + 1: choice 2 turns bars[1] green and
    // leaves the other two orange.
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(bars[i]->color, i + 1 == GetParam().choice ? master->greenColor : master->orangeColor) << i;
}

// The labels end in a space and are compared exactly. Capacity grows by 5 where the other two grow
// by 10.
INSTANTIATE_TEST_SUITE_P(Tracks, ChosenTrack,
                         ::testing::Values(TrackCase{1, "SPEED ", "90", "+10"},
                                           TrackCase{2, "BRAKES ", "100", "+10"},
                                           TrackCase{3, "CAPACITY ", "5", "+5"}));

// The train selected at first, the step of +1 or -1, and the train expected after it.
struct SwitchCase {
    int from;
    int step;
    int to;
};

class TrainSwitch : public UpgradeMasterTest, public ::testing::WithParamInterface<SwitchCase> {};

TEST_P(TrainSwitch, WrapsRoundTheThreeTrains) {
    Open(0);
    // Set directly, so each case can start from any train without paging to it.
    StaticData::SelectedTrain = GetParam().from;
    master->ChooseTrain(GetParam().step);
    EXPECT_EQ(StaticData::SelectedTrain, GetParam().to);
    // Lets a frame pass before the name on the screen is compared with the newly selected train.
    Step();
    EXPECT_EQ(TextAt(Names::kTrainName), StaticData::trains[static_cast<size_t>(GetParam().to)].trainName);
}

// Two cases cross an end, from 2 forward to 0 and from 0 back to 2; the other two are plain steps
// between neighbours.
INSTANTIATE_TEST_SUITE_P(Trains, TrainSwitch,
                         ::testing::Values(SwitchCase{2, +1, 0}, SwitchCase{0, -1, 2}, SwitchCase{0, +1, 1},
                                           SwitchCase{1, -1, 0}));

// The coins at the start, and whether they are enough to buy train 1.
struct TrainPurchase {
    int gold;
    bool bought;
};

class BuyingTrainOne : public UpgradeMasterTest, public ::testing::WithParamInterface<TrainPurchase> {};

TEST_P(BuyingTrainOne, NeedsItsWholePrice) {
    Open(GetParam().gold);
    ASSERT_TRUE(Press(Names::kTrainNext));
    // The arrow selects train 1 although it is not owned, which is why the start button has to
    // give way to the buy button.
    ASSERT_EQ(StaticData::SelectedTrain, 1);
    EXPECT_FALSE(Shown(Names::kGo)) << "a train not owned cannot be driven";
    EXPECT_EQ(TextAt(std::string(Names::kBuyTrain) + "/Price/Value"), "5600");
    // The result is not checked here, since the same press has to buy in one case and do nothing
    // in the other; the lines below tell them apart.
    Press(Names::kBuyTrain);
    EXPECT_EQ(StaticData::trains[1].bought, GetParam().bought);
    EXPECT_EQ(StaticData::gold, GetParam().bought ? 0 : GetParam().gold);
    EXPECT_EQ(Shown(Names::kGo), GetParam().bought);
    EXPECT_EQ(Shown(Names::kBuyTrain), !GetParam().bought);
    // Compares two truths: the stored string says owned only when the purchase went through, so a
    // refused one must not be saved as bought.
    EXPECT_EQ(platform::Prefs::GetString("Train1") == "0,0,0,True", GetParam().bought);
}

// The two sides of the 5600 limit: one coin short, and the exact price, which leaves a balance of
// 0.
INSTANTIATE_TEST_SUITE_P(Prices, BuyingTrainOne,
                         ::testing::Values(TrainPurchase{5599, false}, TrainPurchase{5600, true}));

}  // namespace

// The shop's train cards: what an owned and a not-owned train's card offers, choosing a card and
// buying a train from it.
#include "menu/ShopBlock.h"

#include <gtest/gtest.h>

#include "content/scenes/MenuSceneNames.h"
#include "menu/MenuFixture.h"

namespace {

namespace Names = MenuSceneNames;

// Opens the shop from the menu and works its train cards by their object paths. OpenShop stores
// the coins, loads the scene and shows the panel, so it comes before Card paths are pressed or
// Block looks up a component. The outcomes are read from StaticData, the saved train string and
// the visibility of each card's buttons.
class ShopBlockTest : public MenuTest {
protected:
    void OpenShop(int gold) {
        Load(gold);
        ASSERT_TRUE(Press(Names::kShop));
        ASSERT_TRUE(Shown(Names::kShopPanel));
    }
    static std::string Card(int train, const char* part = "") {
        return std::string(Names::kShopCards) + "/Card" + std::to_string(train) + (*part ? "/" : "") + part;
    }
    ShopBlock& Block(int train) { return Get<ShopBlock>(Card(train)); }
};

// One catalogue train on a fresh store: its number, whether the player starts out owning it, and
// the texts its card must show.
struct CardCase {
    int train;
    bool owned;
    const char* name;
    const char* price;
};

class ShopCard : public ShopBlockTest, public ::testing::WithParamInterface<CardCase> {};

TEST_P(ShopCard, OffersABuyButtonOnlyForATrainNotOwnedAndChoosingOnlyAnOwnedOne) {
    OpenShop(0);
    const CardCase& c = GetParam();
    ShopBlock& card = Block(c.train);
    EXPECT_EQ(card.id, c.train);
    EXPECT_EQ(card.nameTrain->text, c.name);
    EXPECT_EQ(card.engineText->text, "90");
    EXPECT_EQ(card.brakeText->text, "100");
    EXPECT_EQ(card.capacityText->text, "5");
    EXPECT_EQ(card.priceText->text, c.price);
    // The buy button is there exactly when the train is not owned.
    EXPECT_EQ(Shown(Card(c.train, "Buy")), !c.owned);
    // The press result is left unchecked, since only the selection matters: trains 1 and 2 must
    // leave it at 0.
    Press(Card(c.train, "Select"));
    EXPECT_EQ(StaticData::SelectedTrain, c.owned ? c.train : 0) << "a train not owned cannot be chosen";
}

INSTANTIATE_TEST_SUITE_P(Catalogue, ShopCard,
                         ::testing::Values(CardCase{0, true, "YC-112 Ray", "0"},
                                           CardCase{1, false, "RR-155 Rocket", "5600"},
                                           CardCase{2, false, "CTV-5 Citizen", "8700"}));

// Train 0 is the selection on a fresh store, so its card is the large one and the other two are
// scaled down without a start button.
TEST_F(ShopBlockTest, TheChosenCardStandsAtFullSizeWithTheOnlyStartButton) {
    OpenShop(0);
    EXPECT_EQ(Block(0).transform()->localScale(), platform::Vector3(1.0f));
    EXPECT_TRUE(Shown(Card(0, "Go")));
    for (int train : {1, 2}) {
        EXPECT_LT(Block(train).transform()->localScale().x, 1.0f);
        EXPECT_FALSE(Shown(Card(train, "Go")));
    }
}

TEST_F(ShopBlockTest, BuyingATrainPaysChoosesItAndSavesIt) {
    OpenShop(9000);
    ASSERT_TRUE(Press(Card(2, "Buy")));
    // Train 2 costs 8700, so 9000 - 8700 = 300 coins remain.
    EXPECT_EQ(StaticData::gold, 300);
    EXPECT_TRUE(StaticData::trains[2].bought);
    // Buying also selects the train, so the start button moves from card 0 to card 2 without a
    // press on Select.
    EXPECT_EQ(StaticData::SelectedTrain, 2);
    EXPECT_TRUE(Block(2).selected);
    EXPECT_FALSE(Block(0).selected);
    EXPECT_TRUE(Shown(Card(2, "Go")));
    EXPECT_FALSE(Shown(Card(0, "Go")));
    EXPECT_FALSE(Shown(Card(2, "Buy")));
    EXPECT_EQ(platform::Prefs::GetString("Train2"), "0,0,0,True");
    EXPECT_EQ(TextAt(Names::kCoins), "300");
}

TEST_F(ShopBlockTest, TooFewCoinsBuyNothing) {
    OpenShop(5599);
    // The button can still be pressed when one coin is missing; it is the purchase that refuses,
    // leaving coins and selection as they were.
    ASSERT_TRUE(Press(Card(1, "Buy")));
    EXPECT_FALSE(StaticData::trains[1].bought);
    EXPECT_EQ(StaticData::gold, 5599);
    EXPECT_EQ(StaticData::SelectedTrain, 0);
}

}  // namespace

// One upgrade row: its level label, buying a level and the row's end at the top level.
#include "menu/UpgradeItem.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/core/GameObject.h"
#include "platform/prefs/MemoryPrefs.h"
#include "platform/prefs/Prefs.h"
#include "platform/ui/Text.h"
#include "progress/StaticData.h"
#include "progress/Upgrade.h"
#include "support/ProgressFixture.h"

namespace {

using platform::GameObject;

// Holds one upgrade row, set to the brakes of the selected train, with its labels and buy button
// on objects of their own.
class UpgradeItemTest : public ProgressTest {
protected:
    UpgradeItemTest() {
        StaticData::Init();
        GameObject* object = GameObject::Create("Row");
        // Inactive until a test activates it, so the type, the labels and the starting gold are in
        // place before the row first fills its texts.
        object->SetActive(false);
        row = object->AddComponent<UpgradeItem>();
        row->type = UpgradeType::Brakes;
        row->level_label = GameObject::Create("level")->AddComponent<platform::Text>();
        row->price_label = GameObject::Create("price")->AddComponent<platform::Text>();
        row->money = GameObject::Create("money")->AddComponent<platform::Text>();
        row->buy_button = GameObject::Create("buy");
    }
    UpgradeItem* row = nullptr;
};

// The label counts from one: stored level 0 reads "LEVEL 1", and 30 is the price of going to the
// next.
TEST_F(UpgradeItemTest, ShowsTheLevelAndThePriceOfTheNextOne) {
    StaticData::gold = 12;
    row->gameObject()->SetActive(true);
    EXPECT_EQ(row->level_label->text, "LEVEL 1");
    EXPECT_EQ(row->price_label->text, "30");
    EXPECT_EQ(row->money->text, "12");
}

TEST_F(UpgradeItemTest, BuyingPaysRaisesTheTrainsLevelAndSaves) {
    StaticData::gold = 100;
    row->gameObject()->SetActive(true);
    row->BuyClick();
    // 100 coins less the price of 30 leaves 70, and the next level then costs 40.
    EXPECT_EQ(StaticData::gold, 70);
    EXPECT_EQ(row->level_label->text, "LEVEL 2");
    EXPECT_EQ(row->price_label->text, "40");
    EXPECT_EQ(StaticData::trains[0].upgrade_level[UpgradeType::Brakes], 1);
    // The brakes level is the second number of the saved record, so one purchase turns
    // "0,0,0,True" into "0,1,0,True".
    EXPECT_EQ(platform::Prefs::GetString("Train0"), "0,1,0,True");

    // One coin short of the 40 now asked.
    StaticData::gold = 39;
    row->BuyClick();
    EXPECT_EQ(StaticData::gold, 39) << "too few coins buy nothing";
}

TEST_F(UpgradeItemTest, TheTopLevelHidesTheBuyButtonAndChargesNothingMore) {
    // Stored level 9 reads "LEVEL 10", the top. It is set before activation so that the row opens
    // already at its end.
    StaticData::Upgrades[0][UpgradeType::Brakes].level = 9;
    StaticData::gold = 1000;
    row->gameObject()->SetActive(true);
    EXPECT_FALSE(row->buy_button->activeSelf());
    EXPECT_EQ(row->level_label->text, "LEVEL 10");
    // Called directly although the button is hidden, which shows that the handler itself refuses
    // at the top level, even with 1000 coins at hand.
    row->BuyClick();
    EXPECT_EQ(StaticData::gold, 1000);
}

}  // namespace

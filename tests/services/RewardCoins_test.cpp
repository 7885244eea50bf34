// Paying a reward: the balance and the rewards' running total both stop at the top of the range.
#include "services/RewardCoins.h"

#include <gtest/gtest.h>

#include <climits>
#include <memory>

#include "menu/MenuController.h"
#include "platform/core/GameObject.h"
#include "platform/prefs/MemoryPrefs.h"
#include "platform/prefs/Prefs.h"
#include "platform/ui/Text.h"
#include "progress/StaticData.h"
#include "services/Qor/Utils/PrefsEx.h"
#include "support/WorldFixture.h"

namespace {

// Gives each payment test an in-memory store, fresh static data and a menu with one coin label, so
// a payment can be followed into the balance, the settings and the text on screen.
class RewardCoinsTest : public WorldTest {
protected:
    RewardCoinsTest() {
        // Installed before StaticData is set up, so any setting touched there lands in memory.
        platform::Prefs::SetStore(std::make_unique<platform::MemoryPrefs>());
        StaticData::Reset();
        StaticData::Init();
        platform::World::ConstructionScope scope(world);
        auto* menu = platform::GameObject::Create("MenuController")->AddComponent<MenuController>();
        coins_ = platform::GameObject::Create("Coins")->AddComponent<platform::Text>();
        // Registers the label with the menu, so the test can see the new balance shown.
        menu->goldObjects.emplace_back(coins_);
    }
    // StaticData is static and outlives the fixture, so it is reset for whatever test runs next.
    ~RewardCoinsTest() override { StaticData::Reset(); }

    platform::Text* coins_ = nullptr;
};

TEST_F(RewardCoinsTest, APaymentStopsAtTheTopOfTheRange) {
    const struct {
        const char* name;
        int gold, money, prize;
        int want_gold, want_money;
    } cases[] = {
        {"ordinary", 500, 300, 200, 700, 500},
        {"balance at the edge", INT_MAX - 100, 0, 1000, INT_MAX, 1000},
        {"total at the edge", 10, INT_MAX - 1, 1000, 1010, INT_MAX},
        {"both at the top", INT_MAX, INT_MAX, INT_MAX, INT_MAX, INT_MAX},
        {"exactly to the top", INT_MAX - 1000, 0, 1000, INT_MAX, 1000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        platform::World::ConstructionScope scope(world);
        // The cases share one fixture, so both totals are set anew each time.
        StaticData::gold = c.gold;
        Qor::Utils::PrefsEx::SetInt(RewardCoins::kMoneyKey, c.money);
        // The two totals are capped separately. With gold at INT_MAX - 100, a prize of 1000 would
        // overshoot by 900, so gold stops at INT_MAX while money still goes from 0 to 1000.
        RewardCoins::Add(c.prize);
        EXPECT_EQ(StaticData::gold, c.want_gold);
        EXPECT_EQ(RewardCoins::money(), c.want_money);
        EXPECT_EQ(platform::Prefs::GetInt("gold", -1), c.want_gold) << "the balance is saved at once";
        EXPECT_EQ(coins_->text, std::to_string(c.want_gold));
    }
}

}  // namespace

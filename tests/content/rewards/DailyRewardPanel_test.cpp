// The daily reward's card and debug panel as built for the menu.
#include "content/rewards/DailyRewardPanel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/World.h"
#include "services/Qor/Plugins/DailyReward/DailyRewardFixture.h"
#include "support/OrphanPresses.h"

namespace {

// CLAIM pressed on a card whose handler was destroyed under it (and every debug button with it)
// reports the missing handler instead of calling through it.
TEST_F(DailyRewardTest, ButtonsPressedAfterTheirHandlerIsGoneReportIt) {
    Start();
    platform::GameObject& card = *Panel().transform()->root()->gameObject();
    ASSERT_EQ(card.name, DailyRewardPanel::kName);
    platform::DestroyImmediate(&Panel());
    EXPECT_EQ(PressesNotReportingMissing(card, "Qor::Plugins::DailyReward::DailyRewardUIHandler"),
              std::vector<std::string>{});
}

}  // namespace

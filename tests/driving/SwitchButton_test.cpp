// The direction lever.
#include <gtest/gtest.h>

#include "driving/SwitchButton.h"
#include "platform/core/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "support/WorldFixture.h"

namespace {

// Click only raises OnClick with the lever as sender; isOn stays false until someone calls Switch.
// This leaves the listener free to refuse a change of direction.
TEST_F(WorldTest, SwitchButtonReportsClicksAndMovesItsLeverOnlyWhenSwitched) {
    auto* lever = platform::GameObject::Create("Lever")->AddComponent<SwitchButton>();
    lever->target = platform::GameObject::Create("Knob")->AddComponent<platform::RectTransform>();
    lever->OnPosition = {0.0f, 30.0f};
    lever->OffPosition = {0.0f, -30.0f};
    int clicks = 0;
    lever->OnClick += [&](SwitchButton& sender) {
        EXPECT_EQ(&sender, lever);
        ++clicks;
    };
    lever->Click();
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(lever->isOn);

    // Switch flips isOn and moves the target to the matching position within the call, so no step
    // is needed before checking.
    lever->Switch();
    EXPECT_TRUE(lever->isOn);
    EXPECT_EQ(lever->target->anchoredPosition, platform::Vector2(0.0f, 30.0f));
    lever->Switch();
    EXPECT_EQ(lever->target->anchoredPosition, platform::Vector2(0.0f, -30.0f));
}

}  // namespace

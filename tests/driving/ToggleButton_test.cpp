// The two-state door button.
#include <gtest/gtest.h>

#include "driving/ToggleButton.h"
#include "platform/core/GameObject.h"
#include "support/WorldFixture.h"

namespace {

TEST_F(WorldTest, ToggleButtonHandsItselfToItsHandlersWhoDecideItsState) {
    auto* button = platform::GameObject::Create("Button")->AddComponent<ToggleButton>();
    // A click without any handler is harmless and leaves the button off.
    button->Click();
    EXPECT_FALSE(button->IsOn());

    std::vector<ToggleButton*> seen;
    button->OnClick += [&](ToggleButton& sender) { seen.push_back(&sender); };
    // Both handlers run on one click, and this one does the flipping. The list must hold the
    // button exactly once, so a click notifies each handler a single time.
    button->OnClick += [](ToggleButton& sender) { sender.SetIsOn(!sender.IsOn()); };
    button->Click();
    EXPECT_EQ(seen, std::vector<ToggleButton*>{button});
    EXPECT_TRUE(button->IsOn());
}

}  // namespace

// Pressing a button from code acts exactly when a player's tap would.
#include "platform/ui/Button.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

#include "platform/ui/CanvasGroup.h"
#include "platform/ui/UiTest.h"

using namespace platform;
using platform::ui_test::UiTest;

namespace {

// Puts a button and its parent panel into one state per case, calls Click, and checks that the
// return value and the listeners agree on whether the press counted. A blocked press must return
// false and call neither listener; an accepted one returns true and calls both once.
struct ClickCase {
    std::string name;
    // Gets the panel too, because a button can be blocked by what stands above it as well as by
    // its own state.
    std::function<void(GameObject& panel, Button& button)> change;
    bool fires;
};

void PrintTo(const ClickCase& c, std::ostream* os) {
    *os << c.name;
}

// UiTest already brings the GoogleTest base class, so only the parameter interface is added;
// TestWithParam would bring in a second one.
class ButtonClickTest : public UiTest, public ::testing::WithParamInterface<ClickCase> {};

TEST_P(ButtonClickTest, ClickFiresOnlyWhenAPlayerCouldPress) {
    GameObject* panel = MakeBox("Panel", MakeCanvas());
    auto* button = MakeBox("Buy", panel)->AddComponent<Button>();
    int first = 0, second = 0;
    button->onClick += [&] { ++first; };
    button->onClick += [&] { ++second; };
    // Runs after the listeners are attached and before the click, so the state alone decides
    // whether they are called.
    GetParam().change(*panel, *button);

    EXPECT_EQ(button->Click(), GetParam().fires);
    EXPECT_EQ(first, GetParam().fires ? 1 : 0);
    EXPECT_EQ(second, first);
}

INSTANTIATE_TEST_SUITE_P(
    States, ButtonClickTest,
    ::testing::Values(
        ClickCase{"Ready", [](GameObject&, Button&) {}, true},
        ClickCase{"NotInteractable", [](GameObject&, Button& b) { b.interactable = false; }, false},
        ClickCase{"Disabled", [](GameObject&, Button& b) { b.SetEnabled(false); }, false},
        ClickCase{"Hidden", [](GameObject&, Button& b) { b.gameObject()->SetActive(false); }, false},
        ClickCase{"PanelHidden", [](GameObject& p, Button&) { p.SetActive(false); }, false},
        ClickCase{"PanelLocked",
                  [](GameObject& p, Button&) { p.AddComponent<CanvasGroup>()->interactable = false; }, false},
        // Fading a panel changes its look, not whether it can be pressed.
        ClickCase{"PanelFaded", [](GameObject& p, Button&) { p.AddComponent<CanvasGroup>()->alpha = 0.2f; },
                  true}),
    [](const ::testing::TestParamInfo<ClickCase>& info) { return info.param.name; });

}  // namespace

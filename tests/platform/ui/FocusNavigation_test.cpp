// Keys and the pad moving a focus between the widgets a tap could press, and pressing them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/input/InputState.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Slider.h"
#include "platform/ui/UiTest.h"

using namespace platform;
using platform::ui_test::UiTest;

namespace {

// A page of buttons in a grid, three wide and two high (A B C over D E F), 200 apart, with BACK at
// the bottom left.
class FocusNavigationTest : public UiTest {
protected:
    void SetUp() override {
        // A scene that takes presses makes its event system as it is built.
        events();
        canvas = MakeCanvas();
        const char* names[] = {"A", "B", "C", "D", "E", "F"};
        for (int i = 0; i < 6; ++i)
            Button(names[i], canvas, {static_cast<float>(i % 3 - 1) * 200.0f, i < 3 ? 100.0f : -100.0f});
        Button("Back", canvas, {-500.0f, -300.0f})->cancels = true;
    }

    platform::Button* Button(const std::string& name, GameObject* parent, Vector2 at) {
        GameObject* box = MakeBox(name, parent, at);
        auto* button = box->AddComponent<platform::Button>();
        button->onClick += [this, name] { pressed.push_back(name); };
        return button;
    }

    InputState& input() { return world.Service<InputState>(); }
    void Tap(KeyCode key) {
        input().SetKey(key, true);
        Step();
        input().SetKey(key, false);
        Step();
    }
    void Tap(GamepadButton button) {
        input().SetGamepadButton(button, true);
        Step();
        input().SetGamepadButton(button, false);
        Step();
    }
    std::string Focused() {
        GameObject* focus = events().Focused();
        return focus ? focus->name : "";
    }

    GameObject* canvas = nullptr;
    std::vector<std::string> pressed;
};

TEST_F(FocusNavigationTest, ArrowsGoToTheNearestButtonThatWayAndEnterPressesIt) {
    EXPECT_EQ(Focused(), "A") << "no focusFirst: the first in reading order";
    Tap(KeyCode::RightArrow);
    EXPECT_TRUE(events().focusShown());
    EXPECT_EQ(Focused(), "A") << "the first key shows the focus before it moves it";
    const struct {
        KeyCode key;
        const char* to;
    } steps[] = {
        {KeyCode::RightArrow, "B"},
        {KeyCode::RightArrow, "C"},
        {KeyCode::RightArrow, "C"},
        {KeyCode::DownArrow, "F"},
        {KeyCode::LeftArrow, "E"},
        {KeyCode::UpArrow, "B"},
        // Nothing straight below E: the nearest button downwards is BACK, off to the left.
        {KeyCode::DownArrow, "E"},
        {KeyCode::DownArrow, "Back"},
        {KeyCode::UpArrow, "D"},
    };
    for (const auto& step : steps) {
        Tap(step.key);
        EXPECT_EQ(Focused(), step.to);
    }
    Tap(KeyCode::Return);
    EXPECT_EQ(pressed, std::vector<std::string>{"D"});
}

TEST_F(FocusNavigationTest, TheDpadAndTabMoveAsTheArrowsDo) {
    Tap(KeyCode::Tab);
    for (const char* next : {"B", "C", "D", "E", "F", "Back", "A"}) {
        Tap(KeyCode::Tab);
        EXPECT_EQ(Focused(), next) << "Tab: reading order, round again at the end";
    }
    input().SetKey(KeyCode::LeftShift, true);
    Tap(KeyCode::Tab);
    EXPECT_EQ(Focused(), "Back") << "Shift+Tab goes back";
    input().SetKey(KeyCode::LeftShift, false);
    Tap(GamepadButton::DpadUp);
    EXPECT_EQ(Focused(), "D");
    Tap(GamepadButton::DpadRight);
    EXPECT_EQ(Focused(), "E");
    Tap(GamepadButton::A);
    EXPECT_EQ(pressed, std::vector<std::string>{"E"});
}

TEST_F(FocusNavigationTest, EscAndBPressTheButtonThatCancels) {
    Tap(KeyCode::Escape);
    Tap(GamepadButton::B);
    EXPECT_EQ(pressed, (std::vector<std::string>{"Back", "Back"}));
}

// A pop-up over the page: its own button takes the focus, nothing under its backdrop can be focused
// or pressed by keys, and once it closes the focus is back where it was.
TEST_F(FocusNavigationTest, APopUpTakesTheFocusAndGivesItBack) {
    Tap(KeyCode::RightArrow);
    Tap(KeyCode::RightArrow);
    ASSERT_EQ(Focused(), "B");
    GameObject* popup = MakeBox("Popup", canvas, {0.0f, 0.0f}, {1280.0f, 720.0f});
    platform::Button* ok = Button("Ok", popup, {0.0f, -50.0f});
    Button("Later", popup, {0.0f, -200.0f});
    ok->focusFirst = ok->cancels = true;
    Step();
    EXPECT_EQ(Focused(), "Ok");
    for (KeyCode key : {KeyCode::LeftArrow, KeyCode::UpArrow, KeyCode::Tab}) {
        Tap(key);
        EXPECT_TRUE(Focused() == "Ok" || Focused() == "Later") << "focus left the pop-up: " << Focused();
    }
    Tap(KeyCode::Escape);
    EXPECT_EQ(pressed, std::vector<std::string>{"Ok"}) << "the pop-up's cancel, not the page's BACK";
    popup->SetActive(false);
    Step();
    EXPECT_EQ(Focused(), "B");
}

// Widgets that are locked, hidden or not navigable (the cab's controls) are never focused; with none
// left, the keys pass on to the game (GetKeyDown still sees them).
TEST_F(FocusNavigationTest, KeysPassOnWhenNothingCanBeFocused) {
    for (const auto* name : {"A", "B"}) canvas->transform()->Find(name)->gameObject()->SetActive(false);
    canvas->transform()->Find("C")->gameObject()->GetComponent<platform::Button>()->interactable = false;
    for (const auto* name : {"D", "E"})
        canvas->transform()->Find(name)->gameObject()->GetComponent<platform::Button>()->navigable = false;
    EXPECT_EQ(Focused(), "F");
    canvas->transform()->Find("F")->gameObject()->SetActive(false);
    canvas->transform()->Find("Back")->gameObject()->SetActive(false);
    EXPECT_EQ(Focused(), "");
    input().SetKey(KeyCode::UpArrow, true);
    input().SetKey(KeyCode::Return, true);
    Step();
    EXPECT_TRUE(input().GetKeyDown(KeyCode::UpArrow));
    EXPECT_TRUE(input().GetKeyDown(KeyCode::Return));
    EXPECT_TRUE(pressed.empty());
}

TEST_F(FocusNavigationTest, AKeyThatWorkedAWidgetIsUsedUp) {
    input().SetKey(KeyCode::Return, true);
    Step();
    EXPECT_EQ(pressed, std::vector<std::string>{"A"});
    EXPECT_FALSE(input().GetKeyDown(KeyCode::Return)) << "game code must not act on it again";
}

TEST_F(FocusNavigationTest, LeftAndRightMoveAFocusedSlider) {
    GameObject* box = MakeBox("Volume", canvas, {0.0f, 300.0f}, {400.0f, 60.0f});
    auto* slider = box->AddComponent<Slider>();
    slider->SetValueWithoutNotify(0.5f);
    Step();
    events().SetFocus(box);
    Tap(KeyCode::RightArrow);  // shows the focus
    Tap(KeyCode::RightArrow);
    EXPECT_NEAR(slider->value(), 0.6f, 1e-5f);
    Tap(GamepadButton::DpadLeft);
    Tap(GamepadButton::DpadLeft);
    EXPECT_NEAR(slider->value(), 0.4f, 1e-5f);
    Tap(KeyCode::DownArrow);
    EXPECT_EQ(Focused(), "B") << "up and down leave it";
}

TEST_F(FocusNavigationTest, APointerPressHidesTheRing) {
    Tap(KeyCode::DownArrow);
    ASSERT_TRUE(events().focusShown());
    events().Tap({100.0f, 100.0f});
    EXPECT_FALSE(events().focusShown());
}

}  // namespace

// Keyboard and gamepad shortcuts work the cab's widgets the way a tap does.
#include "content/controls/CabShortcuts.h"

#include <gtest/gtest.h>

#include "driving/Horn.h"

#include <cmath>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <variant>

#include "content/scenes/GameSceneNames.h"
#include "driving/ToggleButton.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/input/InputState.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Slider.h"
#include "support/WorldFixture.h"

namespace {

namespace N = GameSceneNames;
using platform::GameObject;
using platform::GamepadAxis;
using platform::GamepadButton;
using platform::KeyCode;
using platform::Slider;

constexpr const char* kButtons[] = {N::kReverser,      N::kCameraButton, N::kLightsButton, N::kPauseButton,
                                    N::kBriefingClose, N::kPauseResume,  N::kWinNext,      N::kLoseRestart};
constexpr const char* kDoors[] = {N::kArcadeDoors, N::kHardcoreDoors};
constexpr const char* kPanels[] = {N::kBriefing, N::kPausePanel, N::kWinPanel, N::kLosePanel};
// Notches of the hardcore levers.
constexpr float kNotches = 4.0f;

// A key or a gamepad button.
using Control = std::variant<KeyCode, GamepadButton>;

// The "Game" scene's cab widgets at their paths, the arcade layout in use and every panel hidden.
// Each widget counts the presses that reach its binding.
class CabShortcutsTest : public WorldTest {
protected:
    void SetUp() override {
        for (const char* path : {N::kArcadeThrottle, N::kArcadeBrake}) At(path)->AddComponent<Slider>();
        for (const char* path : {N::kHardcoreThrottle, N::kHardcoreBrake}) {
            auto* lever = At(path)->AddComponent<Slider>();
            lever->wholeNumbers = true;
            lever->maxValue = kNotches;
        }
        for (const char* path : kButtons)
            At(path)->AddComponent<platform::Button>()->onClick += [this, path] { ++clicks[path]; };
        // Bound as the scene binds them: the widget's click goes to the door toggle.
        for (const char* path : kDoors) {
            GameObject* object = At(path);
            auto* toggle = object->AddComponent<ToggleButton>();
            toggle->OnClick += [this, path](ToggleButton&) { ++clicks[path]; };
            object->AddComponent<platform::Button>()->onClick += [toggle] { toggle->Click(); };
        }
        for (const char* path : kPanels) At(path)->SetActive(false);
        At(N::kHardcore)->SetActive(false);
        GameObject::Create("Shortcuts")->AddComponent<CabShortcuts>();
    }

    // The object at a scene path, made along with its parents on first use (also while hidden).
    GameObject* At(std::string_view path) {
        GameObject* object = nullptr;
        for (size_t begin = 0;;) {
            const size_t slash = path.find('/', begin);
            object = Child(object, std::string(path.substr(begin, slash - begin)));
            if (slash == std::string_view::npos) return object;
            begin = slash + 1;
        }
    }
    Slider* Lever(const char* path) { return At(path)->GetComponent<Slider>(); }

    platform::InputState& input() { return world.Service<platform::InputState>(); }
    // Changes a control and runs the frame that sees it.
    void Set(Control control, bool down) {
        if (const KeyCode* key = std::get_if<KeyCode>(&control))
            input().SetKey(*key, down);
        else
            input().SetGamepadButton(std::get<GamepadButton>(control), down);
        Step();
    }
    void Tap(Control control) {
        Set(control, true);
        Set(control, false);
    }
    // Holds a key for `seconds` of frames and lets it go.
    void HoldFor(KeyCode key, double seconds) {
        input().SetKey(key, true);
        Step(static_cast<int>(std::lround(seconds / world.time().fixed_delta_time)));
        Set(key, false);
    }
    void Trigger(GamepadAxis axis, float value) {
        input().SetGamepadAxis(axis, value);
        Step();
    }
    int TotalClicks() const {
        int n = 0;
        for (const auto& [path, count] : clicks) n += count;
        return n;
    }

    std::map<std::string, int> clicks;

private:
    // The named child of `parent` (or root object without one), made when missing.
    GameObject* Child(GameObject* parent, const std::string& name) {
        if (parent) {
            if (platform::Transform* child = parent->transform()->Find(name)) return child->gameObject();
            return GameObject::Create(name, parent->transform());
        }
        for (GameObject* root : world.RootObjects())
            if (root->name == name) return root;
        return GameObject::Create(name);
    }
};

struct NotchCase {
    const char* layout;
    const char* lever;
    Control up;
    Control down;
    float notch;  // one press, in the lever's own units
};

// Every notch control walks its lever to both ends, one notch a press, and stops there.
TEST_F(CabShortcutsTest, NotchKeysStepEitherLeverToBothEnds) {
    const NotchCase cases[] = {
        {N::kArcade, N::kArcadeThrottle, KeyCode::W, KeyCode::S, 0.1f},
        {N::kArcade, N::kArcadeThrottle, KeyCode::UpArrow, KeyCode::DownArrow, 0.1f},
        {N::kArcade, N::kArcadeThrottle, GamepadButton::DpadUp, GamepadButton::DpadDown, 0.1f},
        {N::kArcade, N::kArcadeBrake, KeyCode::Q, KeyCode::A, 0.1f},
        {N::kArcade, N::kArcadeBrake, KeyCode::PageUp, KeyCode::PageDown, 0.1f},
        {N::kArcade, N::kArcadeBrake, GamepadButton::DpadRight, GamepadButton::DpadLeft, 0.1f},
        {N::kHardcore, N::kHardcoreThrottle, KeyCode::W, KeyCode::S, 1.0f},
        {N::kHardcore, N::kHardcoreBrake, KeyCode::Q, KeyCode::A, 1.0f},
    };
    for (const NotchCase& c : cases) {
        SCOPED_TRACE(std::string(c.lever) + " by control " + std::to_string(c.up.index()));
        At(N::kArcade)->SetActive(c.layout == N::kArcade);
        At(N::kHardcore)->SetActive(c.layout == N::kHardcore);
        Slider* lever = Lever(c.lever);
        lever->SetValue(0.0f);
        Tap(c.up);
        EXPECT_NEAR(lever->value(), c.notch, 1e-5f);
        for (int press = 0; press < 15; ++press) Tap(c.up);
        EXPECT_EQ(lever->normalizedValue(), 1.0f);
        Tap(c.down);
        EXPECT_NEAR(lever->value(), lever->maxValue - c.notch, 1e-5f);
        for (int press = 0; press < 15; ++press) Tap(c.down);
        EXPECT_EQ(lever->value(), 0.0f);
    }
    // The other layout's levers stay where they were.
    EXPECT_EQ(Lever(N::kArcadeThrottle)->value(), 0.0f);
}

TEST_F(CabShortcutsTest, AHeldNotchKeyKeepsSteppingOnRealTime) {
    Slider* throttle = Lever(N::kArcadeThrottle);
    for (const float time_scale : {1.0f, 0.0f}) {
        SCOPED_TRACE(time_scale);
        throttle->SetValue(0.0f);
        platform::Time::SetTimeScale(time_scale);
        // A short hold is one notch; a long one crosses the lever's whole travel.
        HoldFor(KeyCode::W, 0.3);
        EXPECT_NEAR(throttle->value(), 0.1f, 1e-5f);
        HoldFor(KeyCode::W, 1.5);
        EXPECT_EQ(throttle->value(), 1.0f);
        HoldFor(KeyCode::DownArrow, 1.5);
        EXPECT_EQ(throttle->value(), 0.0f);
    }
}

// A slow frame can take a key's press and release together; the press still counts.
TEST_F(CabShortcutsTest, ATapWithinOneFrameStillSteps) {
    input().SetKey(KeyCode::W, true);
    input().SetKey(KeyCode::W, false);
    Step();
    EXPECT_NEAR(Lever(N::kArcadeThrottle)->value(), 0.1f, 1e-5f);
}

TEST_F(CabShortcutsTest, ALeverLeftBetweenNotchesStepsToTheNextOne) {
    Slider* brake = Lever(N::kArcadeBrake);
    brake->SetValue(0.37f);
    Tap(KeyCode::Q);
    EXPECT_NEAR(brake->value(), 0.4f, 1e-5f);
    brake->SetValue(0.37f);
    Tap(KeyCode::A);
    EXPECT_NEAR(brake->value(), 0.3f, 1e-5f);
}

TEST_F(CabShortcutsTest, SpaceBrakesWhileHeldAndLetsGoToWhereTheLeverWas) {
    Slider* brake = Lever(N::kArcadeBrake);
    brake->SetValue(0.3f);
    Set(KeyCode::Space, true);
    EXPECT_EQ(brake->value(), 1.0f);
    Step(10);
    EXPECT_EQ(brake->value(), 1.0f);
    Set(KeyCode::Space, false);
    EXPECT_FLOAT_EQ(brake->value(), 0.3f);

    // The pad's left shoulder is the same emergency brake.
    Set(GamepadButton::LeftShoulder, true);
    EXPECT_EQ(brake->value(), 1.0f);
    Set(GamepadButton::LeftShoulder, false);
    EXPECT_FLOAT_EQ(brake->value(), 0.3f);
}

// H and the pad's right shoulder hold the horn: it sounds from the press to the release.
TEST_F(CabShortcutsTest, HAndTheRightShoulderSoundTheHornWhileHeld) {
    auto* horn = At(N::kHornButton)->AddComponent<Horn>();
    for (const Control control : {Control{KeyCode::H}, Control{GamepadButton::RightShoulder}}) {
        Set(control, true);
        Step(10);
        EXPECT_TRUE(horn->sounding());
        Set(control, false);
        EXPECT_FALSE(horn->sounding());
    }
    // Let go of after its button has gone, the horn still hears the release.
    Set(KeyCode::H, true);
    At(N::kHornButton)->SetActive(false);
    Set(KeyCode::H, false);
    At(N::kHornButton)->SetActive(true);
    EXPECT_FALSE(horn->sounding());
}

// B puts the brake at full and keeps it there; B again, or a brake notch key, lets it go.
TEST_F(CabShortcutsTest, BKeepsAFullBrakeUntilBOrABrakeKeyLetsGo) {
    Slider* brake = Lever(N::kArcadeBrake);
    brake->SetValue(0.2f);
    Tap(KeyCode::B);
    Step(10);
    EXPECT_EQ(brake->value(), 1.0f);
    Tap(KeyCode::B);
    EXPECT_FLOAT_EQ(brake->value(), 0.2f);

    Tap(KeyCode::B);
    Tap(KeyCode::A);
    EXPECT_NEAR(brake->value(), 0.9f, 1e-5f);
    for (int press = 0; press < 9; ++press) Tap(KeyCode::A);
    EXPECT_EQ(brake->value(), 0.0f);

    // Under a held Space, B's full brake outlasts the release, and a second B gives back the lever's
    // place from before the hold.
    brake->SetValue(0.5f);
    Set(KeyCode::Space, true);
    Tap(KeyCode::B);
    Set(KeyCode::Space, false);
    EXPECT_EQ(brake->value(), 1.0f);
    Tap(KeyCode::B);
    EXPECT_FLOAT_EQ(brake->value(), 0.5f);

    // A lever dragged off full is no longer B's to give back: the next B brakes in full again.
    Tap(KeyCode::B);
    brake->SetValue(0.6f);
    Step();
    Tap(KeyCode::B);
    EXPECT_EQ(brake->value(), 1.0f);

    // The hardcore lever too.
    At(N::kArcade)->SetActive(false);
    At(N::kHardcore)->SetActive(true);
    Slider* notched = Lever(N::kHardcoreBrake);
    Tap(KeyCode::B);
    EXPECT_EQ(notched->value(), kNotches);
    Tap(KeyCode::B);
    EXPECT_EQ(notched->value(), 0.0f);
    EXPECT_EQ(Lever(N::kArcadeThrottle)->value(), 0.0f);
}

TEST_F(CabShortcutsTest, EachShortcutPressesItsWidgetOncePerPress) {
    const std::pair<Control, const char*> cases[] = {
        {KeyCode::D, N::kArcadeDoors},
        {GamepadButton::A, N::kArcadeDoors},
        {KeyCode::R, N::kReverser},
        {GamepadButton::B, N::kReverser},
        {KeyCode::C, N::kCameraButton},
        {GamepadButton::Y, N::kCameraButton},
        {KeyCode::L, N::kLightsButton},
        {GamepadButton::X, N::kLightsButton},
        {KeyCode::P, N::kPauseButton},
        {KeyCode::Escape, N::kPauseButton},
        {GamepadButton::Start, N::kPauseButton},
    };
    for (const auto& [control, widget] : cases) {
        SCOPED_TRACE(std::string(widget) + " by control " + std::to_string(control.index()));
        clicks.clear();
        for (int press = 0; press < 2; ++press) {
            Set(control, true);
            Step(5);
            Set(control, false);
        }
        EXPECT_EQ(clicks[widget], 2);
        EXPECT_EQ(TotalClicks(), 2);
    }
}

TEST_F(CabShortcutsTest, WidgetsATapCannotReachIgnoreTheirShortcuts) {
    GameObject* doors = At(N::kArcadeDoors);
    auto* layout_group = At(N::kArcade)->AddComponent<platform::CanvasGroup>();
    const std::pair<const char*, std::function<void(bool)>> locks[] = {
        {"hidden", [&](bool locked) { doors->SetActive(!locked); }},
        {"not interactable",
         [&](bool locked) { doors->GetComponent<platform::Button>()->interactable = !locked; }},
        {"layout locked", [&](bool locked) { layout_group->interactable = !locked; }},
    };
    for (const auto& [how, lock] : locks) {
        SCOPED_TRACE(how);
        clicks.clear();
        lock(true);
        Tap(KeyCode::D);
        Tap(GamepadButton::A);
        EXPECT_EQ(TotalClicks(), 0);
        lock(false);
        Tap(KeyCode::D);
        EXPECT_EQ(clicks[N::kArcadeDoors], 1);
    }

    // A locked lever ignores keys and triggers alike.
    layout_group->interactable = false;
    HoldFor(KeyCode::W, 0.5);
    Set(KeyCode::Space, true);
    Trigger(GamepadAxis::RightTrigger, 1.0f);
    Trigger(GamepadAxis::LeftTrigger, 1.0f);
    EXPECT_EQ(Lever(N::kArcadeThrottle)->value(), 0.0f);
    EXPECT_EQ(Lever(N::kArcadeBrake)->value(), 0.0f);
}

struct PanelCase {
    const char* panel;  // shown for the press, or nullptr
    Control control;
    const char* widget;  // pressed, or nullptr for nothing
};

TEST_F(CabShortcutsTest, AShownPanelTakesTheKeysMeantForIt) {
    const PanelCase cases[] = {
        {nullptr, KeyCode::P, N::kPauseButton},
        {N::kPausePanel, KeyCode::P, N::kPauseResume},
        {N::kPausePanel, KeyCode::Escape, N::kPauseResume},
        {N::kPausePanel, GamepadButton::Start, N::kPauseResume},
        {N::kBriefing, KeyCode::Return, N::kBriefingClose},
        {N::kWinPanel, KeyCode::Return, N::kWinNext},
        {N::kLosePanel, KeyCode::Return, N::kLoseRestart},
        {N::kBriefing, GamepadButton::A, N::kBriefingClose},
        {N::kLosePanel, GamepadButton::A, N::kLoseRestart},
        {nullptr, KeyCode::Return, nullptr},
    };
    // Panels are shown while the run stands still.
    platform::Time::SetTimeScale(0.0f);
    for (const PanelCase& c : cases) {
        SCOPED_TRACE(std::string(c.panel ? c.panel : "no panel") + " -> " +
                     (c.widget ? c.widget : "nothing"));
        clicks.clear();
        if (c.panel) At(c.panel)->SetActive(true);
        Tap(c.control);
        if (c.widget) {
            EXPECT_EQ(clicks[c.widget], 1);
        }
        EXPECT_EQ(TotalClicks(), c.widget ? 1 : 0);
        if (c.panel) At(c.panel)->SetActive(false);
    }
}

TEST_F(CabShortcutsTest, LeversFollowTheTriggersOnlyWhileTheyMove) {
    Slider* throttle = Lever(N::kArcadeThrottle);
    Slider* brake = Lever(N::kArcadeBrake);
    Trigger(GamepadAxis::RightTrigger, 0.6f);
    Trigger(GamepadAxis::LeftTrigger, 0.25f);
    EXPECT_FLOAT_EQ(throttle->value(), 0.6f);
    EXPECT_FLOAT_EQ(brake->value(), 0.25f);

    // A trigger at rest leaves the lever to the other controls.
    Tap(KeyCode::B);
    Step(5);
    EXPECT_EQ(brake->value(), 1.0f);
    Trigger(GamepadAxis::LeftTrigger, 0.0f);
    EXPECT_EQ(brake->value(), 0.0f);

    At(N::kArcade)->SetActive(false);
    At(N::kHardcore)->SetActive(true);
    Trigger(GamepadAxis::RightTrigger, 0.55f);
    EXPECT_EQ(Lever(N::kHardcoreThrottle)->value(), 2.0f);
    EXPECT_FLOAT_EQ(throttle->value(), 0.6f);
}

}  // namespace

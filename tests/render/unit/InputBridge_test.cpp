// SDL events into the world's input: keys, the mouse and fingers in drawable pixels from the
// lower-left corner, and presses that reach the widget under them.
#include "platform/sdl/InputBridge.h"

#include <gtest/gtest.h>

#include "platform/app/Screen.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/input/InputState.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

using namespace platform;

namespace {

// Feeds hand-made SDL events to the bridge and reads the outcome from the InputState of the same
// world, or from the click count of a real button. SetUp opens one frame and no test opens
// another, so presses, releases and movement gather in that frame. Window units are doubled into
// pixels and y is turned over, which explains most expected numbers below.
class InputBridgeTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A high-DPI window: 640 x 360 window units over 1280 x 720 pixels.
        Screen::SetSize(1280, 720);
        bridge.BeginFrame(world, 640, 360, 1280, 720);
    }
    // The size is set through a static call and not held by the world, so it would outlast the
    // fixture; the next test gets the usual one.
    void TearDown() override { Screen::SetSize(1280, 720); }

    static SDL_Event Key(SDL_Scancode code, bool down) {
        SDL_Event e{};
        e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
        e.key.keysym.scancode = code;
        return e;
    }
    // Motion and button events use different members of the SDL_Event union, so the position goes
    // into the one that matches the type. The relative movement is fixed at (3, 2) whatever the
    // position.
    static SDL_Event Mouse(Uint32 type, int x, int y, Uint32 which = 0) {
        SDL_Event e{};
        e.type = type;
        if (type == SDL_MOUSEMOTION) {
            e.motion.which = which;
            e.motion.x = x;
            e.motion.y = y;
            e.motion.xrel = 3;
            e.motion.yrel = 2;
        } else {
            e.button.which = which;
            e.button.button = SDL_BUTTON_LEFT;
            e.button.x = x;
            e.button.y = y;
        }
        return e;
    }
    // SDL gives finger positions as fractions of the window, from 0 to 1 with y downwards, not in
    // window units.
    static SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.fingerId = id;
        e.tfinger.x = x;
        e.tfinger.y = y;
        return e;
    }
    // A 200 x 100 button in the middle of a 1280 x 720 canvas; counts its clicks.
    void AddButton() {
        World::ConstructionScope scope(world);
        GameObject* canvas = GameObject::Create("Canvas");
        canvas->AddComponent<RectTransform>();
        canvas->AddComponent<Canvas>();
        GameObject* object = GameObject::Create("Button", canvas->transform());
        // Centred, it spans pixels 540 to 740 across and 310 to 410 up. In window units that is
        // 270 to 370 by 155 to 205, so (320, 180) hits it and (20, 20) misses.
        object->AddComponent<RectTransform>()->sizeDelta = {200.0f, 100.0f};
        object->AddComponent<Image>();
        object->AddComponent<Button>()->onClick += [this] { ++clicks; };
    }
    InputState& input() { return world.Service<InputState>(); }

    World world;
    InputBridge bridge;
    int clicks = 0;
};

TEST_F(InputBridgeTest, KeysGoByScancodeAndShowForTheRunningFrame) {
    bridge.Handle(world, Key(SDL_SCANCODE_W, true));
    EXPECT_TRUE(input().GetKey(KeyCode::W));
    EXPECT_TRUE(input().GetKeyDown(KeyCode::W));
    bridge.Handle(world, Key(SDL_SCANCODE_W, false));
    EXPECT_FALSE(input().GetKey(KeyCode::W));
    EXPECT_TRUE(input().GetKeyUp(KeyCode::W));
}

TEST_F(InputBridgeTest, TheMouseMovesInDrawablePixelsWithYUp) {
    bridge.Handle(world, Mouse(SDL_MOUSEMOTION, 10, 350));
    // 10 * 2 = 20 across, and 720 - 350 * 2 = 20 up from the lower edge.
    EXPECT_EQ(input().mousePosition(), Vector2(20.0f, 20.0f));
    EXPECT_EQ(input().mouseDelta(), Vector2(0.0f)) << "reaching for a button does not look round";
    bridge.Handle(world, Mouse(SDL_MOUSEBUTTONDOWN, 10, 350));
    // The position is unchanged, so the delta can only come from the relative movement: (3, 2)
    // doubled, with y turned over, is (6, -4).
    bridge.Handle(world, Mouse(SDL_MOUSEMOTION, 10, 350));
    EXPECT_EQ(input().mouseDelta(), Vector2(6.0f, -4.0f)) << "moving down the window is moving down";
    // SDL's mouse copy of a finger is left out: the finger events carry it.
    bridge.Handle(world, Mouse(SDL_MOUSEMOTION, 300, 100, SDL_TOUCH_MOUSEID));
    // Had the copy been taken, the position would now be (600, 520).
    EXPECT_EQ(input().mousePosition(), Vector2(20.0f, 20.0f));
}

TEST_F(InputBridgeTest, AMouseDragThatAWidgetTookDoesNotLookRound) {
    AddButton();
    bridge.Handle(world, Mouse(SDL_MOUSEBUTTONDOWN, 320, 180));
    bridge.Handle(world, Mouse(SDL_MOUSEMOTION, 330, 180));
    // The same motion after a press on bare scene gives (6, -4), so the zero is due to the button
    // under the press.
    EXPECT_EQ(input().mouseDelta(), Vector2(0.0f));
}

TEST_F(InputBridgeTest, AMouseClickPressesTheButtonUnderIt) {
    AddButton();
    bridge.Handle(world, Mouse(SDL_MOUSEBUTTONDOWN, 320, 180));
    EXPECT_TRUE(input().GetMouseButton(0));
    // Released a little off the pressed point but still on the button, which must count as a
    // click.
    bridge.Handle(world, Mouse(SDL_MOUSEBUTTONUP, 322, 181));
    EXPECT_EQ(clicks, 1);
    bridge.Handle(world, Mouse(SDL_MOUSEBUTTONDOWN, 20, 20));
    bridge.Handle(world, Mouse(SDL_MOUSEBUTTONUP, 20, 20));
    EXPECT_EQ(clicks, 1) << "a click beside the button";
}

TEST_F(InputBridgeTest, FingersBecomeTouchesWithSmallReusedNumbersAndPressWidgets) {
    AddButton();
    bridge.Handle(world, Finger(SDL_FINGERDOWN, 9001, 0.5f, 0.5f));
    bridge.Handle(world, Finger(SDL_FINGERDOWN, 77, 0.25f, 0.75f));
    ASSERT_EQ(input().touchCount(), 2);
    EXPECT_EQ(input().GetTouch(0).fingerId, 0);
    EXPECT_EQ(input().GetTouch(0).position, Vector2(640.0f, 360.0f));
    EXPECT_EQ(input().GetTouch(1).fingerId, 1);
    // 0.25 * 1280 = 320, and (1 - 0.75) * 720 = 180.
    EXPECT_EQ(input().GetTouch(1).position, Vector2(320.0f, 180.0f)) << "finger y runs down the window";

    bridge.Handle(world, Finger(SDL_FINGERUP, 9001, 0.5f, 0.5f));
    EXPECT_EQ(clicks, 1) << "a tap on the button";
    bridge.Handle(world, Finger(SDL_FINGERDOWN, 5, 0.1f, 0.1f));
    // The list is searched for number 0 together with the Began phase, because the lifted finger
    // had that number in this same frame and its place in the list is not relied on.
    bool reused = false;
    for (int i = 0; i < input().touchCount(); ++i)
        reused =
            reused || (input().GetTouch(i).fingerId == 0 && input().GetTouch(i).phase == TouchPhase::Began);
    EXPECT_TRUE(reused) << "the lifted finger's number is given to the next one";
    EXPECT_TRUE(world.Service<EventSystem>().IsPointerPressed(1));
}

TEST_F(InputBridgeTest, AFingerDraggingOverBareSceneLooksRoundByItsMovement) {
    bridge.Handle(world, Finger(SDL_FINGERDOWN, 3, 0.5f, 0.5f));
    bridge.Handle(world, Finger(SDL_FINGERMOTION, 3, 0.75f, 0.25f));
    // A quarter of the window each way: 0.25 * 1280 = 320 and 0.25 * 720 = 180.
    EXPECT_EQ(input().mouseDelta(), Vector2(320.0f, 180.0f)) << "up the window is up";
    bridge.Handle(world, Finger(SDL_FINGERMOTION, 3, 0.75f, 0.25f));
    // The delta is the frame's sum, so the earlier movement stays and the repeat adds zero.
    EXPECT_EQ(input().mouseDelta(), Vector2(320.0f, 180.0f)) << "a move in place adds nothing";
    bridge.Handle(world, Finger(SDL_FINGERMOTION, 4, 0.1f, 0.1f));
    EXPECT_EQ(input().touchCount(), 1) << "a finger never put down is dropped";
}

TEST_F(InputBridgeTest, LosingFocusLetsGoOfEverything) {
    // No key-up follows: the key must be released by the loss of focus alone, or it would stay
    // held.
    bridge.Handle(world, Key(SDL_SCANCODE_S, true));
    SDL_Event focus{};
    focus.type = SDL_WINDOWEVENT;
    focus.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    bridge.Handle(world, focus);
    EXPECT_FALSE(input().GetKey(KeyCode::S));
}

}  // namespace

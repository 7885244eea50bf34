// The on-screen stick shows up where a finger lands, while the driver walks or looks round the cab,
// and not otherwise.
#include "onfoot/JoystickDraw.h"

#include <gtest/gtest.h>

#include "content/scenes/GameSceneNames.h"
#include "onfoot/OnFootScene.h"
#include "platform/input/InputState.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace {

class JoystickDrawTest : public OnFootScene {
protected:
    // A finger down on the left of the screen and up by 60 pixels: whether the stick showed, and
    // what its vertical axis read meanwhile.
    struct Drag {
        bool shown;
        float vertical;
    };
    Drag DragUp(const char* axis) {
        auto& events = world.Service<platform::EventSystem>();
        auto& input = world.Service<platform::InputState>();
        events.PointerDown(1, {200.0f, 200.0f});
        events.PointerDrag(1, {200.0f, 260.0f});
        const auto* stick = world.Find(GameSceneNames::kJoystick)->transform()->Find("Stick")->gameObject();
        const Drag drag{stick->GetComponent<platform::Image>()->enabled(), input.GetAxisRaw(axis)};
        events.PointerUp(1, {200.0f, 260.0f});
        EXPECT_FALSE(stick->GetComponent<platform::Image>()->enabled()) << "the stick goes with the finger";
        return drag;
    }
};

TEST_F(JoystickDrawTest, TakesAFingerOnlyWhileWalkingOrLookingRoundTheCab) {
    StopAtTheFirstPlatform();
    const Drag driving = DragUp("Mouse Y");
    EXPECT_FALSE(driving.shown);
    EXPECT_EQ(driving.vertical, 0.0f);

    mc->SwapCamera(1);
    const Drag cabin = DragUp("Mouse Y");
    EXPECT_TRUE(cabin.shown);
    EXPECT_GT(cabin.vertical, 0.5f) << "in the cab the stick looks up";

    ASSERT_TRUE(mc->getOutButton->Click());
    const Drag walking = DragUp("Vertical");
    EXPECT_TRUE(walking.shown);
    EXPECT_GT(walking.vertical, 0.5f) << "on foot the stick walks ahead";
}

}  // namespace

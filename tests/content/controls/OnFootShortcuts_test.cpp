// E gets the driver out at a stop and into the seat again, through the buttons on screen.
#include "content/controls/OnFootShortcuts.h"

#include <gtest/gtest.h>

#include "onfoot/OnFootScene.h"
#include "platform/input/InputState.h"

namespace {

class OnFootShortcutsTest : public OnFootScene {
protected:
    void PressE() {
        auto& input = world.Service<platform::InputState>();
        input.SetKey(platform::KeyCode::E, true);
        Step();
        input.SetKey(platform::KeyCode::E, false);
        Step(3);
    }
};

TEST_F(OnFootShortcutsTest, EGetsOutAtAStopAndTakesTheSeatBeside) {
    StopAtTheFirstPlatform();
    PressE();
    EXPECT_TRUE(figure->activeSelf());
    PressE();
    EXPECT_FALSE(figure->activeSelf());
    EXPECT_TRUE(mc->camIsCabine);
}

}  // namespace

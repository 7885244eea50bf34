// E gets the driver out at a stop and into the seat again, through the buttons on screen.
#include "content/controls/OnFootShortcuts.h"

#include <gtest/gtest.h>

#include "onfoot/OnFootScene.h"
#include "platform/input/InputState.h"

namespace {

// Each test places the driver with a scene helper, sends strokes through Press, then checks the
// figure, the mc state and the panel.
class OnFootShortcutsTest : public OnFootScene {
protected:
    // The key goes up again before Step(3), so pressing the same key twice gives two separate
    // strokes, not one long hold.
    void Press(platform::KeyCode key) {
        auto& input = world.Service<platform::InputState>();
        input.SetKey(key, true);
        Step();
        input.SetKey(key, false);
        Step(3);
    }
    void PressE() { Press(platform::KeyCode::E); }
};

TEST_F(OnFootShortcutsTest, EGetsOutAtAStopAndTakesTheSeatBeside) {
    StopAtTheFirstPlatform();
    PressE();
    EXPECT_TRUE(figure->activeSelf());
    PressE();
    EXPECT_FALSE(figure->activeSelf());
    EXPECT_TRUE(mc->camIsCabine());
}

TEST_F(OnFootShortcutsTest, EscPausesAWalkingDriverAndResumes) {
    GetOutAtTheFirstPlatform();
    Press(platform::KeyCode::Escape);
    EXPECT_TRUE(mc->pause);
    EXPECT_TRUE(world.Find("GameCanvas/PausePanel"));
    // This stroke relies on the pause left by the first; alone it would open the panel.
    Press(platform::KeyCode::Escape);
    EXPECT_FALSE(mc->pause);
    EXPECT_FALSE(world.Find("GameCanvas/PausePanel"));
}

}  // namespace

// Leaving the cab and taking the seat again: where the figure goes, which camera sees and which one
// listens, the cab's controls, and the on-screen stick's vertical axis.
#include "onfoot/EnterExitCar.h"

#include <gtest/gtest.h>

#include <vector>

#include "onfoot/OnFootScene.h"
#include "platform/audio/AudioListener.h"
#include "platform/input/Joystick.h"
#include "platform/render/Camera.h"

namespace {

// Both tests start from a real stop driven by the base scene's script, so the checks read the live
// scene and not a hand-built cab.
class EnterExitCarTest : public OnFootScene {
protected:
    // A count of 1 on both sides of a switch means the ears moved over, with neither two listeners
    // on at once nor none.
    int ListenersOn() const {
        int on = 0;
        for (const platform::AudioListener* listener : world.FindObjectsOfType<platform::AudioListener>(true))
            on += listener->isActiveAndEnabled() ? 1 : 0;
        return on;
    }
    const platform::Joystick& Stick() const { return *world.FindObjectOfType<platform::Joystick>(true); }
    // One hidden entry is enough for false, so a false result does not prove that the whole set is
    // hidden; an empty list gives true.
    bool CabControlsShown() const {
        for (const auto& ui : mc->trainUi)
            if (!ui->activeSelf()) return false;
        return true;
    }
};

TEST_F(EnterExitCarTest, GettingOutStandsTheFigureAtTheExitPointAndHandsItTheViewAndTheEars) {
    StopAtTheFirstPlatform();
    EXPECT_EQ(Stick().verticalAxisName, "Mouse Y") << "in the cab the stick looks up and down";
    EXPECT_EQ(ListenersOn(), 1);
    // No Step follows, so the whole handover has to be done by the time Click returns.
    ASSERT_TRUE(mc->getOutButton->Click());

    const platform::Transform& exit = *mc->currentGetOutPosition;
    // Exact equality needs that missing frame too: the exit point lies a little above the floor,
    // and the figure settles once frames run.
    EXPECT_EQ(figure->transform()->position(), exit.position());
    EXPECT_EQ(figure->transform()->rotation(), exit.rotation());
    EXPECT_TRUE(figure->activeSelf());
    EXPECT_EQ(figure->transform()->parent(), nullptr);
    EXPECT_FALSE(mc->cam->enabled());
    EXPECT_EQ(ListenersOn(), 1);
    // The count alone would also pass with the cab camera still listening; this ties it to the
    // figure's first child.
    EXPECT_TRUE(
        figure->transform()->GetChild(0)->gameObject()->GetComponent<platform::AudioListener>()->enabled());
    EXPECT_FALSE(CabControlsShown());
    EXPECT_FALSE(mc->getOutButton->gameObject()->activeSelf());
    EXPECT_EQ(Stick().verticalAxisName, "Vertical");
}

TEST_F(EnterExitCarTest, TakingTheSeatParksTheFigureOnTheCarInTheFreeCabinView) {
    GetOutAtTheFirstPlatform();
    Step(5);
    // The exit point lies where the cab can be reached from the platform.
    ASSERT_TRUE(Shown(player->getInButton));
    ASSERT_TRUE(player->getInButton->Click());
    Step();

    EXPECT_FALSE(figure->activeSelf());
    EXPECT_EQ(figure->transform()->parent(), CabCar().transform());
    // Zero in the car's own frame, so the parked figure moves with the car.
    EXPECT_EQ(figure->transform()->localPosition(), platform::vec3::zero);
    EXPECT_TRUE(mc->cam->enabled());
    EXPECT_EQ(ListenersOn(), 1);
    EXPECT_TRUE(mc->cam->GetComponent<platform::AudioListener>()->enabled());
    EXPECT_TRUE(CabControlsShown());
    EXPECT_TRUE(mc->camIsCabine());
    EXPECT_TRUE(mc->getOutButton->gameObject()->activeSelf()) << "the platform is still there";
    EXPECT_EQ(Stick().verticalAxisName, "Mouse Y");
}

}  // namespace

// The on-screen stick: finger offsets become axis values, in canvas units whatever the screen.
#include "platform/input/Joystick.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/input/InputState.h"
#include "platform/ui/UiTest.h"

using namespace platform;
using platform::ui_test::ScreenSize;
using platform::ui_test::UiTest;

namespace {

// Members are built in the order written, so the screen size is in place before the canvas and the
// stick are made.
class JoystickTest : public UiTest {
protected:
    // A stick resting 300 units left of the centre of a 2560 x 1440 screen (two pixels per unit).
    ScreenSize screen{2560, 1440};
    Joystick* stick = MakeBox("Stick", MakeCanvas(), {-300, 0}, {80, 80})->AddComponent<Joystick>();
    InputState& input = world.Service<InputState>();
    // In screen pixels, as pointer events are: 300 units at two pixels each put the stick 600
    // pixels left of the centre, at (680, 720).
    const Vector2 rest{1280.0f - 600.0f, 720.0f};

    // The stick moves its own RectTransform, so the handle's position is that of the component's
    // object.
    RectTransform& handle() { return *stick->GetComponent<RectTransform>(); }
    Vector2 Axes() { return {input.GetAxisRaw("Horizontal"), input.GetAxisRaw("Vertical")}; }
};

void ExpectNear(Vector2 actual, Vector2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4);
    EXPECT_NEAR(actual.y, expected.y, 1e-4);
}

TEST_F(JoystickTest, DragGivesTheOffsetAsAFractionOfTheRange) {
    events().PointerDown(0, rest);
    events().PointerDrag(0, rest + Vector2(100, -40));  // 50 and -20 canvas units
    // The range is 100 canvas units: 50 / 100 = 0.5 and -20 / 100 = -0.2.
    ExpectNear(Axes(), {0.5f, -0.2f});
    ExpectNear(handle().anchoredPosition, {-250, -20});
}

TEST_F(JoystickTest, HandleStaysWithinTheRange) {
    events().PointerDown(0, rest);
    // An offset of (300, 300) units is cut back to a length of 100 along the same direction.
    // Limiting each axis by itself would give (1, 1) here instead of about (0.707, 0.707).
    events().PointerDrag(0, rest + Vector2(600, 600));
    const float diagonal = std::sqrt(0.5f);
    ExpectNear(Axes(), {diagonal, diagonal});
    ExpectNear(handle().anchoredPosition, Vector2(-300, 0) + 100.0f * Vector2(diagonal, diagonal));
}

TEST_F(JoystickTest, ReleaseCentresTheHandleAndZeroesTheAxes) {
    events().PointerDown(0, rest);
    events().PointerDrag(0, rest + Vector2(100, 100));
    events().PointerUp(0, rest + Vector2(100, 100));
    ExpectNear(Axes(), {0, 0});
    ExpectNear(handle().anchoredPosition, {-300, 0});
}

TEST_F(JoystickTest, SingleAxisIgnoresTheOther) {
    stick->axesToUse = Joystick::AxisOption::OnlyVertical;
    // Called again after the fields change, so that the registered axes match the new option.
    stick->RegisterAxes();
    events().PointerDown(0, rest);
    events().PointerDrag(0, rest + Vector2(300, 100));
    // The sideways 150 units are dropped before the length is limited. Had they counted, the
    // vertical value would have shrunk to about 0.32.
    ExpectNear(Axes(), {0, 0.5f});
    ExpectNear(handle().anchoredPosition, {-300, 50});
}

TEST_F(JoystickTest, RenamedAxisMovesTheValueToTheNewName) {
    stick->verticalAxisName = "Look";
    stick->RegisterAxes();
    events().PointerDown(0, rest);
    events().PointerDrag(0, rest + Vector2(0, 100));
    EXPECT_FLOAT_EQ(input.GetAxisRaw("Look"), 0.5f);
    // The old name has to fall silent, or one drag would drive two axes.
    EXPECT_FLOAT_EQ(input.GetAxisRaw("Vertical"), 0.0f);
}

TEST_F(JoystickTest, DisablingWithdrawsItsAxes) {
    stick->verticalAxisName = "Look";
    stick->RegisterAxes();
    stick->SetEnabled(false);
    EXPECT_EQ(input.GetAxisRaw("Look"), 0.0f);
    // A centred stick would read 0 as well; the warning for an unknown axis is what shows that the
    // name was withdrawn.
    EXPECT_EQ(log.Count(LogLevel::Warning, "\"Look\""), 1);
}

}  // namespace

// What game code sees of keys, touches and axes from frame to frame.
#include "platform/input/InputState.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "platform/input/Input.h"
#include "support/WorldFixture.h"

using namespace platform;

namespace {

// What a component reading Space in its Update saw, one entry per frame.
struct KeySample {
    // Independent of each other: a tap inside one frame gives down and up together with held
    // false.
    bool held, down, up;
    bool operator==(const KeySample&) const = default;
};

class KeySampler : public Component {
public:
    std::vector<KeySample> seen;
    // Adds one entry per frame, so the length of the list equals the number of frames stepped
    // since it was last emptied.
    void Update() override {
        seen.push_back({Input::GetKey(KeyCode::Space), Input::GetKeyDown(KeyCode::Space),
                        Input::GetKeyUp(KeyCode::Space)});
    }
};

void PrintTo(const KeySample& s, std::ostream* os) {
    *os << (s.held ? "held" : "-") << "/" << (s.down ? "down" : "-") << "/" << (s.up ? "up" : "-");
}

class InputStateTest : public WorldTest {
protected:
    InputState& input = world.Service<InputState>();
    KeySampler* sampler = GameObject::Create("Sampler")->AddComponent<KeySampler>();
    // Hands over the list and leaves an empty one, so a second call reports only later frames.
    std::vector<KeySample> Seen() { return std::exchange(sampler->seen, {}); }
};

constexpr KeySample kNothing{false, false, false};
constexpr KeySample kHeld{true, false, false};

TEST_F(InputStateTest, PressAndReleaseBetweenFramesShowForOneFrameEach) {
    input.SetKey(KeyCode::Space, true);
    Step(2);
    input.SetKey(KeyCode::Space, false);
    Step(2);
    EXPECT_EQ(Seen(), (std::vector<KeySample>{{true, true, false}, kHeld, {false, false, true}, kNothing}));
}

TEST_F(InputStateTest, TapWithinOneFrameIsNotLost) {
    input.SetKey(KeyCode::Space, true);
    input.SetKey(KeyCode::Space, false);
    Step(2);
    // By the time Update runs the key is already up, so held is false, but both edges are still
    // reported for that one frame.
    EXPECT_EQ(Seen(), (std::vector<KeySample>{{false, true, true}, kNothing}));
}

// A component that takes the press before the sampler reads it: the sampler sees the key held, never
// pressed; the next press is a new one.
class KeyTaker : public Component {
public:
    void Update() override {
        if (Input::GetKeyDown(KeyCode::Space)) gameObject()->world().Service<InputState>().Use(KeyCode::Space);
    }
};

TEST_F(InputStateTest, APressUsedUpIsNotSeenAgainThatFrame) {
    // The order of creation matters: the fixture's sampler comes before the taker and "Late" after
    // it, and their Updates run in that order. Only what runs after the taker misses the press.
    GameObject::Create("Taker")->AddComponent<KeyTaker>();
    auto* after_taker = GameObject::Create("Late")->AddComponent<KeySampler>();
    for (int press = 0; press < 2; ++press) {
        input.SetKey(KeyCode::Space, true);
        Step();
        input.SetKey(KeyCode::Space, false);
        Step();
    }
    // What "Late" sees of each press: a key held without a down, then the release. Two rounds show
    // that using up one press does not swallow the next.
    const std::vector<KeySample> once{kHeld, {false, false, true}};
    EXPECT_EQ(after_taker->seen, (std::vector<KeySample>{once[0], once[1], once[0], once[1]}));
    EXPECT_EQ(Seen(), (std::vector<KeySample>{{true, true, false}, once[1], {true, true, false}, once[1]}))
        << "what ran before the taker saw both presses";
}

TEST_F(InputStateTest, EventsFedInTheInputPhaseCountForThatFrame) {
    // The way the window backend feeds a frame: BeginFrame, then that frame's device events.
    int frame = 0;
    FrameHooks hooks;
    // `frame` counts from 0, so the press falls in the second frame and the release in the fourth.
    // Had the events counted one frame late, every entry after the first would be shifted.
    hooks.input = [&] {
        input.BeginFrame();
        if (frame == 1) input.SetKey(KeyCode::Space, true);
        if (frame == 3) input.SetKey(KeyCode::Space, false);
        ++frame;
    };
    for (int i = 0; i < 5; ++i) Loop::Frame(world, 0.02, hooks);
    EXPECT_EQ(Seen(),
              (std::vector<KeySample>{kNothing, {true, true, false}, kHeld, {false, false, true}, kNothing}));
}

TEST_F(InputStateTest, ReleaseAllLetsGoOfHeldKeys) {
    input.SetKey(KeyCode::Space, true);
    Step();
    // Letting go this way is reported as an ordinary release, so code waiting for the up edge
    // still gets it.
    input.ReleaseAll();
    Step();
    EXPECT_EQ(Seen(), (std::vector<KeySample>{{true, true, false}, {false, false, true}}));
}

TEST_F(InputStateTest, TouchPhasesAdvanceFrameByFrame) {
    input.SetTouch(3, {100, 100}, TouchPhase::Began);
    Step();
    ASSERT_EQ(input.touchCount(), 1);
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Began);
    // No event came for the finger, so the touch turns from Began to Stationary by itself.
    Step();
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Stationary);

    input.SetTouch(3, {110, 100}, TouchPhase::Moved);
    // Two moves in one frame become one: the delta runs from where the last frame left the finger,
    // (130, 90) less (100, 100), and not from the first move, which would give (20, -10).
    input.SetTouch(3, {130, 90}, TouchPhase::Moved);
    Step();
    const Touch moved = input.GetTouch(0);
    EXPECT_EQ(moved.phase, TouchPhase::Moved);
    EXPECT_EQ(moved.deltaPosition, Vector2(30, -10));
    EXPECT_EQ(moved.fingerId, 3);

    input.SetTouch(3, {130, 90}, TouchPhase::Ended);
    // An ended touch stays listed for one frame so that its end can be seen, and the next frame
    // drops it.
    Step();
    ASSERT_EQ(input.touchCount(), 1);
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Ended);
    Step();
    EXPECT_EQ(input.touchCount(), 0);
}

TEST_F(InputStateTest, FingerThatMovesAsItComesDownStillBegins) {
    input.SetTouch(1, {10, 10}, TouchPhase::Began);
    input.SetTouch(1, {20, 10}, TouchPhase::Moved);
    Step();
    // Began wins over the later Moved, as code that waits for the start of a touch would otherwise
    // miss it; the position is still the latest one.
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Began);
    EXPECT_EQ(input.GetTouch(0).position, Vector2(20, 10));
}

TEST_F(InputStateTest, MissingTouchIsAWarningNotACrash) {
    // The argument is an index into the current touches and not a finger id. With no touches the
    // call returns a touch with id 0 and logs a warning.
    EXPECT_EQ(input.GetTouch(0).fingerId, 0);
    EXPECT_EQ(log.Count(LogLevel::Warning, "GetTouch"), 1);
}

// Sources of one named axis, and the raw value they add up to: the strongest wins.
struct AxisCase {
    std::string name;
    std::string axis;
    std::vector<KeyCode> keys;
    // The stick's position as the device reports it, before the dead zone is applied.
    float stick;
    // 0 means that no on-screen value is set at all.
    float virtual_value;
    float expected;
};

void PrintTo(const AxisCase& c, std::ostream* os) {
    *os << c.name;
}

class AxisTest : public InputStateTest, public ::testing::WithParamInterface<AxisCase> {};

TEST_P(AxisTest, RawAxisIsTheStrongestSource) {
    const AxisCase& c = GetParam();
    for (KeyCode k : c.keys) input.SetKey(k, true);
    // Any name but "Horizontal" drives the vertical stick, so a row for another axis would need
    // more than a table entry.
    input.SetGamepadAxis(c.axis == "Horizontal" ? GamepadAxis::LeftStickX : GamepadAxis::LeftStickY, c.stick);
    if (c.virtual_value != 0.0f) input.SetVirtualAxis(c.axis, c.virtual_value);
    // Strongest means largest in size, whatever the sign: -0.8 beats 0.3. The stick rows agree
    // with a dead zone of 0.19 and a rescaled rest: (0.595 - 0.19) / (1 - 0.19) = 0.5, and 0.838
    // gives 0.8 the same way.
    EXPECT_NEAR(input.GetAxisRaw(c.axis), c.expected, 1e-5);
}

INSTANTIATE_TEST_SUITE_P(
    Sources, AxisTest,
    ::testing::Values(AxisCase{"Nothing", "Horizontal", {}, 0, 0, 0},
                      AxisCase{"LetterKey", "Horizontal", {KeyCode::D}, 0, 0, 1},
                      AxisCase{"ArrowKey", "Horizontal", {KeyCode::LeftArrow}, 0, 0, -1},
                      AxisCase{"OpposingKeysCancel", "Horizontal", {KeyCode::A, KeyCode::D}, 0, 0, 0},
                      AxisCase{"VerticalKeys", "Vertical", {KeyCode::S}, 0, 0, -1},
                      AxisCase{"StickInsideDeadZone", "Vertical", {}, 0.15f, 0, 0},
                      AxisCase{"StickRescaledPastDeadZone", "Vertical", {}, 0.595f, 0, 0.5f},
                      AxisCase{"StickFullTravel", "Horizontal", {}, -1.0f, 0, -1},
                      AxisCase{"OnScreenStick", "Horizontal", {}, 0, 0.3f, 0.3f},
                      AxisCase{"StrongerStickOverOnScreen", "Horizontal", {}, -0.838f, 0.3f, -0.8f},
                      AxisCase{"KeyOverWeakStick", "Vertical", {KeyCode::W}, -0.5f, 0, 1}),
    [](const ::testing::TestParamInfo<AxisCase>& info) { return info.param.name; });

TEST_F(InputStateTest, MouseAxesFollowThisFramesMovement) {
    input.MoveMouse({300, 200}, {12, -4});
    // Movements within a frame add up, 12 + 8 = 20, and the axis reads a tenth of that; the
    // position is simply the last one given.
    input.MoveMouse({308, 200}, {8, 0});
    Step();
    EXPECT_FLOAT_EQ(input.GetAxisRaw("Mouse X"), 2.0f);
    EXPECT_FLOAT_EQ(input.GetAxisRaw("Mouse Y"), -0.4f);
    EXPECT_EQ(input.mousePosition(), Vector2(308, 200));
    Step();
    EXPECT_FLOAT_EQ(input.GetAxisRaw("Mouse X"), 0.0f);
}

TEST_F(InputStateTest, KeysRampInGetAxisAndSnapBackOnReversing) {
    input.SetKey(KeyCode::D, true);
    std::vector<float> ramp;
    for (int i = 0; i < 4; ++i) {
        Step();
        ramp.push_back(input.GetAxis("Horizontal"));
    }
    EXPECT_FLOAT_EQ(ramp[0], 0.0f);
    // The first reading is 0 and each later frame adds 0.06, so the fourth is 3 * 0.06 = 0.18.
    EXPECT_NEAR(ramp[3], 0.18f, 1e-4);
    EXPECT_FLOAT_EQ(input.GetAxisRaw("Horizontal"), 1.0f);

    input.SetKey(KeyCode::D, false);
    input.SetKey(KeyCode::A, true);
    Step();
    // Reversing drops the 0.18 to zero before the step of 0.06 the other way; without that the
    // axis would read 0.12 and still point right.
    EXPECT_FLOAT_EQ(input.GetAxis("Horizontal"), -0.06f);
}

TEST_F(InputStateTest, UnknownAxisReadsZeroWithOneWarning) {
    EXPECT_EQ(input.GetAxis("Jump"), 0.0f);
    EXPECT_EQ(input.GetAxisRaw("Jump"), 0.0f);
    // Two reads, through both functions, share a single warning, so code that polls an unknown
    // axis every frame does not flood the log.
    EXPECT_EQ(log.Count(LogLevel::Warning, "\"Jump\""), 1);
    // Setting a value is enough to make a new name known, and it is read back in full at once,
    // without the ramp that keys have.
    input.SetVirtualAxis("Look", 0.5f);
    EXPECT_EQ(input.GetAxis("Look"), 0.5f);
}

}  // namespace

// Clocks and physics steps of the frame loop.
#include <gtest/gtest.h>

#include "platform/core/Time.h"
#include "support/WorldFixture.h"

using namespace platform;

namespace {

struct StepCounter : Component {
    int fixed = 0;
    int frames = 0;
    float fixed_dt = 0;
    void FixedUpdate() override {
        ++fixed;
        // Read inside the physics step, where the delta must be the fixed step length.
        fixed_dt = Time::deltaTime();
    }
    void Update() override { ++frames; }
};

class LoopTest : public WorldTest {
protected:
    // The base fixture is constructed before this initializer runs, and each test gets a fresh
    // fixture, so the counts start at zero.
    StepCounter* c = GameObject::Create("c")->AddComponent<StepCounter>();
};

TEST_F(LoopTest, HeadlessFrameIsOneFixedStep) {
    Step(100);
    EXPECT_EQ(c->fixed, 100);
    EXPECT_EQ(c->frames, 100);
    EXPECT_FLOAT_EQ(c->fixed_dt, 0.02f);
    EXPECT_NEAR(Time::time(), 2.0f, 1e-4);
}

TEST_F(LoopTest, TimeScaleZeroStopsPhysicsAndGameTime) {
    Step(10);
    Time::SetTimeScale(0.0f);
    Step(10);
    EXPECT_EQ(c->fixed, 10);
    EXPECT_EQ(c->frames, 20);
    // Only the first ten frames move game time, 10 * 0.02 = 0.2 s, while unscaled time covers all
    // twenty, 0.4 s.
    EXPECT_NEAR(Time::time(), 0.2f, 1e-5);
    EXPECT_NEAR(Time::unscaledTime(), 0.4f, 1e-5);
    EXPECT_FLOAT_EQ(Time::deltaTime(), 0.0f);
}

TEST_F(LoopTest, WindowFramesAccumulateStepsAndKeepGameTimeWithPhysics) {
    struct Case {
        double frame_seconds;
        int frames;
        int expected_steps;
        double expected_game_time;
    };
    const Case cases[] = {
        {1.0 / 60.0, 60, 50, 1.0},  // 60 fps display, 50 Hz physics
        {0.05, 10, 25, 0.5},        // 20 fps: 2.5 steps a frame
        {0.125, 16, 100, 2.0},      // 8 fps: more than the old five steps a frame, none dropped
        {0.25, 4, 50, 1.0},         // the longest frame a window hands over is stepped whole
        {1.0, 2, 26, 0.52},         // a longer stall: game time stops where the 13 steps do
    };
    for (const Case& k : cases) {
        World w;
        auto* counter = GameObject::Create("c")->AddComponent<StepCounter>();
        Loop::Frame(w, 0.0);  // Start
        for (int i = 0; i < k.frames; ++i) Loop::Frame(w, k.frame_seconds);
        EXPECT_NEAR(counter->fixed, k.expected_steps, 1) << k.frame_seconds;
        EXPECT_NEAR(w.time().time, k.expected_game_time, 0.02) << k.frame_seconds;
        // Physics never falls behind the clock by more than the step in the accumulator.
        EXPECT_NEAR(w.time().fixed_time, w.time().time, w.time().fixed_delta_time) << k.frame_seconds;
        EXPECT_NEAR(w.time().unscaled_time, k.frames * k.frame_seconds, 1e-9) << k.frame_seconds;
    }
}

}  // namespace

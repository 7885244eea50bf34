/*
 * Tests the countdown from its text format to its final callback. Start hands Init a time and a
 * counting callback, the world steps forward, and the tests compare the label and the number of
 * calls. The label drops by one each second of game time, and the callback runs once, after the
 * last second has been shown in full.
 */
#include "missions/Timer.h"

#include <gtest/gtest.h>

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "support/WorldFixture.h"

namespace {

TEST(TimerTimeToString, MinutesThenZeroPaddedSeconds) {
    struct Case {
        int time;
        const char* text;
    };
    for (const Case c : {Case{300, "5 : 00"}, Case{125, "2 : 05"}, Case{59, "0 : 59"}, Case{60, "1 : 00"},
                         Case{600, "10 : 00"}, Case{1, "0 : 01"}, Case{0, "0 : 00"}, Case{3599, "59 : 59"}}) {
        EXPECT_EQ(Timer::TimeToString(c.time), c.text) << c.time;
    }
}

class TimerTest : public WorldTest {
protected:
    TimerTest() {
        auto* object = platform::GameObject::Create("timer");
        timer = object->AddComponent<Timer>();
        timer->label = object->AddComponent<platform::Text>();
        object->SetActive(false);
    }
    void Start(int time) {
        timer->Init(time, [this] { ++calls; });
    }
    const std::string& label() const { return timer->label->text; }

    Timer* timer;
    int calls = 0;
};

// With nothing to count, Init runs the callback before it returns and leaves the label empty.
TEST_F(TimerTest, ZeroCallsTheMethodAtOnceAndShowsNoTime) {
    Start(0);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(label(), "");
    StepSeconds(3);
    EXPECT_EQ(calls, 1);
}

TEST_F(TimerTest, OneShowsTheLastSecondThenCallsTheMethod) {
    Start(1);
    EXPECT_TRUE(timer->gameObject()->activeSelf());
    EXPECT_EQ(label(), "0 : 01");
    StepSeconds(0.9);
    EXPECT_EQ(calls, 0);
    StepSeconds(0.2);
    EXPECT_EQ(calls, 1);
    // The label stays on the last second and does not go on to 0 : 00.
    EXPECT_EQ(label(), "0 : 01");
    StepSeconds(3);
    EXPECT_EQ(calls, 1);
}

TEST_F(TimerTest, CountsDownOncePerSecondOfGameTime) {
    Start(125);
    EXPECT_EQ(label(), "2 : 05");
    // The spare 0.1 s keeps the later looks just past a tick: 6.1 s is six ticks, and 125 - 6 =
    // 119 reads 1 : 59.
    StepSeconds(1.1);
    EXPECT_EQ(label(), "2 : 04");
    StepSeconds(5);
    EXPECT_EQ(label(), "1 : 59");
    StepSeconds(118);
    EXPECT_EQ(label(), "0 : 01");
    EXPECT_EQ(calls, 0);
    StepSeconds(1);
    EXPECT_EQ(calls, 1);
}

TEST_F(TimerTest, APausedRunHoldsTheCountdown) {
    Start(2);
    // A zero scale freezes game time, so the full two seconds are still to run once it is
    // restored.
    platform::Time::SetTimeScale(0.0f);
    StepSeconds(10);
    EXPECT_EQ(label(), "0 : 02");
    EXPECT_EQ(calls, 0);
    platform::Time::SetTimeScale(1.0f);
    StepSeconds(2.1);
    EXPECT_EQ(calls, 1);
}

}  // namespace

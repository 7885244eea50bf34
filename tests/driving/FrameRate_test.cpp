// The same run on a fast and on a slow display: the train covers the same ground per game second, so
// a mission's clock reads the same at the same place whatever the frame rate.
#include <gtest/gtest.h>

#include "driving/DrivingScene.h"
#include "platform/core/Time.h"

using namespace driving_test;

namespace {

// One driving scene of its own (world, clocks and all) per frame rate.
class FullPowerRun : public DrivingTest {
public:
    // Game seconds from the start of a full-power run until the head reaches `z`, taking frames of
    // `frame_seconds` of wall time as a window app does.
    double SecondsTo(float z, double frame_seconds) {
        SetUp();
        StartRun();
        Drive(mc->max_speed);
        const double start = platform::Time::time();
        for (int frame = 0; frame < 20000 && HeadZ() < z; ++frame)
            platform::Loop::Frame(world, frame_seconds);
        EXPECT_GE(HeadZ(), z);
        const double seconds = platform::Time::time() - start;
        TearDown();
        return seconds;
    }

private:
    void TestBody() override {}
};

TEST(FrameRate, GameTimeToAPlaceIsTheSameAt60And20And8Fps) {
    // Short of station A's sign, some 330 units from the start.
    const float place = kSignA - 20.0f;
    const double reference = FullPowerRun().SecondsTo(place, 1.0 / 60.0);
    ASSERT_GT(reference, 5.0);
    for (const double fps : {20.0, 8.0}) {
        // A slower display notices the arrival up to one of its frames later; nothing else may differ.
        EXPECT_NEAR(FullPowerRun().SecondsTo(place, 1.0 / fps), reference, 1.0 / fps + 0.02) << fps << " fps";
    }
}

}  // namespace

// The 3D scene's resolution follows the frame time: down when frames run long, back up when they
// would fit again, without swinging, and never below a readable size.
#include "platform/gl/RenderScale.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

using platform::RenderScale;

namespace {

constexpr double kBudget = RenderScale::kBudget;

// Feeds `frames` frames whose time the scene model gives for the scale they were drawn at; returns
// the scale after each of them.
std::vector<float> Play(RenderScale& scale, int frames, const std::function<double(float)>& seconds_at) {
    std::vector<float> steps;
    for (int i = 0; i < frames; ++i) {
        scale.AddFrame(seconds_at(scale.step()));
        steps.push_back(scale.step());
    }
    return steps;
}

int Changes(const std::vector<float>& steps) {
    int changes = 0;
    for (size_t i = 1; i < steps.size(); ++i) changes += steps[i] != steps[i - 1];
    return changes;
}

// A frame: a part that does not follow the resolution plus one that follows its pixel count.
std::function<double(float)> Scene(double fixed, double full_pixels) {
    return [=](float s) { return fixed + full_pixels * s * s; };
}

TEST(RenderScale, SettlesOnTheLargestSizeThatFitsAndStaysThere) {
    const struct {
        const char* what;
        double fixed, pixels;
        float settled;
    } cases[] = {
        {"a quick scene keeps the full size", 0.002, 0.010, 1.0f},
        {"just over the budget but inside the margin", 0.002, 0.0165, 1.0f},
        {"full size too slow, 0.85 fits", 0.002, 0.020, 0.85f},
        {"needs 0.72", 0.002, 0.026, 0.72f},
        {"too slow at any size stops at the smallest", 0.010, 0.060, RenderScale::kMinScale},
    };
    for (const auto& c : cases) {
        RenderScale scale;
        const std::vector<float> steps = Play(scale, 6000, Scene(c.fixed, c.pixels));
        EXPECT_FLOAT_EQ(steps.back(), c.settled) << c.what;
        // Whatever it tried, it stopped trying within the first half.
        EXPECT_EQ(Changes({steps.begin() + 3000, steps.end()}), 0) << c.what;
        EXPECT_LE(Changes(steps), 8) << c.what << ": swings between sizes";
    }
}

// Where the scene's resolution is not what makes frames long, a smaller scene only blurs it: the
// drop is taken back, and tried again less and less often.
TEST(RenderScale, TakesBackADropThatDoesNotShortenTheFrames) {
    RenderScale scale;
    const std::vector<float> steps = Play(scale, 6000, Scene(0.030, 0.001));
    int full = 0;
    for (size_t i = 3000; i < steps.size(); ++i) full += steps[i] == 1.0f;
    EXPECT_GT(full, 2900) << "frames at full size in the second half";
    EXPECT_LE(Changes(steps), 14);
    EXPECT_FLOAT_EQ(steps.back(), 1.0f);
}

TEST(RenderScale, StepsDownOnlyAfterWholeWindowsAndBackUpOnlyAfterWaiting) {
    RenderScale scale;
    const auto slow = Scene(0.0, 0.080);  // too slow at any size, less so when smaller
    std::vector<float> steps = Play(scale, static_cast<int>(RenderScale::kWindow), slow);
    EXPECT_FLOAT_EQ(steps[RenderScale::kWindow - 2], 1.0f) << "no change before a whole window";
    EXPECT_FLOAT_EQ(steps.back(), RenderScale::kSteps[1]);
    // Down to the smallest size, reached on the last of these frames: a step each two windows after
    // the first, since the first window at a new size only shows what making it cost.
    const int to_smallest = static_cast<int>((RenderScale::kSteps.size() - 2) * 2 * RenderScale::kWindow);
    steps = Play(scale, to_smallest, slow);
    EXPECT_FLOAT_EQ(steps[to_smallest - 2], RenderScale::kSteps[RenderScale::kSteps.size() - 2]);
    EXPECT_FLOAT_EQ(scale.step(), RenderScale::kMinScale);

    // The scene gets light: one step up after the wait at that size, not before.
    const auto quick = [](float) { return 0.004; };
    steps = Play(scale, RenderScale::kFirstRaiseWait - 1, quick);
    EXPECT_FLOAT_EQ(steps.back(), RenderScale::kMinScale);
    Play(scale, static_cast<int>(RenderScale::kWindow), quick);
    EXPECT_FLOAT_EQ(scale.step(), RenderScale::kSteps[RenderScale::kSteps.size() - 2]);
    Play(scale, 10 * RenderScale::kFirstRaiseWait, quick);
    EXPECT_FLOAT_EQ(scale.step(), 1.0f);
}

TEST(RenderScale, OneLongFrameInAWindowDoesNotDropTheSize) {
    RenderScale scale;
    int frame = 0;
    Play(scale, 2000, [&](float) { return ++frame % 10 == 0 ? 0.100 : 0.008; });
    EXPECT_FLOAT_EQ(scale.step(), 1.0f);
}

TEST(RenderScale, ReadableSizeAndFixedScales) {
    RenderScale scale;
    Play(scale, 1000, Scene(0.0, 0.300));
    ASSERT_FLOAT_EQ(scale.step(), RenderScale::kMinScale);
    EXPECT_FLOAT_EQ(scale.ScaleFor(1280, 720), RenderScale::kMinScale);
    EXPECT_FLOAT_EQ(scale.ScaleFor(854, 480), 0.75f) << "kept to 360 rows";
    EXPECT_FLOAT_EQ(scale.ScaleFor(533, 300), 1.0f) << "a small window is never scaled";

    const struct {
        float asked, kept;
    } fixed[] = {{1.0f, 1.0f}, {0.8f, 0.8f}, {0.1f, RenderScale::kMinScale}, {3.0f, 1.0f}};
    for (const auto& f : fixed) {
        RenderScale pinned;
        pinned.Fix(f.asked);
        Play(pinned, 500, [](float) { return 0.100; });
        EXPECT_TRUE(pinned.fixed());
        EXPECT_FLOAT_EQ(pinned.step(), f.kept) << f.asked;
    }
}

// A phone at pixel ratio 3 (2532x1170): the scene draws at no more than the cap's pixels, the steps
// scale that, and the rows stay readable.
TEST(RenderScale, PixelCapBoundsTheSceneAndTheStepsScaleIt) {
    constexpr long kCap = 1'500'000;
    const float phone = std::sqrt(kCap / (2532.0f * 1170.0f));
    const struct {
        const char* what;
        int width, height;
        double pixels_seconds;  // a frame's time at full size, following its pixel count
        float expected;
    } cases[] = {
        {"under the cap: the full size", 1280, 720, 0.008, 1.0f},
        {"a phone's full ratio is capped", 2532, 1170, 0.008, phone},
        {"slow frames step the capped size down", 2532, 1170, 0.300,
         phone * static_cast<float>(RenderScale::kMinScale)},
        {"a short wide window keeps its readable rows", 4000, 380, 0.300, 360.0f / 380.0f},
    };
    for (const auto& c : cases) {
        RenderScale scale;
        scale.CapPixels(kCap);
        Play(scale, 1000, Scene(0.0, c.pixels_seconds));
        const float s = scale.ScaleFor(c.width, c.height);
        EXPECT_NEAR(s, c.expected, 1e-3) << c.what;
        EXPECT_LE(s * c.width * s * c.height, kCap * 1.001) << c.what;
    }
}

// A page's drawing buffer on a screen of pixel ratio 3 may go down to a third; at ratio 1 it stays.
TEST(RenderScale, AllowedDownToASmallerStepOrToNone) {
    const struct {
        float smallest;
        float settled;
    } cases[] = {{1.0f / 3.0f, 1.0f / 3.0f}, {0.5f, 0.5f}, {1.0f, 1.0f}, {0.7f, 0.72f}};
    for (const auto& c : cases) {
        RenderScale scale;
        scale.AllowDownTo(c.smallest);
        Play(scale, 3000, Scene(0.0, 0.5));
        EXPECT_FLOAT_EQ(scale.step(), c.settled) << c.smallest;
    }
}

// Frames paced by a 60 Hz display never show headroom; a size that fits is still found again, and
// one that does not is tried less and less often.
TEST(RenderScale, DisplayPacedFramesTryTheLargerSize) {
    const double refresh = 1.0 / 60.0;
    // The frame's work fits the refresh at 0.85 but not at the full size; the display rounds each
    // frame up to a whole number of refreshes.
    const auto paced = [&](double work) { return std::ceil(work / refresh - 1e-9) * refresh; };
    const auto fits_below_full = [&](float s) { return paced(s >= 1.0f ? 0.020 : 0.014); };
    RenderScale scale;
    scale.PacedByDisplay();
    const std::vector<float> steps = Play(scale, 20000, fits_below_full);
    int at_085 = 0;
    for (size_t i = 10000; i < steps.size(); ++i) at_085 += steps[i] == 0.85f;
    EXPECT_GT(at_085, 9000) << "frames at the size that fits, in the second half";
    EXPECT_LE(Changes({steps.begin() + 10000, steps.end()}), 24) << "tries of the full size back off";

    // A scene that got light comes all the way back although no frame is shorter than the refresh.
    RenderScale light;
    light.PacedByDisplay();
    Play(light, 1000, [&](float s) { return paced(0.090 * s * s); });
    ASSERT_FLOAT_EQ(light.step(), RenderScale::kMinScale);
    Play(light, 2000, [&](float) { return paced(0.004); });
    EXPECT_FLOAT_EQ(light.step(), 1.0f);
}

}  // namespace

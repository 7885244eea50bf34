// The finishing steps of a synthesised clip: fades, normalisation, and turning a buffer into a loop.
#include "content/sounds/Waveform.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace {

constexpr int kRate = 1000;

Waveform Sine(double seconds, double hz, double phase = 0.0) {
    Waveform w(seconds, kRate);
    for (size_t i = 0; i < w.size(); ++i)
        w[i] = static_cast<float>(std::sin(2.0 * std::numbers::pi * hz * w.TimeAt(i) + phase));
    return w;
}

std::vector<float> Samples(Waveform w) {
    return std::move(w).TakeSamples();
}

float LargestStep(const std::vector<float>& s) {
    float largest = 0.0f;
    for (size_t i = 1; i < s.size(); ++i) largest = std::max(largest, std::fabs(s[i] - s[i - 1]));
    return largest;
}

TEST(Waveform, FadesReachSilenceAtTheEdgesAndLeaveTheMiddleAlone) {
    Waveform w(1.0, kRate);
    for (size_t i = 0; i < w.size(); ++i) w[i] = 1.0f;
    w.FadeIn(0.1);
    w.FadeOut(0.2);
    const std::vector<float> s = Samples(std::move(w));
    EXPECT_EQ(s.front(), 0.0f);
    EXPECT_EQ(s.back(), 0.0f);
    EXPECT_EQ(s[500], 1.0f);
    EXPECT_TRUE(std::is_sorted(s.begin(), s.begin() + 100));
    EXPECT_TRUE(std::is_sorted(s.rbegin(), s.rbegin() + 200));
}

TEST(Waveform, NormalizeSetsThePeakAndKeepsSilenceSilent) {
    Waveform tone = Sine(1.0, 5.0);
    tone.Normalize(0.5f);
    const std::vector<float> s = Samples(std::move(tone));
    EXPECT_FLOAT_EQ(std::max(*std::ranges::max_element(s), -*std::ranges::min_element(s)), 0.5f);

    Waveform silence(0.1, kRate);
    silence.Normalize(0.5f);
    for (float x : Samples(std::move(silence))) EXPECT_EQ(x, 0.0f);
}

// 3.3 cycles do not fit the second: cut plainly, the wrap would jump by more than half the range.
TEST(Waveform, FoldingTheTailMakesTheWrapContinue) {
    Waveform w = Sine(1.25, 3.3);
    w.FoldTail(0.25);
    const std::vector<float> s = Samples(std::move(w));
    ASSERT_EQ(s.size(), 1000u);
    EXPECT_LE(std::fabs(s.front() - s.back()), LargestStep(s));
}

TEST(Waveform, RotationStartsOnARisingZeroCrossingAndKeepsTheSound) {
    Waveform w = Sine(1.0, 4.0, 1.0);
    const std::vector<float> before = Samples(w);
    w.RotateToZeroCrossing();
    const std::vector<float> after = Samples(std::move(w));
    EXPECT_GE(after.front(), 0.0f);
    EXPECT_LT(after.back(), 0.0f);
    EXPECT_LE(after.front() - after.back(), LargestStep(before));

    // A circular shift of `before` is a run of `before` read twice over.
    std::vector<float> twice(before);
    twice.insert(twice.end(), before.begin(), before.end());
    EXPECT_NE(std::search(twice.begin(), twice.end(), after.begin(), after.end()), twice.end());
}

}  // namespace

// The procedural sounds: whole, within level, silent at the ends of one-shots, seamless at the loop
// points, the two announcements telling apart, and the same samples on every run.
#include "content/sounds/SoundLibrary.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace {

using Sound = SoundLibrary::Sound;

std::string NameOf(const ::testing::TestParamInfo<Sound>& info) {
    return SoundLibrary::Get(info.param)->name;
}

std::vector<Sound> Matching(bool loops) {
    std::vector<Sound> out;
    std::ranges::copy_if(SoundLibrary::kAll, std::back_inserter(out),
                         [&](Sound s) { return SoundLibrary::Loops(s) == loops; });
    return out;
}

double Rms(std::span<const float> samples) {
    double power = 0.0;
    for (float s : samples) power += static_cast<double>(s) * s;
    return std::sqrt(power / static_cast<double>(samples.size()));
}

struct LengthRange {
    Sound sound;
    float min_seconds;
    float max_seconds;
};

// Loops are 1 to 2 seconds, nothing is over 4; the door sounds outlast the 1 s the door routine waits.
constexpr LengthRange kLengths[] = {
    {Sound::DoorOpen, 1.0f, 4.0f},         {Sound::DoorClose, 1.0f, 4.0f},
    {Sound::ClosingChime, 1.0f, 4.0f},     {Sound::AnnouncementA, 1.5f, 4.0f},
    {Sound::AnnouncementB, 1.5f, 4.0f},    {Sound::TunnelRumble, 1.0f, 2.0f},
    {Sound::MotorHum, 1.0f, 2.0f},         {Sound::BrakeSqueal, 1.0f, 2.0f},
    {Sound::Click, 0.01f, 0.2f},           {Sound::Coin, 0.2f, 1.0f},
    {Sound::StepPlatformA, 0.1f, 0.4f},    {Sound::StepPlatformB, 0.1f, 0.4f},
    {Sound::StepCarA, 0.1f, 0.4f},         {Sound::StepCarB, 0.1f, 0.4f},
    {Sound::TunnelRumbleTube, 1.0f, 2.0f}, {Sound::TunnelRumbleVault, 1.0f, 2.0f},
    {Sound::JingleTubeA, 1.5f, 4.0f},      {Sound::JingleTubeB, 1.5f, 4.0f},
    {Sound::JingleVaultA, 1.5f, 4.0f},     {Sound::JingleVaultB, 1.5f, 4.0f},
    {Sound::GradeFair, 0.5f, 2.0f},        {Sound::GradeGood, 0.5f, 2.0f},
    {Sound::GradeGreat, 0.5f, 2.0f},       {Sound::GradePerfect, 0.5f, 2.0f},
    {Sound::WheelRatchet, 1.0f, 2.0f},     {Sound::RewardFanfare, 1.0f, 4.0f},
    {Sound::Horn, 0.5f, 2.0f},
};

class EverySound : public ::testing::TestWithParam<Sound> {};

TEST_P(EverySound, IsWholeAndWithinLevel) {
    const auto clip = SoundLibrary::Get(GetParam());
    ASSERT_TRUE(clip);
    EXPECT_FALSE(clip->name.empty());
    EXPECT_TRUE(clip->frequency == 44100 || clip->frequency == 22050) << clip->frequency;
    const auto range = std::ranges::find(kLengths, GetParam(), &LengthRange::sound);
    ASSERT_NE(range, std::end(kLengths));
    EXPECT_GE(clip->length(), range->min_seconds);
    EXPECT_LE(clip->length(), range->max_seconds);

    float peak = 0.0f;
    for (float s : clip->samples()) {
        ASSERT_TRUE(std::isfinite(s));
        peak = std::max(peak, std::fabs(s));
    }
    EXPECT_GT(peak, 0.05f);
    EXPECT_LE(peak, 1.0f);
}

TEST_P(EverySound, IsTheSameOnEveryRunAndBuiltOnce) {
    const auto shared = SoundLibrary::Get(GetParam());
    EXPECT_EQ(SoundLibrary::Get(GetParam()), shared);
    const auto fresh = SoundLibrary::Synthesize(GetParam());
    EXPECT_NE(fresh, shared);
    EXPECT_EQ(fresh->name, shared->name);
    // The shared clip is timed by its declared length before anything synthesises it.
    EXPECT_EQ(shared->sampleCount(), fresh->samples().size());
    EXPECT_EQ(fresh->samples(), shared->samples());
}

INSTANTIATE_TEST_SUITE_P(SoundLibrary, EverySound, ::testing::ValuesIn(SoundLibrary::kAll), NameOf);

class OneShotSound : public ::testing::TestWithParam<Sound> {};

// A one-shot that starts or stops away from zero clicks on every play.
TEST_P(OneShotSound, StartsAndEndsInSilence) {
    const std::vector<float>& s = SoundLibrary::Get(GetParam())->samples();
    constexpr size_t kEdge = 4;
    for (size_t i = 0; i < kEdge; ++i) {
        EXPECT_LE(std::fabs(s[i]), 0.01f) << "sample " << i;
        EXPECT_LE(std::fabs(s[s.size() - 1 - i]), 0.01f) << "sample " << i << " from the end";
    }
    EXPECT_EQ(s.front(), 0.0f);
    EXPECT_EQ(s.back(), 0.0f);
}

INSTANTIATE_TEST_SUITE_P(SoundLibrary, OneShotSound, ::testing::ValuesIn(Matching(false)), NameOf);

class LoopingSound : public ::testing::TestWithParam<Sound> {};

TEST_P(LoopingSound, StartsAndEndsNearZeroAndJoinsWithAnOrdinaryStep) {
    const std::vector<float>& s = SoundLibrary::Get(GetParam())->samples();
    EXPECT_LE(std::fabs(s.front()), 0.02f);
    EXPECT_LE(std::fabs(s.back()), 0.02f);
    float largest_step = 0.0f;
    for (size_t i = 1; i < s.size(); ++i) largest_step = std::max(largest_step, std::fabs(s[i] - s[i - 1]));
    EXPECT_LE(std::fabs(s.front() - s.back()), largest_step);
}

// Wherever the loop was cut when it was made, it must not jump: read as a circle, no step stands
// out from the steps around it.
TEST_P(LoopingSound, HasNoJumpAnywhereOnItsCircle) {
    const std::vector<float>& s = SoundLibrary::Get(GetParam())->samples();
    const size_t n = s.size();
    std::vector<float> steps(n);
    for (size_t i = 0; i < n; ++i) steps[i] = s[(i + 1) % n] - s[i];
    constexpr size_t kAround = 64;
    for (size_t i = 0; i < n; ++i) {
        double power = 0.0;
        for (size_t k = 1; k <= kAround; ++k) {
            power += static_cast<double>(steps[(i + k) % n]) * steps[(i + k) % n];
            power += static_cast<double>(steps[(i + n - k) % n]) * steps[(i + n - k) % n];
        }
        const double around = std::sqrt(power / (2 * kAround));
        ASSERT_LE(std::fabs(steps[i]), 6.0 * around + 1e-4) << "step after sample " << i << " of " << n;
    }
}

// A loop faded at its ends would dip in level once per turn.
TEST_P(LoopingSound, KeepsItsLevelUpToTheLoopPoint) {
    const auto clip = SoundLibrary::Get(GetParam());
    const std::span<const float> s(clip->samples());
    const size_t edge = static_cast<size_t>(clip->frequency) / 20;
    const double whole = Rms(s);
    EXPECT_GT(Rms(s.first(edge)), 0.5 * whole);
    EXPECT_GT(Rms(s.last(edge)), 0.5 * whole);
}

INSTANTIATE_TEST_SUITE_P(SoundLibrary, LoopingSound, ::testing::ValuesIn(Matching(true)), NameOf);

// Energy of each semitone from G3 to C7 over the whole clip (Goertzel on 4096-sample frames).
std::vector<double> SemitoneProfile(const platform::AudioClip& clip) {
    constexpr int kFrame = 4096;
    std::vector<double> profile;
    for (int midi = 55; midi <= 96; ++midi) {
        const double hz = 440.0 * std::pow(2.0, (midi - 69) / 12.0);
        const double coeff = 2.0 * std::cos(2.0 * std::numbers::pi * hz / clip.frequency);
        double energy = 0.0;
        for (size_t start = 0; start + kFrame <= clip.samples().size(); start += kFrame) {
            double s1 = 0.0, s2 = 0.0;
            for (int i = 0; i < kFrame; ++i) {
                const double s0 = clip.samples()[start + i] + coeff * s1 - s2;
                s2 = s1;
                s1 = s0;
            }
            energy += s1 * s1 + s2 * s2 - coeff * s1 * s2;
        }
        profile.push_back(energy);
    }
    return profile;
}

double Similarity(const std::vector<double>& a, const std::vector<double>& b) {
    double ab = 0.0, aa = 0.0, bb = 0.0;
    for (size_t i = 0; i < a.size(); ++i) {
        ab += a[i] * b[i];
        aa += a[i] * a[i];
        bb += b[i] * b[i];
    }
    return ab / std::sqrt(aa * bb);
}

// The two jingles of a station style take turns at the platforms: they must be told apart by ear, so
// their notes differ, not just their timing.
TEST(SoundLibraryAnnouncements, UseDifferentNotes) {
    const std::pair<Sound, Sound> pairs[] = {{Sound::AnnouncementA, Sound::AnnouncementB},
                                             {Sound::JingleTubeA, Sound::JingleTubeB},
                                             {Sound::JingleVaultA, Sound::JingleVaultB}};
    for (const auto& [first, second] : pairs) {
        const auto a = SemitoneProfile(*SoundLibrary::Get(first));
        const auto b = SemitoneProfile(*SoundLibrary::Get(second));
        EXPECT_LT(Similarity(a, b), 0.5) << SoundLibrary::Get(first)->name;
    }
}

}  // namespace

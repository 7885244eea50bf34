// The browser build's std::ranges::transform stand-in, against the desktop library's own.
#include "web/compat/RangesTransform.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <forward_list>
#include <iterator>
#include <vector>

namespace {

constexpr metro_compat::RangesTransform kTransform;

// The sound output's conversion of samples to 16-bit PCM.
std::int16_t Pcm(float s) {
    // Clamping comes first so that the result fits 16 bits: 1.7 becomes 32767 and -3 becomes
    // -32767. lround takes halves away from zero, so 0.5 gives 16383.5 and then 16384.
    return static_cast<std::int16_t>(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f));
}

TEST(RangesTransformTest, WritesWhatTheLibraryWritesAndEndsWhereItEnds) {
    const std::vector<float> samples{0.0f, 0.5f, -0.5f, 1.0f, -1.0f, 1.7f, -3.0f, 0.25f};
    // Two spare elements holding 7 reveal a write past the last sample.
    std::vector<std::int16_t> real(samples.size() + 2, 7);
    std::vector<std::int16_t> shim(samples.size() + 2, 7);
    const auto real_end = std::ranges::transform(samples, real.begin(), Pcm);
    const auto shim_end = kTransform(samples, shim.begin(), Pcm);
    EXPECT_EQ(shim, real);
    EXPECT_EQ(shim_end.in, samples.end());
    // Compared as offsets, since the iterators belong to different vectors.
    EXPECT_EQ(shim_end.out - shim.begin(), real_end.out - real.begin());
}

TEST(RangesTransformTest, AppliesTheProjectionFirstAndTakesUnsizedRanges) {
    const std::forward_list<int> numbers{1, 2, 3};
    std::vector<int> out;
    kTransform(
        numbers, std::back_inserter(out), [](int n) { return n + 1; }, [](int n) { return n * 10; });
    // 1 is projected to 10 and then becomes 11; the opposite order would give 20.
    EXPECT_EQ(out, (std::vector<int>{11, 21, 31}));
}

TEST(RangesTransformTest, AnEmptyRangeWritesNothing) {
    const std::vector<float> none;
    std::vector<std::int16_t> out(2, 7);
    const auto end = kTransform(none, out.begin(), Pcm);
    // The returned output iterator must not move, and both 7s must survive.
    EXPECT_EQ(end.out, out.begin());
    EXPECT_EQ(out, (std::vector<std::int16_t>{7, 7}));
}

}  // namespace

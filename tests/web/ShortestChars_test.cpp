// The browser build's float-to-text stand-in must write exactly what the desktop's std::to_chars
// writes: prices, speeds and distances on screen, and floats in the subway data files.
#include "web/compat/ShortestChars.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace {

template <class F>
std::string Real(F value) {
    char buffer[64];
    return std::string(buffer, std::to_chars(buffer, buffer + sizeof buffer, value).ptr);
}

template <class F>
std::string Shim(F value) {
    char buffer[64];
    const auto [end, error] = metro_compat::ShortestChars(buffer, buffer + sizeof buffer, value);
    EXPECT_EQ(error, std::errc());
    return std::string(buffer, end);
}

// What the menus compute and print (train speed with upgrades, brakes and capacity levels), speed
// limits, distances and stored positions, and the layout edges: where fixed and exponent notation
// trade places, exact integers past the float's precision, signed zero, the extremes.
const std::vector<float> kFloats = {0.0f,
                                    -0.0f,
                                    1.0f,
                                    0.5f,
                                    2.345f,
                                    42.5f,
                                    60.0f,
                                    90.0f,
                                    99.0f,
                                    60.0f * 1.5f * 1.1f + 3 * 10.0f,
                                    1.0f * 100.0f + 4 * 10.0f,
                                    0.1f,
                                    0.2f + 0.1f,
                                    1.0f / 3.0f,
                                    -3.75f,
                                    12.3456f,
                                    1234.5678f,
                                    86400.5f,
                                    -171.25f,
                                    0.001f,
                                    0.0001f,
                                    0.00012f,
                                    1e-5f,
                                    123456.0f,
                                    1e6f,
                                    1e7f,
                                    12345678.0f,
                                    1e10f,
                                    123456790528.0f,
                                    3e15f,
                                    1e20f,
                                    1.5e-7f,
                                    1e-30f,
                                    std::numeric_limits<float>::max(),
                                    std::numeric_limits<float>::min(),
                                    std::numeric_limits<float>::denorm_min(),
                                    std::numeric_limits<float>::infinity(),
                                    -std::numeric_limits<float>::infinity(),
                                    std::numeric_limits<float>::quiet_NaN()};

TEST(ShortestCharsTest, FloatsReadTheSameAsTheLibrarys) {
    for (float value : kFloats) EXPECT_EQ(Shim(value), Real(value)) << "bits of " << Real(value);
}

TEST(ShortestCharsTest, DoublesReadTheSameAsTheLibrarys) {
    for (double value :
         {0.0, 0.1, 1.0 / 3.0, 2.345, 1e-4, 1e22, 1e23, 123456789012345678.0, 5e-324, 1.7976931348623157e308})
        EXPECT_EQ(Shim(value), Real(value));
}

// Every hundredth up to 1000 covers the on-screen numbers the table cannot list one by one.
TEST(ShortestCharsTest, EveryHundredthUpToAThousandMatches) {
    int mismatches = 0;
    for (int i = 0; i <= 100000 && mismatches < 5; ++i) {
        const float value = static_cast<float>(i) / 100.0f;
        if (Shim(value) != Real(value)) {
            ++mismatches;
            ADD_FAILURE() << Shim(value) << " != " << Real(value);
        }
    }
}

// Bit patterns from every exponent catch layout slips the hand-picked values miss.
TEST(ShortestCharsTest, RandomFloatsOfEveryMagnitudeMatch) {
    std::mt19937 random(17);
    int mismatches = 0;
    for (int i = 0; i < 50000 && mismatches < 5; ++i) {
        const std::uint32_t bits = random();
        float value;
        std::memcpy(&value, &bits, sizeof value);
        if (std::isnan(value)) continue;
        if (Shim(value) != Real(value)) {
            ++mismatches;
            ADD_FAILURE() << Shim(value) << " != " << Real(value);
        }
    }
}

TEST(ShortestCharsTest, ABufferTooShortIsRefusedAndLeftAlone) {
    char buffer[4] = {'x', 'x', 'x', 'x'};
    const auto [end, error] = metro_compat::ShortestChars(buffer, buffer + 4, 12.345f);
    EXPECT_EQ(error, std::errc::value_too_large);
    EXPECT_EQ(end, buffer + 4);
    EXPECT_EQ(std::string(buffer, 4), "xxxx");
}

}  // namespace

// The browser build's text-to-float stand-in must read what the desktop's std::from_chars reads,
// stop where it stops and refuse what it refuses.
#include "web/compat/FloatFromChars.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <string>

namespace {

// The outcome of one parse; `used` is the number of characters consumed, which can be compared
// between calls where raw end pointers would be less telling.
struct Parse {
    double value;
    std::ptrdiff_t used;
    std::errc error;
};

Parse Real(const std::string& text) {
    // A start value that no text in the table spells, so a refused parse that still writes to
    // `value` shows up. Shim starts from the same one.
    double value = -7.0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return {value, end - text.data(), error};
}

Parse Shim(const std::string& text) {
    double value = -7.0;
    const auto [end, error] = metro_compat::FloatFromChars(text.data(), text.data() + text.size(), value);
    return {value, end - text.data(), error};
}

TEST(FloatFromCharsTest, ReadsStopsAndRefusesLikeTheLibrary) {
    // What to_chars writes, then text the general format stops in or refuses.
    for (const char* text : {"0",         "-0",     "1",     "0.5",     "2.345",        "42.5",
                             "129.00002", "0.0001", "1e-05", "1.5e-07", "123456790528", "3.4028235e+38",
                             "1e+22",     ".5",     "5.",    "inf",     "-inf",         "infinity",
                             "1.5x",      "12e",    "1e+",   "0x1p3",   "-0x10",        "",
                             "-",         "+1",     " 1",    "abc",     "e5",           "1e400",
                             "-1e400"}) {
        const Parse real = Real(text);
        const Parse shim = Shim(text);
        // The three checks cover different slips: "12e" must give 12 with 2 characters used,
        // "0x1p3" must give 0 with 1 used, and "+1" must be refused with none used. For "1e400"
        // the library reports out of range and leaves the value at -7.
        EXPECT_EQ(shim.error, real.error) << '"' << text << '"';
        EXPECT_EQ(shim.used, real.used) << '"' << text << '"';
        EXPECT_EQ(shim.value, real.value) << '"' << text << '"';
    }
}

// Kept apart from the table because NaN compares unequal to itself, so EXPECT_EQ on the values
// would fail even for a correct result.
TEST(FloatFromCharsTest, NanIsRead) {
    double value = 0.0;
    const std::string text = "nan";
    const auto [end, error] = metro_compat::FloatFromChars(text.data(), text.data() + 3, value);
    EXPECT_EQ(error, std::errc());
    EXPECT_EQ(end, text.data() + 3);
    EXPECT_TRUE(std::isnan(value));
}

TEST(FloatFromCharsTest, OnlyTheGivenCharactersAreRead) {
    const std::string text = "12.75";
    float value = 0.0f;
    // The range ends after "12.", while the string goes on with "75"; a parser that ran on to the
    // terminating null would return 12.75. The dot counts as consumed even with no digits after
    // it.
    const auto [end, error] = metro_compat::FloatFromChars(text.data(), text.data() + 3, value);
    EXPECT_EQ(error, std::errc());
    EXPECT_EQ(end, text.data() + 3);
    EXPECT_EQ(value, 12.0f);
}

}  // namespace

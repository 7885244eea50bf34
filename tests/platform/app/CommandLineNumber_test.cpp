// Numbers read from command lines: whole, finite and inside the option's range, or a message.
#include "platform/app/CommandLineNumber.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

using platform::CommandLineNumber;

struct WholeCase {
    const char* text;
    std::optional<int64_t> value;  // nothing: refused
};

// Both ends of the range are accepted and 4294967296 is the first value past it. The twenty nines
// do not even fit an int64_t, so overflow while reading must end in a refusal and not in a wrapped
// or clamped value. Signs, spaces, exponents and hex are refused as spelling.
TEST(CommandLineNumber, WholeNumbersInsideTheRangeOnly) {
    const WholeCase cases[] = {
        {"0", 0},
        {"4294967295", 4294967295},
        {"17", 17},
        {"4294967296", std::nullopt},
        {"-1", std::nullopt},
        {"1e9", std::nullopt},
        {"7x", std::nullopt},
        {" 7", std::nullopt},
        {"", std::nullopt},
        {"99999999999999999999", std::nullopt},
        {"+5", std::nullopt},
        {"0x10", std::nullopt},
    };
    for (const WholeCase& c : cases) {
        std::string error;
        EXPECT_EQ(CommandLineNumber::Whole("--seed", c.text, 0, 4294967295, error), c.value) << c.text;
        // The message is empty exactly when a value came back, so a caller can rely on either one.
        EXPECT_EQ(error.empty(), c.value.has_value()) << c.text;
    }
}

struct RealCase {
    const char* text;
    std::optional<double> value;
};

// Exponents are allowed here, so "1e3" passes and "1e9" fails only for its size. "1e400" overflows
// a double. "nan" needs its own care, because it compares false with both limits and a plain
// below-or-above check would miss it.
TEST(CommandLineNumber, RealNumbersFiniteAndInsideTheRangeOnly) {
    const RealCase cases[] = {
        {"0.02", 0.02},         {"3600", 3600.0},         {"2.5", 2.5},          {"1e3", 1000.0},
        {"0.01", std::nullopt}, {"3600.5", std::nullopt}, {"1e9", std::nullopt}, {"1e400", std::nullopt},
        {"inf", std::nullopt},  {"-inf", std::nullopt},   {"nan", std::nullopt}, {"-1", std::nullopt},
        {"fast", std::nullopt}, {"5s", std::nullopt},     {"", std::nullopt},
    };
    for (const RealCase& c : cases) {
        std::string error;
        EXPECT_EQ(CommandLineNumber::Real("--bench", c.text, 0.02, 3600.0, error), c.value) << c.text;
        EXPECT_EQ(error.empty(), c.value.has_value()) << c.text;
    }
}

TEST(CommandLineNumber, TheMessageNamesTheOptionTheRangeAndTheText) {
    // The same string serves both calls, so the second message must replace the first and not be
    // appended to it.
    std::string error;
    CommandLineNumber::Real("--bench", "inf", 0.02, 3600.0, error);
    EXPECT_EQ(error, "--bench needs a number from 0.02 to 3600, not \"inf\"");
    CommandLineNumber::Whole("--seed", "-1", 0, 4294967295, error);
    EXPECT_EQ(error, "--seed needs a whole number from 0 to 4294967295, not \"-1\"");
}

}  // namespace

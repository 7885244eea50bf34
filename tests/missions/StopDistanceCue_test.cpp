/*
 * Turns the metres left to a stop sign into text and compares the wording on both sides of each
 * switch.
 */
#include "missions/StopDistanceCue.h"

#include <gtest/gtest.h>

namespace {

// The switch to tenths looks at the unrounded value, so 9.96 reads 10.0 m; -0.02 rounds to zero
// and is not yet past.
TEST(StopDistanceCue, WholeMetresFarOutTenthsCloseInAndPastTheSign) {
    const struct {
        float ahead;
        const char* text;
    } cases[] = {
        {150.0f, "150 m"}, {42.4f, "42 m"}, {10.0f, "10 m"},   {9.96f, "10.0 m"},
        {3.44f, "3.4 m"},  {0.0f, "0.0 m"}, {-0.02f, "0.0 m"}, {-1.2f, "1.2 m past"},
    };
    for (const auto& c : cases) EXPECT_EQ(StopDistanceCue::Text(c.ahead), c.text) << c.ahead;
}

}  // namespace

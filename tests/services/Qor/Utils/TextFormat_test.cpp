/*
 * Checks that numbered places in a pattern are replaced by the arguments and that anything else,
 * including a number without an argument, stays as written.
 */
#include "services/Qor/Utils/TextFormat.h"

#include <gtest/gtest.h>

namespace Qor::Utils {
namespace {

// Doubled braces are not an escape: in {{0}} the inner {0} is replaced and the outer pair stays,
// giving {a}.
TEST(TextFormat, FillsNumberedPlacesAndLeavesEverythingElse) {
    const struct {
        const char* pattern;
        const char* text;
    } cases[] = {
        {"TODAY YOU HAVE WON {0}!", "TODAY YOU HAVE WON a!"},
        {"{1} of {0}, {1} again", "b of a, b again"},
        {"no places", "no places"},
        {"{2} has no argument", "{2} has no argument"},
        {"{x} {} {0", "{x} {} {0"},
        {"{{0}}", "{a}"},
        {"{0}{0}", "aa"},
    };
    for (const auto& c : cases) EXPECT_EQ(TextFormat::Format(c.pattern, {"a", "b"}), c.text) << c.pattern;
    EXPECT_EQ(TextFormat::Format("{0}", {"300"}), "300");
}

}  // namespace
}  // namespace Qor::Utils

// The browser build's std::ranges::any_of stand-in, against the desktop library's own.
#include "web/compat/RangesAnyOf.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <string_view>
#include <vector>

namespace {

constexpr metro_compat::RangesAnyOf kAnyOf;

// The renderer's test for a software GPU by its name.
TEST(RangesAnyOfTest, MatchesTheLibraryOnTheRenderersNames) {
    const std::initializer_list<std::string_view> soft{"llvmpipe", "softpipe", "SwiftShader"};
    // Covers a name at the start, a name in the middle, no match, an empty string and "softpip",
    // one letter short of a match.
    for (std::string_view renderer :
         {"llvmpipe (LLVM 15.0.6, 256 bits)", "ANGLE (Google, Vulkan 1.3.0 (SwiftShader Device))",
          "Mesa Intel(R) UHD Graphics 620", "", "softpip"}) {
        const auto named = [&](std::string_view name) {
            return renderer.find(name) != std::string_view::npos;
        };
        EXPECT_EQ(kAnyOf(soft, named), std::ranges::any_of(soft, named)) << renderer;
    }
}

TEST(RangesAnyOfTest, StopsAtTheFirstMatchAndAppliesTheProjection) {
    const std::vector<int> numbers{1, 2, 3, 4};
    int looked = 0;
    EXPECT_TRUE(kAnyOf(numbers, [&](int n) { return ++looked, n == 2; }));
    // 1 fails and 2 matches, so two calls are enough; a full walk would count 4.
    EXPECT_EQ(looked, 2);
    // No element is 40 itself; only 4 projected to 40 can match.
    EXPECT_TRUE(kAnyOf(
        numbers, [](int n) { return n == 40; }, [](int n) { return n * 10; }));
    // Empty gives false even with a predicate that accepts everything.
    EXPECT_FALSE(kAnyOf(std::vector<int>{}, [](int) { return true; }));
}

}  // namespace

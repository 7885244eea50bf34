// The browser build's std::ranges::equal stand-in, against the desktop library's own.
#include "web/compat/RangesEqual.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <forward_list>
#include <string_view>
#include <vector>

namespace {

constexpr metro_compat::RangesEqual kEqual;

bool LowerMatches(char a, char b) {
    return std::tolower(static_cast<unsigned char>(a)) == b;
}

TEST(RangesEqualTest, MatchesTheLibraryOnLengthsContentAndPredicate) {
    const std::string_view word = "true";
    for (std::string_view field : {"true", "TRUE", "True", "tru", "truex", "", "false", "trUe"}) {
        EXPECT_EQ(kEqual(field, word), std::ranges::equal(field, word)) << field;
        EXPECT_EQ(kEqual(field, word, LowerMatches), std::ranges::equal(field, word, LowerMatches)) << field;
    }
}

// A list has no size up front, so the length check has to come from walking both ranges.
TEST(RangesEqualTest, UnsizedRangesOfDifferentLengthsDiffer) {
    const std::forward_list<int> shorter{1, 2};
    const std::forward_list<int> longer{1, 2, 3};
    EXPECT_FALSE(kEqual(shorter, longer));
    EXPECT_FALSE(kEqual(longer, shorter));
    EXPECT_TRUE(kEqual(longer, std::vector<int>{1, 2, 3}));
}

TEST(RangesEqualTest, ProjectionsApplyToTheirOwnSide) {
    const std::vector<int> numbers{1, 2, 3};
    const std::vector<int> doubled{2, 4, 6};
    const auto twice = [](int n) { return n * 2; };
    EXPECT_TRUE(kEqual(numbers, doubled, {}, twice));
    EXPECT_FALSE(kEqual(numbers, doubled, {}, {}, twice));
}

}  // namespace

// Line lookup by name in the stored description.
#include "network/SubwayData.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

SubwayData::LineInfo Line(const std::string& name, std::vector<std::string> stations) {
    SubwayData::LineInfo line;
    line.Name = name;
    line.stations = std::move(stations);
    return line;
}

TEST(SubwayDataTest, LookupFindsTheFirstLineOfThatExactName) {
    SubwayData data;
    // Two lines share the name "Two" with different stations, so the result tells which one was
    // found: {"b", "c"} means the first.
    data.Lines = {Line("1", {"a"}), Line("Two", {"b", "c"}), Line("Two", {"d"})};

    EXPECT_EQ(data["Two"].stations, (std::vector<std::string>{"b", "c"}));
    EXPECT_EQ(data["Two"].StationsCount(), 2);
    EXPECT_TRUE(data.ContainStation("Two"));
    EXPECT_FALSE(data.ContainStation("two"));
    EXPECT_FALSE(data.ContainStation("a"));  // line names only, whatever the operation's name says
}

TEST(SubwayDataTest, LookupOfAnAbsentLineFailsWithoutAddingOne) {
    SubwayData data;
    data.Lines = {Line("1", {})};
    // Unlike the [] of std::map, the lookup throws on an absent name and inserts nothing, so the
    // size below stays 1.
    EXPECT_THROW(data["2"], std::out_of_range);
    // A const reference makes sure that the lookup on a read-only description fails in the same
    // way.
    const SubwayData& frozen = data;
    EXPECT_THROW(frozen["2"], std::out_of_range);
    EXPECT_EQ(data.Lines.size(), 1u);
}

}  // namespace

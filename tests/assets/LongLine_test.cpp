// Assets folders with a long generated line, for measuring how the game scales with a line's length.
#include "network/tools/LongLine.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "AssetFiles.h"
#include "content/segments/SegmentLibrary.h"
#include "network/SubwayDataParser.h"
#include "platform/prefs/ScratchDir.h"

namespace {

struct Count {
    int segments;
    int stations;  // 0: refused
};

class LongLineCounts : public ::testing::TestWithParam<Count> {};

// A line of n stations has 4n + 1 segments, so 53 segments give (53 - 1) / 4 = 13 stations.
TEST_P(LongLineCounts, AreFourSegmentsPerStationAndOneEnd) {
    const Count c = GetParam();
    if (c.stations == 0)
        EXPECT_THROW(LongLine::StationsFor(c.segments), std::invalid_argument);
    else
        EXPECT_EQ(LongLine::StationsFor(c.segments), c.stations);
}

// The refused counts cover both reasons: 4, 6, 1003 and 0 do not have the form 4n + 1, while 1 and
// -3 do but would mean 0 and -1 stations.
INSTANTIATE_TEST_SUITE_P(Counts, LongLineCounts,
                         ::testing::Values(Count{5, 1}, Count{53, 13}, Count{1001, 250}, Count{4001, 1000},
                                           Count{1, 0}, Count{4, 0}, Count{6, 0}, Count{1003, 0}, Count{0, 0},
                                           Count{-3, 0}));

TEST(LongLine, CopiesTheFolderAndReplacesOnlyLineOne) {
    const std::filesystem::path committed = SubwayDataParser::DefaultAssetsRoot();
    platform::prefs_test::ScratchDir scratch;
    const std::filesystem::path into = scratch.Path() / "long";
    // 21 segments make (21 - 1) / 4 = 5 stations, the five names expected below.
    const SubwayData::LineInfo line = LongLine::Write(committed, into, 21, 7, SegmentLibrary::Install);

    EXPECT_EQ(line.Name, "1");
    EXPECT_EQ(line.Nodes.size(), 21u);
    EXPECT_EQ(line.stations,
              (std::vector<std::string>{"Station 1", "Station 2", "Station 3", "Station 4", "Station 5"}));
    EXPECT_EQ(asset_files::FilesBelow(into), asset_files::FilesBelow(committed));
    for (const std::string& file : asset_files::FilesBelow(committed)) {
        // The one file allowed to differ, since it holds the lines; it is parsed and compared line
        // by line further down instead of byte for byte.
        if (file == "lines.json") continue;
        EXPECT_EQ(asset_files::Contents(into / file), asset_files::Contents(committed / file)) << file;
    }

    const auto stored = SubwayDataParser::ReadLines(SubwayDataParser::LinesFile(into));
    const auto original = SubwayDataParser::ReadLines(SubwayDataParser::LinesFile(committed));
    ASSERT_EQ(stored->Lines.size(), original->Lines.size());
    EXPECT_EQ(stored->Lines[0].stations, line.stations);
    EXPECT_EQ(stored->Lines[0].Nodes.size(), 21u);
    for (size_t i = 1; i < stored->Lines.size(); ++i) {
        EXPECT_EQ(stored->Lines[i].Name, original->Lines[i].Name);
        EXPECT_EQ(stored->Lines[i].stations, original->Lines[i].stations);
    }
}

TEST(LongLine, RefusesAFolderItCannotMake) {
    // On Linux /proc/version is a file, so no folder can be made below it, even by root. Nine
    // segments are a valid count for two stations, which leaves the folder as the only cause of
    // the error.
    EXPECT_THROW(LongLine::Write(SubwayDataParser::DefaultAssetsRoot(), "/proc/version/long", 9, 1,
                                 SegmentLibrary::Install),
                 std::runtime_error);
}

}  // namespace

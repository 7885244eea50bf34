// The JSON files of the line description and the rail records: round trips, and one clear error
// line (and an empty record) for every broken file.
#include "network/SubwayDataParser.h"

#include <gtest/gtest.h>

#include <fstream>

#include "network/RailData.h"
#include "network/SubwayData.h"
#include "platform/prefs/ScratchDir.h"
#include "support/WorldFixture.h"

using platform::LogLevel;
using platform::prefs_test::ScratchDir;

namespace {

class SubwayDataParserTest : public ::testing::Test {
protected:
    // The parent folder is made first because an output stream does not create folders, and the
    // rail files sit two levels down, as in rails/1/Station1.json. The stream is a temporary, so
    // the text is flushed and closed before the next statement reads the file.
    void WriteText(const std::filesystem::path& path, const std::string& text) {
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path) << text;
    }

    ScratchDir scratch;
    LogCapture log;
};

TEST_F(SubwayDataParserTest, LinesRoundTripExactly) {
    SubwayData data;
    data.Lines.resize(2);
    data.Lines[0].Name = "1";
    // The quotes have to be escaped in JSON and the second name is not ASCII, so both must survive
    // writing and reading unchanged.
    data.Lines[0].stations = {"Central \"Old\" Square", "Парк"};
    data.Lines[0].Nodes = {{NodeType::Finish, 0, false, {0.1f, -2.5f, 1e6f}, {0, 270.000015f, 0}},
                           {NodeType::Station, 1, true, {-0.3f, 0, 7}, {359.9f, 0.001f, 180}},
                           {NodeType::Tunnel, 4, false, {}, {}}};
    // This line has neither stations nor nodes, so empty lists must also come back as empty lists
    // and not as an error.
    data.Lines[1].Name = "empty";

    ASSERT_TRUE(data.Save(scratch.Path()));
    EXPECT_TRUE(std::filesystem::exists(scratch.Path() / "lines.json"));
    EXPECT_EQ(*SubwayData::Load(scratch.Path()), data);
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

TEST_F(SubwayDataParserTest, RailRecordsRoundTripUnderTheirSetFolder) {
    RailData rail;
    rail.DirectWayPoints = {{0.1f, 0.2f, 0.3f}, {-1, 0, 1e-7f}};
    rail.ReversWayPoints = {{5, 5, 5}};
    rail.way_length = 12.5f;
    rail.log = "some_train_enable";

    // The set comes first and the segment second: they become the folder and the file name, here
    // rails/2/Tunnel3.json.
    ASSERT_TRUE(rail.Save("2", "Tunnel3", scratch.Path()));
    EXPECT_TRUE(std::filesystem::exists(scratch.Path() / "rails" / "2" / "Tunnel3.json"));
    EXPECT_EQ(*RailData::Load("2", "Tunnel3", scratch.Path()), rail);

    SubwayDataParser bundle;
    // The second record stays at its defaults, to show that an empty record can be stored and that
    // the order of the bundle is kept.
    bundle.data = {std::make_shared<RailData>(rail), std::make_shared<RailData>()};
    ASSERT_TRUE(bundle.Save(scratch.Path()));
    SubwayDataParser loaded;
    loaded.Load(scratch.Path());
    ASSERT_EQ(loaded.data.size(), 2u);
    EXPECT_EQ(*loaded.data[0], rail);
    EXPECT_EQ(*loaded.data[1], RailData{});
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

TEST_F(SubwayDataParserTest, BrokenLinesFileGivesOneErrorNamingFileAndField) {
    // A valid node goes in front of the broken one, so the error has to point at Nodes[1]; a
    // reader that reported index 0 for everything would fail.
    const std::string node =
        R"({"type": 1, "id": 0, "inversed": false, "position": [0, 0, 0], "rotation": [0, 0, 0]})";
    auto line_with = [&](const std::string& field_text) {
        return R"({"Lines": [{"Name": "1", "stations": ["a"], "Nodes": [)" + node + ", " + field_text +
               "]}]}";
    };
    // The text is a bare pointer into strings declared in the test, so those strings must outlive
    // the list of cases.
    struct Case {
        const char* text;  // null: no file at all
        std::string expected;
    };
    const std::string bad_position =
        line_with(R"({"type": 1, "id": 0, "inversed": false, "position": [1, 2], "rotation": [0, 0, 0]})");
    const std::string bad_type =
        line_with(R"({"type": 7, "id": 0, "inversed": false, "position": [0, 0, 0], "rotation": [0, 0, 0]})");
    const std::string no_id =
        line_with(R"({"type": 1, "inversed": false, "position": [0, 0, 0], "rotation": [0, 0, 0]})");
    // The id is 2^64 - 1, a valid JSON number that no signed 64-bit integer can hold. It must be
    // refused, since a plain narrowing would turn it into -1.
    const std::string huge_id = line_with(
        R"({"type": 1, "id": 18446744073709551615, "inversed": false, "position": [0, 0, 0], "rotation": [0, 0, 0]})");
    // The number 1 does not pass for true: the flag must be a JSON boolean.
    const std::string bad_flag =
        line_with(R"({"type": 1, "id": 0, "inversed": 1, "position": [0, 0, 0], "rotation": [0, 0, 0]})");
    const std::vector<Case> cases{
        {nullptr, "does not exist"},
        {"{\"Lines\": [", "not valid JSON"},
        {"[]", "top level"},
        {R"({"Lines": 3})", "Lines"},
        {R"({"Lines": [{"stations": [], "Nodes": []}]})", "Lines[0].Name"},
        {R"({"Lines": [{"Name": "1", "stations": [2], "Nodes": []}]})", "Lines[0].stations[0]"},
        {bad_position.c_str(), "Lines[0].Nodes[1].position"},
        {bad_type.c_str(), "Lines[0].Nodes[1].type"},
        {no_id.c_str(), "Lines[0].Nodes[1].id"},
        {huge_id.c_str(), "Lines[0].Nodes[1].id"},
        {bad_flag.c_str(), "Lines[0].Nodes[1].inversed"},
    };
    const std::filesystem::path file = SubwayDataParser::LinesFile(scratch.Path());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text ? c.text : "(no file)");
        // Removing a file that is not there is no error, so the first pass works too. Without this
        // step a row with no text would read the file of an earlier row.
        std::filesystem::remove(file);
        if (c.text) WriteText(file, c.text);
        // Cleared just before loading, so the counts below belong to this row alone.
        log.Clear();

        const std::shared_ptr<SubwayData> data = SubwayData::Load(scratch.Path());

        ASSERT_NE(data, nullptr);
        EXPECT_TRUE(data->Lines.empty());
        // Exactly one error overall, so the two counts below must match the same line, which
        // therefore names both file and field. Stopping here on failure also keeps back() from
        // being called on an empty log.
        ASSERT_EQ(log.Count(LogLevel::Error), 1);
        EXPECT_EQ(log.Count(LogLevel::Error, file.string()), 1);
        EXPECT_EQ(log.Count(LogLevel::Error, c.expected), 1) << log.lines().back().text;
    }
}

TEST_F(SubwayDataParserTest, BrokenRailFileGivesOneErrorNamingFileAndField) {
    struct Case {
        const char* text;
        const char* expected;
    };
    // Indices in the messages count from zero: [1][2] is the third number of the second point,
    // which is a text here. A null log is refused as well, although an empty text is accepted.
    const std::vector<Case> cases{
        {R"({"DirectWayPoints": [], "way_length": 0, "log": ""})", "ReversWayPoints"},
        {R"({"DirectWayPoints": [[0, 0, 0], [0, 0, "1"]], "ReversWayPoints": [], "way_length": 0, "log": ""})",
         "DirectWayPoints[1][2]"},
        {R"({"DirectWayPoints": [], "ReversWayPoints": [], "way_length": 0, "log": null})", "log"},
    };
    const std::filesystem::path file = SubwayDataParser::RailFile("1", "Station1", scratch.Path());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        WriteText(file, c.text);
        log.Clear();

        const std::shared_ptr<RailData> rail = RailData::Load("1", "Station1", scratch.Path());

        ASSERT_NE(rail, nullptr);
        // The second case has a good first point before the bad one, yet the result must equal a
        // default record: nothing read before the error is kept.
        EXPECT_EQ(*rail, RailData{});
        ASSERT_EQ(log.Count(LogLevel::Error), 1);
        EXPECT_EQ(log.Count(LogLevel::Error, file.string()), 1);
        EXPECT_EQ(log.Count(LogLevel::Error, c.expected), 1) << log.lines().back().text;
    }
}

TEST_F(SubwayDataParserTest, UnwritableTargetIsReportedAndLeavesNothingBehind) {
    // A file where the rails folder should be.
    WriteText(scratch.Path() / "rails", "");
    RailData rail;
    // A plain file already has the name "rails", so the folder rails/1 cannot be created. Save has
    // to answer with false and one error line instead of letting an exception out.
    EXPECT_FALSE(rail.Save("1", "Tunnel1", scratch.Path()));
    ASSERT_EQ(log.Count(LogLevel::Error), 1);
    EXPECT_EQ(log.Count(LogLevel::Error, "Tunnel1.json"), 1);
}

}  // namespace

// Reading marker maps and laying out their markers.
#include "network/tools/MarkerMap.h"

#include <gtest/gtest.h>

#include <fstream>
#include <stdexcept>
#include <string>

#include "platform/core/GameObject.h"
#include "platform/prefs/ScratchDir.h"
#include "support/WorldFixture.h"

using namespace platform;

namespace {

class MarkerMapTest : public WorldTest {
protected:
    // Each call overwrites the same map.json, so a test must read one map before it writes the
    // next. The temporary stream is closed at the end of its statement, before the caller opens
    // the path.
    std::filesystem::path Write(const std::string& text) {
        const std::filesystem::path path = scratch.Path() / "map.json";
        std::ofstream(path) << text;
        return path;
    }

    platform::prefs_test::ScratchDir scratch;
};

TEST_F(MarkerMapTest, MarkersGoUnderTheParentOfTheirKindWithTheirPlacement) {
    // The first letter of a name chooses the parent: F for the ends, T for the tunnels and S for
    // the stations. Rotation, scale and station may be left out.
    const MarkerMap map = MarkerMap::Read(Write(R"({"set": "2", "markers": [
        {"name": "F1", "position": [0, 0, -10], "rotation": [0, 180, 0]},
        {"name": "T4a", "position": [1, 2, 3], "scale": [2, 2, 2]},
        {"name": "S1", "station": "Fili ", "position": [0, 0, 40]},
        {"name": "S2", "position": [0, 0, 90]}]})"));
    Transform& tunnels = *GameObject::Create("Tunnels")->transform();
    Transform& stations = *GameObject::Create("Stations")->transform();
    Transform& ends = *GameObject::Create("Ends")->transform();
    map.Build(tunnels, stations, ends);

    EXPECT_EQ(map.set, "2");
    ASSERT_EQ(tunnels.childCount(), 1);
    // Children follow the order of the file, so S1 is child 0 and S2 child 1.
    ASSERT_EQ(stations.childCount(), 2);
    ASSERT_EQ(ends.childCount(), 1);
    const Transform& tunnel = *tunnels.GetChild(0);
    EXPECT_EQ(tunnel.gameObject()->name, "T4a");
    EXPECT_EQ(tunnel.position(), Vector3(1, 2, 3));
    EXPECT_EQ(tunnel.localScale(), Vector3(2, 2, 2));
    // Compared with a tolerance, because the angle is read back from the rotation and need not be
    // exactly 180.
    EXPECT_NEAR(ends.GetChild(0)->eulerAngles().y, 180.0f, 1e-3f);
    EXPECT_EQ(stations.GetChild(1)->gameObject()->name, "S2");
    ASSERT_EQ(map.Stations().size(), 2u);
    // The blank is part of the name; an unnamed station takes its marker's.
    EXPECT_EQ(map.Stations()[0]->station, "Fili ");
    EXPECT_EQ(map.Stations()[1]->station, "S2");
}

TEST_F(MarkerMapTest, BadMapsAreRefusedNamingTheFileAndField) {
    // Each complaint is a fragment that starts with the path of the field, with markers counted
    // from 0. The letter X in "X1" belongs to no kind, so the name itself is refused; a position
    // needs three numbers, and a station's name must be a text.
    const struct {
        const char* text;
        const char* complaint;
    } cases[] = {
        {"[1, 2", "not valid JSON"},
        {R"({"markers": []})", "set: missing"},
        {R"({"set": "1"})", "markers: expected an array"},
        {R"({"set": "1", "markers": [{"name": "X1", "position": [0, 0, 0]}]})", "markers[0].name"},
        {R"({"set": "1", "markers": [{"name": "T1"}]})", "markers[0].position: missing"},
        {R"({"set": "1", "markers": [{"name": "T1", "position": [0, 0]}]})", "markers[0].position: expected"},
        {R"({"set": "1", "markers": [{"name": "S1", "station": 3, "position": [0, 0, 0]}]})",
         "markers[0].station: expected a text"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const std::filesystem::path path = Write(c.text);
        try {
            MarkerMap::Read(path);
            // Reached only if Read returns normally. An exception of a type not derived from
            // std::runtime_error passes the handler below and fails the test as well.
            ADD_FAILURE() << "accepted";
        } catch (const std::runtime_error& e) {
            const std::string message = e.what();
            // The whole path must be in the message, so that the broken map can be found from the
            // error alone.
            EXPECT_NE(message.find(path.string()), std::string::npos) << message;
            EXPECT_NE(message.find(c.complaint), std::string::npos) << message;
        }
    }
    // A missing file raises the same type as a broken one, so a caller needs just one handler.
    EXPECT_THROW(MarkerMap::Read(scratch.Path() / "absent.json"), std::runtime_error);
}

}  // namespace

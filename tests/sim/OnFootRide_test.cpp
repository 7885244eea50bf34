// A free ride with the driver on foot, driven headless through the scene's own buttons and stick:
// stop, get out, walk to a carriage, buy the ride, ride to the next platform, walk to the cab, drive on.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "sim/SimRun.h"

namespace {

using Json = SimRun::Json;

// The script stops 8 m short of Kuntsevskaya's sign and opens the doors. The driver leaves the cab
// looking back along the train, walks 10 m to the first carriage door, turns to it and boards. The
// ride's autopilot brings the train into Pionerskaya; the driver leaves the car, walks ahead along the
// platform to where the cab stands, takes the seat and drives off.
// The ride is the scenario corpus' own (tests/scenarios/on-foot-ride.json), run from the source tree.
std::string Ride() {
    const char* dir = std::getenv("METRO_SOURCE_DIR");
    std::ifstream file(std::string(dir ? dir : ".") + "/tests/scenarios/on-foot-ride.json");
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// The events of the run that tell the story, in order, as "event station-or-state".
std::vector<std::string> Story(const SimRun& run) {
    std::vector<std::string> story;
    for (const Json& line : run.lines) {
        const std::string event = line["event"];
        if (event == "on_foot") story.push_back(event + " " + line["state"].get<std::string>());
        if (event == "stopped" || event == "left_station")
            story.push_back(event + " " + line["station"].get<std::string>());
    }
    return story;
}

TEST(OnFootRide, GetsOutRidesAsAPassengerAndDrivesOnFromTheNextPlatform) {
    const SimRun run = SimRun::Of(Ride());
    const std::vector<std::string> expected = {
        "stopped Kuntsevskaya",    "on_foot platform",          "on_foot carriage",
        "on_foot passenger",       "left_station Kuntsevskaya", "stopped Pionerskaya",
        "on_foot carriage",        "on_foot platform",          "on_foot cab",
        "left_station Pionerskaya"};
    EXPECT_EQ(Story(run), expected);

    // The ride costs 300 and earns no stop reward at the platform it ends at.
    bool paid = false;
    for (const Json& gold : run.Events("gold")) paid |= gold["delta"] == -300;
    EXPECT_TRUE(paid);
    const std::vector<Json> stops = run.Events("stopped");
    ASSERT_EQ(stops.size(), 2u);
    EXPECT_LE(stops[1]["distance"].get<double>(), 9.0) << "the autopilot halts within the stop tolerance";

    // On foot the figure's middle is a metre over the platform top, never down on the track.
    for (const Json& line : run.Events("on_foot")) {
        if (line["state"] == "platform") {
            EXPECT_GT(line["position"][1].get<double>(), 1.5) << line.dump();
        }
    }
}

}  // namespace
